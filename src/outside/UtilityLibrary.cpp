/*
 * Calls the utility library's exports through typed function pointers. Each call builds a local
 * PluginLibrary, looks the export up by name and runs it while that local keeps the code loaded;
 * leaving the method frees it again. Nothing but Folders is kept between calls. Find casts without
 * checking, so each name must go with the function type its export really has.
 */
#include "outside/UtilityLibrary.h"

#include "mrvutil/UtilityExports.h"

#include <utility>

UtilityLibrary::UtilityLibrary(QStringList folders)
    : Folders(std::move(folders))
{
}

std::optional<DateTime> UtilityLibrary::JulianDate(DateTime date) const
{
    const PluginLibrary library(QStringLiteral(MRVUTIL_FILE_NAME), Folders);
    if (auto function = library.Find<JulianDateFunction>("JulianDate"))
        return function(date);
    return std::nullopt;
}

HoursProjection UtilityLibrary::ProjectHours(double hours, double hoursPerDay, double hoursDone) const
{
    const PluginLibrary library(QStringLiteral(MRVUTIL_FILE_NAME), Folders);
    HoursProjection projection;
    // Set before the export is looked up: true with Days left unset therefore means a library that
    // lacks the export.
    projection.LibraryLoaded = library.IsLoaded();
    if (auto function = library.Find<HrsProjFunction>("HrsProj"))
        projection.Days = function(hours, hoursPerDay, hoursDone);
    return projection;
}

void UtilityLibrary::PrintMonthCalendar(DateTime date) const
{
    // The library is freed as soon as this returns, so the export must have finished running its
    // code by then.
    const PluginLibrary library(QStringLiteral(MRVUTIL_FILE_NAME), Folders);
    if (auto function = library.Find<PrintMonthCalendarFunction>("PrintMonthCalendar"))
        function(date);
}

void UtilityLibrary::MakeCalBmp(DateTime date) const
{
    const PluginLibrary library(QStringLiteral(MRVUTIL_FILE_NAME), Folders);
    if (auto function = library.Find<MakeCalBmpFunction>("MakeCalBmp"))
        function(date);
}

void UtilityLibrary::ShowAboutBox() const
{
    const PluginLibrary library(QStringLiteral(MRVUTIL_FILE_NAME), Folders);
    if (auto function = library.Find<ShowAboutBoxFunction>("ShowAboutBox"))
        function();
}
