/*
 * Checks the years an import covers: the default range from the program clock, the limits of a
 * range, and a year typed as text. Refusals arrive as HolidayImportError, whose message
 * ImportErrorOf returns, so an empty text means the range was accepted.
 */
#include "holidays/HolidayFixture.h"

#include <string>
#include <utility>

TEST_F(HolidayTest, TheDefaultYearsAreThisYearAndTheNextByTheProgramClock)
{
    EXPECT_EQ(DefaultHolidayYears(), (HolidayYears{2025, 2026}));
    SetToday(MakeDate(1999, 12, 31));
    EXPECT_EQ(DefaultHolidayYears(), (HolidayYears{1999, 2000}));
    // The next year would be 10000, so the range ends at 9999 instead.
    SetToday(MakeDate(9999, 1, 1));
    EXPECT_EQ(DefaultHolidayYears(), (HolidayYears{9999, 9999}));
}

TEST_F(HolidayTest, YearRangesOutsideOneTo9999OrBackwardsAreRefused)
{
    for (const HolidayYears good : {HolidayYears{1, 9999}, HolidayYears{2025, 2025}, HolidayYears{9999, 9999}})
        EXPECT_EQ(ImportErrorOf([&] { CheckHolidayYears(good); }), "");
    // The last pair lies within the limits, so only its order is wrong and it gets a message of
    // its own.
    const std::vector<std::pair<HolidayYears, std::string>> bad = {
        {{0, 2025}, "The years to import must lie between 1 and 9999, not 0 to 2025."},
        {{2025, 10000}, "The years to import must lie between 1 and 9999, not 2025 to 10000."},
        {{-5, -1}, "between 1 and 9999"},
        {{2026, 2025}, "The first year to import comes after the last one: 2026 to 2025."},
    };
    for (const auto& [years, message] : bad)
        EXPECT_TRUE(Holds(ImportErrorOf([&] { CheckHolidayYears(years); }), message)) << years.First;
}

TEST_F(HolidayTest, TypedYearsArePlainDigits)
{
    EXPECT_EQ(ReadHolidayYear("2025"), 2025);
    EXPECT_EQ(ReadHolidayYear("1"), 1);
    EXPECT_EQ(ReadHolidayYear("0999"), 999);
    EXPECT_EQ(ReadHolidayYear("9999"), 9999);
    // Signs, blanks and decimals are refused, and eleven digits give the same message as any other
    // bad text.
    for (const std::string text : {"", "0", "10000", "-1", "+2025", " 2025", "2025 ", "20x5", "2025.0", "99999999999"})
        EXPECT_EQ(ImportErrorOf([&] { ReadHolidayYear(text); }), "\"" + text + "\" is not a year from 1 to 9999.");
}
