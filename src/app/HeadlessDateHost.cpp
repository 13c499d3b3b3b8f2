/*
 * Keeps the date in one month calendar model: the setters change it and GetDate reads it back, so
 * a caller sets the starting date first and reads the result afterwards. Panel text and the hours
 * projection go to code outside the class.
 */
#include "app/HeadlessDateHost.h"

#include "mainwindow/MonthViewDesign.h"
#include "mainwindow/StatusText.h"
#include "outside/UtilityLibrary.h"

HeadlessDateHost::HeadlessDateHost()
{
    ApplyMonthViewDesign(Calendar);
}

DateTime HeadlessDateHost::GetDate() const
{
    return Calendar.GetDate();
}

void HeadlessDateHost::SetDate(DateTime date)
{
    Calendar.SetDate(date);
}

void HeadlessDateHost::SetSelectionStart(DateTime date)
{
    Calendar.SetSelectionStart(date);
}

void HeadlessDateHost::SetMonth(int month)
{
    Calendar.SetMonth(month);
}

void HeadlessDateHost::SetFirstDayOfWeek(FirstDayOfWeek firstDay)
{
    Calendar.SetFirstDayOfWeek(firstDay);
}

std::string HeadlessDateHost::FormatDayWeekPanel(const std::string& dayOfYearText,
                                                 const std::string& weekNumberText) const
{
    // Without the leading :: the name would find this method, which would call itself without end.
    return ::FormatDayWeekPanel(dayOfYearText, weekNumberText);
}

HoursProjection HeadlessDateHost::ProjectHours(double hours, double hoursPerDay, double hoursDone)
{
    return UtilityLibrary().ProjectHours(hours, hoursPerDay, hoursDone);
}
