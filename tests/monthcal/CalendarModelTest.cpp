/*
 * Checks the calendar's properties apart from its layout: which values the setters accept, limit
 * or refuse, and how often a change rebuilds the calendar. The tests read the Rebuilds counter of
 * the fixture's CountingCalendar, which goes up when the grid is filled anew and stays put for an
 * equal value. Dates can be set in three ways with different rules: SetYear, SetMonth and SetDay
 * limit their value, SetDate takes a date outside the year limits, and StoreDate changes the date
 * without a rebuild.
 */
#include "CalendarFixture.h"

#include "date/Errors.h"

#include <functional>

namespace {

using Model = CalendarTest;

// One call on a calendar that shows Start, with the date it must show afterwards and the number of
// rebuilds the call may cause.
struct DateSetterCase {
    const char* Name;
    YearMonthDay Start;
    std::function<void(MonthCalendar&)> Set;
    YearMonthDay Shown;
    int Rebuilds;
};

TEST_F(Model, DateSettersLimitTheirValuesAndSkipEqualOnes)
{
    // Years are limited to 1900..2100, months to 1..12 and days to the length of the shown month.
    // When the year or month changes, the day is cut to fit: 29 February 2004 with year 1850
    // becomes year 1900, which has no leap day, so the result is 28 February 1900. SetDate(2500)
    // and StoreDate(1750) show that these two do not apply the year limits.
    const DateSetterCase cases[] = {
        {"month 0", {2002, 6, 15}, [](auto& c) { c.SetMonth(0); }, {2002, 1, 15}, 1},
        {"month 13", {2002, 6, 15}, [](auto& c) { c.SetMonth(13); }, {2002, 12, 15}, 1},
        {"day 0", {2002, 6, 15}, [](auto& c) { c.SetDay(0); }, {2002, 6, 1}, 1},
        {"day 40 in April", {2003, 4, 15}, [](auto& c) { c.SetDay(40); }, {2003, 4, 30}, 1},
        {"year 3000", {2002, 6, 15}, [](auto& c) { c.SetYear(3000); }, {2100, 6, 15}, 1},
        {"year 1850", {2002, 6, 15}, [](auto& c) { c.SetYear(1850); }, {1900, 6, 15}, 1},
        {"same year 2100", {2100, 6, 15}, [](auto& c) { c.SetYear(2100); }, {2100, 6, 15}, 0},
        {"same month", {2002, 6, 15}, [](auto& c) { c.SetMonth(6); }, {2002, 6, 15}, 0},
        {"same day", {2002, 6, 15}, [](auto& c) { c.SetDay(15); }, {2002, 6, 15}, 0},
        {"leap day into a common year", {2004, 2, 29}, [](auto& c) { c.SetYear(2003); }, {2003, 2, 28}, 1},
        {"31 January into April", {2003, 1, 31}, [](auto& c) { c.SetMonth(4); }, {2003, 4, 30}, 1},
        {"year 1850 keeps a leap day's month", {2004, 2, 29}, [](auto& c) { c.SetYear(1850); }, {1900, 2, 28}, 1},
        {"date beyond the year limit",
         {2002, 6, 15},
         [](auto& c) { c.SetDate(MakeDate(2500, 6, 15)); },
         {2500, 6, 15},
         1},
        {"store date does not rebuild",
         {2002, 6, 15},
         [](auto& c) { c.StoreDate(CombineDayAndTime(WholeDays(MakeDate(1750, 3, 4)), 0.5)); },
         {1750, 3, 4},
         0},
    };
    for (const DateSetterCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // StoreDate puts the start date in place without limits and without a rebuild.
        Calendar->StoreDate(MakeDate(c.Start.Year, c.Start.Month, c.Start.Day));
        // The calendar is shared by all cases, so the count of the case before has to be cleared.
        Calendar->Rebuilds = 0;
        c.Set(*Calendar);
        // The extra parentheses keep the commas inside the braces from being read as separate
        // macro arguments.
        EXPECT_EQ((YearMonthDay{Calendar->Year(), Calendar->Month(), Calendar->Day()}), c.Shown);
        EXPECT_EQ(Calendar->Rebuilds, c.Rebuilds);
    }
}

TEST_F(Model, GetDateHasNoTimeAndSetDateLeavesTheSelection)
{
    Calendar->SetSelectionStart(MakeDate(2002, 3, 3));
    // 0.75 is 18:00 as a fraction of a day; GetDate returns the whole day without it.
    Calendar->SetDate(MakeDate(2003, 7, 8) + 0.75);
    EXPECT_EQ(Calendar->GetDate(), MakeDate(2003, 7, 8));
    EXPECT_EQ(Calendar->SelectionStart(), MakeDate(2002, 3, 3));
}

TEST_F(Model, DatesOutsideYears1To9999AreRefused)
{
    Calendar->SetDate(MakeDate(2002, 6, 15));
    // One day past each end of the range: 1 January 10000 here, and the day before 1 January of
    // year 1 below.
    const DateTime beyond = MakeDate(9999, 12, 31) + 1;
    const DateTime before = MakeDate(1, 1, 1) - 1;
    EXPECT_THROW(Calendar->SetDate(beyond), EConvertError);
    EXPECT_THROW(Calendar->SetSelectionStart(before), EConvertError);
    EXPECT_THROW(Calendar->SetSelectionEnd(beyond), EConvertError);
    // A refused value must leave the old state: the date is unchanged and both selection ends are
    // still 0, which stands for no selection.
    EXPECT_EQ(Calendar->GetDate(), MakeDate(2002, 6, 15));
    EXPECT_EQ(Calendar->SelectionStart(), 0);
    EXPECT_EQ(Calendar->SelectionEnd(), 0);
}

TEST_F(Model, VersionIsFixed)
{
    // SetVersion accepts a call but changes nothing.
    EXPECT_EQ(Calendar->GetVersion(), "1.2");
    Calendar->SetVersion("9.9");
    EXPECT_EQ(Calendar->GetVersion(), "1.2");
}

// A setter called once with the value the property already has and once with a new one. The equal
// value may never rebuild; the last field says whether the new one does.
struct SetterCase {
    const char* Name;
    std::function<void(MonthCalendar&)> SetDifferent;
    std::function<void(MonthCalendar&)> SetSame;
    int RebuildsWhenDifferent;
};

TEST_F(Model, SettersCompareFirstAndRebuildOnlyOnChange)
{
    // The literals in the second function of each case are the calendar's defaults, so changing a
    // default means changing them here too. Day-name, week and header colours expect 0 because
    // they are painted straight onto their parts. Fonts count in both ways of changing them, in
    // place through the reference or by copying a whole font.
    const SetterCase cases[] = {
        {"options", [](auto& c) { c.SetOptions(DefaultCalendarOptions.With(csFlatDays)); },
         [](auto& c) { c.SetOptions(c.Options()); }, 1},
        {"header format", [](auto& c) { c.SetHeaderFormat(hfYYYYMM); },
         [](auto& c) { c.SetHeaderFormat(c.HeaderFormat()); }, 1},
        {"first day", [](auto& c) { c.SetFirstDayOfWeek(FirstDayOfWeek::Sunday); },
         [](auto& c) { c.SetFirstDayOfWeek(FirstDayOfWeek::Monday); }, 1},
        {"date format", [](auto& c) { c.SetDateFormat("yyyy"); }, [](auto& c) { c.SetDateFormat("dd.mm.yyyy"); }, 1},
        {"day colour", [](auto& c) { c.SetDayColor(clRed); }, [](auto& c) { c.SetDayColor(clYellow); }, 1},
        {"weekend colour", [](auto& c) { c.SetWeekEndColor(clRed); }, [](auto& c) { c.SetWeekEndColor(clAqua); }, 1},
        {"selected colour", [](auto& c) { c.SetSelectedColor(clRed); }, [](auto& c) { c.SetSelectedColor(clNavy); }, 1},
        {"today colour", [](auto& c) { c.SetTodayColor(clRed); }, [](auto& c) { c.SetTodayColor(0x4080FF); }, 1},
        {"indirect colour", [](auto& c) { c.SetIndirectColor(clRed); }, [](auto& c) { c.SetIndirectColor(clBtnFace); },
         1},
        {"day name colour", [](auto& c) { c.SetDayNameColor(clRed); }, [](auto& c) { c.SetDayNameColor(0xFF8000); }, 0},
        {"week colour", [](auto& c) { c.SetWeekColor(clRed); }, [](auto& c) { c.SetWeekColor(0xFF8000); }, 0},
        {"header colour", [](auto& c) { c.SetHeaderColor(clRed); }, [](auto& c) { c.SetHeaderColor(clBtnFace); }, 0},
        {"today font in place", [](auto& c) { c.TodayFont().SetColor(clRed); },
         [](auto& c) { c.TodayFont().SetColor(clWindowText); }, 1},
        {"weeks font copied", [](auto& c) { c.SetWeeksFont(Font("Tahoma", 8, clAqua)); },
         [](auto& c) { c.SetWeeksFont(c.WeeksFont()); }, 1},
        {"calendar font", [](auto& c) { c.GetFont().SetSize(10); }, [](auto& c) { c.GetFont().SetSize(8); }, 1},
        {"border width", [](auto& c) { c.SetBorderWidth(3); }, [](auto& c) { c.SetBorderWidth(1); }, 1},
    };
    for (const SetterCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case gets a new calendar, since its equal value is the default and a change from
        // the case before would make it a new one.
        Calendar = std::make_unique<CountingCalendar>();
        // Has to run before SetDifferent, while the property still holds its default.
        c.SetSame(*Calendar);
        EXPECT_EQ(Calendar->Rebuilds, 0) << "equal value";
        c.SetDifferent(*Calendar);
        EXPECT_EQ(Calendar->Rebuilds, c.RebuildsWhenDifferent) << "new value";
    }
}

TEST_F(Model, ColourSettersPaintTheirCells)
{
    Calendar->SetDayNameColor(clRed);
    Calendar->SetWeekColor(clGreen);
    Calendar->SetHeaderColor(clTeal);
    Calendar->SetFooterColor(clOlive);
    for (int column = 1; column < 8; ++column)
        EXPECT_EQ(Calendar->Cell(0, column).Color(), clRed);
    // Starts at row 0: the corner cell belongs to the week column and takes its colour, which is
    // why the day-name loop above starts at column 1.
    for (int row = 0; row < 7; ++row)
        EXPECT_EQ(Calendar->Cell(row, 0).Color(), clGreen);
    EXPECT_EQ(Calendar->HeaderPanel().Color(), clTeal);
    EXPECT_EQ(Calendar->HeaderColor(), clTeal);
    EXPECT_EQ(Calendar->FooterColor(), clOlive);

    // The body follows the calendar's colour; the indirect colour starts as it.
    Calendar->SetColor(clSilver);
    EXPECT_EQ(Calendar->BodyPanel().Color(), clSilver);
    EXPECT_EQ(Calendar->IndirectColor(), clBtnFace);
}

TEST_F(Model, MessageChangesRebuildOnce)
{
    ShowMonth(2002, 12, FirstDayOfWeek::Sunday);
    // Clears what ShowMonth has counted, so the numbers below are those of the text changes alone.
    Calendar->Rebuilds = 0;
    Calendar->Messages().Hints().SetHint(CalendarHints::Today, "This date is today");
    EXPECT_EQ(Calendar->Rebuilds, 0);
    Calendar->Messages().Hints().SetHint(CalendarHints::Today, "Heute");
    EXPECT_EQ(Calendar->Rebuilds, 1);
    // 14 December 2002 is today, so its cell carries the hint for today, and the new text must
    // already be there after the rebuild.
    EXPECT_EQ(CellShowing(14, 12).Hint(), "Heute");
    Calendar->Messages().SetMonthText(12, "Dezember");
    // The counter runs on from the hint's rebuild, so 2 means exactly one more.
    EXPECT_EQ(Calendar->Rebuilds, 2);
    EXPECT_EQ(Calendar->HeaderPanel().Caption(), "Dezember, 2002");
    Calendar->Messages().SetDayText(CalendarMessages::Week, "Wk");
    EXPECT_EQ(Calendar->Cell(0, 0).Caption(), "Wk");
}

}  // namespace
