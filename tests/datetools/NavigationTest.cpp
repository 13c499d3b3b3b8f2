/*
 * Drives the calendar's keyboard, wheel, mouse and month-menu handlers through Tools, then reads
 * the results from the fake Host and State. The fixture starts on 31 March 2005 with marker texts
 * in both panels, so a test can tell a redraw from a mere change of date. Handlers receive the key
 * by reference and replace it with NoChar or None when they consume it, so the returned key is
 * part of what is checked. Several tests first leave a span waiting, because that changes what
 * Escape and a click do.
 */
#include "DateToolsFixture.h"

#include <limits>
#include <vector>

namespace {

class NavigationTest : public DateToolsTest {
protected:
    void SetUp() override
    {
        DateToolsTest::SetUp();
        ShowDate(2005, 3, 31);
        Host.LeftText = "old left";
        Host.RightText = "old right";
    }

    // Returns the key as the handler left it: NoChar means it was consumed, the same character
    // means it passes on to the focused control.
    char Press(char key)
    {
        Tools.CharacterTyped(key);
        return key;
    }

    VirtualKey Press(VirtualKey key)
    {
        Tools.KeyDown(key);
        return key;
    }

    void ExpectRefreshedFor(DateTime date)
    {
        EXPECT_EQ(Host.LeftText, ShortDateText(date));
        EXPECT_EQ(Host.RightText, DayWeekPanelOf(date));
    }

    // Works only while the marker texts from SetUp are in place; a test that writes a panel itself
    // can't use it afterwards.
    void ExpectNotRedrawn()
    {
        EXPECT_EQ(Host.LeftText, "old left");
        EXPECT_EQ(Host.RightText, "old right");
    }
};

TEST_F(NavigationTest, PlusAndMinusMoveTheMonthWithoutRedrawingThePanels)
{
    EXPECT_EQ(Press('-'), NoChar);
    EXPECT_EQ(Shown(), MakeDate(2005, 2, 28));  // the day is cut to the shorter month
    EXPECT_EQ(State.DayOfYearText, "059");
    ExpectNotRedrawn();
    // The cut day is not remembered: plus from 28 February gives 28 March, not the 31st. Day 87 is
    // 31 + 28 + 28.
    EXPECT_EQ(Press('+'), NoChar);
    EXPECT_EQ(Shown(), MakeDate(2005, 3, 28));
    EXPECT_EQ(State.DayOfYearText, "087");
    ExpectNotRedrawn();
}

TEST_F(NavigationTest, CharactersShowStoredValuesAndPassOn)
{
    EXPECT_EQ(Press('d'), 'd');
    EXPECT_EQ(Host.RightText, "0 Days");  // before any span

    Tools.MeasureSpan(MakeDate(2005, 3, 1));
    Tools.MeasureSpan(MakeDate(2005, 3, 21));  // 20 days
    const std::string spanText = Host.RightText;
    // Emptied so that the next match proves the key wrote the panel. The hours come from the
    // stored 20 days: 20 * 24 = 480.
    Host.RightText = "";
    EXPECT_EQ(Press('d'), 'd');
    EXPECT_EQ(Host.RightText, "20 Days");
    EXPECT_EQ(Press('h'), 'h');
    EXPECT_EQ(Host.RightText, "480 Hours");
    Host.RightText = "";
    EXPECT_EQ(Press(','), ',');
    EXPECT_EQ(Host.RightText, spanText);

    // Capitals and other characters do nothing.
    Host.RightText = "kept";
    for (char other : {'D', 'H', 'x', '5', EnterChar, EscapeChar}) {
        EXPECT_EQ(Press(other), other);
        EXPECT_EQ(Host.RightText, "kept");
        EXPECT_EQ(Shown(), MakeDate(2005, 3, 31));
    }
}

TEST_F(NavigationTest, InputBoxWithFocusKeepsItsCharacters)
{
    Host.FocusInput();
    for (char key : {'+', '-', 'd', 'h', ','}) {
        EXPECT_EQ(Press(key), key);
        EXPECT_EQ(Shown(), MakeDate(2005, 3, 31));
        ExpectNotRedrawn();
    }
    // Escape with no span waiting reaches the box, whose handler refreshes.
    char key = EscapeChar;
    Tools.CharacterTyped(key);
    EXPECT_EQ(key, EscapeChar);
    Host.Input = "typed";
    Tools.CommandBoxKey(key);
    EXPECT_EQ(Host.Input, "");
    ExpectRefreshedFor(MakeDate(2005, 3, 31));
}

TEST_F(NavigationTest, EscapeWithASpanWaitingOnlyCancelsIt)
{
    Tools.MeasureSpan(MakeDate(2005, 3, 1));
    Host.FocusInput();
    Host.Input = "typed";
    // The calendar moves off the span's start, so the refresh must show the current date and not 1
    // March.
    ShowDate(2005, 3, 20);
    EXPECT_EQ(Press(EscapeChar), NoChar);
    EXPECT_FALSE(State.SpanSelecting);
    ExpectRefreshedFor(MakeDate(2005, 3, 20));
    EXPECT_EQ(Host.Input, "typed");  // the box never saw it
}

TEST_F(NavigationTest, VirtualKeys)
{
    Host.FocusInput();  // they act whichever control has the focus
    EXPECT_EQ(Press(VirtualKey::Home), VirtualKey::None);
    EXPECT_EQ(Shown(), MakeDate(2005, 6, 15));
    ExpectRefreshedFor(MakeDate(2005, 6, 15));

    EXPECT_EQ(Press(VirtualKey::F10), VirtualKey::F10);
    EXPECT_TRUE(State.InclusiveNext);

    EXPECT_EQ(Press(VirtualKey::F2), VirtualKey::F2);
    EXPECT_EQ(Host.RightText, "m/d/yyyy");

    // F10 was pressed above, yet the text still says Excl: it reports the SpanExclusion setting,
    // not the one-time request. A threshold of 20.5 is shown rounded up to 21.
    EXPECT_EQ(Press(VirtualKey::F1), VirtualKey::F1);
    EXPECT_EQ(Host.RightText, "Span= 99 Strt Excl");
    State.Settings.SpanExclusion = 0;
    State.Settings.SpanThreshold = 20.5;
    Press(VirtualKey::F1);
    EXPECT_EQ(Host.RightText, "Span= 21 Strt Incl");

    Host.RightText = "kept";
    EXPECT_EQ(Press(VirtualKey::Other), VirtualKey::Other);
    EXPECT_EQ(Host.RightText, "kept");
    EXPECT_EQ(Shown(), MakeDate(2005, 6, 15));
}

TEST_F(NavigationTest, WheelMovesTheMonthWithoutAnyRefresh)
{
    // Unlike plus and minus, the wheel leaves even the day-of-year text as it was.
    const std::string dayOfYear = State.DayOfYearText;
    EXPECT_TRUE(Tools.WheelDown());
    EXPECT_EQ(Shown(), MakeDate(2005, 2, 28));
    EXPECT_TRUE(Tools.WheelUp());
    EXPECT_TRUE(Tools.WheelUp());
    EXPECT_EQ(Shown(), MakeDate(2005, 4, 28));
    EXPECT_EQ(State.DayOfYearText, dayOfYear);
    ExpectNotRedrawn();

    // A month past December 9999 raises the error before the date is changed.
    ShowDate(9999, 12, 15);
    EXPECT_EQ(ErrorRaisedBy([&] { Tools.WheelUp(); }), DateEncodeError());
    EXPECT_EQ(Shown(), MakeDate(9999, 12, 15));
}

// Touchpads and fine-step wheels send parts of a notch; only whole notches
// (120) move a month, and what is left of a turn waits for the next one.
TEST_F(NavigationTest, WheelTurnsMoveOneMonthPerWholeNotch)
{
    struct Case {
        const char* name;
        std::vector<int> turns;
        std::vector<int> monthAfterEach;  // March 2005 is 3, April 4, February 2
    };
    // In the third case 100 moves nothing, 130 moves one month and leaves 10, 110 moves nothing,
    // and 120 moves the next. A rest keeps its sign, so 90 - 60 + 90 makes exactly one notch.
    const Case cases[] = {
        {"classic wheel", {120, 120, -120}, {4, 5, 4}},
        {"fine steps of 15", {15, 15, 15, 15, 15, 15, 15, 15}, {3, 3, 3, 3, 3, 3, 3, 4}},
        {"touchpad pieces keep their rest", {100, 30, 100, 10}, {3, 4, 4, 5}},
        {"turning back takes from the rest", {90, -60, 90}, {3, 3, 4}},
        {"downward pieces", {-50, -50, -50}, {3, 3, 2}},
        {"two notches at once", {240, -360}, {5, 2}},
        {"a tiny turn alone does nothing", {1}, {3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh objects for each case, since a rest left by one case would shift the months of the
        // next.
        ProgramState state;
        FakeHost host;
        DateTools tools(state, host);
        // The 15th exists in every month, so no day is cut on the way.
        host.Day = WholeDays(MakeDate(2005, 3, 15));
        for (size_t i = 0; i < c.turns.size(); ++i) {
            tools.MouseWheelTurned(c.turns[i]);
            EXPECT_EQ(BreakDate(host.GetDate()).Month, c.monthAfterEach[i]) << "after turn " << i;
        }
        EXPECT_EQ(host.StatusDateUpdates, 0) << "the wheel refreshes nothing";
    }
}

TEST(WheelNotches, HugeTurnsNeitherOverflowNorLoseTheirRest)
{
    WheelNotches wheel;
    EXPECT_EQ(wheel.Add(std::numeric_limits<int>::max()), std::numeric_limits<int>::max() / 120);
    // Tops the rest up to exactly one notch. With a 32-bit int the maximum leaves 7, so 113 is
    // added; the rest is then 0 and the minimum below starts from nothing.
    EXPECT_EQ(wheel.Add(std::numeric_limits<int>::max() % 120 == 0 ? 120 : 120 - std::numeric_limits<int>::max() % 120),
              1);
    EXPECT_EQ(wheel.Add(std::numeric_limits<int>::min()), std::numeric_limits<int>::min() / 120);
}

TEST_F(NavigationTest, ClickOnADayRefreshesUnlessASpanWaits)
{
    ShowDate(2005, 3, 2);
    Tools.CalendarClicked();
    ExpectRefreshedFor(MakeDate(2005, 3, 2));
    EXPECT_TRUE(Host.CalendarFocused);

    Tools.MeasureSpan(MakeDate(2005, 3, 2));
    Host.FocusInput();
    // With a span waiting, a plain click must neither overwrite the prompt nor take the focus from
    // the box; the double click then ends the span.
    ShowDate(2005, 3, 9);
    Tools.CalendarClicked();
    EXPECT_EQ(Host.RightText, "Select End Date");
    EXPECT_TRUE(Host.InputFocused);
    Tools.CalendarDoubleClicked();
    EXPECT_EQ(Host.RightText, "7 days or 1.0 wks");
}

TEST_F(NavigationTest, MonthMenu)
{
    Tools.CaptionClicked();
    EXPECT_EQ(Host.MonthSelectorPopups, 1);
    ShowDate(2003, 1, 31);
    Tools.MonthChosen(2);
    EXPECT_EQ(Host.Month, 2);
    EXPECT_EQ(Shown(), MakeDate(2003, 2, 28));
}

}  // namespace
