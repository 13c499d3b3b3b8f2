#pragma once
#include "commands/OptionsPickers.h"

class QWidget;

// The platform's colour, font and folder dialogs, each modal over a parent.
class QtOptionsPickers : public OptionsPickers {
public:
    explicit QtOptionsPickers(QWidget* parent);

    std::optional<ColorNumber> ChooseColour(ColorNumber start) override;
    std::optional<Font> ChooseFont(const Font& start) override;
    std::optional<std::string> ChooseFolder(const std::string& title) override;

private:
    QWidget* Parent;
};
