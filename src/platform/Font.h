#pragma once
#include "platform/Color.h"

#include <functional>
#include <string>

enum class FontStyle : unsigned {
    Bold = 1,
    Italic = 2,
    Underline = 4,
    StrikeOut = 8,
};

// A set of FontStyle flags.
class FontStyles {
public:
    constexpr FontStyles() = default;
    constexpr FontStyles(FontStyle style)
        : Bits(static_cast<unsigned>(style))
    {
    }
    constexpr bool Has(FontStyle style) const { return (Bits & static_cast<unsigned>(style)) != 0; }
    constexpr FontStyles With(FontStyle style) const { return FromBits(Bits | static_cast<unsigned>(style)); }
    constexpr FontStyles Without(FontStyle style) const { return FromBits(Bits & ~static_cast<unsigned>(style)); }
    constexpr bool operator==(const FontStyles&) const = default;

private:
    static constexpr FontStyles FromBits(unsigned bits)
    {
        FontStyles s;
        s.Bits = bits;
        return s;
    }
    unsigned Bits = 0;
};

// A font as the program keeps it: face, size in points, colour and styles.
// Every change is reported to one listener; a control owns its fonts and
// copies into them with Assign.
class Font {
public:
    static constexpr size_t MaxNameLength = 31;

    Font() = default;
    Font(std::string name, int size, ColorNumber color = clWindowText, FontStyles style = {});
    // Copying takes the attributes, not the listener.
    Font(const Font& other);
    Font& operator=(const Font& other);

    const std::string& Name() const { return NameValue; }
    int Size() const { return SizeValue; }
    ColorNumber Color() const { return ColorValue; }
    FontStyles Style() const { return StyleValue; }

    // Each setter does nothing when the value is unchanged.
    void SetName(const std::string& name);  // cut to MaxNameLength characters
    void SetSize(int size);
    void SetColor(ColorNumber color);
    void SetStyle(FontStyles style);
    // Takes every attribute of another font, reporting one change.
    void Assign(const Font& other);

    bool SameAttributes(const Font& other) const;

    // The one listener told about every change.
    std::function<void()> OnChange;

private:
    void Changed();

    std::string NameValue = "MS Sans Serif";
    int SizeValue = 8;
    ColorNumber ColorValue = clWindowText;
    FontStyles StyleValue;
};
