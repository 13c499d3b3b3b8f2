#pragma once
#include "holidays/HolidayImport.h"
#include "holidays/HolidayYears.h"

#include <QDialog>

#include <filesystem>
#include <string>
#include <vector>

class MainWindowPort;
class QSpinBox;
struct ProgramState;

// The years whose holidays an import takes: two boxes, this year and the
// next to begin with.
class HolidayYearsDialog : public QDialog {
    Q_OBJECT
public:
    explicit HolidayYearsDialog(QWidget* parent = nullptr, const HolidayYears& years = DefaultHolidayYears());

    HolidayYears Years() const;

    QSpinBox* FirstYear = nullptr;
    QSpinBox* LastYear = nullptr;
};

// "Import Holidays...": asks for an iCalendar file and the years, then
// imports. A cancelled question changes nothing; an error is shown in a
// message box and adds no date; what of the file was skipped is listed in
// a message box after the import.
void ImportHolidaysCommand(QWidget* parent, ProgramState& state, MainWindowPort& window);

// The counts in the right status panel, in the longest form it shows whole.
void ShowCountsInRightPanel(const HolidayMergeCounts& counts, MainWindowPort& window);

// Merges the file's days within the years into the excluded dates and
// states in the right status panel how many were added and how many were
// already listed. Raises HolidayImportError, adding nothing, when the file
// or the years are wrong. The date tools see the new dates at once; the
// next close writes them to the settings file. Returns the notes of what
// was skipped.
std::vector<std::string> ImportHolidays(const std::filesystem::path& file, const HolidayYears& years,
                                        ProgramState& state, MainWindowPort& window);

// Merges days that a command-line import handed to this run into the
// excluded dates and shows the counts in the right status panel, as an
// import from the menu does. Returns the counts.
HolidayMergeCounts MergeHandedHolidays(const std::vector<DateTime>& dates, ProgramState& state, MainWindowPort& window);
