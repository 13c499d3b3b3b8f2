#pragma once
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

// Where each picture of an icon file (.ico) lies in its bytes.
struct IconFileEntry {
    std::size_t Offset = 0;
    std::size_t Size = 0;
};

// The pictures of an icon file when every one of them is a whole PNG image
// inside the file's bounds; none when the bytes are not an icon file, hold
// no picture, or hold a picture of another kind (a bitmap), which only a
// full icon reader decodes.
std::optional<std::vector<IconFileEntry>> PngPicturesOfIconFile(std::span<const unsigned char> bytes);
