#pragma once
#include "platform/Font.h"

#include <QDialog>

class QComboBox;
class QDialogButtonBox;
class QFontDialog;

// The font choice of the options dialog: face, size and styles in Qt's font
// dialog, and beside it the text colour, which Qt's dialog has no control
// for. The colour list holds the sixteen basic colours, the font's own
// colour when it is none of them, and "Other..." for any colour at all.
class FontColourDialog : public QDialog {
    Q_OBJECT
public:
    FontColourDialog(const Font& start, QWidget* parent);

    // The font as chosen so far, colour included.
    Font Chosen() const;

    QFontDialog* FontChoice = nullptr;
    QComboBox* Colour = nullptr;
    QDialogButtonBox* Buttons = nullptr;

private:
    // Selects the entry of that colour, adding it as the custom entry when
    // the list lacks it.
    void SelectColour(ColorNumber colour);
    void ColourActivated(int index);

    Font Start;
    int LastColourIndex = 0;
};
