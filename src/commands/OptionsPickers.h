#pragma once
#include "platform/Color.h"
#include "platform/Font.h"

#include <optional>
#include <string>

// The colour, font and folder pickers the options dialog asks. Each returns
// nothing when the user cancels. The program shows the platform's dialogs;
// tests answer without one.
class OptionsPickers {
public:
    virtual ~OptionsPickers() = default;

    virtual std::optional<ColorNumber> ChooseColour(ColorNumber start) = 0;
    virtual std::optional<Font> ChooseFont(const Font& start) = 0;
    virtual std::optional<std::string> ChooseFolder(const std::string& title) = 0;
};
