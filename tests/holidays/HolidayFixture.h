#pragma once
#include "date/Clock.h"
#include "date/DateTime.h"
#include "date/Locale.h"
#include "holidays/HolidayImportError.h"
#include "holidays/HolidayYears.h"
#include "holidays/IcsHolidays.h"
#include "support/RaisedError.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

// Fixes today and the locale for one test and puts both back afterwards.
class HolidayTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InstallLocale(EnglishUnitedStates());
        SetToday(MakeDate(2025, 6, 15));
    }

    void TearDown() override
    {
        SetClock({});
        InstallLocale(EnglishUnitedStates());
    }

    static void SetToday(DateTime today)
    {
        SetClock([today] { return today; });
    }

    static std::filesystem::path Fixture(const std::string& name) { return std::filesystem::path(FIXTURES_DIR) / name; }

    // Dates as year-month-day texts, so a failing comparison reads easily.
    static std::vector<std::string> Days(const std::vector<DateTime>& dates)
    {
        std::vector<std::string> texts;
        for (const DateTime date : dates) {
            const YearMonthDay day = BreakDate(date);
            char text[16];
            std::snprintf(text, sizeof text, "%04d-%02d-%02d", day.Year, day.Month, day.Day);
            texts.push_back(text);
        }
        return texts;
    }
    static std::vector<std::string> Days(const HolidayReading& reading) { return Days(reading.Dates); }
};

// Whether a message holds the expected words; says both when it does not.
inline ::testing::AssertionResult Holds(const std::string& message, const std::string& part)
{
    if (message.find(part) != std::string::npos)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "\"" << message << "\" does not hold \"" << part << "\"";
}

// The message of the HolidayImportError a call raised; empty when it raised
// none (another error fails the test).
template <typename Call> std::string ImportErrorOf(Call call)
{
    try {
        call();
    } catch (const HolidayImportError& error) {
        return error.what();
    }
    return {};
}
