/*
 * Pins the values a program run starts from and the rule for the week mode. ApplyCreationDefaults
 * works on settings that already exist and resets all the fields checked here but one, while a new
 * ProgramState must have its start values without any call. WeekMode derives its result from two
 * settings.
 */
#include "datetools/ProgramState.h"

#include <gtest/gtest.h>

namespace {

TEST(Settings, CreationDefaultsResetEverythingButTheStepUnit)
{
    UserSettings settings;
    // Each field gets a value other than its default, so that one the reset misses would show.
    settings.StepInWeeks = false;
    settings.SkipWhenStepping = true;
    settings.SkipWhenMeasuring = true;
    settings.StatusForm = 4;
    settings.IconStyleOffset = 300;
    settings.SpanThreshold = 5;
    settings.ShowWeekNumbers = false;
    settings.SpanExclusion = 0;
    settings.IsoWeek = false;
    settings.FirstDay = 2;
    settings.OwnDatePicture = "dd";
    settings.UserIconFolderPath = "/icons";

    ApplyCreationDefaults(settings);

    EXPECT_FALSE(settings.StepInWeeks) << "the step unit keeps the value it had at load";
    EXPECT_FALSE(settings.SkipWhenStepping);
    EXPECT_FALSE(settings.SkipWhenMeasuring);
    EXPECT_EQ(settings.StatusForm, 1);
    EXPECT_EQ(settings.IconStyleOffset, 0);
    EXPECT_EQ(settings.SpanThreshold, 99.0L);
    EXPECT_TRUE(settings.ShowWeekNumbers);
    EXPECT_EQ(settings.SpanExclusion, -1.0L);
    EXPECT_TRUE(settings.IsoWeek);
    EXPECT_EQ(settings.FirstDay, 1);
    EXPECT_EQ(settings.OwnDatePicture, "yyyy-mm-dd");
    EXPECT_EQ(settings.UserIconFolderPath, "");
}

TEST(ProgramState, StartsAsTheProgramIsLoaded)
{
    const ProgramState state;
    EXPECT_TRUE(state.Settings.StepInWeeks);
    EXPECT_EQ(state.WeekendExclusion, ExcludeSaturday | ExcludeSunday);
    // The two weekend flags are separate bits, and their sum is the number the settings file
    // stores.
    EXPECT_EQ(state.WeekendExclusion, 3);
    EXPECT_FALSE(state.SpanSelecting);
    EXPECT_FALSE(state.InclusiveNext);
    EXPECT_EQ(state.LastSpanDays, 0);
    EXPECT_FALSE(state.AnnualWindowShown);
    EXPECT_TRUE(state.ExclusionDates.empty());
}

TEST(WeekMode, IsoWeeksStartOnMondayWhateverTheFirstDay)
{
    UserSettings settings;
    // Without ISO weeks the first day passes through unchanged, even -3; with them the result is 2
    // throughout.
    for (int fdow : {1, 2, 5, -3}) {
        settings.FirstDay = fdow;
        settings.IsoWeek = true;
        EXPECT_EQ(WeekMode(settings), 2);
        settings.IsoWeek = false;
        EXPECT_EQ(WeekMode(settings), fdow);
    }
}

}  // namespace
