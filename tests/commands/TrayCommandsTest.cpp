/*
 * Runs the commands that send the main and annual windows to the tray and bring them back, and
 * checks the menu captions that go with them. A test sets flags on two fake windows, hands
 * pointers to them to a command through Targets, then reads the flags or the recorded call names.
 * The fakes live for a whole test, so what one command does to them is the starting state of the
 * next.
 */
#include "commands/TrayCommands.h"
#include "commands/FakeWindows.h"
#include "commands/MenuCaptions.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Calls = std::vector<std::string>;

class TrayCommands : public ::testing::Test {
protected:
    // A false annualExists passes a null pointer, while annualShown is passed separately from the
    // fake's own Visible flag, so the two can disagree.
    TrayCommandTargets Targets(bool annualExists, bool annualShown, bool trayAvailable = true)
    {
        return {Window, annualExists ? &Annual : nullptr, annualShown, trayAvailable};
    }

    FakeMainWindow Window;
    FakeAnnualWindow Annual;
};

TEST_F(TrayCommands, SendToTrayHidesBothWindowsAndTheLeftButtonBringsThemBack)
{
    Annual.Visible = true;
    SendToTray(Targets(true, true));
    EXPECT_FALSE(Window.Visible);
    EXPECT_FALSE(Annual.Visible);

    TrayLeftButton(Targets(true, true));
    // The list spans both commands: Hide comes from SendToTray, the other three from the left
    // button, in that order.
    EXPECT_EQ(Window.Calls, (Calls{"Hide", "Show", "Restore", "Front"}));
    EXPECT_TRUE(Annual.Visible);
}

TEST_F(TrayCommands, AnnualWindowNotMeantToBeShownIsLeftAlone)
{
    Annual.Visible = false;
    SendToTray(Targets(true, false));
    TrayLeftButton(Targets(true, false));
    // The left button has just brought the window back, so the first toggle hides it and the
    // second shows it again.
    EXPECT_EQ(TrayToggleWindow(Targets(true, false)), MenuCaption::Restore);
    EXPECT_EQ(TrayToggleWindow(Targets(true, false)), MenuCaption::SendToTray);
    EXPECT_TRUE(Annual.Calls.empty());
}

TEST_F(TrayCommands, LeftButtonOnAVisibleWindowBringsItToTheFront)
{
    TrayLeftButton(Targets(false, false));
    EXPECT_EQ(Window.Calls, (Calls{"Restore", "Front"}));
}

TEST_F(TrayCommands, TraySendItemTogglesAndNamesWhatItWillDoNext)
{
    Annual.Visible = true;
    EXPECT_EQ(TrayToggleWindow(Targets(true, true)), MenuCaption::Restore);
    EXPECT_FALSE(Window.Visible);
    EXPECT_FALSE(Annual.Visible);

    Window.Minimized = true;
    EXPECT_EQ(TrayToggleWindow(Targets(true, true)), MenuCaption::SendToTray);
    EXPECT_TRUE(Window.Visible);
    EXPECT_FALSE(Window.Minimized);
    EXPECT_TRUE(Annual.Visible);
}

TEST_F(TrayCommands, WithoutATrayTheWindowIsMinimisedNeverHidden)
{
    Annual.Visible = true;
    SendToTray(Targets(true, true, false));
    EXPECT_EQ(TrayToggleWindow(Targets(true, true, false)), MenuCaption::Restore);
    // The second Minimize comes from the toggle: the window still counts as visible, so it is sent
    // away again, not restored.
    EXPECT_EQ(Window.Calls, (Calls{"Minimize", "Minimize"}));
    EXPECT_TRUE(Window.Visible);
    EXPECT_TRUE(Annual.Calls.empty());
}

TEST(MenuCaptions, FollowTheWindows)
{
    EXPECT_EQ(SendToTrayCaption(true), "Send to Tray");
    EXPECT_EQ(SendToTrayCaption(false), "Restore");

    EXPECT_EQ(AnnualCalendarCaption({false, false}), std::nullopt) << "before the window exists";
    EXPECT_EQ(AnnualCalendarCaption({true, true}), std::optional<std::string>("Hide Annual Calendar"));
    EXPECT_EQ(AnnualCalendarCaption({true, false}), std::optional<std::string>("Annual Calendar"));
}

TEST(MenuCaptions, StateOfAWindowThatMayNotExist)
{
    FakeAnnualWindow annual;
    EXPECT_FALSE(StateOf(nullptr).Exists);
    EXPECT_TRUE(StateOf(&annual).Exists);
    EXPECT_FALSE(StateOf(&annual).Visible);
    annual.Visible = true;
    EXPECT_TRUE(StateOf(&annual).Visible);
}

}  // namespace
