#include "holidays/IcsHolidays.h"
#include "holidays/HolidayFixture.h"

#include <fstream>
#include <string>

namespace {

// A calendar around the given event lines.
std::string Calendar(const std::string& events)
{
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Miravel tests//Holidays//EN\r\n" + events + "END:VCALENDAR\r\n";
}

std::string Event(const std::string& summary, const std::string& lines)
{
    return "BEGIN:VEVENT\r\nUID:" + summary + "@tests\r\nSUMMARY:" + summary + "\r\n" + lines + "END:VEVENT\r\n";
}

constexpr HolidayYears ThisAndNext{2025, 2026};

}  // namespace

TEST_F(HolidayTest, AllDayEventsGiveEveryDayTheyCoverWithinTheYears)
{
    // Single days, an end date that is not itself a holiday, a duration
    // that runs past the last year, and an event before the years.
    EXPECT_EQ(
        Days(ReadHolidayFile(Fixture("all_day.ics"), ThisAndNext)),
        (std::vector<std::string>{"2025-01-01", "2025-12-24", "2025-12-25", "2025-12-26", "2026-05-01", "2026-12-31"}));
    EXPECT_EQ(Days(ReadHolidayFile(Fixture("all_day.ics"), {2027, 2027})), (std::vector<std::string>{"2027-01-01"}));
    EXPECT_EQ(Days(ReadHolidayFile(Fixture("all_day.ics"), {2020, 2020})), (std::vector<std::string>{"2020-01-01"}));
}

TEST_F(HolidayTest, YearlyRulesAreExpandedOverTheChosenYearsOnly)
{
    EXPECT_EQ(Days(ReadHolidayFile(Fixture("yearly.ics"), ThisAndNext)),
              (std::vector<std::string>{
                  "2025-03-10", "2025-03-21", "2025-07-04", "2025-09-15", "2025-11-27",  // 2025
                  "2026-03-10", "2026-07-04", "2026-11-26",  // 2026: no Spring Day (left out), Harvest Day ended
              }));
    // Founders' Day happens three times from 2024; years before a rule's
    // start hold none of its days.
    EXPECT_EQ(Days(ReadHolidayFile(Fixture("yearly.ics"), {1989, 1989})), std::vector<std::string>{});
    EXPECT_EQ(Days(ReadHolidayFile(Fixture("yearly.ics"), {2027, 2027})),
              (std::vector<std::string>{"2027-03-21", "2027-07-04", "2027-11-25"}));
    EXPECT_EQ(ReadHolidayFile(Fixture("yearly.ics"), {1990, 2030}).size(),
              41u + 31u + 3u + 6u + 10u);  // Independence, Thanksgiving, Founders', Harvest, Spring less 2026
}

TEST_F(HolidayTest, RulesGiveTheSameDaysWhetherOrNotTheYearsBeforeAreSkipped)
{
    // Without a count the years before the chosen ones are skipped over;
    // with one every occurrence from the start is visited. Both must agree,
    // also for occurrences that start before the years and reach into them.
    const std::vector<std::pair<std::string, std::string>> rules = {
        {"FREQ=YEARLY", ";VALUE=DATE:19000101"},
        {"FREQ=MONTHLY;BYDAY=-1FR", ";VALUE=DATE:19000126"},
        {"FREQ=WEEKLY;INTERVAL=2;BYDAY=MO,TH", ";VALUE=DATE:19000101"},
        {"FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=29", ";VALUE=DATE:19040229"},
        {"FREQ=DAILY;INTERVAL=10", ";VALUE=DATE:19001230"},
        {"FREQ=MONTHLY;BYMONTHDAY=-1", ":19000131T200000"},
    };
    for (const auto& [rule, start] : rules) {
        SCOPED_TRACE(rule);
        const auto days = [&](const std::string& count) {
            const std::string lines = "DTSTART" + start + "\r\nDURATION:P3D\r\nRRULE:" + rule + count + "\r\n";
            return Days(HolidayDatesFromText(Calendar(Event("E", lines)), {2027, 2028}));
        };
        const std::vector<std::string> skipped = days("");
        EXPECT_FALSE(skipped.empty());
        EXPECT_EQ(skipped, days(";COUNT=1000000"));
    }
}

TEST_F(HolidayTest, TimedEventsCountEveryDayTheyTouchAsAWholeDay)
{
    EXPECT_EQ(Days(ReadHolidayFile(Fixture("timed.ics"), ThisAndNext)),
              (std::vector<std::string>{
                  "2025-06-06",                              // an afternoon
                  "2025-08-08", "2025-08-09",                // across midnight, in its own time zone
                  "2025-10-10",                              // midnight to midnight: one day
                  "2025-11-07", "2025-11-14", "2025-11-21",  // a weekly rule with a count
              }));
}

TEST_F(HolidayTest, ARuleWithoutEndStopsAtTheLastChosenYear)
{
    const std::vector<TDateTime> days = ReadHolidayFile(Fixture("endless.ics"), ThisAndNext);
    ASSERT_EQ(days.size(), 24u);
    EXPECT_EQ(Days(days).front(), "2025-01-06");
    EXPECT_EQ(Days(days).back(), "2026-12-07");
    EXPECT_EQ(ReadHolidayFile(Fixture("endless.ics"), {2000, 2582}).size(), 583u * 12u);

    // The library expands no further than 2582; an endless rule cannot
    // fill later years, so they are refused instead of coming out short.
    const std::string beyond = ImportErrorOf([&] { ReadHolidayFile(Fixture("endless.ics"), {2580, 2583}); });
    EXPECT_TRUE(Holds(beyond, "repeats past the year 2582"));
    // A rule that ends in time is fine with any later years.
    EXPECT_EQ(Days(HolidayDatesFromText(
                  Calendar(Event("Ends", "DTSTART;VALUE=DATE:25000101\r\nRRULE:FREQ=YEARLY;UNTIL=25011231\r\n") +
                           Event("Once", "DTSTART;VALUE=DATE:99991231\r\n")),
                  {2400, 9999})),
              (std::vector<std::string>{"2500-01-01", "2501-01-01", "9999-12-31"}));
}

TEST_F(HolidayTest, ReplacedAndCancelledOccurrencesAreHonoured)
{
    const std::string text = Calendar(
        Event("Market", "DTSTART;VALUE=DATE:20250301\r\nRRULE:FREQ=MONTHLY;COUNT=3\r\nRDATE;VALUE=DATE:20251225\r\n")
        // The April market moves to the 3rd; the May one is cancelled.
        + "BEGIN:VEVENT\r\nUID:Market@tests\r\nRECURRENCE-ID;VALUE=DATE:20250401\r\nDTSTART;VALUE=DATE:20250403\r\n"
          "END:VEVENT\r\n" +
        "BEGIN:VEVENT\r\nUID:Market@tests\r\nRECURRENCE-ID;VALUE=DATE:20250501\r\nDTSTART;VALUE=DATE:20250501\r\n"
        "STATUS:CANCELLED\r\nEND:VEVENT\r\n" +
        Event("Called off", "DTSTART;VALUE=DATE:20250707\r\nSTATUS:CANCELLED\r\n") +
        Event("Two dates",
              "DTSTART;VALUE=DATE:20250801\r\nRRULE:FREQ=DAILY;COUNT=5\r\nEXDATE;VALUE=DATE:20250802,20250804\r\n")
        // A time leaves out the occurrence at that time only.
        + Event("Mornings",
                "DTSTART:20250901T090000\r\nRRULE:FREQ=DAILY;COUNT=3\r\nEXDATE:20250902T090000,20250903T100000\r\n"));
    EXPECT_EQ(Days(HolidayDatesFromText(text, ThisAndNext)),
              (std::vector<std::string>{"2025-03-01", "2025-04-03", "2025-08-01", "2025-08-03", "2025-08-05",
                                        "2025-09-01", "2025-09-03", "2025-12-25"}));
}

TEST_F(HolidayTest, BadInputIsRefusedWithAMessageThatSaysWhy)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "Not an iCalendar"},
        {"Date,Holiday\n2025-01-01,New Year\n", "Not an iCalendar"},
        {std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), "Not an iCalendar"},
        {Event("Lonely", "DTSTART;VALUE=DATE:20250101\r\n"), "Not an iCalendar"},
        {Calendar(Event("Cut", "DTSTART;VALUE=DATE:20250101\r\n")).substr(0, 100), "cut short"},
        {Calendar(Event("Month 13", "DTSTART;VALUE=DATE:20251301\r\n")),
         "The event \"Month 13\" has a date that does not exist: 2025-13-01."},
        {Calendar(Event("Feb", "DTSTART;VALUE=DATE:20250101\r\nDTEND;VALUE=DATE:20250230\r\n")),
         "The event \"Feb\" has a date that does not exist: 2025-02-30."},
        {Calendar(Event("Hour", "DTSTART:20250101T250000\r\n")), "does not exist: 2025-01-01 25:00:00"},
        {Calendar(Event("Words", "DTSTART;VALUE=DATE:soon\r\n")), "The event \"Words\" is damaged: "},
        {Calendar(Event("No start", "DTEND;VALUE=DATE:20250101\r\n")), "The event \"No start\" has no start date."},
        {Calendar(Event("Backwards", "DTSTART;VALUE=DATE:20250105\r\nDTEND;VALUE=DATE:20250101\r\n")),
         "The event \"Backwards\" ends before it starts."},
        {Calendar(Event("Negative", "DTSTART;VALUE=DATE:20250105\r\nDURATION:-P2D\r\n")), "ends before it starts"},
        {Calendar(Event("Rule", "DTSTART;VALUE=DATE:20250101\r\nRRULE:FREQ=SOMETIMES\r\n")),
         "The event \"Rule\" is damaged: "},
        {Calendar(Event("Never", "DTSTART;VALUE=DATE:20250101\r\nRRULE:FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=30\r\n")),
         "The event \"Never\" has a recurrence rule that cannot be expanded."},
        {Calendar(Event("Seconds", "DTSTART:20250101T000000\r\nRRULE:FREQ=SECONDLY\r\n")),
         "The event \"Seconds\" repeats more often than daily"},
        {Calendar(Event("Hours", "DTSTART:20250101T000000\r\nRRULE:FREQ=HOURLY;BYMONTH=12;UNTIL=20250102T000000\r\n")),
         "repeats more often than daily"},
        {Calendar("BEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20250101\r\nDTEND;VALUE=DATE:2025\r\nEND:VEVENT\r\n"),
         "An event without a summary is damaged"},
        {Calendar("this line is no property\r\n"), "The calendar is damaged"},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(Holds(ImportErrorOf([&] { HolidayDatesFromText(text, ThisAndNext); }), expected));
    }
}

TEST_F(HolidayTest, PathologicalRulesAreStoppedByTheStepAndDayLimits)
{
    // A daily rule over eight centuries needs more steps than one import
    // may take; a daily rule that never matches is stopped by the years,
    // not by the library's own horizon: only its start is left.
    const std::string daily = Calendar(Event("Every day", "DTSTART;VALUE=DATE:18000101\r\nRRULE:FREQ=DAILY\r\n"));
    EXPECT_TRUE(Holds(ImportErrorOf([&] {
                          HolidayDatesFromText(daily, {1800, 2582});
                      }),
                      "takes more than 200000 steps in the years 1800 to 2582 (stopped at the event \"Every day\"); "
                      "choose fewer years."));
    EXPECT_EQ(HolidayDatesFromText(daily, {2025, 2025}).size(), 365u);

    const std::string never =
        Calendar(Event("Never", "DTSTART;VALUE=DATE:00010101\r\nRRULE:FREQ=DAILY;BYMONTH=2;BYMONTHDAY=-31\r\n"));
    EXPECT_EQ(Days(HolidayDatesFromText(never, {1, 2})), std::vector<std::string>{"0001-01-01"});

    // A count far beyond the years is cut by them too.
    const std::string counted =
        Calendar(Event("Counted", "DTSTART;VALUE=DATE:20250101\r\nRRULE:FREQ=DAILY;COUNT=2000000000\r\n"));
    EXPECT_EQ(HolidayDatesFromText(counted, ThisAndNext).size(), 730u);

    // One event lasting centuries covers more days than one import takes.
    const std::string lasting = Calendar(Event("Era", "DTSTART;VALUE=DATE:20000101\r\nDTEND;VALUE=DATE:23000101\r\n"));
    EXPECT_TRUE(Holds(ImportErrorOf([&] {
                          HolidayDatesFromText(lasting, {2000, 2400});
                      }),
                      "more than the 100000 one import takes"));
    EXPECT_EQ(HolidayDatesFromText(lasting, ThisAndNext).size(), 730u);
}

TEST_F(HolidayTest, FilesThatCannotBeReadOrAreTooLargeAreRefused)
{
    EXPECT_TRUE(Holds(ImportErrorOf([&] { ReadHolidayFile(Fixture("absent.ics"), ThisAndNext); }),
                      "Cannot read " + Fixture("absent.ics").string() + ": No such file or directory."));
    EXPECT_TRUE(Holds(ImportErrorOf([&] { ReadHolidayFile(Fixture(""), ThisAndNext); }), "it is a folder"));
    EXPECT_TRUE(
        Holds(ImportErrorOf([&] { ReadHolidayFile(Fixture("malformed.ics"), ThisAndNext); }),
              "malformed.ics: The event \"A day that does not exist\" has a date that does not exist: 2025-02-30."));
    EXPECT_TRUE(Holds(ImportErrorOf([&] {
                          ReadHolidayFile(Fixture("all_day.ics"), {2026, 2025});
                      }),
                      "The first year to import comes after the last one: 2026 to 2025."));

    // Just over the limit: a valid calendar padded with lines of its own
    // is still refused unread.
    const std::filesystem::path large = std::filesystem::temp_directory_path() / "miravel-holidays-large.ics";
    {
        std::string padding;
        while (padding.size() <= MaxHolidayFileBytes)
            padding += "X-PADDING:" + std::string(88, 'x') + "\r\n";
        std::ofstream(large, std::ios::binary) << Calendar(padding + Event("Big", "DTSTART;VALUE=DATE:20250101\r\n"));
    }
    EXPECT_TRUE(Holds(ImportErrorOf([&] { ReadHolidayFile(large, ThisAndNext); }),
                      "is larger than 4 MB; a holidays calendar is far smaller, so it is not read."));
    std::filesystem::resize_file(large, MaxHolidayFileBytes);
    // Cut to the limit it reads, as far as it goes: a cut-off calendar.
    EXPECT_TRUE(Holds(ImportErrorOf([&] { ReadHolidayFile(large, ThisAndNext); }), "cut short"));
    std::filesystem::remove(large);
}
