/*
 * Builds small icon files in memory and checks where PngPicturesOfIconFile finds their pictures.
 * IconFile writes a well-formed file through PutLittleEndian, and the damage cases then overwrite
 * directory bytes found through SizeField or cut the file short. Entries are expected only when
 * every picture is a PNG lying wholly inside the file; otherwise there is no value at all, not a
 * shorter list.
 */
#include "platform/IconFileEntries.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

void PutLittleEndian(Bytes& out, std::uint32_t value, int width)
{
    // Lowest byte first; width may be at most 4, as a shift by 32 or more is undefined for a
    // 32-bit value.
    for (int i = 0; i < width; ++i)
        out.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

const Bytes Png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 'b', 'o', 'd', 'y'};
const Bytes Bitmap = {40, 0, 0, 0, 16, 0, 0, 0, 32, 0, 0, 0};

// An icon file of the given pictures, laid out as icon writers do: the
// header, one directory entry a picture, then the pictures in turn.
Bytes IconFile(const std::vector<Bytes>& pictures, std::uint32_t type = 1)
{
    Bytes out;
    PutLittleEndian(out, 0, 2);
    PutLittleEndian(out, type, 2);
    PutLittleEndian(out, static_cast<std::uint32_t>(pictures.size()), 2);
    // Pictures start after the 6-byte header and 16 bytes an entry, so at 6 + 32 = 38 for two.
    std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(pictures.size());
    for (const Bytes& picture : pictures) {
        out.insert(out.end(), {16, 16, 0, 0});
        PutLittleEndian(out, 1, 2);
        PutLittleEndian(out, 32, 2);
        PutLittleEndian(out, static_cast<std::uint32_t>(picture.size()), 4);
        PutLittleEndian(out, offset, 4);
        offset += static_cast<std::uint32_t>(picture.size());
    }
    for (const Bytes& picture : pictures)
        out.insert(out.end(), picture.begin(), picture.end());
    return out;
}

// The directory entry's size field of picture `index`.
std::size_t SizeField(std::size_t index)
{
    // Entry 0's size lies at bytes 14 to 17, and its offset follows at 18.
    return 6 + 16 * index + 8;
}

}  // namespace

TEST(IconFileEntries, PngPicturesAreFoundWhereTheDirectorySaysTheyLie)
{
    const Bytes second = [] {
        Bytes png = Png;
        png.push_back('2');
        return png;
    }();
    const Bytes file = IconFile({Png, second});
    const auto entries = PngPicturesOfIconFile(file);
    ASSERT_TRUE(entries.has_value());
    ASSERT_EQ(entries->size(), 2U);
    EXPECT_EQ((*entries)[0].Offset, 38U);
    EXPECT_EQ((*entries)[0].Size, Png.size());
    EXPECT_EQ((*entries)[1].Offset, 38U + Png.size());
    EXPECT_EQ((*entries)[1].Size, second.size());
    EXPECT_EQ(Bytes(file.begin() + 38 + static_cast<long>(Png.size()), file.end()), second);
}

// Anything else goes to a full reader (a bitmap picture) or is not an icon
// file at all; none of it may read outside the bytes.
TEST(IconFileEntries, OtherFilesAndDamagedDirectoriesGiveNone)
{
    struct Case {
        std::string Name;
        Bytes File;
    };
    Bytes pastTheEnd = IconFile({Png});
    // The picture starts at 22 and the file ends at 34, so a size of 13 reaches one byte too far.
    pastTheEnd[SizeField(0)] = static_cast<unsigned char>(Png.size() + 1);
    Bytes wrappingSize = IconFile({Png});
    // With a size of 0xFFFFFFFF, offset plus size wraps to 21 in 32 bits and would pass a plain
    // comparison with the file's length.
    for (std::size_t i = 0; i < 4; ++i)
        wrappingSize[SizeField(0) + i] = 0xff;
    Bytes offsetPastTheEnd = IconFile({Png});
    offsetPastTheEnd[SizeField(0) + 4] = 0xff;
    Bytes tooShortForPng = IconFile({Png});
    // The bytes still begin with the PNG signature, but the entry claims only 4 of its 8.
    tooShortForPng[SizeField(0)] = 4;
    Bytes cutDirectory = IconFile({Png, Png});
    // The header still promises two entries, 38 bytes with the header, but the file stops at 30,
    // inside the second.
    cutDirectory.resize(6 + 16 + 8);
    const std::vector<Case> cases = {
        {"empty", {}},
        {"header only, no picture", IconFile({})},
        {"a bitmap picture", IconFile({Bitmap})},
        {"a PNG and a bitmap", IconFile({Png, Bitmap})},
        {"a cursor file", IconFile({Png}, 2)},
        {"a PNG file itself", Png},
        {"picture runs past the end", pastTheEnd},
        {"size wraps round", wrappingSize},
        {"offset past the end", offsetPastTheEnd},
        {"picture shorter than a PNG signature", tooShortForPng},
        {"directory cut short", cutDirectory},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(PngPicturesOfIconFile(c.File).has_value()) << c.Name;
}
