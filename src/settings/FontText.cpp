#include "settings/FontText.h"

#include "date/NumberReading.h"

namespace {

// Cuts the rest at its first comma: returns the part before it and keeps
// the part after it. Without a comma the part is empty and the rest stays.
std::string CutAtComma(std::string& rest)
{
    const size_t comma = rest.find(',');
    if (comma == std::string::npos)
        return {};
    std::string part = rest.substr(0, comma);
    rest.erase(0, comma + 1);
    return part;
}

}  // namespace

std::string FontToText(const Font& font)
{
    const FontStyles style = font.Style();
    std::string flags;
    for (FontStyle flag : {FontStyle::Bold, FontStyle::Italic, FontStyle::Underline, FontStyle::StrikeOut})
        flags += style.Has(flag) ? '1' : '0';
    return font.Name() + ',' + std::to_string(font.Color()) + ',' + flags + ',' + std::to_string(font.Size());
}

void FontFromText(Font& font, const std::string& text)
{
    std::string rest = text;

    const std::string name = CutAtComma(rest);
    if (!name.empty())
        font.SetName(name);

    // The colour is taken even from an invalid reading (the digits before
    // the offending character), and an empty field gives 0.
    font.SetColor(ReadInteger(CutAtComma(rest)).Value);

    const std::string flags = CutAtComma(rest);
    if (flags.size() >= 3) {
        FontStyles style = font.Style();
        const FontStyle order[] = {FontStyle::Bold, FontStyle::Italic, FontStyle::Underline, FontStyle::StrikeOut};
        for (size_t i = 0; i < 4 && i < flags.size(); ++i) {
            if (flags[i] == '1')
                style = style.With(order[i]);
        }
        font.SetStyle(style);
    }

    const IntegerReading size = ReadInteger(rest);
    if (size.Valid)
        font.SetSize(size.Value);
}
