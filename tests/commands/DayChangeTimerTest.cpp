#include "commands/DayChangeTimer.h"
#include "commands/FakeWindows.h"
#include "date/Clock.h"
#include "datetools/ProgramState.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

// The timer and the tray: the interval the tick leaves and every icon
// change it makes.
class FakeTray : public DayChangePort {
public:
    struct IconChange {
        std::string Tip;
        int ApplicationIcon;
        TrayIconSource Tray;
    };
    int Interval = FirstTickInterval;
    bool LibraryPresent = true;
    std::vector<IconChange> Changes;

    int TimerInterval() const override { return Interval; }
    void SetTimerInterval(int milliseconds) override { Interval = milliseconds; }
    bool ResourceLibraryPresent() const override { return LibraryPresent; }
    void ShowDayIcons(const std::string& tip, int applicationIconNumber, const TrayIconSource& trayIcon) override
    {
        Changes.push_back({tip, applicationIconNumber, trayIcon});
    }
};

class DayChangeTimer : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetToday(MakeDate(2002, 7, 14));  // a Sunday
        // As the start-up sequence leaves it.
        State.LastIconDate = MakeDate(2002, 7, 14);
        State.DayOfYearText = "195";
        State.WeekNumberText = "28";
        Window.Date = MakeDate(2002, 3, 2);
    }
    void TearDown() override { SetClock({}); }

    void SetToday(DateTime today)
    {
        Now = today;
        SetClock([this] { return Now; });
    }
    void Tick() { DayWatchTick(State, Window, Tray); }

    DateTime Now = 0;
    ProgramState State;
    FakeMainWindow Window;
    FakeTray Tray;
};

TEST_F(DayChangeTimer, FirstTickMakesTheDaysIconsAndMovesTheCalendarToToday)
{
    Tick();
    EXPECT_EQ(Tray.Interval, DayWatchInterval);
    EXPECT_EQ(Window.Calls, (std::vector<std::string>{"SetDate", "UpdateStatusDate", "UpdateDayWeekPanel"}));
    EXPECT_EQ(Window.Date, MakeDate(2002, 7, 14));
    ASSERT_EQ(Tray.Changes.size(), 1u);
    EXPECT_EQ(Tray.Changes[0].Tip, "Week 28");
    EXPECT_EQ(Tray.Changes[0].ApplicationIcon, 14);
    EXPECT_EQ(Tray.Changes[0].Tray, (TrayIconSource{TrayIconSource::Kind::Library, 45, {}}));
    EXPECT_EQ(State.LastIconDate, MakeDate(2002, 7, 14));
}

TEST_F(DayChangeTimer, SameDayTicksOnlyCompare)
{
    Tick();
    Window.Calls.clear();
    for (int minute = 0; minute < 3; ++minute)
        Tick();
    EXPECT_TRUE(Window.Calls.empty());
    EXPECT_EQ(Tray.Changes.size(), 1u);
    EXPECT_EQ(Tray.Interval, DayWatchInterval);
}

TEST_F(DayChangeTimer, NewDayRefreshesWithTheNewWeek)
{
    Tick();
    Window.Date = MakeDate(2001, 1, 1);  // the user wandered off
    SetToday(MakeDate(2002, 7, 15));     // Monday, a new week
    Tick();
    EXPECT_EQ(Window.Date, MakeDate(2002, 7, 15));
    ASSERT_EQ(Tray.Changes.size(), 2u);
    EXPECT_EQ(Tray.Changes[1].Tip, "Week 29");
    EXPECT_EQ(Tray.Changes[1].ApplicationIcon, 15);
    EXPECT_EQ(Tray.Changes[1].Tray.Number, 15);
    EXPECT_EQ(State.LastIconDate, MakeDate(2002, 7, 15));
    // The shared texts stay those of the calendar's date.
    EXPECT_EQ(State.WeekNumberText, "28");
    EXPECT_EQ(State.DayOfYearText, "195");
}

// The same day of the month in another month or year is another date: a
// month-long suspend or a corrected clock moves the calendar and the icon.
TEST_F(DayChangeTimer, TheSameDayOfAnotherMonthOrYearIsAChange)
{
    Tick();
    const DateTime jumps[] = {MakeDate(2002, 8, 14), MakeDate(2002, 9, 14), MakeDate(2001, 7, 14)};
    for (const DateTime jump : jumps) {
        Window.Calls.clear();
        SetToday(jump);
        Tick();
        EXPECT_EQ(Window.Calls, (std::vector<std::string>{"SetDate", "UpdateStatusDate", "UpdateDayWeekPanel"}));
        EXPECT_EQ(Window.Date, jump);
        EXPECT_EQ(State.LastIconDate, jump);
    }
    EXPECT_EQ(Tray.Changes.size(), 4u);
}

// A span waiting for its end keeps its question in the right panel; the
// calendar and the left panel still move to the new day.
TEST_F(DayChangeTimer, WhileASpanWaitsTheRightPanelIsLeftAlone)
{
    State.SpanSelecting = true;
    Tick();
    EXPECT_EQ(Window.Calls, (std::vector<std::string>{"SetDate", "UpdateStatusDate"}));
}

TEST_F(DayChangeTimer, ShortIntervalAsksForARefreshOnTheSameDay)
{
    State.Settings.IconStyleOffset = 300;
    for (const int asked : {RefreshRequestInterval, RefreshRequestLimit}) {
        Tray.Interval = asked;
        Tick();
        EXPECT_EQ(Tray.Interval, DayWatchInterval);
        EXPECT_EQ(Tray.Changes.back().Tray.Number, 345);
    }
    EXPECT_EQ(Tray.Changes.size(), 2u);
    Tray.Interval = RefreshRequestLimit + 1;
    Tick();
    EXPECT_EQ(Tray.Changes.size(), 2u) << "an interval above the limit is no request";
}

TEST_F(DayChangeTimer, WithoutTheLibraryIconAndTipStayButTheCalendarMoves)
{
    Tray.LibraryPresent = false;
    Tick();
    EXPECT_TRUE(Tray.Changes.empty());
    EXPECT_EQ(Window.Calls, (std::vector<std::string>{"SetDate", "UpdateStatusDate", "UpdateDayWeekPanel"}));
    EXPECT_EQ(Tray.Interval, DayWatchInterval);

    SetToday(MakeDate(2002, 7, 15));
    Tick();
    EXPECT_TRUE(Tray.Changes.empty());
    EXPECT_EQ(Window.Date, MakeDate(2002, 7, 15));
    EXPECT_EQ(State.LastIconDate, MakeDate(2002, 7, 15)) << "the day is done: the next ticks only compare";
    Window.Calls.clear();
    Tick();
    EXPECT_TRUE(Window.Calls.empty());
}

TEST_F(DayChangeTimer, TipFollowsTheWeekNumberingOfTheSettings)
{
    // Sunday 14 July 2002 ends ISO week 28 and begins the 29th week that
    // starts on a Sunday.
    Tick();
    EXPECT_EQ(Tray.Changes.back().Tip, "Week 28");
    State.Settings.IsoWeek = false;
    State.Settings.FirstDay = 1;
    Tray.Interval = RefreshRequestInterval;
    Tick();
    EXPECT_EQ(Tray.Changes.back().Tip, "Week 29");
}

}  // namespace
