/*
 * Gives a month calendar its fixed look and English texts. ApplyMonthViewDesign is the one entry:
 * it sets options and frame, then colours, then fonts, and leaves the wording to ApplyMessages. It
 * overwrites what the calendar held for these properties, so settings that are to win must be
 * applied after it.
 */
#include "mainwindow/MonthViewDesign.h"

#include "date/Locale.h"
#include "monthcal/MonthCalendar.h"

#include <array>

namespace {

constexpr const char* CellFace = "Tahoma";
constexpr int CellPoints = 8;

// Face and size are the same for every cell font, so callers choose just colour and style; leaving
// out the style gives a plain font.
Font CellFont(ColorNumber color, FontStyles style = {})
{
    return Font(CellFace, CellPoints, color, style);
}

void ApplyMessages(CalendarMessages& messages)
{
    messages.SetDayText(CalendarMessages::Week, "CW");
    // Day and month numbers run one ahead of their tables: month 1 takes entry 0 and month 12
    // takes entry 11. The week column's heading has no table entry and is set by itself.
    for (int day = CalendarMessages::Sunday; day <= CalendarMessages::Saturday; ++day)
        messages.SetDayText(day, EnglishDayAbbreviations[static_cast<std::size_t>(day - 1)]);
    for (int month = 1; month <= 12; ++month)
        messages.SetMonthText(month, EnglishMonthNames[static_cast<std::size_t>(month - 1)]);
    // Each hint is shown on the button that goes the way its text says.
    CalendarHints& hints = messages.Hints();
    hints.SetHint(CalendarHints::MonthMinusButton, "Go to previous month");
    hints.SetHint(CalendarHints::MonthPlusButton, "Go to next month");
    hints.SetHint(CalendarHints::YearMinusButton, "Go to previous year");
    hints.SetHint(CalendarHints::YearPlusButton, "Go to next year");
    hints.SetHint(CalendarHints::TodayButton, "Set date to today");
    hints.SetHint(CalendarHints::Today, "This date is today");
    hints.SetHint(CalendarHints::ClearButton, "Clear date selection");
}

}  // namespace

void ApplyMonthViewDesign(MonthCalendar& calendar)
{
    // The whole set is handed over in one call, so a further option belongs in this list. The two
    // weekend options go with the weekend colour and font given below.
    calendar.SetOptions({coFlatButtons, coMonthButtonVisible, coShowDateLabel, coShowFooter, coShowNextMonth,
                         coShowPreviousMonth, coShowHeader, coShowWeekDays, coShowWeeks, coTransparentButtons,
                         coTodayButtonVisible, csUseWeekEndColor, csUseWeekEndFont, coYearButtonVisible});
    calendar.SetFirstDayOfWeek(FirstDayOfWeek::Sunday);
    calendar.SetDateFormat("dd.mm.yyyy");
    calendar.SetBevelOuter(BevelCut::Lowered);
    calendar.SetBorderWidth(1);
    calendar.SetShowHint(true);

    calendar.SetDayColor(clBtnFace);
    calendar.SetWeekEndColor(cl3DLight);
    calendar.SetSelectedColor(clNavy);
    calendar.SetDayNameColor(0xFF8000);
    calendar.SetWeekColor(0xFA5022);
    calendar.SetTodayColor(0x4080FF);
    calendar.SetIndirectColor(clGray);
    calendar.SetHeaderColor(clBtnFace);
    calendar.SetFooterColor(clBtnFace);

    calendar.SetSelectedFont(CellFont(clWhite, FontStyle::Bold));
    calendar.SetDayFont(CellFont(clWindowText));
    // Ordinary days and today get equal fonts; what sets them apart here is the cell colour above.
    calendar.SetTodayFont(CellFont(clWindowText));
    calendar.SetWeeksFont(CellFont(clAqua));
    calendar.SetWeekEndFont(CellFont(clMaroon));
    calendar.SetDateLabelFont(CellFont(clWindowText, FontStyle::Bold));
    calendar.SetWeekDaysFont(CellFont(clWhite));
    calendar.SetIndirectFont(CellFont(0x353D34));

    ApplyMessages(calendar.Messages());
    calendar.SetDate(MakeDate(2002, 12, 14));
}
