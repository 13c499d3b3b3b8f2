#pragma once

// A rectangle in whole pixels: its top-left corner and its size.
struct Rect {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;

    constexpr int Right() const { return Left + Width; }
    constexpr int Bottom() const { return Top + Height; }
    constexpr bool Contains(int x, int y) const { return x >= Left && x < Right() && y >= Top && y < Bottom(); }
    constexpr bool operator==(const Rect&) const = default;
};
