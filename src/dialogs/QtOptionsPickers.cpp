/*
 * Runs each picker as a modal dialog that lives for one call and turns its outcome into an
 * optional, empty unless the user accepted.
 */
#include "dialogs/QtOptionsPickers.h"

#include "dialogs/FontColourDialog.h"
#include "platform/qt/OwnerModal.h"
#include "platform/qt/QtColors.h"

#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QWidget>

QtOptionsPickers::QtOptionsPickers(QWidget* parent)
    : Parent(parent)
{
}

std::optional<ColorNumber> QtOptionsPickers::ChooseColour(ColorNumber start)
{
    // The palette is read through Parent, so Parent must not be null here.
    QColorDialog picker(ToQColor(start, Parent->palette()), Parent);
    if (ExecOwnerModal(picker) != QDialog::Accepted)
        return std::nullopt;
    const QColor chosen = picker.selectedColor();
    // Only red, green and blue are handed back; the alpha is dropped.
    return RGBColor(chosen.red(), chosen.green(), chosen.blue());
}

std::optional<Font> QtOptionsPickers::ChooseFont(const Font& start)
{
    FontColourDialog picker(start, Parent);
    if (ExecOwnerModal(picker) != QDialog::Accepted)
        return std::nullopt;
    return picker.Chosen();
}

std::optional<std::string> QtOptionsPickers::ChooseFolder(const std::string& title)
{
    QFileDialog picker(Parent, QString::fromStdString(title));
    picker.setFileMode(QFileDialog::Directory);
    picker.setOption(QFileDialog::ShowDirsOnly);
    if (ExecOwnerModal(picker) != QDialog::Accepted || picker.selectedFiles().isEmpty())
        return std::nullopt;
    // Qt gives paths with forward slashes; the caller gets the platform's own separators, as
    // UTF-8.
    return QDir::toNativeSeparators(picker.selectedFiles().constFirst()).toStdString();
}
