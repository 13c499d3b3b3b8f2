// Draws every picture of the resource library and writes them, as the bytes
// of image files, into a C++ source that the library is built from.
//
//   mrvrsc_generator OUTPUT.cpp
//   mrvrsc_generator --application-icon FOLDER NAME
//
// The second form draws the program's own icon into an icon theme folder
// instead, as FOLDER/<size>x<size>/apps/NAME.png at each usual size.
//
// Runs on Qt's offscreen platform: text needs a font database, and that
// needs a GUI application, but no display.
#include "ApplicationIcon.h"
#include "DayIcons.h"
#include "HolidayIcons.h"
#include "IconFile.h"
#include "StripPicture.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSaveFile>

#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

// The window and menus take 16, 32 and 48 pixels; trays show 16, 20, 22
// or 24, and twice that at a scale of 2. A picture drawn for the tray's own
// size keeps its digits sharp where a larger one scaled down would blur.
constexpr int IconSizes[] = {16, 20, 22, 24, 32, 40, 44, 48, 64};
constexpr int ThemeIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

struct Resource {
    std::string Name;
    QByteArray Bytes;
};

QByteArray IconOf(auto draw)
{
    std::vector<QImage> images;
    for (const int size : IconSizes)
        images.push_back(draw(size));
    return IconFileBytes(images);
}

void AddDayIcons(std::vector<Resource>& resources, int offset, DayIconStyle style)
{
    // Day d in the style's weekday look, then d + 31 in its Sunday look.
    for (const bool sunday : {false, true})
        for (int day = 1; day <= 31; ++day)
            resources.push_back({"ICON_" + std::to_string(offset + day + (sunday ? 31 : 0)),
                                 IconOf([&](int size) { return DrawDayIcon(day, style, sunday, size); })});
}

QByteArray BitmapBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

std::vector<Resource> AllResources()
{
    std::vector<Resource> resources;
    resources.push_back({"BITMAP_0", BitmapBytes(DrawStripPicture())});
    resources.push_back({"ICON_0", IconOf([](int size) { return DrawHolidayIcon(Holiday::NewYear, size); })});
    AddDayIcons(resources, 0, DayIconStyle::Page);
    const std::pair<int, Holiday> fixedDays[] = {{100, Holiday::SaintPatrick},
                                                 {101, Holiday::Independence},
                                                 {102, Holiday::Halloween},
                                                 {103, Holiday::Christmas}};
    for (const auto& [number, holiday] : fixedDays)
        resources.push_back({"ICON_" + std::to_string(number),
                             IconOf([holiday = holiday](int size) { return DrawHolidayIcon(holiday, size); })});
    AddDayIcons(resources, 200, DayIconStyle::Tile);
    AddDayIcons(resources, 300, DayIconStyle::Disc);
    return resources;
}

QByteArray SourceText(const std::vector<Resource>& resources)
{
    QByteArray text = "// Written by mrvrsc_generator at build time; not edited by hand.\n"
                      "#include \"mrvrsc/ResourceTable.h\"\n\nnamespace {\n";
    for (std::size_t i = 0; i < resources.size(); ++i) {
        text += "const unsigned char Resource" + QByteArray::number(static_cast<qulonglong>(i)) + "[] = {";
        const QByteArray& bytes = resources[i].Bytes;
        for (qsizetype b = 0; b < bytes.size(); ++b) {
            if (b % 24 == 0)
                text += "\n   ";
            text += " " + QByteArray::number(static_cast<unsigned char>(bytes[b])) + ",";
        }
        text += "\n};\n";
    }
    text += "}  // namespace\n\nconst ResourceEntry ResourceTable[] = {\n";
    for (std::size_t i = 0; i < resources.size(); ++i) {
        const QByteArray index = QByteArray::number(static_cast<qulonglong>(i));
        text += "    {\"" + QByteArray::fromStdString(resources[i].Name) + "\", Resource" + index +
                ", sizeof Resource" + index + "},\n";
    }
    text += "};\n\nconst std::size_t ResourceTableSize = sizeof ResourceTable / sizeof ResourceTable[0];\n";
    return text;
}

// Writes the file only when its bytes change, so what depends on it is not
// rebuilt for nothing.
bool WriteIfChanged(const QString& path, const QByteArray& bytes)
{
    QFile existing(path);
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == bytes)
        return true;
    existing.close();
    QSaveFile output(path);
    if (!output.open(QIODevice::WriteOnly) || output.write(bytes) != bytes.size() || !output.commit()) {
        std::fprintf(stderr, "mrvrsc_generator: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

int WriteApplicationIcons(const QString& folder, const QString& name)
{
    for (const int size : ThemeIconSizes) {
        const QString sizeFolder = QStringLiteral("%1/%2x%2/apps").arg(folder).arg(size);
        if (!QDir().mkpath(sizeFolder)) {
            std::fprintf(stderr, "mrvrsc_generator: cannot make %s\n", qPrintable(sizeFolder));
            return 1;
        }
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        DrawApplicationIcon(size).save(&buffer, "PNG");
        if (!WriteIfChanged(sizeFolder + QLatin1Char('/') + name + QStringLiteral(".png"), bytes))
            return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    const bool applicationIcon = argc == 4 && std::strcmp(argv[1], "--application-icon") == 0;
    if (argc != 2 && !applicationIcon) {
        std::fputs("usage: mrvrsc_generator OUTPUT.cpp\n"
                   "       mrvrsc_generator --application-icon FOLDER NAME\n",
                   stderr);
        return 2;
    }
    QGuiApplication application(argc, argv);
    if (applicationIcon)
        return WriteApplicationIcons(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    return WriteIfChanged(QString::fromLocal8Bit(argv[1]), SourceText(AllResources())) ? 0 : 1;
}
