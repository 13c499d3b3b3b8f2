#pragma once
#include "monthcal/Panel.h"

#include <QFont>
#include <QPainter>
#include <QPalette>
#include <QStaticText>

#include <string>
#include <vector>

class TSpeedButton;

// Paints a panel tree: backgrounds, window edge, bevels, captions centred
// (labels from their top-left corner), and speed buttons flat, raised or
// pressed. Fonts and laid-out texts are kept between paints, so a paint
// that shows what the last one showed allocates nothing.
class TPanelPainter {
public:
    // Paints the tree with the root's top-left corner at (0, 0).
    void Paint(QPainter& painter, const TPanel& root, const QPalette& palette);

private:
    void PaintPanel(QPainter& painter, const TPanel& panel, int left, int top, const QRect& clip);
    QRect PaintEdge(QPainter& painter, const TPanel& panel, QRect outer);
    void PaintPlainPanel(QPainter& painter, const TPanel& panel, QRect client);
    void PaintLabel(QPainter& painter, const TPanel& panel, const QRect& client);
    void PaintButton(QPainter& painter, const TSpeedButton& button, const QRect& client);
    void Frame3D(QPainter& painter, QRect& rect, TColor topLeft, TColor bottomRight, int width);
    // Draws the caption centred in the area, or from its top-left corner.
    void DrawCaption(QPainter& painter, const TPanel& panel, const QRect& area, bool centred, const QColor& pen);
    // The panel's font colour, made readable on the panel's own colour.
    QColor CaptionColour(const TPanel& panel);
    const QFont& QtFont(const Font& font);
    QColor Colour(TColor color) const;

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
