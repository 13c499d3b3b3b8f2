#include "CalendarFixture.h"

#include <functional>
#include <string>
#include <vector>

namespace {

class Interaction : public CalendarTest {
protected:
    Interaction()
    {
        Calendar->SetBounds(0, 0, 250, 181);
        Calendar->OnClick = [this](Panel& sender) { Events.push_back("click " + Name(sender)); };
        Calendar->OnDblClick = [this](Panel& sender) { Events.push_back("double " + Name(sender)); };
        Calendar->OnHeaderClick = [this](Panel& sender) { Events.push_back("header " + Name(sender)); };
    }

    std::string Name(const Panel& sender)
    {
        if (&sender == Calendar.get())
            return "calendar";
        if (&sender == &Calendar->BtnToday())
            return "T";
        return "cell " + sender.Caption() + "." + std::to_string(sender.Tag());
    }

    YearMonthDay Shown() const { return {Calendar->Year(), Calendar->Month(), Calendar->Day()}; }

    std::vector<std::string> Events;
};

TEST_F(Interaction, MonthAndYearButtonsMoveTheMonthAndKeepTheDayInside)
{
    struct Case {
        const char* Name;
        YearMonthDay Start;
        CalendarButton& (MonthCalendar::*Button)();
        YearMonthDay Shown;
    };
    const Case cases[] = {
        {"> on 31 January", {2003, 1, 31}, &MonthCalendar::BtnMonthPlus, {2003, 2, 28}},
        {"< on 31 March of a leap year", {2004, 3, 31}, &MonthCalendar::BtnMonthMinus, {2004, 2, 29}},
        {">> on a leap day", {2004, 2, 29}, &MonthCalendar::BtnYearPlus, {2005, 2, 28}},
        {"<< below the year setter's limit", {1900, 5, 5}, &MonthCalendar::BtnYearMinus, {1899, 5, 5}},
        {"> in December", {2002, 12, 14}, &MonthCalendar::BtnMonthPlus, {2003, 1, 14}},
        {"< in January", {2003, 1, 14}, &MonthCalendar::BtnMonthMinus, {2002, 12, 14}},
        {"< stops at January of year 1", {1, 1, 9}, &MonthCalendar::BtnMonthMinus, {1, 1, 9}},
        {"> stops at December 9999", {9999, 12, 9}, &MonthCalendar::BtnMonthPlus, {9999, 12, 9}},
        {"<< stops at year 1", {1, 6, 9}, &MonthCalendar::BtnYearMinus, {1, 6, 9}},
        {">> stops at year 9999", {9999, 6, 9}, &MonthCalendar::BtnYearPlus, {9999, 6, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Calendar->SetSelectionStart(MakeDate(2002, 12, 1));
        Calendar->SetDate(MakeDate(c.Start.Year, c.Start.Month, c.Start.Day));
        Click((*Calendar.*c.Button)());
        EXPECT_EQ(Shown(), c.Shown);
        EXPECT_EQ(Calendar->SelectionStart(), MakeDate(2002, 12, 1));
    }
    EXPECT_TRUE(Events.empty());
}

TEST_F(Interaction, ButtonClicksOnReleaseOverIt)
{
    Calendar->SetDate(MakeDate(2002, 12, 14));
    CalendarButton& next = Calendar->BtnMonthPlus();
    const Rect area = next.RectInRoot();
    Calendar->MouseDown(MouseButton::Left, ShiftFlag::Left, area.Left + 2, area.Top + 2);
    EXPECT_TRUE(next.Down());
    Calendar->MouseMove(ShiftFlag::Left, 5, 100);
    EXPECT_FALSE(next.Down());
    Calendar->MouseUp(MouseButton::Left, {}, 5, 100);
    EXPECT_EQ(Calendar->Month(), 12);

    // Each press of a double click is a click of its own.
    Click(next);
    Click(next, ShiftFlag::Double);
    EXPECT_EQ(Shown(), (YearMonthDay{2003, 2, 14}));
}

TEST_F(Interaction, TodayButtonSelectsTodayWithoutAnEnd)
{
    Calendar->SetOptions(DefaultCalendarOptions.With(csSelectionEnabled));
    Calendar->SetSelectionStart(MakeDate(2001, 3, 3));
    Calendar->SetSelectionEnd(MakeDate(2001, 3, 9));
    Calendar->SetDate(MakeDate(1999, 1, 1));
    Click(Calendar->BtnToday());
    EXPECT_EQ(Calendar->GetDate(), MakeDate(2002, 12, 14));
    EXPECT_EQ(Calendar->SelectionStart(), MakeDate(2002, 12, 14));
    EXPECT_EQ(Calendar->SelectionEnd(), 0);
    EXPECT_EQ(CellShowing(14, 12).Color(), 0x4080FF);
    for (int row = 0; row < 6; ++row) {
        for (int column = 0; column < 7; ++column)
            EXPECT_NE(Calendar->DayCell(row, column).Color(), clNavy);
    }
    EXPECT_EQ(Events, std::vector<std::string>{"click T"});
}

TEST_F(Interaction, ClearButtonAndClearSelectionKeepTheDate)
{
    Calendar->SetOptions(DefaultCalendarOptions.With(coClearButtonVisible));
    Calendar->SetSelectionStart(MakeDate(2002, 11, 5));
    Click(Calendar->BtnClear());
    EXPECT_EQ(Calendar->SelectionStart(), 0);
    EXPECT_EQ(Calendar->SelectionEnd(), 0);
    EXPECT_EQ(Calendar->GetDate(), MakeDate(2002, 11, 5));
}

TEST_F(Interaction, SelectionOffMakesBothEndsOneDayWithTwoRebuilds)
{
    const DateTime day = MakeDate(2003, 4, 9);
    Calendar->Rebuilds = 0;
    Calendar->SetSelectionStart(day);
    EXPECT_EQ(Calendar->SelectionStart(), day);
    EXPECT_EQ(Calendar->SelectionEnd(), day);
    EXPECT_EQ(Shown(), (YearMonthDay{2003, 4, 9}));
    EXPECT_EQ(Calendar->Rebuilds, 2);

    // The value it holds: nothing happens.
    Calendar->SetDate(MakeDate(2003, 8, 1));
    Calendar->Rebuilds = 0;
    Calendar->SetSelectionStart(day);
    EXPECT_EQ(Calendar->Rebuilds, 0);
    EXPECT_EQ(Calendar->Month(), 8);

    // The end drags the start along and shows its month.
    Calendar->SetSelectionEnd(MakeDate(2003, 5, 2));
    EXPECT_EQ(Calendar->SelectionStart(), MakeDate(2003, 5, 2));
    EXPECT_EQ(Shown(), (YearMonthDay{2003, 5, 2}));
}

TEST_F(Interaction, RangeSelectionKeepsStartBeforeEnd)
{
    const DateTime a = MakeDate(2003, 4, 10);
    const DateTime b = MakeDate(2003, 4, 20);
    struct Case {
        const char* Name;
        bool MovesStart;
        DateTime Value;
        DateTime Start, End;
        YearMonthDay Shown;
    };
    const Case cases[] = {
        {"start inside", true, MakeDate(2003, 4, 15), MakeDate(2003, 4, 15), b, {2003, 4, 15}},
        {"start after the end", true, MakeDate(2003, 5, 2), MakeDate(2003, 5, 2), MakeDate(2003, 5, 2), {2003, 5, 2}},
        {"end before the start",
         false,
         MakeDate(2003, 3, 30),
         MakeDate(2003, 3, 30),
         MakeDate(2003, 3, 30),
         {2003, 3, 30}},
        {"end after the start", false, MakeDate(2003, 6, 1), a, MakeDate(2003, 6, 1), {2003, 4, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Calendar->SetOptions(DefaultCalendarOptions);
        Calendar->ClearSelection();
        Calendar->SetOptions(DefaultCalendarOptions.With(csSelectionEnabled));
        Calendar->SetSelectionEnd(b);
        Calendar->SetSelectionStart(a);
        if (c.MovesStart)
            Calendar->SetSelectionStart(c.Value);
        else
            Calendar->SetSelectionEnd(c.Value);
        EXPECT_EQ(Calendar->SelectionStart(), c.Start);
        EXPECT_EQ(Calendar->SelectionEnd(), c.End);
        EXPECT_EQ(Shown(), c.Shown);
    }
}

TEST_F(Interaction, LeftPressOnADaySelectsItAndShowsItsMonth)
{
    struct Case {
        const char* Name;
        int Year, Month;
        FirstDayOfWeek FirstDay;
        int CellDay, CellMonth;
        DateTime Selected;
    };
    const Case cases[] = {
        {"30 November in December 2002", 2002, 12, FirstDayOfWeek::Monday, 30, 11, MakeDate(2002, 11, 30)},
        {"1 January in December 2002", 2002, 12, FirstDayOfWeek::Monday, 1, 1, MakeDate(2003, 1, 1)},
        {"27 December in January 2005", 2005, 1, FirstDayOfWeek::Monday, 27, 12, MakeDate(2004, 12, 27)},
        {"a day of the month", 2002, 12, FirstDayOfWeek::Sunday, 20, 12, MakeDate(2002, 12, 20)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Events.clear();
        ShowMonth(c.Year, c.Month, c.FirstDay);
        const std::string cell = "cell " + std::to_string(c.CellDay) + "." + std::to_string(c.CellMonth);
        Click(CellShowing(c.CellDay, c.CellMonth));
        EXPECT_EQ(Calendar->SelectionStart(), c.Selected);
        EXPECT_EQ(Calendar->SelectionEnd(), c.Selected);
        EXPECT_EQ(Calendar->GetDate(), c.Selected);
        ASSERT_EQ(Events.size(), 1u);
        EXPECT_EQ(Events[0].substr(0, 6), "click ");
    }
}

TEST_F(Interaction, HiddenNeighbourDaysStillReact)
{
    ShowMonth(2002, 12, FirstDayOfWeek::Monday);
    Calendar->SetOptions(DefaultCalendarOptions.Without(coShowNextMonth));
    Click(CellShowing(3, 1));
    EXPECT_EQ(Calendar->SelectionStart(), MakeDate(2003, 1, 3));
}

TEST_F(Interaction, RightPressMovesTheEndOnlyWithRangeSelection)
{
    ShowMonth(2003, 6, FirstDayOfWeek::Monday);
    Calendar->SetSelectionStart(MakeDate(2003, 6, 10));
    Press(CellShowing(5, 6), MouseButton::Right, ShiftFlag::Right);
    EXPECT_EQ(Calendar->SelectionEnd(), MakeDate(2003, 6, 10));

    Calendar->SetOptions(DefaultCalendarOptions.With(csSelectionEnabled));
    Press(CellShowing(5, 6), MouseButton::Right, ShiftFlag::Right);
    EXPECT_EQ(Calendar->SelectionStart(), MakeDate(2003, 6, 5));
    EXPECT_EQ(Calendar->SelectionEnd(), MakeDate(2003, 6, 5));
    EXPECT_TRUE(Events.empty());
}

TEST_F(Interaction, LeftPressKeepsTheTimeOfDayOfTheStart)
{
    ShowMonth(2003, 6, FirstDayOfWeek::Monday);
    Calendar->SetSelectionStart(MakeDate(2003, 6, 1) + 0.25);
    Click(CellShowing(20, 6));
    EXPECT_DOUBLE_EQ(Calendar->SelectionStart(), MakeDate(2003, 6, 20) + 0.25);
}

TEST_F(Interaction, DoubleClickOnADayClicksTwiceThenDoubleClicks)
{
    ShowMonth(2002, 12, FirstDayOfWeek::Sunday);
    const Panel& cell = CellShowing(18, 12);
    Click(cell);
    Click(cell, ShiftFlag::Double);
    EXPECT_EQ(Events, (std::vector<std::string>{"click cell 18.12", "click cell 18.12", "double cell 18.12"}));
    EXPECT_EQ(Calendar->SelectionStart(), MakeDate(2002, 12, 18));
}

TEST_F(Interaction, DoubleClickOnANeighbourDayLandsOnTheNewGrid)
{
    ShowMonth(2002, 12, FirstDayOfWeek::Sunday);
    // Row 5, column 4 shows 1 January; after the first press January 2003
    // is shown and the same place holds 29 January.
    const Panel& cell = Calendar->DayCell(4, 3);
    ASSERT_EQ(cell.Caption(), "1");
    Click(cell);
    EXPECT_EQ(Calendar->SelectionStart(), MakeDate(2003, 1, 1));
    Click(cell, ShiftFlag::Double);
    EXPECT_EQ(Calendar->SelectionStart(), MakeDate(2003, 1, 29));
    // The owner hears of the cell after the grid has moved.
    EXPECT_EQ(Events, (std::vector<std::string>{"click cell 29.1", "click cell 29.1", "double cell 29.1"}));
}

TEST_F(Interaction, PressesOnDaysOutsideTheDateRangeSelectNothing)
{
    ShowMonth(9999, 12, FirstDayOfWeek::Monday);
    Click(CellShowing(2, 1));
    EXPECT_EQ(Calendar->SelectionStart(), 0);
    EXPECT_EQ(Shown(), (YearMonthDay{9999, 12, 1}));
    EXPECT_TRUE(Events.empty());
}

TEST_F(Interaction, HeaderAndFrameClicksReachTheOwner)
{
    ShowMonth(2002, 12, FirstDayOfWeek::Sunday);
    Click(Calendar->HeaderPanel());
    // A button on the header is not the header.
    Click(Calendar->BtnMonthPlus());
    // The frame: the lowered bevel at the calendar's edge.
    Calendar->MouseDown(MouseButton::Left, ShiftFlag::Left, 0, 90);
    Calendar->MouseUp(MouseButton::Left, {}, 0, 90);
    Calendar->MouseDown(MouseButton::Left, ShiftFlag::Left | ShiftFlag::Double, 0, 90);
    Calendar->MouseUp(MouseButton::Left, {}, 0, 90);
    // A double click on the header is one header click.
    Click(Calendar->HeaderPanel());
    Click(Calendar->HeaderPanel(), ShiftFlag::Double);
    // Headings do not react.
    Click(Calendar->Cell(0, 3));
    Click(Calendar->Cell(3, 0));
    EXPECT_EQ(Events,
              (std::vector<std::string>{"header calendar", "click calendar", "double calendar", "header calendar"}));
}

TEST_F(Interaction, HintsComeFromTheButtonsAndTodaysCell)
{
    ShowMonth(2002, 12, FirstDayOfWeek::Sunday);
    const auto hintOver = [this](const Panel& panel) {
        const Rect area = panel.RectInRoot();
        return std::string(Calendar->HintAt(area.Left + 3, area.Top + 3).Text);
    };
    EXPECT_EQ(hintOver(Calendar->BtnMonthMinus()), "");  // hints are off until switched on
    Calendar->SetShowHint(true);
    EXPECT_EQ(hintOver(Calendar->BtnMonthMinus()), "Go to next month");
    EXPECT_EQ(hintOver(Calendar->BtnYearPlus()), "Go to previous year");
    EXPECT_EQ(hintOver(Calendar->BtnToday()), "Set date to today");
    EXPECT_EQ(hintOver(CellShowing(14, 12)), "This date is today");
    EXPECT_EQ(hintOver(CellShowing(15, 12)), "");
    const Panel& today = CellShowing(14, 12);
    EXPECT_EQ(Calendar->HintAt(today.RectInRoot().Left + 1, today.RectInRoot().Top + 1).Area, today.RectInRoot());
}

TEST_F(Interaction, PointerOverAButtonMarksIt)
{
    CalendarButton& button = Calendar->BtnYearMinus();
    const Rect area = button.RectInRoot();
    Calendar->MouseMove({}, area.Left + 1, area.Top + 1);
    EXPECT_TRUE(button.MouseInControl());
    Calendar->MouseMove({}, 100, 100);
    EXPECT_FALSE(button.MouseInControl());
    Calendar->MouseMove({}, area.Left + 1, area.Top + 1);
    Calendar->MouseLeave();
    EXPECT_FALSE(button.MouseInControl());
}

TEST_F(Interaction, KeyboardSelectsTheDayItLandsOnAsAClickWould)
{
    struct Case {
        const char* Name;
        DateTime From;
        int Months;
        int Days;
        DateTime Expected;
    };
    const Case cases[] = {
        {"a day on", MakeDate(2002, 12, 14), 0, 1, MakeDate(2002, 12, 15)},
        {"a week back into the month before", MakeDate(2002, 12, 3), 0, -7, MakeDate(2002, 11, 26)},
        {"a week on into the next year", MakeDate(2002, 12, 28), 0, 7, MakeDate(2003, 1, 4)},
        {"a month on keeps the day inside the month", MakeDate(2004, 1, 31), 1, 0, MakeDate(2004, 2, 29)},
        {"a month back over the year", MakeDate(2003, 1, 15), -1, 0, MakeDate(2002, 12, 15)},
        {"no step before the first day", MakeDate(1, 1, 1), 0, -1, MakeDate(1, 1, 1)},
        {"no month before the first month", MakeDate(1, 1, 20), -1, 0, MakeDate(1, 1, 20)},
        {"no step after the last day", MakeDate(9999, 12, 31), 0, 1, MakeDate(9999, 12, 31)},
        {"no month after the last month", MakeDate(9999, 12, 5), 1, 0, MakeDate(9999, 12, 5)},
    };
    for (const Case& c : cases) {
        Calendar->SetSelectionStart(c.From);
        int clicks = 0;
        Calendar->OnClick = [&clicks](Panel&) { ++clicks; };
        Calendar->SelectByKeyboard(c.Months, c.Days);
        EXPECT_EQ(Calendar->GetDate(), c.Expected) << c.Name;
        EXPECT_EQ(Calendar->SelectionStart(), c.Expected) << c.Name;
        EXPECT_EQ(clicks, c.From == c.Expected ? 0 : 1) << c.Name;
        Calendar->OnClick = nullptr;
    }
}

}  // namespace
