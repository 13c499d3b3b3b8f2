/*
 * Brings holidays into the state's ExclusionDates, either from a file chosen in the menu command
 * or from dates handed over directly. The menu command asks for the file and then the years, calls
 * ImportHolidays, and lists the notes on skipped content. Both routes report their counts through
 * ShowCountsInRightPanel once the merge is done.
 */
#include "dialogs/HolidayImportDialog.h"

#include "commands/MainWindowPort.h"
#include "datetools/ProgramState.h"
#include "holidays/HolidayImport.h"
#include "holidays/HolidayImportError.h"
#include "outside/HolidayReaderLibrary.h"
#include "platform/qt/ErrorGuard.h"
#include "platform/qt/OwnerModal.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QMessageBox>
#include <QSpinBox>
#include <QStringList>

#include <algorithm>
#include <utility>

namespace {

const QString Title = QStringLiteral("Import Holidays");

QSpinBox* YearBox(QWidget* parent, int year)
{
    auto* box = new QSpinBox(parent);
    // The range comes before the value because setValue clamps: a new QSpinBox runs from 0 to 99
    // and would cut 2024 to 99.
    box->setRange(FirstHolidayYear, LastHolidayYear);
    box->setValue(year);
    return box;
}

}  // namespace

HolidayYearsDialog::HolidayYearsDialog(QWidget* parent, const HolidayYears& years)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Holiday Years"));
    FirstYear = YearBox(this, years.First);
    LastYear = YearBox(this, years.Last);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QFormLayout(this);
    layout->addRow(QStringLiteral("First year:"), FirstYear);
    layout->addRow(QStringLiteral("Last year:"), LastYear);
    layout->addRow(buttons);
    FirstYear->setFocus();
    FirstYear->selectAll();
}

HolidayYears HolidayYearsDialog::Years() const
{
    // Neither box limits the other, so First can be later than Last here.
    return {FirstYear->value(), LastYear->value()};
}

void ImportHolidaysCommand(QWidget* parent, ProgramState& state, MainWindowPort& window)
{
    QFileDialog picker(parent, Title, QString(), QStringLiteral("iCalendar files (*.ics);;All files (*)"));
    picker.setFileMode(QFileDialog::ExistingFile);
    if (ExecOwnerModal(picker) != QDialog::Accepted || picker.selectedFiles().isEmpty())
        return;
    const QString file = picker.selectedFiles().constFirst();
    HolidayYearsDialog years(parent);
    if (ExecOwnerModal(years) != QDialog::Accepted)
        return;
    std::vector<std::string> skipped;
    // Only HolidayImportError is turned into a message; other exceptions travel on to the caller.
    try {
        skipped = ImportHolidays(std::filesystem::path(file.toStdString()), years.Years(), state, window);
    } catch (const HolidayImportError& error) {
        ShowErrorMessage(parent, QString::fromUtf8(error.what()));
        return;
    }
    // The counts are already in the panel by now, so a box appears only when there are notes.
    if (skipped.empty())
        return;
    QStringList lines;
    for (const std::string& line : HolidaySkippedLines(skipped))
        lines << QString::fromUtf8(line);
    QMessageBox::information(parent, Title, lines.join(QLatin1Char('\n')));
}

void ShowCountsInRightPanel(const HolidayMergeCounts& counts, MainWindowPort& window)
{
    const std::vector<std::string> forms = HolidayMergePanelTexts(counts);
    // The first form that fits is taken, so the forms must run from longest to shortest; when none
    // fits, the last is shown anyway. The list must not be empty, because back() on an empty
    // vector is undefined.
    const auto fits = std::find_if(forms.begin(), forms.end(),
                                   [&window](const std::string& form) { return window.RightPanelHolds(form); });
    window.SetRightPanelText(fits != forms.end() ? *fits : forms.back());
}

std::vector<std::string> ImportHolidays(const std::filesystem::path& file, const HolidayYears& years,
                                        ProgramState& state, MainWindowPort& window)
{
    // The reading is complete before the merge starts, so an error thrown while reading leaves the
    // excluded dates and the panel as they were.
    HolidayImportResult result = MergeHolidayReading(ReadHolidayFileThroughLibrary(file, years), state.ExclusionDates);
    ShowCountsInRightPanel(result.Counts, window);
    // A member of a local object is not moved implicitly on return, so std::move spares copying
    // the notes.
    return std::move(result.Skipped);
}

HolidayMergeCounts MergeHandedHolidays(const std::vector<DateTime>& dates, ProgramState& state, MainWindowPort& window)
{
    // The dates arrive already read, so no file or year range plays a part, and an empty list
    // still refreshes the panel.
    const HolidayMergeCounts counts = MergeHolidayDates(state.ExclusionDates, dates);
    ShowCountsInRightPanel(counts, window);
    return counts;
}
