#include "commands/AnnualCalendarCommand.h"

#include "date/Locale.h"
#include "settings/ProgramState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Stands in for the annual window and the context menu's item, and keeps a
// log of what the command did to them.
class FakeAnnualWindows : public AnnualWindowHost {
public:
    struct {
        bool Exists = false;
        bool Visible = false;
    } State;
    int32_t Year = 0;
    std::string YearText;
    std::string Caption = "Annual Calendar";
    std::string MenuCaption = "Annual Calendar";
    std::vector<std::string> Log;

    bool AnnualWindowExists() const override { return State.Exists; }
    bool AnnualWindowVisible() const override { return State.Visible; }
    void CreateAnnualWindow() override
    {
        State.Exists = true;
        State.Visible = true;
        Log.push_back("create");
    }
    void ShowAnnualWindow() override
    {
        State.Visible = true;
        Log.push_back("show");
    }
    void HideAnnualWindow() override
    {
        State.Visible = false;
        Log.push_back("hide");
    }
    void ShowAnnualYear(int32_t year, const std::string& yearText, const std::string& caption) override
    {
        Year = year;
        YearText = yearText;
        Caption = caption;
        Log.push_back("year");
    }
    void SetAnnualMenuCaption(const std::string& caption) override { MenuCaption = caption; }
};

class AnnualCommandTest : public ::testing::Test {
protected:
    void SetUp() override { InstallLocale(EnglishUnitedStates()); }
    void Command(TDateTime mainDate) { AnnualCalendarCommand(State, mainDate, Windows); }

    ProgramState State;
    FakeAnnualWindows Windows;
};

TEST_F(AnnualCommandTest, FirstCommandMakesTheWindowWithTheMainCalendarsYear)
{
    Command(MakeDate(2004, 2, 29));
    EXPECT_EQ(Windows.Log, (std::vector<std::string>{"create", "year"}));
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
    EXPECT_FALSE(Windows.State.Visible);
    EXPECT_FALSE(State.AnnualWindowShown);

    Command(MakeDate(2010, 1, 1));
    EXPECT_TRUE(Windows.State.Visible);
    EXPECT_TRUE(State.AnnualWindowShown);
    EXPECT_EQ(Windows.Year, 1999);
    EXPECT_EQ(Windows.Log, (std::vector<std::string>{"create", "year", "hide", "show"}));
}

TEST_F(AnnualCommandTest, WindowHiddenByItsCloseBoxIsShownAgain)
{
    Windows.State.Exists = true;  // closed by its close box
    State.AnnualWindowShown = false;
    Command(MakeDate(2010, 1, 1));
    EXPECT_EQ(Windows.Log, (std::vector<std::string>{"show"}));
    EXPECT_TRUE(State.AnnualWindowShown);
}

TEST_F(AnnualCommandTest, AWaitingSpanKeepsItsStart)
{
    State.SpanSelecting = true;
    State.SpanStart = MakeDate(2003, 5, 5);
    Command(MakeDate(2004, 2, 29));
    EXPECT_TRUE(State.SpanSelecting);
    EXPECT_EQ(State.SpanStart, MakeDate(2003, 5, 5));
}

}  // namespace
