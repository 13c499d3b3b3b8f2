#pragma once
#include "date/Clock.h"
#include "date/Locale.h"
#include "yearcal/AnnualWindowSettings.h"
#include "yearcal/FakeCanvas.h"
#include "yearcal/YearCalendar.h"

#include <gtest/gtest.h>

// English (United States), today 20 August 2002, and a calendar of 2002 with
// the annual window's settings, painted once on a recording canvas.
class YearCalFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        InstallLocale(EnglishUnitedStates());
        SetClock([] { return MakeDate(2002, 8, 20); });
        ApplyAnnualWindowSettings(Calendar);
        Calendar.SetYear(2002);
        Calendar.SetCanvas(&Surface);
    }
    void TearDown() override { SetClock({}); }

    // Paints again with nothing recorded before.
    void Repaint()
    {
        Surface.Calls.clear();
        Calendar.Paint();
    }

    FakeCanvas Surface;  // outlives the calendar that draws on it
    YearCalendar Calendar;
};
