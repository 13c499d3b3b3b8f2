/*
 * Draws a tree of panels from the outside in: PaintPanel draws a panel's edge, then its body by
 * kind, then its children on top. Frames shrink the rectangle they are given, so the order of the
 * frame calls decides where everything inside them lands. Colours are resolved through Palette,
 * which is set only while Paint runs. Three caches outlive a paint: fonts by their attributes,
 * readable caption colours by resolved pair, and laid-out captions by panel id.
 */
#include "monthcal/qt/PanelPainter.h"

#include "monthcal/SpeedButton.h"
#include "platform/qt/QtColors.h"

#include <QImage>

namespace {

// Fonts seen in a row of paints; past this many the cache starts afresh.
constexpr std::size_t FontCacheLimit = 32;

// The light comes from the top left, so a raised bevel is bright there and a lowered one has the
// two colours swapped. Any cut other than Lowered counts as raised, which is why callers rule out
// None first.
void BevelColours(BevelCut cut, ColorNumber& topLeft, ColorNumber& bottomRight)
{
    topLeft = cut == BevelCut::Lowered ? clBtnShadow : clBtnHighlight;
    bottomRight = cut == BevelCut::Lowered ? clBtnHighlight : clBtnShadow;
}

}  // namespace

void PanelPainter::Paint(QPainter& painter, const Panel& root, const QPalette& palette)
{
    // Borrowed for this call: Colour() dereferences the pointer unchecked, so the painting
    // routines must be entered through here.
    Palette = &palette;
    PaintPanel(painter, root, 0, 0, QRect(0, 0, root.Width(), root.Height()));
    Palette = nullptr;
}

QColor PanelPainter::Colour(ColorNumber color) const
{
    return ToQColor(color, *Palette);
}

// Left and top are in the painter's coordinates, and clip is what the ancestors leave visible. A
// panel that is hidden, empty or outside the clip is skipped with its whole subtree, since
// children never show beyond their parent.
void PanelPainter::PaintPanel(QPainter& painter, const Panel& panel, int left, int top, const QRect& clip)
{
    const QRect outer(left, top, panel.Width(), panel.Height());
    if (!panel.Visible() || outer.isEmpty() || !clip.intersects(outer))
        return;
    // Parked parts hang partly outside their parent: cut them at its edge.
    const bool partly = !clip.contains(outer);
    if (partly) {
        painter.save();
        // This replaces the painter's clip rather than narrowing it, which is right because clip
        // has already been cut by each ancestor.
        painter.setClipRect(clip);
    }
    const QRect client = PaintEdge(painter, panel, outer);
    switch (panel.Kind()) {
    case PanelKind::Panel:
        PaintPlainPanel(painter, panel, client);
        break;
    case PanelKind::Label:
        PaintLabel(painter, panel, client);
        break;
    case PanelKind::Button:
        // The cast relies on Kind alone: a panel that reports Button must really be a SpeedButton.
        PaintButton(painter, static_cast<const SpeedButton&>(panel), client);
        break;
    }
    // Children are placed from the client corner inside the edge: a panel at 10 with an edge of 2
    // puts a child whose Left is 5 at 17. Bevels do not shift them, because PaintPlainPanel
    // shrinks its own copy of the rectangle.
    const QRect childClip = client.intersected(clip);
    for (const auto& child : panel.Children())
        PaintPanel(painter, *child, client.left() + child->Left(), client.top() + child->Top(), childClip);
    if (partly)
        painter.restore();
}

QRect PanelPainter::PaintEdge(QPainter& painter, const Panel& panel, QRect outer)
{
    // Outer is a copy that the frames shrink, and what is left becomes the client area. A width
    // other than 1 or 2 draws nothing and leaves it whole.
    if (panel.EdgeWidth() == 2) {
        Frame3D(painter, outer, clBtnShadow, clBtnHighlight, 1);
        Frame3D(painter, outer, cl3DDkShadow, cl3DLight, 1);
    } else if (panel.EdgeWidth() == 1) {
        Frame3D(painter, outer, clWindowText, clWindowText, 1);
    }
    return outer;
}

// Draws width nested one-pixel rings and shrinks the caller's rectangle by each: 10 by 10 at (0,
// 0) with width 2 becomes 6 by 6 at (2, 2). The loop stops early when nothing is left to frame.
void PanelPainter::Frame3D(QPainter& painter, QRect& rect, ColorNumber topLeft, ColorNumber bottomRight, int width)
{
    const QColor light = Colour(topLeft);
    const QColor dark = Colour(bottomRight);
    for (int line = 0; line < width && rect.width() > 0 && rect.height() > 0; ++line) {
        painter.fillRect(rect.left(), rect.top(), rect.width(), 1, light);
        painter.fillRect(rect.left(), rect.top(), 1, rect.height(), light);
        // Drawn after the top and left lines, so the second colour takes the two corners they
        // share.
        painter.fillRect(rect.left(), rect.bottom(), rect.width(), 1, dark);
        painter.fillRect(rect.right(), rect.top(), 1, rect.height(), dark);
        rect.adjust(1, 1, -1, -1);
    }
}

void PanelPainter::PaintPlainPanel(QPainter& painter, const Panel& panel, QRect client)
{
    ColorNumber topLeft;
    ColorNumber bottomRight;
    if (panel.BevelOuter() != BevelCut::None) {
        BevelColours(panel.BevelOuter(), topLeft, bottomRight);
        Frame3D(painter, client, topLeft, bottomRight, panel.BevelWidth());
    }
    // The border is a frame in the panel's own colour, there to push the inner bevel inwards. With
    // both bevels 1 wide and a border of 2, the caption's area starts 4 pixels in on each side.
    Frame3D(painter, client, panel.Color(), panel.Color(), panel.BorderWidth());
    if (panel.BevelInner() != BevelCut::None) {
        BevelColours(panel.BevelInner(), topLeft, bottomRight);
        Frame3D(painter, client, topLeft, bottomRight, panel.BevelWidth());
    }
    painter.fillRect(client, Colour(panel.Color()));
    DrawCaption(painter, panel, client, true, CaptionColour(panel));
}

void PanelPainter::PaintLabel(QPainter& painter, const Panel& panel, const QRect& client)
{
    painter.fillRect(client, Colour(panel.Color()));
    DrawCaption(painter, panel, client, false, CaptionColour(panel));
}

void PanelPainter::PaintButton(QPainter& painter, const SpeedButton& button, const QRect& client)
{
    QRect face = client;
    const bool down = button.Down();
    if (button.Flat()) {
        // A transparent flat button keeps what its parent painted beneath it; its frame appears
        // only while it is pressed or under the mouse.
        if (!button.Transparent())
            painter.fillRect(face, Colour(clBtnFace));
        if (down)
            Frame3D(painter, face, clBtnShadow, clBtnHighlight, 1);
        else if (button.MouseInControl())
            Frame3D(painter, face, clBtnHighlight, clBtnShadow, 1);
    } else {
        painter.fillRect(face, Colour(clBtnFace));
        if (down) {
            Frame3D(painter, face, cl3DDkShadow, clBtnHighlight, 1);
            Frame3D(painter, face, clBtnShadow, cl3DLight, 1);
        } else {
            Frame3D(painter, face, clBtnHighlight, cl3DDkShadow, 1);
            Frame3D(painter, face, cl3DLight, clBtnShadow, 1);
        }
    }
    // The content moves with the press.
    const QRect content = down ? client.translated(1, 1) : client;
    // QImage cannot tell how long the buffer is, so a glyph with fewer than Width times Height
    // pixels is not drawn. The factors are widened before multiplying so that the product does not
    // overflow int.
    const ButtonGlyph& glyph = button.Glyph();
    if (!glyph.Empty() &&
        glyph.Pixels.size() >= static_cast<std::size_t>(glyph.Width) * static_cast<std::size_t>(glyph.Height)) {
        // The image wraps the glyph's pixels without copying them, at 4 bytes a pixel, so the
        // glyph must stay unchanged until it is drawn.
        const QImage picture(reinterpret_cast<const uchar*>(glyph.Pixels.data()), glyph.Width, glyph.Height,
                             glyph.Width * 4, QImage::Format_ARGB32);
        painter.drawImage(content.left() + (content.width() - glyph.Width) / 2,
                          content.top() + (content.height() - glyph.Height) / 2, picture);
    }
    // A button's ground is its parent's, which it does not know; its
    // caption keeps its colour.
    DrawCaption(painter, button, content, true, Colour(button.GetFont().Color()));
}

QColor PanelPainter::CaptionColour(const Panel& panel)
{
    const ColorNumber text = panel.GetFont().Color();
    const ColorNumber ground = panel.Color();
    // The design's own pairs are drawn as designed; only a pair in which a
    // colour of the desktop's scheme takes part can turn unreadable when the
    // scheme changes.
    if (!IsSystemColor(text) && !IsSystemColor(ground))
        return Colour(text);
    // Keyed by the resolved colours, so a change of scheme finds new pairs.
    const QRgb textRgb = Colour(text).rgb();
    const QRgb groundRgb = Colour(ground).rgb();
    for (const ReadableEntry& entry : Readable) {
        if (entry.Text == textRgb && entry.Ground == groundRgb)
            return entry.Drawn;
    }
    // Worked out only for a pair not met before; the search above stays short because the list is
    // emptied at 64 entries.
    const QColor drawn = ReadableTextQColor(QColor(textRgb), QColor(groundRgb));
    if (Readable.size() >= 64)  // colours picked again and again: start afresh
        Readable.clear();
    Readable.push_back({textRgb, groundRgb, drawn});
    return drawn;
}

void PanelPainter::DrawCaption(QPainter& painter, const Panel& panel, const QRect& area, bool centred,
                               const QColor& pen)
{
    if (panel.Caption().empty())
        return;
    // The id is the index into Texts, so it must not be negative. Two panels sharing an id would
    // still draw correctly but would lay out their texts afresh in turn.
    const auto index = static_cast<std::size_t>(panel.Id());
    if (Texts.size() <= index)
        Texts.resize(index + 1);
    TextEntry& entry = Texts[index];
    // The reference points into Fonts and holds only until the next QtFont call, which may clear
    // or move the entries.
    const QFont& font = QtFont(panel.GetFont());
    // Laid marks an entry that has been filled; without it a new one could pass for a match on its
    // default values.
    if (!entry.Laid || entry.Caption != panel.Caption() || !entry.Attributes.SameAttributes(panel.GetFont())) {
        entry.Caption = panel.Caption();
        entry.Attributes = panel.GetFont();
        entry.Text.setText(QString::fromUtf8(entry.Caption.data(), static_cast<qsizetype>(entry.Caption.size())));
        // Left to itself, QStaticText would guess the format and could read a caption with tags in
        // it as rich text.
        entry.Text.setTextFormat(Qt::PlainText);
        // Comes after the text and format, since changing either discards the layout. The size
        // read below is then the one for this font.
        entry.Text.prepare(painter.transform(), font);
        entry.Laid = true;
    }
    const QSizeF size = entry.Text.size();
    const int width = qRound(size.width());
    const int height = qRound(size.height());
    // An area 40 wide with a text 25 wide leaves 7 pixels on the left. A text wider than the area
    // starts before its left edge.
    const int left = centred ? area.left() + (area.width() - width) / 2 : area.left();
    const int top = centred ? area.top() + (area.height() - height) / 2 : area.top();
    painter.setFont(font);
    painter.setPen(pen);
    painter.drawStaticText(left, top, entry.Text);
}

const QFont& PanelPainter::QtFont(const Font& font)
{
    for (const FontEntry& entry : Fonts) {
        if (entry.Attributes.SameAttributes(font))
            return entry.QtFont;
    }
    // With 32 fonts held, a 33rd empties the cache and becomes its sole entry, which invalidates
    // references handed out earlier.
    if (Fonts.size() >= FontCacheLimit)
        Fonts.clear();
    Fonts.push_back({font, ToQFont(font)});
    return Fonts.back().QtFont;
}
