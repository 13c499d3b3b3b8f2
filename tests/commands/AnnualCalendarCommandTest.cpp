/*
 * Checks how the annual calendar command creates, hides and shows its window, using a fake host in
 * place of real windows. Each test calls Command one or more times, then reads what the host
 * recorded and what ProgramState holds. The main calendar's date matters only when the window is
 * first made; later commands toggle it and leave its year alone.
 */
#include "commands/AnnualCalendarCommand.h"
#include "commands/FakeWindows.h"

#include "date/Locale.h"
#include "datetools/ProgramState.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Stands in for the maker of the annual window and the context menu's
// item, and keeps what the command did to them.
class FakeAnnualWindows : public AnnualWindowHost {
public:
    std::unique_ptr<FakeAnnualWindow> Window;
    int Creations = 0;
    int32_t Year = 0;
    std::string YearText;
    std::string Caption = "Annual Calendar";
    std::string MenuCaption = "Annual Calendar";

    // Null until CreateAnnualWindow has run, which is how the command can tell that there is no
    // window yet.
    AnnualWindowPort* ExistingAnnualWindow() const override { return Window.get(); }
    void CreateAnnualWindow() override
    {
        Window = std::make_unique<FakeAnnualWindow>();
        // Set directly and not through a show call, so Calls starts empty and lists only later
        // hides and shows.
        Window->Visible = true;
        ++Creations;
    }
    void ShowAnnualYear(int32_t year, const std::string& yearText, const std::string& caption) override
    {
        Year = year;
        YearText = yearText;
        Caption = caption;
    }
    void SetAnnualMenuCaption(const std::string& caption) override { MenuCaption = caption; }
};

class AnnualCommandTest : public ::testing::Test {
protected:
    void SetUp() override { InstallLocale(EnglishUnitedStates()); }
    void Command(DateTime mainDate) { AnnualCalendarCommand(State, mainDate, Windows); }

    // GoogleTest builds a new fixture for each test, so neither the state nor the window carries
    // over.
    ProgramState State;
    FakeAnnualWindows Windows;
};

TEST_F(AnnualCommandTest, FirstCommandMakesTheWindowWithTheMainCalendarsYear)
{
    Command(MakeDate(2004, 2, 29));
    EXPECT_EQ(Windows.Creations, 1);
    // ASSERT ends the test here if there is no window, before the next line uses the pointer.
    ASSERT_NE(Windows.Window, nullptr);
    EXPECT_TRUE(Windows.Window->Visible);
    EXPECT_EQ(Windows.Year, 2004);
    EXPECT_EQ(Windows.YearText, "2004");
    EXPECT_EQ(Windows.Caption, "2004 Annual Calendar");
    EXPECT_EQ(Windows.MenuCaption, "Hide Annual Calendar");
    EXPECT_TRUE(State.AnnualWindowShown);
}

TEST_F(AnnualCommandTest, LaterCommandsHideAndShowKeepingTheYear)
{
    Command(MakeDate(2004, 2, 29));
    Windows.Year = 1999;  // the user stepped the window to another year

    Command(MakeDate(2010, 1, 1));
    EXPECT_FALSE(Windows.Window->Visible);
    EXPECT_FALSE(State.AnnualWindowShown);

    Command(MakeDate(2010, 1, 1));
    EXPECT_TRUE(Windows.Window->Visible);
    EXPECT_TRUE(State.AnnualWindowShown);
    // The last command passed a date in 2010, so 1999 proves that showing the window again did not
    // set its year.
    EXPECT_EQ(Windows.Year, 1999);
    EXPECT_EQ(Windows.Creations, 1);
    EXPECT_EQ(Windows.Window->Calls, (std::vector<std::string>{"Hide", "Show"}));
}

TEST_F(AnnualCommandTest, WindowHiddenByItsCloseBoxIsShownAgain)
{
    Command(MakeDate(2004, 2, 29));
    Windows.Window->Visible = false;  // closed by its close box
    // Both flags are cleared by hand, because closing the window does not go through the command.
    State.AnnualWindowShown = false;
    Command(MakeDate(2010, 1, 1));
    // A single "Show" with no "Hide" before it means the command saw the window as hidden.
    EXPECT_EQ(Windows.Window->Calls, (std::vector<std::string>{"Show"}));
    EXPECT_TRUE(State.AnnualWindowShown);
    EXPECT_EQ(Windows.Year, 2004);
}

TEST_F(AnnualCommandTest, AWaitingSpanKeepsItsStart)
{
    // A span is half chosen when the command runs; making the window must neither end it nor move
    // its start.
    State.SpanSelecting = true;
    State.SpanStart = MakeDate(2003, 5, 5);
    Command(MakeDate(2004, 2, 29));
    EXPECT_TRUE(State.SpanSelecting);
    EXPECT_EQ(State.SpanStart, MakeDate(2003, 5, 5));
}

}  // namespace
