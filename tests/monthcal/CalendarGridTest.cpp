#include "CalendarFixture.h"

#include <array>

namespace {

using Grid = CalendarTest;

struct GridCase {
    const char* Name;
    int Year;
    int Month;
    FirstDayOfWeek FirstDay;
    std::array<const char*, 6> Rows;  // "day.tag" for the seven cells of each row
    std::vector<std::string> Weeks;
};

TEST_F(Grid, MonthsFillTheirRowsWithNeighbourDaysAndWeekNumbers)
{
    const GridCase cases[] = {
        {"December 2002 from Sunday",
         2002,
         12,
         FirstDayOfWeek::Sunday,
         {"1.12 2.12 3.12 4.12 5.12 6.12 7.12", "8.12 9.12 10.12 11.12 12.12 13.12 14.12",
          "15.12 16.12 17.12 18.12 19.12 20.12 21.12", "22.12 23.12 24.12 25.12 26.12 27.12 28.12",
          "29.12 30.12 31.12 1.1 2.1 3.1 4.1", "5.1 6.1 7.1 8.1 9.1 10.1 11.1"},
         {"49", "50", "51", "52", "1", "2"}},
        {"December 2002 from Monday",
         2002,
         12,
         FirstDayOfWeek::Monday,
         {"25.11 26.11 27.11 28.11 29.11 30.11 1.12", "2.12 3.12 4.12 5.12 6.12 7.12 8.12",
          "9.12 10.12 11.12 12.12 13.12 14.12 15.12", "16.12 17.12 18.12 19.12 20.12 21.12 22.12",
          "23.12 24.12 25.12 26.12 27.12 28.12 29.12", "30.12 31.12 1.1 2.1 3.1 4.1 5.1"},
         {"48", "49", "50", "51", "52", "1"}},
        {"January 2005 from Monday",
         2005,
         1,
         FirstDayOfWeek::Monday,
         {"27.12 28.12 29.12 30.12 31.12 1.1 2.1", "3.1 4.1 5.1 6.1 7.1 8.1 9.1", "10.1 11.1 12.1 13.1 14.1 15.1 16.1",
          "17.1 18.1 19.1 20.1 21.1 22.1 23.1", "24.1 25.1 26.1 27.1 28.1 29.1 30.1", "31.1 1.2 2.2 3.2 4.2 5.2 6.2"},
         {"53", "1", "2", "3", "4", "5"}},
        {"February 2009 from Sunday",
         2009,
         2,
         FirstDayOfWeek::Sunday,
         {"1.2 2.2 3.2 4.2 5.2 6.2 7.2", "8.2 9.2 10.2 11.2 12.2 13.2 14.2", "15.2 16.2 17.2 18.2 19.2 20.2 21.2",
          "22.2 23.2 24.2 25.2 26.2 27.2 28.2", "1.3 2.3 3.3 4.3 5.3 6.3 7.3", "8.3 9.3 10.3 11.3 12.3 13.3 14.3"},
         {"5", "6", "7", "8", "9", "10"}},
        {"December 2004 from Monday",
         2004,
         12,
         FirstDayOfWeek::Monday,
         {"29.11 30.11 1.12 2.12 3.12 4.12 5.12", "6.12 7.12 8.12 9.12 10.12 11.12 12.12",
          "13.12 14.12 15.12 16.12 17.12 18.12 19.12", "20.12 21.12 22.12 23.12 24.12 25.12 26.12",
          "27.12 28.12 29.12 30.12 31.12 1.1 2.1", "3.1 4.1 5.1 6.1 7.1 8.1 9.1"},
         {"49", "50", "51", "52", "53", "1"}},
    };
    for (const GridCase& c : cases) {
        SCOPED_TRACE(c.Name);
        ShowMonth(c.Year, c.Month, c.FirstDay);
        for (int row = 0; row < 6; ++row)
            EXPECT_EQ(GridRow(row), c.Rows[static_cast<size_t>(row)]) << "row " << row + 1;
        EXPECT_EQ(WeekColumn(), c.Weeks);
    }
}

// The week of a row's first day by the rule the column stands for: a week
// belongs to the year of its fourth day and counts from that year's first
// such week.
int ReferenceWeek(DateTime weekStart)
{
    const DateTime fourth = weekStart + 3;
    const DateTime newYear = MakeDate(BreakDate(fourth).Year, 1, 1);
    return static_cast<int>((fourth - newYear) / 7) + 1;
}

TEST_F(Grid, WeekColumnNumbersEachRowsFirstDayFrom1901To2099)
{
    for (FirstDayOfWeek firstDay : {FirstDayOfWeek::Sunday, FirstDayOfWeek::Monday}) {
        Calendar->SetFirstDayOfWeek(firstDay);
        for (int year = 1901; year <= 2099; ++year) {
            for (int month = 1; month <= 12; ++month) {
                Calendar->SetDate(MakeDate(year, month, 1));
                const DateTime first = MakeDate(year, month, 1);
                const DateTime gridStart = first - (Calendar->WeekdayColumn(WeekdayNumber(first)) - 1);
                for (int row = 0; row < 6; ++row) {
                    const int expected = ReferenceWeek(gridStart + 7 * row);
                    ASSERT_EQ(Calendar->Cell(row + 1, 0).Caption(), std::to_string(expected))
                        << year << "-" << month << " row " << row + 1 << " first day " << static_cast<int>(firstDay);
                }
            }
        }
    }
}

TEST_F(Grid, WeeksInYearFromMonday)
{
    Calendar->SetFirstDayOfWeek(FirstDayOfWeek::Monday);
    const std::pair<int, int> listed[] = {{2004, 53}, {2009, 53}, {2015, 53}, {2020, 53},
                                          {2002, 52}, {2003, 52}, {2008, 52}, {2010, 52}};
    for (const auto& [year, weeks] : listed)
        EXPECT_EQ(Calendar->WeeksInYear(year), weeks) << year;
    // 53 exactly when 1 January is a Thursday, or a Wednesday in a leap year.
    for (int year = 1901; year <= 2099; ++year) {
        const int newYearDay = WeekdayNumber(MakeDate(year, 1, 1));
        const bool long_ = newYearDay == 5 || (newYearDay == 4 && LeapYear(year));
        ASSERT_EQ(Calendar->WeeksInYear(year), long_ ? 53 : 52) << year;
    }
}

TEST_F(Grid, FirstWeekOfMonthFollowsTheGridsFirstDay)
{
    struct Case {
        int Year, Month;
        FirstDayOfWeek FirstDay;
        int Week;
    };
    const Case cases[] = {{2002, 12, FirstDayOfWeek::Monday, 48},
                          {2002, 12, FirstDayOfWeek::Sunday, 49},
                          {2005, 1, FirstDayOfWeek::Monday, 53},
                          {2011, 1, FirstDayOfWeek::Monday, 52}};
    for (const Case& c : cases) {
        Calendar->SetFirstDayOfWeek(c.FirstDay);
        Calendar->SetDate(MakeDate(c.Year, 6, 1));
        EXPECT_EQ(Calendar->FirstWeekOfMonth(c.Month), c.Week) << c.Year << "-" << c.Month;
    }
}

TEST_F(Grid, WeekdayColumnPutsSundayFirstOrLast)
{
    Calendar->SetFirstDayOfWeek(FirstDayOfWeek::Sunday);
    EXPECT_EQ(Calendar->WeekdayColumn(1), 1);
    EXPECT_EQ(Calendar->WeekdayColumn(7), 7);
    Calendar->SetFirstDayOfWeek(FirstDayOfWeek::Monday);
    EXPECT_EQ(Calendar->WeekdayColumn(1), 7);
    EXPECT_EQ(Calendar->WeekdayColumn(2), 1);
    EXPECT_EQ(Calendar->WeekdayColumn(7), 6);
}

TEST_F(Grid, DayNamesStartWithTheFirstDayAndTheCornerShowsTheWeekText)
{
    ShowMonth(2002, 12, FirstDayOfWeek::Sunday);
    std::string names;
    for (int column = 1; column <= 7; ++column)
        names += Calendar->Cell(0, column).Caption() + " ";
    EXPECT_EQ(names, "Sun Mon Tue Wed Thu Fri Sat ");
    Calendar->SetFirstDayOfWeek(FirstDayOfWeek::Monday);
    names.clear();
    for (int column = 1; column <= 7; ++column)
        names += Calendar->Cell(0, column).Caption() + " ";
    EXPECT_EQ(names, "Mon Tue Wed Thu Fri Sat Sun ");
    EXPECT_EQ(Calendar->Cell(0, 0).Caption(), "CW");

    // Headings take copies of their fonts.
    Calendar->WeeksFont().SetColor(clAqua);
    EXPECT_EQ(Calendar->Cell(0, 0).GetFont().Color(), clAqua);
    EXPECT_EQ(Calendar->Cell(6, 0).GetFont().Color(), clAqua);
    EXPECT_EQ(Calendar->Cell(0, 1).GetFont().Color(), clWhite);
}

TEST_F(Grid, HeaderTextByFormat)
{
    struct Case {
        int Year, Month;
        HeaderCaptionFormat Format;
        const char* Text;
    };
    const Case cases[] = {
        {2002, 12, hfMMMMYYYY, "December, 2002"}, {2002, 12, hfYYYYMMMM, "2002, December"},
        {2002, 12, hfMMYYYY, "12.2002"},          {2002, 12, hfYYYYMM, "2002.12"},
        {2002, 3, hfYYYYMM, "2002.03"},           {2002, 3, hfMMYYYY, "03.2002"},
        {987, 9, hfMMMMYYYY, "September, 987"},
    };
    for (const Case& c : cases) {
        Calendar->SetHeaderFormat(c.Format);
        Calendar->SetDate(MakeDate(c.Year, c.Month, 1));
        EXPECT_EQ(Calendar->HeaderPanel().Caption(), c.Text);
    }
}

class DayKinds : public CalendarTest {
protected:
    DayKinds()
    {
        // Every kind gets a font size of its own so the cells tell which they took.
        Calendar->DayFont().SetSize(9);
        Calendar->TodayFont().SetSize(10);
        Calendar->IndirectFont().SetSize(11);
        Calendar->WeekEndFont().SetSize(12);
        Calendar->SelectedFont().SetSize(13);
    }

    struct Look {
        int Day, Month;
        ColorNumber Color;
        int FontSize;
        const char* Hint;
    };

    void ExpectLooks(std::initializer_list<Look> looks)
    {
        for (const Look& look : looks) {
            const Panel& cell = CellShowing(look.Day, look.Month);
            EXPECT_EQ(cell.Color(), look.Color) << look.Day << "." << look.Month;
            EXPECT_EQ(cell.GetFont().Size(), look.FontSize) << look.Day << "." << look.Month;
            EXPECT_EQ(cell.Hint(), look.Hint) << look.Day << "." << look.Month;
        }
    }
};

TEST_F(DayKinds, EachDayTakesTheLookOfItsFirstKind)
{
    SetToday(MakeDate(2003, 1, 2));
    ShowMonth(2002, 12, FirstDayOfWeek::Monday);
    Calendar->SetSelectionStart(MakeDate(2002, 12, 10));
    ExpectLooks({
        {10, 12, clNavy, 13, ""},                    // selected
        {2, 1, 0x4080FF, 10, "This date is today"},  // today, though in the next month
        {11, 12, clYellow, 9, ""},                   // a Wednesday of the month
        {14, 12, clAqua, 12, ""},                    // Saturday
        {15, 12, clAqua, 12, ""},                    // Sunday, in the last column
        {30, 11, clBtnFace, 11, ""},                 // a neighbour Saturday stays indirect
        {4, 1, clBtnFace, 11, ""},
    });

    Calendar->SetOptions(DefaultCalendarOptions.Without(csUseWeekEndColor));
    ExpectLooks({{14, 12, clYellow, 12, ""}});
    Calendar->SetOptions(DefaultCalendarOptions.Without(csUseWeekEndFont));
    ExpectLooks({{14, 12, clAqua, 9, ""}});

    // A selected day that is today looks selected and has no hint.
    SetToday(MakeDate(2002, 12, 10));
    Calendar->UpdateCalendar();
    ExpectLooks({{10, 12, clNavy, 13, ""}});
}

TEST_F(DayKinds, HiddenNeighbourNumbersAreDrawnInTheBackgroundColour)
{
    SetToday(MakeDate(2003, 1, 2));
    ShowMonth(2002, 12, FirstDayOfWeek::Monday);
    Calendar->SetOptions(DefaultCalendarOptions.Without(coShowNextMonth));
    const Panel& trailing = CellShowing(4, 1);
    EXPECT_EQ(trailing.GetFont().Color(), trailing.Color());
    EXPECT_EQ(trailing.Color(), clBtnFace);
    EXPECT_EQ(trailing.GetFont().Size(), 11);
    // Today is not an indirect day, so its number stays visible.
    EXPECT_EQ(CellShowing(2, 1).GetFont().Color(), clWindowText);
    EXPECT_EQ(CellShowing(30, 11).GetFont().Color(), clWindowText);

    Calendar->SetOptions(DefaultCalendarOptions.Without(coShowPreviousMonth));
    EXPECT_EQ(CellShowing(30, 11).GetFont().Color(), clBtnFace);
    EXPECT_EQ(CellShowing(4, 1).GetFont().Color(), clWindowText);
}

TEST_F(DayKinds, SelectionEndWithATimeStillIncludesItsDay)
{
    ShowMonth(2002, 12, FirstDayOfWeek::Monday);
    Calendar->SetOptions(DefaultCalendarOptions.With(csSelectionEnabled));
    Calendar->SetSelectionStart(MakeDate(2002, 12, 3) + 0.75);
    Calendar->SetSelectionEnd(MakeDate(2002, 12, 5) + 0.25);
    ExpectLooks({{3, 12, clNavy, 13, ""}, {4, 12, clNavy, 13, ""}, {5, 12, clNavy, 13, ""}, {6, 12, clYellow, 9, ""}});
}

TEST_F(DayKinds, NoSelectionSelectsNoCellEvenAroundDayZero)
{
    // 30 December 1899 is day 0, the number that also means "no selection".
    ShowMonth(1899, 12, FirstDayOfWeek::Sunday);
    for (int row = 0; row < 6; ++row) {
        for (int column = 0; column < 7; ++column)
            EXPECT_NE(Calendar->DayCell(row, column).Color(), clNavy) << GridRow(row);
    }
}

TEST_F(Grid, DateLabelShowsTheDateOrTheSelection)
{
    ShowMonth(2002, 12, FirstDayOfWeek::Monday, 14);
    EXPECT_EQ(Calendar->DateLabel().Caption(), "14.12.2002");
    Calendar->SetSelectionStart(MakeDate(2002, 12, 10));
    EXPECT_EQ(Calendar->DateLabel().Caption(), "10.12.2002");
    Calendar->SetOptions(DefaultCalendarOptions.With(csSelectionEnabled));
    Calendar->SetSelectionEnd(MakeDate(2002, 12, 12));
    EXPECT_EQ(Calendar->DateLabel().Caption(), "10.12.2002-12.12.2002");
    // After the today button the start alone.
    Calendar->TodayButtonClick(Calendar->BtnToday());
    EXPECT_EQ(Calendar->DateLabel().Caption(), "14.12.2002");

    const std::string header = Calendar->HeaderPanel().Caption();
    Calendar->SetDateFormat("yyyy-mm-dd");
    EXPECT_EQ(Calendar->DateLabel().Caption(), "2002-12-14");
    EXPECT_EQ(Calendar->HeaderPanel().Caption(), header);
}

TEST_F(Grid, GridsAtTheEndsOfTheDateRangeBuild)
{
    ShowMonth(1, 1, FirstDayOfWeek::Sunday);
    EXPECT_EQ(Calendar->HeaderPanel().Caption(), "January, 1");
    EXPECT_EQ(Calendar->DayCell(0, 0).Tag(), 12);  // December of year 0 in the first row
    ShowMonth(9999, 12, FirstDayOfWeek::Monday);
    EXPECT_EQ(Calendar->HeaderPanel().Caption(), "December, 9999");
    EXPECT_EQ(Calendar->DayCell(5, 6).Tag(), 1);
}

}  // namespace
