/*
 * Turns a date and a locale into the page and the texts that a month picture is drawn from. The
 * locale's first weekday and working days are converted to the program's numbering for
 * BuildMonthPage. The finished page's column order then picks the day names, so names and columns
 * cannot drift apart.
 */
#include "mrvutil/LocaleMonth.h"

namespace {

// Qt counts Monday 1 ... Sunday 7; the program counts Sunday 1 ... Saturday 7.
int WeekdayNumberOf(Qt::DayOfWeek day)
{
    // Monday 1 becomes 2, Saturday 6 becomes 7, and Sunday 7 wraps round to 1.
    return static_cast<int>(day) % 7 + 1;
}

Qt::DayOfWeek QtDayOf(int weekdayNumber)
{
    // The inverse of WeekdayNumberOf: Sunday 1 gives 6 % 7 + 1 = 7, Monday 2 gives 7 % 7 + 1 = 1.
    return static_cast<Qt::DayOfWeek>((weekdayNumber + 5) % 7 + 1);
}

}  // namespace

LocaleMonth MonthForLocale(DateTime date, DateTime today, const QLocale& locale)
{
    std::array<bool, 8> weekend{};
    // Qt lists the working days, so every day starts as weekend and the working ones are struck
    // out.
    weekend.fill(true);
    for (const Qt::DayOfWeek working : locale.weekdays())
        weekend[WeekdayNumberOf(working)] = false;

    LocaleMonth month;
    month.Page = BuildMonthPage(date, today, WeekdayNumberOf(locale.firstDayOfWeek()), weekend);
    month.Texts.Title = locale.standaloneMonthName(month.Page.Month, QLocale::LongFormat) + QLatin1Char(' ') +
                        QString::number(month.Page.Year);
    for (int column = 0; column < 7; ++column)
        month.Texts.DayNames[column] =
            locale.standaloneDayName(QtDayOf(month.Page.ColumnWeekdays[column]), QLocale::ShortFormat);
    month.Texts.WeekHeading = QStringLiteral("Wk");
    return month;
}
