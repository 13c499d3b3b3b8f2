/*
 * Puts a QFontDialog and a colour list in one dialog and combines both into a Font. A colour entry
 * carries its number as item data, and the current entry is the only record of the chosen colour.
 * SelectColour sets it from code and ColourActivated handles the user's choice; they share
 * LastColourIndex, the entry to return to when the colour picker is cancelled. Chosen writes the
 * selections over a copy of the starting font.
 */
#include "dialogs/FontColourDialog.h"

#include "platform/qt/OwnerModal.h"
#include "platform/qt/QtColors.h"

#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QFormLayout>
#include <QPixmap>
#include <QVBoxLayout>

#include <array>
#include <utility>

namespace {

struct NamedColour {
    const char* Name;
    ColorNumber Value;
};

constexpr std::array<NamedColour, 16> BasicColours{{
    {"Black", RGBColor(0, 0, 0)},
    {"Maroon", RGBColor(128, 0, 0)},
    {"Green", RGBColor(0, 128, 0)},
    {"Olive", RGBColor(128, 128, 0)},
    {"Navy", RGBColor(0, 0, 128)},
    {"Purple", RGBColor(128, 0, 128)},
    {"Teal", RGBColor(0, 128, 128)},
    {"Gray", RGBColor(128, 128, 128)},
    {"Silver", RGBColor(192, 192, 192)},
    {"Red", RGBColor(255, 0, 0)},
    {"Lime", RGBColor(0, 255, 0)},
    {"Yellow", RGBColor(255, 255, 0)},
    {"Blue", RGBColor(0, 0, 255)},
    {"Fuchsia", RGBColor(255, 0, 255)},
    {"Aqua", RGBColor(0, 255, 255)},
    {"White", RGBColor(255, 255, 255)},
}};

const QString CustomColourName = QStringLiteral("Custom");
const QString OtherColourName = QStringLiteral("Other...");

// Entries carry their colour number; "Other..." carries none.
QVariant ColourData(ColorNumber colour)
{
    return QVariant::fromValue(static_cast<uint>(colour));
}

QIcon Swatch(ColorNumber colour, const QPalette& palette)
{
    QPixmap picture(16, 12);
    picture.fill(ToQColor(colour, palette));
    return QIcon(picture);
}

}  // namespace

FontColourDialog::FontColourDialog(const Font& start, QWidget* parent)
    : QDialog(parent)
    , Start(start)
{
    setWindowTitle(QStringLiteral("Font"));
    FontChoice = new QFontDialog(ToQFont(start), this);
    // Shown inside this dialog, with this dialog's buttons.
    FontChoice->setWindowFlags(Qt::Widget);
    // The Qt-drawn dialog is needed because a platform font window could not sit in this layout.
    FontChoice->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);

    Colour = new QComboBox(this);
    Colour->setObjectName(QStringLiteral("Colour"));
    for (const NamedColour& colour : BasicColours)
        Colour->addItem(Swatch(colour.Value, palette()), QString::fromLatin1(colour.Name), ColourData(colour.Value));
    // It is the missing data, not the text, by which ColourActivated tells this entry from a
    // colour.
    Colour->addItem(OtherColourName);
    // The list has to be filled first, or a basic colour would not be found and would be entered
    // as custom.
    SelectColour(start.Color());
    // The activated signal comes from user choices only, so setCurrentIndex in SelectColour does
    // not call the handler back.
    connect(Colour, &QComboBox::activated, this, &FontColourDialog::ColourActivated);

    Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* colourRow = new QFormLayout;
    colourRow->addRow(QStringLiteral("&Colour:"), Colour);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FontChoice);
    layout->addLayout(colourRow);
    layout->addWidget(Buttons);
}

void FontColourDialog::SelectColour(ColorNumber colour)
{
    int index = Colour->findData(ColourData(colour));
    // At most one custom entry exists, and the next unlisted colour overwrites it. With RGB 10,
    // 20, 30 as the start, "Custom" goes in at 0, "Black" moves to 1 and "Other..." to 17.
    if (index < 0) {
        index = Colour->findText(CustomColourName);
        if (index < 0) {
            index = 0;
            Colour->insertItem(index, CustomColourName);
        }
        Colour->setItemData(index, ColourData(colour));
        Colour->setItemIcon(index, Swatch(colour, palette()));
    }
    Colour->setCurrentIndex(index);
    // Stored after the insertion, which shifts the existing entries by one.
    LastColourIndex = index;
}

void FontColourDialog::ColourActivated(int index)
{
    if (Colour->itemData(index).isValid()) {
        LastColourIndex = index;
        return;
    }
    // "Other...": the platform's colour dialog, starting at the colour shown.
    const auto shown = static_cast<ColorNumber>(Colour->itemData(LastColourIndex).toUInt());
    QColorDialog picker(ToQColor(shown, palette()), this);
    if (ExecOwnerModal(picker) == QDialog::Accepted) {
        const QColor chosen = picker.selectedColor();
        // A picked colour equal to a listed one selects that entry and leaves "Custom" as it was.
        SelectColour(RGBColor(chosen.red(), chosen.green(), chosen.blue()));
    } else {
        Colour->setCurrentIndex(LastColourIndex);
    }
}

Font FontColourDialog::Chosen() const
{
    const QFont chosen = FontChoice->currentFont();
    Font result = Start;
    result.SetName(chosen.family().toStdString());
    // pointSize is -1 for a font sized in pixels; the starting size is then kept.
    if (chosen.pointSize() > 0)
        result.SetSize(chosen.pointSize());
    FontStyles styles;
    if (chosen.bold())
        styles = styles.With(FontStyle::Bold);
    if (chosen.italic())
        styles = styles.With(FontStyle::Italic);
    if (chosen.underline())
        styles = styles.With(FontStyle::Underline);
    if (chosen.strikeOut())
        styles = styles.With(FontStyle::StrikeOut);
    result.SetStyle(styles);
    result.SetColor(static_cast<ColorNumber>(Colour->currentData().toUInt()));
    return result;
}
