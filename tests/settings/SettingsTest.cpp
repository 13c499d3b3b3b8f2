#include "settings/ProgramState.h"

#include <gtest/gtest.h>

namespace {

TEST(Settings, CreationDefaultsResetEverythingButTheStepUnit)
{
    TSettings settings;
    settings.WeekButton = false;
    settings.AddExclude = true;
    settings.SpanExclude = true;
    settings.Statusformat = 4;
    settings.StdIcoOffset = 300;
    settings.SpanThreshold = 5;
    settings.ShowWkNums = false;
    settings.SpanExclusion = 0;
    settings.IsoWeek = false;
    settings.Fdow = 2;
    settings.UDF = "dd";
    settings.UDIcoPath = "/icons";

    ApplyCreationDefaults(settings);

    EXPECT_FALSE(settings.WeekButton) << "the step unit keeps the value it had at load";
    EXPECT_FALSE(settings.AddExclude);
    EXPECT_FALSE(settings.SpanExclude);
    EXPECT_EQ(settings.Statusformat, 1);
    EXPECT_EQ(settings.StdIcoOffset, 0);
    EXPECT_EQ(settings.SpanThreshold, 99.0L);
    EXPECT_TRUE(settings.ShowWkNums);
    EXPECT_EQ(settings.SpanExclusion, -1.0L);
    EXPECT_TRUE(settings.IsoWeek);
    EXPECT_EQ(settings.Fdow, 1);
    EXPECT_EQ(settings.UDF, "yyyy-mm-dd");
    EXPECT_EQ(settings.UDIcoPath, "");
}

TEST(ProgramState, StartsAsTheProgramIsLoaded)
{
    const ProgramState state;
    EXPECT_TRUE(state.Settings.WeekButton);
    EXPECT_EQ(state.WeekendExclusion, ExcludeSaturday | ExcludeSunday);
    EXPECT_EQ(state.WeekendExclusion, 3);
    EXPECT_FALSE(state.SpanSelecting);
    EXPECT_FALSE(state.InclusiveNext);
    EXPECT_EQ(state.LastSpanDays, 0);
    EXPECT_FALSE(state.AnnualWindowShown);
    EXPECT_TRUE(state.ExclusionDates.empty());
}

}  // namespace
