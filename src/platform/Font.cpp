/*
 * Keeps a font's attributes and tells the listener of real changes only. Each setter, and Assign,
 * compares first, stores the new values and then goes through Changed, so the listener already
 * reads the new state. The constructors store without telling anyone.
 */
#include "platform/Font.h"

#include <utility>

Font::Font(std::string name, int size, ColorNumber color, FontStyles style)
    : NameValue(std::move(name))
    , SizeValue(size)
    , ColorValue(color)
    , StyleValue(style)
{
    if (NameValue.size() > MaxNameLength)
        NameValue.resize(MaxNameLength);
}

Font::Font(const Font& other)
    : NameValue(other.NameValue)
    , SizeValue(other.SizeValue)
    , ColorValue(other.ColorValue)
    , StyleValue(other.StyleValue)
{
}

Font& Font::operator=(const Font& other)
{
    Assign(other);
    return *this;
}

void Font::SetName(const std::string& name)
{
    // Cut before comparing, so a long name that differs only past the limit counts as unchanged.
    const std::string cut = name.substr(0, MaxNameLength);
    if (cut == NameValue)
        return;
    NameValue = cut;
    Changed();
}

void Font::SetSize(int size)
{
    if (size == SizeValue)
        return;
    SizeValue = size;
    Changed();
}

void Font::SetColor(ColorNumber color)
{
    if (color == ColorValue)
        return;
    ColorValue = color;
    Changed();
}

void Font::SetStyle(FontStyles style)
{
    if (style == StyleValue)
        return;
    StyleValue = style;
    Changed();
}

void Font::Assign(const Font& other)
{
    // Leaves early for equal fonts; otherwise all four values are in place before the single
    // report.
    if (this == &other || SameAttributes(other))
        return;
    NameValue = other.NameValue;
    SizeValue = other.SizeValue;
    ColorValue = other.ColorValue;
    StyleValue = other.StyleValue;
    Changed();
}

bool Font::SameAttributes(const Font& other) const
{
    return NameValue == other.NameValue && SizeValue == other.SizeValue && ColorValue == other.ColorValue &&
           StyleValue == other.StyleValue;
}

void Font::Changed()
{
    // Calling an empty std::function throws, and a font without a listener is normal.
    if (OnChange)
        OnChange();
}
