#pragma once
#include "monthcal/Panel.h"

#include <QFont>
#include <QPainter>
#include <QPalette>
#include <QStaticText>

#include <string>
#include <vector>

class SpeedButton;

// Paints a panel tree: backgrounds, window edge, bevels, captions centred
// (labels from their top-left corner), and speed buttons flat, raised or
// pressed. Fonts and laid-out texts are kept between paints, so a paint
// that shows what the last one showed allocates nothing.
class PanelPainter {
public:
    // Paints the tree with the root's top-left corner at (0, 0).
    void Paint(QPainter& painter, const Panel& root, const QPalette& palette);

private:
    void PaintPanel(QPainter& painter, const Panel& panel, int left, int top, const QRect& clip);
    QRect PaintEdge(QPainter& painter, const Panel& panel, QRect outer);
    void PaintPlainPanel(QPainter& painter, const Panel& panel, QRect client);
    void PaintLabel(QPainter& painter, const Panel& panel, const QRect& client);
    void PaintButton(QPainter& painter, const SpeedButton& button, const QRect& client);
    void Frame3D(QPainter& painter, QRect& rect, ColorNumber topLeft, ColorNumber bottomRight, int width);
    // Draws the caption centred in the area, or from its top-left corner.
    void DrawCaption(QPainter& painter, const Panel& panel, const QRect& area, bool centred, const QColor& pen);
    // The panel's font colour, made readable on the panel's own colour.
    QColor CaptionColour(const Panel& panel);
    const QFont& QtFont(const Font& font);
    QColor Colour(ColorNumber color) const;

    struct FontEntry {
        Font Attributes;
        QFont QtFont;
    };
    struct TextEntry {
        std::string Caption;
        Font Attributes;
        QStaticText Text;
        bool Laid = false;
    };
    // A grid holds a handful of text and ground pairs, each worked out once
    // rather than in every cell of every paint.
    struct ReadableEntry {
        QRgb Text;
        QRgb Ground;
        QColor Drawn;
    };
    std::vector<FontEntry> Fonts;
    std::vector<ReadableEntry> Readable;
    std::vector<TextEntry> Texts;  // by panel id
    const QPalette* Palette = nullptr;
};
