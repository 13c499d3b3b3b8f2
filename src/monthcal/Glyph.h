#pragma once
#include <cstdint>
#include <vector>

// A small picture for a button: pixels as 0xAARRGGBB, row by row.
struct ButtonGlyph {
    int Width = 0;
    int Height = 0;
    std::vector<uint32_t> Pixels;

    bool Empty() const { return Width <= 0 || Height <= 0; }
    bool operator==(const ButtonGlyph&) const = default;
};
