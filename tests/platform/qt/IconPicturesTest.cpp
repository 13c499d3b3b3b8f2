#include "platform/qt/IconPictures.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <future>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray PngOfSide(int side, QRgb colour = qRgb(0x22, 0x50, 0xFA))
{
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "png");
    return bytes;
}

void PutLittleEndian(QByteArray& out, std::uint32_t value, int width)
{
    for (int i = 0; i < width; ++i)
        out.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// An icon file whose directory lists the given pictures, each in turn.
QByteArray IconFileOf(const std::vector<QByteArray>& pictures)
{
    QByteArray out;
    PutLittleEndian(out, 0, 2);
    PutLittleEndian(out, 1, 2);
    PutLittleEndian(out, static_cast<std::uint32_t>(pictures.size()), 2);
    auto offset = static_cast<std::uint32_t>(6 + 16 * pictures.size());
    for (const QByteArray& picture : pictures) {
        out.append(4, '\0');  // 0 by 0: "256 or more", as the header says
        PutLittleEndian(out, 1, 2);
        PutLittleEndian(out, 32, 2);
        PutLittleEndian(out, static_cast<std::uint32_t>(picture.size()), 4);
        PutLittleEndian(out, offset, 4);
        offset += static_cast<std::uint32_t>(picture.size());
    }
    for (const QByteArray& picture : pictures)
        out.append(picture);
    return out;
}

int Pictures(const QIcon& icon)
{
    return static_cast<int>(icon.availableSizes().size());
}

// Pictures larger than an icon's are left out undecoded, and no more are
// taken from one file than an icon needs, however many it lists.
TEST(IconPictures, HugePicturesAreLeftOutAndOnlySoManyAreTaken)
{
    const QByteArray huge = PngOfSide(3000);
    const QByteArray small = PngOfSide(32);

    const QIcon hugeAndSmall = IconFromBytes(IconFileOf({huge, huge, huge, small}));
    EXPECT_EQ(hugeAndSmall.availableSizes(), QList<QSize>{QSize(32, 32)});

    EXPECT_TRUE(IconFromBytes(IconFileOf(std::vector<QByteArray>(40, huge))).isNull());

    std::vector<QByteArray> many;
    for (int side = 16; side < 16 + 40; ++side)
        many.push_back(PngOfSide(side));
    const QIcon manyIcon = IconFromBytes(IconFileOf(many));
    EXPECT_EQ(Pictures(manyIcon), MostIconPictures);
    EXPECT_EQ(manyIcon.availableSizes().front(), QSize(16, 16)) << "the first pictures are the ones taken";
}

class IconFolder : public ::testing::Test {
protected:
    QString PathOf(const char* name) const { return Folder.filePath(QString::fromLatin1(name)); }
    static std::filesystem::path Fs(const QString& path) { return std::filesystem::path(path.toStdString()); }
    QTemporaryDir Folder;
};

TEST_F(IconFolder, ARegularIconFileIsRead)
{
    QFile file(PathOf("14.ico"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(IconFileOf({PngOfSide(16), PngOfSide(32)}));
    file.close();
    EXPECT_EQ(Pictures(IconFromFile(Fs(file.fileName()))), 2);
}

// A pipe named like today's icon is not opened: opening it would wait for
// a writer that never comes.
TEST_F(IconFolder, APipeNamedLikeAnIconIsNotOpened)
{
    const QString pipe = PathOf("14.ico");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    auto reading = std::async(std::launch::async, [&] { return IconFromFile(Fs(pipe)).isNull(); });
    if (reading.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
        // Let the stuck reader go: a writer comes and leaves at once.
        const int writer = ::open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0)
            ::close(writer);
        ADD_FAILURE() << "reading the pipe waited for a writer";
    }
    EXPECT_TRUE(reading.get());
}

// A file larger than any icon is not read into memory at all.
TEST_F(IconFolder, AFileOverTheSizeLimitIsNotRead)
{
    QFile file(PathOf("14.ico"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(IconFileOf({PngOfSide(16)}));
    ASSERT_TRUE(file.resize(IconFileSizeLimit + 1));  // a valid icon, then padding
    file.close();
    EXPECT_TRUE(IconFromFile(Fs(file.fileName())).isNull());
}

}  // namespace
