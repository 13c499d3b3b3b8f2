/*
 * Walks an icon file's directory and collects where each picture lies, giving up on the whole file
 * at the first entry that does not fit. Pictures are recognised by their opening signature alone;
 * nothing is decoded.
 */
#include "platform/IconFileEntries.h"

#include <array>
#include <cstdint>

namespace {

constexpr std::size_t HeaderSize = 6;
constexpr std::size_t DirectoryEntrySize = 16;
constexpr std::array<unsigned char, 8> PngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

// Takes the highest byte first: 0x34 0x12 gives 0x1234. The caller checks the bounds, and width is
// at most 4.
std::uint32_t LittleEndian(std::span<const unsigned char> bytes, std::size_t at, std::size_t width)
{
    std::uint32_t value = 0;
    for (std::size_t i = width; i-- > 0;)
        value = (value << 8U) | bytes[at + i];
    return value;
}

}  // namespace

std::optional<std::vector<IconFileEntry>> PngPicturesOfIconFile(std::span<const unsigned char> bytes)
{
    // The header: a reserved zero, type 1 (an icon, not a cursor), the count.
    if (bytes.size() < HeaderSize || LittleEndian(bytes, 0, 2) != 0 || LittleEndian(bytes, 2, 2) != 1)
        return std::nullopt;
    const std::size_t count = LittleEndian(bytes, 4, 2);
    // The count is a 16-bit number, so the product cannot overflow. Two pictures need 6 + 2 * 16 =
    // 38 bytes.
    if (count == 0 || bytes.size() < HeaderSize + count * DirectoryEntrySize)
        return std::nullopt;
    std::vector<IconFileEntry> entries;
    entries.reserve(count);
    for (std::size_t index = 0; index < count; ++index) {
        const std::size_t entry = HeaderSize + index * DirectoryEntrySize;
        const std::size_t size = LittleEndian(bytes, entry + 8, 4);
        const std::size_t offset = LittleEndian(bytes, entry + 12, 4);
        // Subtracting after the offset check cannot wrap, as adding offset and size could. The
        // minimum size keeps the signature loop below inside the bytes.
        if (size < PngSignature.size() || offset > bytes.size() || size > bytes.size() - offset)
            return std::nullopt;
        for (std::size_t i = 0; i < PngSignature.size(); ++i) {
            if (bytes[offset + i] != PngSignature[i])
                return std::nullopt;
        }
        entries.push_back({offset, size});
    }
    return entries;
}
