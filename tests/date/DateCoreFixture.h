#pragma once
#include "date/Clock.h"
#include "date/DateTime.h"
#include "date/Errors.h"
#include "date/Locale.h"
#include "support/RaisedError.h"

#include <gtest/gtest.h>

#include <string>

// Fixes today and the locale for one test and puts both back afterwards,
// so no test leaks its clock or locale into the next.
class DateCoreTest : public ::testing::Test {
protected:
    void SetUp() override { InstallLocale(EnglishUnitedStates()); }

    void TearDown() override
    {
        SetClock({});
        InstallLocale(EnglishUnitedStates());
    }

    static void SetToday(DateTime today)
    {
        SetClock([today] { return today; });
    }

    // Installs the English locale with some values changed.
    template <typename Change> static void ChangeLocale(Change change)
    {
        LocaleValues locale = EnglishUnitedStates();
        change(locale);
        InstallLocale(locale);
    }
};
