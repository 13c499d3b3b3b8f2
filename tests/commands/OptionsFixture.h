#pragma once
#include "commands/OptionsDialogRules.h"
#include "date/Clock.h"
#include "date/DateTime.h"
#include "date/Locale.h"
#include "datetools/ProgramState.h"
#include "monthcal/MonthCalendar.h"

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>
#include <vector>

// Stands in for the main window: a real month calendar, and a record of
// every refresh of the left panel (with the form and picture in force at
// that moment), of the "Go!" cue and of the tray refreshes.
class FakeOptionsHost : public OptionsHost {
public:
    struct Refresh {
        int StatusForm;
        std::string OwnDatePicture;
    };

    explicit FakeOptionsHost(const ProgramState& state)
        : State(state)
    {
    }

    MonthCalendar& MainCalendar() override { return Calendar; }
    void UpdateStatusDate() override
    {
        Refreshes.push_back({State.Settings.StatusForm, State.Settings.OwnDatePicture});
    }
    void SetGoButtonItalic(bool italic) override { ItalicCues.push_back(italic); }
    void RefreshTrayIcon() override { ++TrayRefreshes; }

    const ProgramState& State;
    MonthCalendar Calendar;
    std::vector<Refresh> Refreshes;
    std::vector<bool> ItalicCues;
    int TrayRefreshes = 0;
};

// Answers the pickers from queues the test fills; an empty queue cancels.
// Remembers what each picker was started with.
class FakePickers : public OptionsPickers {
public:
    std::optional<ColorNumber> ChooseColour(ColorNumber start) override
    {
        ColourStarts.push_back(start);
        return Next(Colours);
    }
    std::optional<Font> ChooseFont(const Font& start) override
    {
        FontStarts.push_back(start);
        return Next(Fonts);
    }
    std::optional<std::string> ChooseFolder(const std::string& title) override
    {
        FolderTitles.push_back(title);
        return Next(Folders);
    }

    std::deque<std::optional<ColorNumber>> Colours;
    std::deque<std::optional<Font>> Fonts;
    std::deque<std::optional<std::string>> Folders;
    std::vector<ColorNumber> ColourStarts;
    std::vector<Font> FontStarts;
    std::vector<std::string> FolderTitles;

private:
    template <typename Value> static std::optional<Value> Next(std::deque<std::optional<Value>>& queue)
    {
        if (queue.empty())
            return std::nullopt;
        std::optional<Value> value = queue.front();
        queue.pop_front();
        return value;
    }
};

// English (United States) dates ("m/d/yyyy") and a fixed today, Sunday
// 15 December 2002.
class OptionsTest : public ::testing::Test {
protected:
    OptionsTest()
    {
        InstallLocale(EnglishUnitedStates());
        SetToday(MakeDate(2002, 12, 15));
    }
    ~OptionsTest() override { SetClock({}); }

    static void SetToday(DateTime today)
    {
        SetClock([today] { return today; });
    }

    ProgramState State;
    FakeOptionsHost Host{State};
    FakePickers Pickers;
    OptionsDialogRules Rules{State, Host, Pickers};
};
