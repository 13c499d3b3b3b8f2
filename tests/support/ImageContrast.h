#pragma once
#include "platform/Contrast.h"

#include <QImage>
#include <QRect>

// The contrast of the text drawn in an area of a picture: the ground is the
// colour at the area's given corner pixel, the text the pixel that differs
// most from it (a stroke's full-coverage pixel, past the smoothed edges).
// 1 when nothing is drawn on the ground.
inline double TextContrastIn(const QImage& image, const QRect& area, QPoint groundPixel)
{
    const QColor ground = image.pixelColor(groundPixel);
    const ColorNumber groundColor = RGBColor(ground.red(), ground.green(), ground.blue());
    double most = 1.0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            most = std::max(most, ContrastRatio(RGBColor(pixel.red(), pixel.green(), pixel.blue()), groundColor));
        }
    }
    return most;
}
