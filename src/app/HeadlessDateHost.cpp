#include "app/HeadlessDateHost.h"

#include "mainwindow/MonthCalendar1Design.h"
#include "mainwindow/StatusText.h"
#include "outside/UtilityLibrary.h"

HeadlessDateHost::HeadlessDateHost()
{
    ApplyMonthCalendar1Design(Calendar);
}

TDateTime HeadlessDateHost::GetDate() const
{
    return Calendar.GetDate();
}

void HeadlessDateHost::SetDate(TDateTime date)
{
    Calendar.SetDate(date);
}

void HeadlessDateHost::SetSelectionStart(TDateTime date)
{
    Calendar.SetSelectionStart(date);
}

void HeadlessDateHost::SetMonth(int month)
{
    Calendar.SetMonth(month);
}

void HeadlessDateHost::SetFirstDayOfWeek(FirstDayOfWeek firstDay)
{
    Calendar.SetFirstDayOfWeek(firstDay == FirstDayOfWeek::Monday ? fdMonday : fdSunday);
}

std::string HeadlessDateHost::FormatDayWeekPanel(const std::string& dayOfYearText,
                                                 const std::string& weekNumberText) const
{
    return ::FormatDayWeekPanel(dayOfYearText, weekNumberText);
}

HoursProjection HeadlessDateHost::HrsProj(double hours, double hoursPerDay, double hoursDone)
{
    return UtilityLibrary().HrsProj(hours, hoursPerDay, hoursDone);
}
