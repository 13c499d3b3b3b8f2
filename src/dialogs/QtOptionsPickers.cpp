#include "dialogs/QtOptionsPickers.h"

#include "platform/qt/QtColors.h"

#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFontDialog>
#include <QWidget>

QtOptionsPickers::QtOptionsPickers(QWidget* parent)
    : Parent(parent)
{
}

std::optional<TColor> QtOptionsPickers::ChooseColour(TColor start)
{
    const QColor chosen = QColorDialog::getColor(ToQColor(start, Parent->palette()), Parent);
    if (!chosen.isValid())
        return std::nullopt;
    return RGBColor(chosen.red(), chosen.green(), chosen.blue());
}

std::optional<Font> QtOptionsPickers::ChooseFont(const Font& start)
{
    bool confirmed = false;
    const QFont chosen = QFontDialog::getFont(&confirmed, ToQFont(start), Parent);
    if (!confirmed)
        return std::nullopt;
    // The dialog picks face, size and styles; the colour stays the font's.
    Font result = start;
    result.SetName(chosen.family().toStdString());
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
    return result;
}

std::optional<std::string> QtOptionsPickers::ChooseFolder(const std::string& title)
{
    const QString folder =
        QFileDialog::getExistingDirectory(Parent, QString::fromStdString(title), QString(), QFileDialog::ShowDirsOnly);
    if (folder.isEmpty())
        return std::nullopt;
    return QDir::toNativeSeparators(folder).toStdString();
}
