#include "platform/qt/QtCanvas.h"

#include "platform/qt/QtColors.h"

#include <QPolygon>
#include <QtMath>

#include <cstdlib>
#include <vector>

namespace {

// The pixels of a line from one point to another, the end point left out.
QPolygon LinePixels(Point from, Point to)
{
    QPolygon pixels;
    const int dx = std::abs(to.X - from.X);
    const int dy = -std::abs(to.Y - from.Y);
    const int stepX = from.X < to.X ? 1 : -1;
    const int stepY = from.Y < to.Y ? 1 : -1;
    int error = dx + dy;
    int x = from.X;
    int y = from.Y;
    while (x != to.X || y != to.Y) {
        pixels << QPoint(x, y);
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += stepX;
        }
        if (twice <= dx) {
            error += dx;
            y += stepY;
        }
    }
    return pixels;
}

QRect FromCorners(int left, int top, int right, int bottom)
{
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

}  // namespace

namespace {

QImage BlankPicture(int width, int height, qreal pixelRatio)
{
    QImage picture(qCeil(width * pixelRatio), qCeil(height * pixelRatio), QImage::Format_RGB32);
    picture.setDevicePixelRatio(pixelRatio);
    picture.fill(Qt::white);
    return picture;
}

}  // namespace

QtImageCanvas::QtImageCanvas(int width, int height, const QPalette& palette, qreal pixelRatio)
    : Picture(BlankPicture(width, height, pixelRatio))
    , Colors(palette)
{
    FontChanged();
}

QtImageCanvas::~QtImageCanvas()
{
    EndPainting();
}

void QtImageCanvas::Resize(int width, int height)
{
    EndPainting();
    Picture = BlankPicture(width, height, PixelRatio());
}

bool QtImageCanvas::SetPixelRatio(qreal pixelRatio)
{
    if (qFuzzyCompare(pixelRatio, PixelRatio()))
        return false;
    const QSize size = Picture.deviceIndependentSize().toSize();
    EndPainting();
    Picture = BlankPicture(size.width(), size.height(), pixelRatio);
    return true;
}

void QtImageCanvas::FillPixels(QPainter& painter, const QPolygon& pixels, const QColor& color) const
{
    // Whole pixels of the control: a point of a one-pixel pen would cover
    // only one of the image's pixels at a larger ratio.
    if (qFuzzyCompare(PixelRatio(), 1.0)) {
        painter.setPen(QPen(color, 0));
        painter.drawPoints(pixels);
        return;
    }
    for (const QPoint& pixel : pixels)
        painter.fillRect(QRect(pixel, QSize(1, 1)), color);
}

void QtImageCanvas::SetPalette(const QPalette& palette)
{
    Colors = palette;
}

const QImage& QtImageCanvas::Image()
{
    EndPainting();
    return Picture;
}

QPainter& QtImageCanvas::Painter()
{
    // One painter stays open across calls; a paint is hundreds of them.
    if (!ActivePainter)
        ActivePainter = std::make_unique<QPainter>(&Picture);
    return *ActivePainter;
}

void QtImageCanvas::EndPainting()
{
    ActivePainter.reset();
}

QColor QtImageCanvas::Resolve(ColorNumber color) const
{
    return ToQColor(color, Colors);
}

ColorNumber QtImageCanvas::ResolvedColor(ColorNumber color) const
{
    const QColor resolved = Resolve(color);
    return RGBColor(resolved.red(), resolved.green(), resolved.blue());
}

void QtImageCanvas::UsePenMode(QPainter& painter) const
{
    painter.setCompositionMode(PenMode() == pmXor ? QPainter::RasterOp_SourceXorDestination
                                                  : QPainter::CompositionMode_SourceOver);
}

void QtImageCanvas::DrawFill(const EdgeRect& rect)
{
    QPainter& painter = Painter();
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.fillRect(FromCorners(rect.Left, rect.Top, rect.Right, rect.Bottom), Resolve(BrushColor()));
}

void QtImageCanvas::DrawFrame(const EdgeRect& rect, ColorNumber topLeft, ColorNumber bottomRight)
{
    QPainter& painter = Painter();
    UsePenMode(painter);
    const QColor first = Resolve(topLeft);
    const QColor second = Resolve(bottomRight);
    // Four strips that do not overlap, so each pixel is drawn once (which
    // matters in XOR): top and left stop short of the far corners.
    painter.fillRect(FromCorners(rect.Left, rect.Top, rect.Right - 1, rect.Top + 1), first);
    painter.fillRect(FromCorners(rect.Left, rect.Top + 1, rect.Left + 1, rect.Bottom - 1), first);
    painter.fillRect(FromCorners(rect.Right - 1, rect.Top, rect.Right, rect.Bottom), second);
    painter.fillRect(FromCorners(rect.Left, rect.Bottom - 1, rect.Right - 1, rect.Bottom), second);
}

void QtImageCanvas::DrawLine(Point from, Point to)
{
    QPainter& painter = Painter();
    UsePenMode(painter);
    FillPixels(painter, LinePixels(from, to), Resolve(PenColor()));
}

void QtImageCanvas::FontChanged()
{
    QFont font = ToQFont(Font());
    if (font != TextQFont || !TextMetrics) {
        TextQFont = font;
        TextMetrics.emplace(TextQFont, &Picture);
    }
}

const QFontMetrics& QtImageCanvas::Metrics()
{
    return *TextMetrics;
}

PixelSize QtImageCanvas::MeasureText(const std::string& text)
{
    const QFontMetrics& metrics = Metrics();
    return {metrics.horizontalAdvance(QString::fromStdString(text)), metrics.height()};
}

void QtImageCanvas::DrawText(Point at, const std::string& text)
{
    const QString qtext = QString::fromStdString(text);
    const QFontMetrics& metrics = Metrics();
    QPainter& painter = Painter();
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // Opaque text: its cell, and any ink of an outline face that reaches
    // past the cell (a pixel beside a round letter), goes down on the
    // background, so text written again over other text leaves no trace.
    const QRect cell(at.X, at.Y, metrics.horizontalAdvance(qtext), metrics.height());
    const QRect ink = metrics.boundingRect(qtext).translated(at.X, at.Y + metrics.ascent());
    painter.fillRect(cell.united(ink), Resolve(BrushColor()));
    painter.setFont(TextQFont);
    painter.setPen(Resolve(Font().Color()));
    painter.drawText(at.X, at.Y + metrics.ascent(), qtext);
}

void QtImageCanvas::DrawPolygon(const std::array<Point, 4>& corners)
{
    QPolygon shape;
    for (const Point& corner : corners)
        shape << QPoint(corner.X, corner.Y);
    const QRect bounds = shape.boundingRect();
    if (bounds.isEmpty())
        return;
    // Drawn whole on a clear layer first, outline over inside, so that the
    // layer then goes down in one piece and XOR touches each pixel once.
    const qreal ratio = PixelRatio();
    QImage layer(qCeil(bounds.width() * ratio), qCeil(bounds.height() * ratio), QImage::Format_ARGB32_Premultiplied);
    layer.setDevicePixelRatio(ratio);
    layer.fill(Qt::transparent);
    {
        QPainter layerPainter(&layer);
        layerPainter.translate(-bounds.topLeft());
        layerPainter.setPen(Qt::NoPen);
        layerPainter.setBrush(Resolve(BrushColor()));
        layerPainter.drawPolygon(shape);
        for (std::size_t i = 0; i < corners.size(); ++i)
            FillPixels(layerPainter, LinePixels(corners[i], corners[(i + 1) % corners.size()]), Resolve(PenColor()));
    }
    QPainter& painter = Painter();
    UsePenMode(painter);
    painter.drawImage(bounds.topLeft(), layer);
}
