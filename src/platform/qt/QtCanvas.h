#pragma once
#include "platform/Canvas.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPalette>

#include <memory>
#include <optional>

// A canvas over an image in memory. The image is what makes XOR drawing
// possible: Qt's raster operations only work on raster paint devices.
// System colours are resolved through the palette given.
//
// Coordinates are the control's own pixels. The image holds the screen's
// pixels: at a pixel ratio of 2 each of the control's pixels is 2 x 2 of
// the image's, lines and frames included, and text is drawn at the screen's
// own resolution rather than stretched.
class QtImageCanvas : public Canvas {
public:
    QtImageCanvas(int width, int height, const QPalette& palette, qreal pixelRatio = 1);
    ~QtImageCanvas() override;

    // A new, blank image of that size; the pen, brush and font stay.
    void Resize(int width, int height);
    // A new, blank image at that ratio when it differs from the one in use;
    // false when it is the same and the picture stays.
    bool SetPixelRatio(qreal pixelRatio);
    qreal PixelRatio() const { return Picture.devicePixelRatio(); }
    void SetPalette(const QPalette& palette);
    // The picture so far, with all drawing finished.
    const QImage& Image();

protected:
    void DrawFill(const EdgeRect& rect) override;
    void DrawFrame(const EdgeRect& rect, ColorNumber topLeft, ColorNumber bottomRight) override;
    void DrawLine(Point from, Point to) override;
    void DrawText(Point at, const std::string& text) override;
    PixelSize MeasureText(const std::string& text) override;
    void DrawPolygon(const std::array<Point, 4>& corners) override;
    void FontChanged() override;

public:
    ColorNumber ResolvedColor(ColorNumber color) const override;

private:
    QPainter& Painter();
    void EndPainting();
    QColor Resolve(ColorNumber color) const;
    // The composition that puts the pen's pixels down in its mode.
    void UsePenMode(QPainter& painter) const;
    const QFontMetrics& Metrics();
    // Puts down the pixels of the control's own grid that a line covers.
    void FillPixels(QPainter& painter, const QPolygon& pixels, const QColor& color) const;

    QImage Picture;
    QPalette Colors;
    std::unique_ptr<QPainter> ActivePainter;
    QFont TextQFont;
    std::optional<QFontMetrics> TextMetrics;
};
