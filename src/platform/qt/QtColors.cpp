/*
 * Turns the program's colour numbers and fonts into Qt's. A colour number is either a system
 * colour, looked up in the palette passed with the call, or a plain one split into red, green and
 * blue. Nothing is kept between calls, so a colour converted earlier does not follow a palette
 * that changes later.
 */
#include "platform/qt/QtColors.h"

#include "platform/Contrast.h"

namespace {

QColor SystemQColor(int index, const QPalette& palette)
{
    switch (index) {
    // The background of a text field or list is Base in Qt; Qt's own Window role is what the
    // default below gives.
    case COLOR_WINDOW:
        return palette.color(QPalette::Base);
    case COLOR_WINDOWTEXT:
    case COLOR_MENUTEXT:
        return palette.color(QPalette::WindowText);
    // The active caption is drawn in the highlight colour, so its text
    // takes the text colour made to stand on it.
    case COLOR_CAPTIONTEXT:
        return palette.color(QPalette::HighlightedText);
    case COLOR_HIGHLIGHT:
        return palette.color(QPalette::Highlight);
    case COLOR_HIGHLIGHTTEXT:
        return palette.color(QPalette::HighlightedText);
    case COLOR_BTNFACE:
    case COLOR_MENU:
        return palette.color(QPalette::Button);
    case COLOR_BTNSHADOW:
        return palette.color(QPalette::Dark);
    case COLOR_GRAYTEXT:
        // The group is named because color() with a role alone reads the palette's current group,
        // which would not give the greyed text.
        return palette.color(QPalette::Disabled, QPalette::Text);
    case COLOR_BTNTEXT:
        return palette.color(QPalette::ButtonText);
    case COLOR_BTNHIGHLIGHT:
        return palette.color(QPalette::Light);
    case COLOR_WINDOWFRAME:
    case COLOR_3DDKSHADOW:
        return palette.color(QPalette::Shadow);
    case COLOR_3DLIGHT:
        return palette.color(QPalette::Midlight);
    case COLOR_INFOTEXT:
        return palette.color(QPalette::ToolTipText);
    case COLOR_INFOBK:
        return palette.color(QPalette::ToolTipBase);
    case COLOR_BACKGROUND:
    case COLOR_ACTIVECAPTION:
        return palette.color(QPalette::Highlight);
    // An index without a case of its own still gets a usable colour, the plain window ground.
    default:
        return palette.color(QPalette::Window);
    }
}

}  // namespace

QColor ToQColor(ColorNumber color, const QPalette& palette)
{
    if (IsSystemColor(color))
        return SystemQColor(SystemColorIndex(color), palette);
    return QColor(RedOf(color), GreenOf(color), BlueOf(color));
}

QColor ReadableTextQColor(const QColor& text, const QColor& ground)
{
    // The contrast is worked out on colour numbers, so both colours go there and back by red,
    // green and blue; any transparency of the text is lost and the result is opaque.
    const ColorNumber drawn =
        ReadableTextColor(RGBColor(text.red(), text.green(), text.blue()),
                          RGBColor(ground.red(), ground.green(), ground.blue()), DrawnTextContrast);
    return QColor(RedOf(drawn), GreenOf(drawn), BlueOf(drawn));
}

QFont ToQFont(const Font& font)
{
    QFont result(QString::fromStdString(font.Name()));
    result.setStyleHint(QFont::SansSerif);
    // QFont refuses a point size of zero or less, so such a size becomes 8.
    result.setPointSize(font.Size() > 0 ? font.Size() : 8);
    result.setBold(font.Style().Has(FontStyle::Bold));
    result.setItalic(font.Style().Has(FontStyle::Italic));
    result.setUnderline(font.Style().Has(FontStyle::Underline));
    result.setStrikeOut(font.Style().Has(FontStyle::StrikeOut));
    return result;
}
