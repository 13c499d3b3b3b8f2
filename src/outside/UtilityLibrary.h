#pragma once
#include "date/DateTime.h"
#include "datetools/DateToolsHost.h"
#include "outside/PluginLibrary.h"

#include <optional>

// Typed calls of the utility library. Each loads the library, calls the
// export and frees it again; a missing library or export does nothing and
// gives no value.
class UtilityLibrary {
public:
    explicit UtilityLibrary(QStringList folders = PluginFolders());

    std::optional<DateTime> JulianDate(DateTime date) const;
    // Tells a missing library apart from a library without the export.
    HoursProjection ProjectHours(double hours, double hoursPerDay, double hoursDone) const;
    void PrintMonthCalendar(DateTime date) const;
    void MakeCalBmp(DateTime date) const;
    void ShowAboutBox() const;

private:
    QStringList Folders;
};
