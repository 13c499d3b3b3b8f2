#pragma once
#include "holidays/HolidayYears.h"

#include <QDialog>

#include <filesystem>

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
// message box and adds no date.
void ImportHolidaysCommand(QWidget* parent, ProgramState& state, MainWindowPort& window);

// Merges the file's days within the years into the excluded dates and
// states in the right status panel how many were added and how many were
// already listed. Raises HolidayImportError, adding nothing, when the file
// or the years are wrong. The date tools see the new dates at once; the
// next close writes them to the settings file.
void ImportHolidays(const std::filesystem::path& file, const HolidayYears& years, ProgramState& state,
                    MainWindowPort& window);
