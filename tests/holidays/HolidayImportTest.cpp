#include "holidays/HolidayImport.h"
#include "holidays/HolidayFixture.h"

#include "date/ListedDate.h"
#include "datetools/DateToolsFixture.h"

#include <cstddef>
#include <string>
#include <vector>

namespace {

constexpr HolidayYears ThisAndNext{2025, 2026};

}  // namespace

TEST_F(HolidayTest, DatesAlreadyListedAreCountedAndNotAddedAgain)
{
    // The list as the options dialog leaves it: in the order of adding,
    // with a date the file repeats and one it does not hold.
    std::vector<std::string> list = {"7/4/2030", "1/15/2025"};
    const HolidayMergeCounts counts = ImportHolidayFile(Fixture("repeats.ics"), ThisAndNext, list).Counts;
    // 1 January twice in the file and in both years, 15 January listed.
    EXPECT_EQ(counts, (HolidayMergeCounts{2, 1}));
    EXPECT_EQ(list, (std::vector<std::string>{"7/4/2030", "1/15/2025", "1/1/2025", "1/1/2026"}));
    EXPECT_EQ(HolidayMergeText(counts), "2 added, 1 already listed");
    EXPECT_EQ(HolidayMergePanelTexts(counts), (std::vector<std::string>{"2 added, 1 listed", "+2, 1 listed", "+2"}));

    // Importing again adds nothing.
    EXPECT_EQ(ImportHolidayFile(Fixture("repeats.ics"), ThisAndNext, list).Counts, (HolidayMergeCounts{0, 3}));
    EXPECT_EQ(list.size(), 4u);
}

TEST_F(HolidayTest, ADayListedInAnyReadableFormCountsAsListed)
{
    // Another form of the same day (leading zeros, ISO, a two-digit year of
    // an older file, blanks around it) is that day; an empty entry and one
    // that is no date stay where they are.
    std::vector<std::string> list = {"01/01/2025", "", "2025-01-02", "1/3/25", " 1/6/2025 ", "Easter"};
    const std::vector<DateTime> days = {MakeDate(2025, 1, 1), MakeDate(2025, 1, 2), MakeDate(2025, 1, 3),
                                        MakeDate(2025, 1, 6), MakeDate(2025, 1, 7)};
    EXPECT_EQ(MergeHolidayDates(list, days), (HolidayMergeCounts{1, 4}));
    EXPECT_EQ(list,
              (std::vector<std::string>{"01/01/2025", "", "2025-01-02", "1/3/25", " 1/6/2025 ", "Easter", "1/7/2025"}));
}

// A locale whose short picture writes two digits of the year: 1954 and 2054
// must not share a text, so the list writes four digits, in the locale's
// order and with its separators.
TEST_F(HolidayTest, EveryYearKeepsItsDaysUnderATwoDigitYearLocale)
{
    LocaleValues german = EnglishUnitedStates();
    german.ShortDatePicture = "dd.mm.yy";
    german.DateSeparatorChar = '.';
    InstallLocale(german);
    std::vector<DateTime> days;
    for (int year = 1954; year <= 2100; ++year) {
        days.push_back(MakeDate(year, 1, 1));
        days.push_back(MakeDate(year, 4, 6));
        days.push_back(MakeDate(year, 12, 25));
    }
    std::vector<std::string> list;
    EXPECT_EQ(MergeHolidayDates(list, days), (HolidayMergeCounts{days.size(), 0}));
    ASSERT_EQ(list.size(), days.size());
    EXPECT_EQ(list.front(), "01.01.1954");
    EXPECT_EQ(list[days.size() - 2], "06.04.2100");
    for (std::size_t i = 0; i < days.size(); ++i) {
        const ListedDateReading reading = ReadListedDate(list[i]);
        ASSERT_EQ(reading.Result, ListedDateReading::Kind::Date) << list[i];
        EXPECT_EQ(reading.Date, days[i]) << list[i];
    }
    // Imported again: every day is found listed.
    EXPECT_EQ(MergeHolidayDates(list, days), (HolidayMergeCounts{0, days.size()}));
}

TEST_F(HolidayTest, DatesAreWrittenInTheLocaleShortDatePicture)
{
    std::vector<std::string> english;
    ImportHolidayFile(Fixture("all_day.ics"), ThisAndNext, english);
    EXPECT_EQ(english, (std::vector<std::string>{"1/1/2025", "12/24/2025", "12/25/2025", "12/26/2025", "5/1/2026",
                                                 "12/31/2026"}));

    LocaleValues german = EnglishUnitedStates();
    german.ShortDatePicture = "dd.mm.yyyy";
    german.DateSeparatorChar = '.';
    InstallLocale(german);
    std::vector<std::string> list = {"24.12.2025"};
    EXPECT_EQ(ImportHolidayFile(Fixture("all_day.ics"), ThisAndNext, list).Counts, (HolidayMergeCounts{5, 1}));
    EXPECT_EQ(list, (std::vector<std::string>{"24.12.2025", "01.01.2025", "25.12.2025", "26.12.2025", "01.05.2026",
                                              "31.12.2026"}));
}

TEST_F(HolidayTest, WhatCannotBeReadIsSkippedAndNamedAndAFileWithNothingReadableAddsNothing)
{
    // The file's first event is fine; its second has no real date.
    std::vector<std::string> list = {"1/15/2025"};
    const HolidayImportResult result = ImportHolidayFile(Fixture("malformed.ics"), ThisAndNext, list);
    EXPECT_EQ(result.Counts, (HolidayMergeCounts{1, 0}));
    EXPECT_EQ(list, (std::vector<std::string>{"1/15/2025", "5/5/2025"}));
    EXPECT_EQ(HolidaySkippedLines(result.Skipped),
              std::vector<std::string>{
                  "skipped: \"A day that does not exist\" (2025-02-30): has a date that does not exist: 2025-02-30"});

    EXPECT_TRUE(
        Holds(ImportErrorOf([&] { ImportHolidayFile(Fixture("unreadable.ics"), ThisAndNext, list); }), "2025-02-30"));
    EXPECT_TRUE(Holds(ImportErrorOf([&] {
                          ImportHolidayFile(Fixture("all_day.ics"), {0, 2025}, list);
                      }),
                      "between 1 and 9999"));
    EXPECT_EQ(list, (std::vector<std::string>{"1/15/2025", "5/5/2025"}));
}

class HolidaySpanTest : public DateToolsTest {};

TEST_F(HolidaySpanTest, AnImportedHolidayIsNotAWorkingDay)
{
    SetToday(MakeDate(2025, 1, 10));
    State.Settings.SkipWhenMeasuring = true;
    // Monday 13 to Friday 17 January 2025: five weekdays, the start left
    // out by default.
    const auto span = [this] {
        Tools.MeasureSpan(MakeDate(2025, 1, 13));
        Tools.MeasureSpan(MakeDate(2025, 1, 17));
        return Host.RightText;
    };
    EXPECT_EQ(span(), "4 Working Days");

    // The Wednesday in between comes from the file.
    ImportHolidayFile(std::filesystem::path(FIXTURES_DIR) / "repeats.ics", DefaultHolidayYears(), State.ExclusionDates);
    EXPECT_EQ(span(), "3 Working Days");

    // Stepping over excluded days skips it too: two working days after
    // Tuesday 14 January is Friday 17.
    State.Settings.SkipWhenStepping = true;
    State.Settings.StepInWeeks = false;
    ShowDate(2025, 1, 14);
    Type("2");
    EXPECT_EQ(Shown(), MakeDate(2025, 1, 17));
}
