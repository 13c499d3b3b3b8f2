#include "platform/qt/IconPictures.h"

#include <QImage>
#include <QPixmap>

QIcon IconWithEveryPicture(QImageReader& reader)
{
    QIcon icon;
    do {
        const QImage image = reader.read();
        if (!image.isNull())
            icon.addPixmap(QPixmap::fromImage(image));
    } while (reader.jumpToNextImage());
    return icon;
}

QIcon IconFromFile(const std::filesystem::path& file)
{
    QImageReader reader(QString::fromStdU16String(file.u16string()));
    return IconWithEveryPicture(reader);
}
