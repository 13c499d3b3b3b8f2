#pragma once

// A point in pixels, x to the right and y downward.
struct Point {
    int X = 0;
    int Y = 0;
    bool operator==(const Point&) const = default;
};

// A rectangle in pixels by its edges; Right and Bottom lie just outside it.
struct EdgeRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    bool operator==(const EdgeRect&) const = default;
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
};

struct PixelSize {
    int Width = 0;
    int Height = 0;
    bool operator==(const PixelSize&) const = default;
};
