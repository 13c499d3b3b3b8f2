#include "holidays/IcsHolidays.h"
#include "holidays/HolidayFixture.h"
#include "holidays/HolidayImport.h"
#include "holidays/IcsLines.h"

#include <algorithm>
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
    EXPECT_EQ(ReadHolidayFile(Fixture("yearly.ics"), {1990, 2030}).Dates.size(),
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
    const std::vector<DateTime> days = ReadHolidayFile(Fixture("endless.ics"), ThisAndNext).Dates;
    ASSERT_EQ(days.size(), 24u);
    EXPECT_EQ(Days(days).front(), "2025-01-06");
    EXPECT_EQ(Days(days).back(), "2026-12-07");
    EXPECT_EQ(ReadHolidayFile(Fixture("endless.ics"), {2000, 2582}).Dates.size(), 583u * 12u);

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

TEST_F(HolidayTest, AFileWithNothingReadableIsRefusedWithAMessageThatSaysWhy)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "Not an iCalendar"},
        {"Date,Holiday\n2025-01-01,New Year\n", "Not an iCalendar"},
        {std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), "Not an iCalendar"},
        {Event("Lonely", "DTSTART;VALUE=DATE:20250101\r\n"), "Not an iCalendar"},
        {Calendar(Event("Cut", "DTSTART;VALUE=DATE:20250101\r\n")).substr(0, 100), "cut short"},
        {Calendar(Event("Month 13", "DTSTART;VALUE=DATE:20251301\r\n")),
         "No event of the file can be read: \"Month 13\" (2025-13-01): has a date that does not exist: 2025-13-01."},
        {Calendar(Event("Back", "DTSTART;VALUE=DATE:20250105\r\nDTEND;VALUE=DATE:20250101\r\n") +
                  Event("Words", "DTSTART;VALUE=DATE:soon\r\n")),
         "No event of the file can be read: \"Back\" (2025-01-05): ends before it starts; and more."},
        {Calendar("this line is no property\r\n"), "The calendar holds no event, and some of its lines do not read."},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(Holds(ImportErrorOf([&] { HolidayDatesFromText(text, ThisAndNext); }), expected));
    }
}

// An event whose own dates or rules do not read is skipped and named, with
// its start; the good event beside it is read all the same.
TEST_F(HolidayTest, AnEventThatCannotBeReadIsSkippedAndNamed)
{
    const std::string good = Event("Good", "DTSTART;VALUE=DATE:20250505\r\n");
    const std::vector<std::pair<std::string, std::string>> cases = {
        {Event("Feb", "DTSTART;VALUE=DATE:20250101\r\nDTEND;VALUE=DATE:20250230\r\n"),
         "\"Feb\" (2025-01-01): has a date that does not exist: 2025-02-30"},
        {Event("Hour", "DTSTART:20250101T250000\r\n"),
         "\"Hour\" (2025-01-01 25:00:00): has a date that does not exist: 2025-01-01 25:00:00"},
        {Event("Words", "DTSTART;VALUE=DATE:soon\r\n"), "\"Words\" (no start date): its DTSTART line does not read"},
        {Event("No start", "DTEND;VALUE=DATE:20250101\r\n"), "\"No start\" (no start date): has no start date"},
        {Event("Backwards", "DTSTART;VALUE=DATE:20250105\r\nDTEND;VALUE=DATE:20250101\r\n"),
         "\"Backwards\" (2025-01-05): ends before it starts"},
        {Event("Negative", "DTSTART;VALUE=DATE:20250105\r\nDURATION:-P2D\r\n"),
         "\"Negative\" (2025-01-05): ends before it starts"},
        {Event("Rule", "DTSTART;VALUE=DATE:20250101\r\nRRULE:FREQ=SOMETIMES\r\n"),
         "\"Rule\" (2025-01-01): its RRULE line does not read"},
        {Event("Never", "DTSTART;VALUE=DATE:20250101\r\nRRULE:FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=30\r\n"),
         "\"Never\" (2025-01-01): has a recurrence rule that cannot be expanded"},
        {Event("Seconds", "DTSTART:20250101T000000\r\nRRULE:FREQ=SECONDLY\r\n"),
         "\"Seconds\" (2025-01-01 00:00:00): repeats more often than daily; holidays repeat by days, weeks, "
         "months or years"},
        {Event("Gone", "DTSTART;VALUE=DATE:20250101\r\nEXDATE:zzz\r\n"),
         "\"Gone\" (2025-01-01): its EXDATE line does not read"},
        {"BEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20250101\r\nDTEND;VALUE=DATE:2025\r\nEND:VEVENT\r\n",
         "an event without a summary (2025-01-01): its DTEND line does not read"},
    };
    for (const auto& [event, note] : cases) {
        SCOPED_TRACE(event);
        const HolidayReading reading = HolidayDatesFromText(Calendar(event + good), ThisAndNext);
        EXPECT_EQ(Days(reading), std::vector<std::string>{"2025-05-05"});
        EXPECT_EQ(reading.Skipped, std::vector<std::string>{note});
    }
}

// Damage in lines the import does not read, as real feeds carry it, costs
// nothing: every event is read.
TEST_F(HolidayTest, DamageInLinesTheImportDoesNotReadIsLeftAlone)
{
    const std::vector<std::pair<std::string, std::string>> quirks = {
        {"a date for DTSTAMP", "DTSTAMP;VALUE=DATE:20240101\r\n"},
        {"an empty DESCRIPTION", "DESCRIPTION:\r\n"},
        {"a broken CREATED", "CREATED:2019x0101T000000Z\r\n"},
        {"a broken LAST-MODIFIED", "LAST-MODIFIED:yesterday\r\n"},
        {"a broken alarm", "BEGIN:VALARM\r\nTRIGGER:soon\r\nACTION:DISPLAY\r\nEND:VALARM\r\n"},
    };
    for (const auto& [name, line] : quirks) {
        SCOPED_TRACE(name);
        const HolidayReading reading =
            HolidayDatesFromText(Calendar(Event("Quirky", "DTSTART;VALUE=DATE:20250101\r\n" + line +
                                                              "RRULE:FREQ=YEARLY\r\nDTEND;VALUE=DATE:20250102\r\n")),
                                 ThisAndNext);
        EXPECT_EQ(Days(reading), (std::vector<std::string>{"2025-01-01", "2026-01-01"}));
        EXPECT_EQ(reading.Skipped, std::vector<std::string>{});
    }
}

// An empty rule ("RRULE:" with no value, as some published feeds write on
// every event) is no rule: each event gives its own day, and another rule
// of the same event still repeats.
TEST_F(HolidayTest, AnEmptyRuleIsNoRule)
{
    const std::string text =
        "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n" + Event("Once", "DTSTART;VALUE=DATE:20250406\r\nRRULE:\r\n") +
        Event("Blank", "DTSTART;VALUE=DATE:20251003\r\nrrule: \t\r\n") +
        Event("Yearly", "DTSTART;VALUE=DATE:20251225\r\nRRULE:\r\nRRULE:FREQ=YEARLY\r\n") + "END:VCALENDAR\r\n";
    const HolidayReading reading = HolidayDatesFromText(text, ThisAndNext);
    EXPECT_EQ(Days(reading), (std::vector<std::string>{"2025-04-06", "2025-10-03", "2025-12-25", "2026-12-25"}));
    EXPECT_EQ(reading.Skipped, std::vector<std::string>{});
}

// A file that gives no day in the years chosen says where its events lie.
TEST_F(HolidayTest, AFileWithNoDayInTheYearsSaysWhereItsEventsStart)
{
    const std::string past = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n" + Event("Then", "DTSTART;VALUE=DATE:20210105\r\n") +
                             Event("Earlier", "DTSTART;VALUE=DATE:20190105\r\nRRULE:FREQ=YEARLY;COUNT=2\r\n") +
                             "END:VCALENDAR\r\n";
    const HolidayReading reading = HolidayDatesFromText(past, ThisAndNext);
    EXPECT_TRUE(reading.Dates.empty());
    EXPECT_EQ(HolidayNoDayNote(reading, ThisAndNext),
              "No day of the file falls in 2025 to 2026; its events start in 2019 to 2021.");
    EXPECT_EQ(HolidayNoDayNote(reading, {2030, 2030}),
              "No day of the file falls in 2030; its events start in 2019 to 2021.");

    const std::string once =
        "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n" + Event("Once", "DTSTART;VALUE=DATE:20190105\r\n") + "END:VCALENDAR\r\n";
    EXPECT_EQ(HolidayNoDayNote(HolidayDatesFromText(once, ThisAndNext), ThisAndNext),
              "No day of the file falls in 2025 to 2026; its events start in 2019.");
    const std::string yearly = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n" +
                               Event("Yearly", "DTSTART;VALUE=DATE:20190105\r\nRRULE:FREQ=YEARLY\r\n") +
                               "END:VCALENDAR\r\n";
    EXPECT_EQ(HolidayNoDayNote(HolidayDatesFromText(yearly, ThisAndNext), ThisAndNext), "");
}

// END lines that close nothing would otherwise close the calendar early
// and leave the events after them outside; they are left out and counted.
TEST_F(HolidayTest, StrayEndLinesAreLeftOutAndCounted)
{
    const std::string text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nEND:VEVENT\r\nEND:VEVENT\r\n" +
                             Event("After", "DTSTART;VALUE=DATE:20250704\r\n") + "END:VTODO\r\nEND:VCALENDAR\r\n";
    const HolidayReading reading = HolidayDatesFromText(text, ThisAndNext);
    EXPECT_EQ(Days(reading), std::vector<std::string>{"2025-07-04"});
    EXPECT_EQ(reading.Skipped, (std::vector<std::string>{"2 stray END:VEVENT lines", "1 stray END:VTODO line"}));
}

// A component left open inside one that ends is closed with it, so the
// events around it and after it are read.
TEST_F(HolidayTest, AComponentLeftOpenInsideAnotherIsClosedWithIt)
{
    const std::string after = Event("After", "DTSTART;VALUE=DATE:20250704\r\n");
    const struct {
        const char* name;
        std::string text;
        std::vector<std::string> days;
    } cases[] = {
        {"an alarm without its END",
         Calendar(Event("Alarm", "DTSTART;VALUE=DATE:20250101\r\nBEGIN:VALARM\r\nTRIGGER:-PT15M\r\n") + after),
         {"2025-01-01", "2025-07-04"}},
        {"two levels without their ENDs",
         Calendar(Event("Deep", "DTSTART;VALUE=DATE:20250101\r\nBEGIN:VALARM\r\nBEGIN:X-PART\r\nX-A:1\r\n") + after),
         {"2025-01-01", "2025-07-04"}},
        {"an event without its END",
         "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nSUMMARY:Open\r\nDTSTART;VALUE=DATE:20250101\r\n"
         "END:VCALENDAR\r\n",
         {"2025-01-01"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const HolidayReading reading = HolidayDatesFromText(c.text, ThisAndNext);
        EXPECT_EQ(Days(reading), c.days);
        EXPECT_EQ(reading.Skipped, std::vector<std::string>{});
    }
}

// No feed nests components more than a few levels deep; one that nests
// them deeper has them left out, with all they hold, before the parser,
// whose depth of recursion would follow the file's.
TEST_F(HolidayTest, ComponentsNestedPastAnyFeedAreLeftOutAndNoDepthReachesTheParser)
{
    std::string deep;
    for (int level = 0; level < 20; ++level)
        deep += "BEGIN:X-PART\r\n";
    deep += "DTSTART;VALUE=DATE:20250202\r\n";
    for (int level = 0; level < 20; ++level)
        deep += "END:X-PART\r\n";
    const std::string nested = Calendar(Event("Outer", "DTSTART;VALUE=DATE:20250101\r\n" + deep) +
                                        Event("After", "DTSTART;VALUE=DATE:20250704\r\n"));
    EXPECT_EQ(Days(HolidayDatesFromText(nested, ThisAndNext)), (std::vector<std::string>{"2025-01-01", "2025-07-04"}));

    // A file under the size limit that opens events and never closes them,
    // hundreds of thousands deep.
    std::string unclosed = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n" + Event("Real", "DTSTART;VALUE=DATE:20250101\r\n");
    for (int line = 0; line < 280'000; ++line)
        unclosed += "BEGIN:VEVENT\r\n";
    ASSERT_LT(unclosed.size(), MaxHolidayFileBytes);
    const PreparedIcsText prepared = PrepareIcsText(unclosed);
    std::size_t depth = 0;
    std::size_t deepest = 0;
    for (std::size_t line = 0; line < prepared.Text.size(); line = prepared.Text.find("\r\n", line) + 2) {
        if (prepared.Text.compare(line, 6, "BEGIN:") == 0)
            deepest = std::max(deepest, ++depth);
        else if (prepared.Text.compare(line, 4, "END:") == 0)
            --depth;
    }
    EXPECT_LE(deepest, LargestIcsNesting);

    const std::filesystem::path file = std::filesystem::temp_directory_path() / "miravel-holidays-unclosed.ics";
    std::ofstream(file, std::ios::binary) << unclosed;
    // Read to its end without a crash, and refused as what it is.
    EXPECT_TRUE(Holds(ImportErrorOf([&] { ReadHolidayFile(file, ThisAndNext); }), "ends before it is closed"));
    std::filesystem::remove(file);
}

// No occurrence starts after UNTIL, compared with its time: UTC against
// the start's zone, floating against floating, a date by its day.
TEST_F(HolidayTest, UntilWithATimeIsComparedWithTheStartsTime)
{
    const std::string zone = "BEGIN:VTIMEZONE\r\nTZID:Eastern\r\nBEGIN:STANDARD\r\nDTSTART:19701101T020000\r\n"
                             "TZOFFSETFROM:-0400\r\nTZOFFSETTO:-0500\r\nEND:STANDARD\r\nEND:VTIMEZONE\r\n";
    const struct {
        const char* name;
        std::string lines;
        std::vector<std::string> days;
    } cases[] = {
        // 09:00 in New York on 3 January is 14:00 UTC, after 04:59:59 UTC.
        {"zone against UTC",
         "DTSTART;TZID=Eastern:20250101T090000\r\nRRULE:FREQ=DAILY;UNTIL=20250103T045959Z\r\n",
         {"2025-01-01", "2025-01-02"}},
        // 23:00 in New York on 2 January is 04:00 UTC on the 3rd, before.
        {"zone against UTC, a day later in UTC",
         "DTSTART;TZID=Eastern:20250101T230000\r\nRRULE:FREQ=DAILY;UNTIL=20250103T045959Z\r\n",
         {"2025-01-01", "2025-01-02"}},
        {"UTC against UTC",
         "DTSTART:20250101T090000Z\r\nRRULE:FREQ=DAILY;UNTIL=20250103T045959Z\r\n",
         {"2025-01-01", "2025-01-02"}},
        {"UTC against UTC, the same time",
         "DTSTART:20250101T090000Z\r\nRRULE:FREQ=DAILY;UNTIL=20250103T090000Z\r\n",
         {"2025-01-01", "2025-01-02", "2025-01-03"}},
        {"floating against floating",
         "DTSTART:20250101T090000\r\nRRULE:FREQ=DAILY;UNTIL=20250103T085959\r\n",
         {"2025-01-01", "2025-01-02"}},
        {"date against date",
         "DTSTART;VALUE=DATE:20250101\r\nRRULE:FREQ=DAILY;UNTIL=20250103\r\n",
         {"2025-01-01", "2025-01-02", "2025-01-03"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const HolidayReading reading = HolidayDatesFromText(Calendar(zone + Event("Series", c.lines)), ThisAndNext);
        EXPECT_EQ(Days(reading), c.days);
        EXPECT_EQ(reading.Skipped, std::vector<std::string>{});
    }
}

// An INTERVAL too large for the parser is not wrapped round into a smaller
// one: the next period lies beyond the years, so only the first gives days.
TEST_F(HolidayTest, AHugeIntervalGivesNoMadeUpDate)
{
    const struct {
        const char* rule;
        HolidayYears years;
        std::vector<std::string> days;
    } cases[] = {
        {"FREQ=WEEKLY;INTERVAL=1000000", {2025, 2400}, {"2025-01-01"}},
        {"FREQ=WEEKLY;INTER\r\n VAL=10000\r\n 00", {2025, 2400}, {"2025-01-01"}},
        {"FREQ=WEEKLY;interval=1000000", {2025, 2400}, {"2025-01-01"}},
        {"FREQ=WEEKLY;INTERVAL=1000000;BYDAY=WE,FR", {2025, 2400}, {"2025-01-01", "2025-01-03"}},
        {"FREQ=YEARLY;INTERVAL=99999999999999999999999", {2025, 9999}, {"2025-01-01"}},
        {"FREQ=DAILY;INTERVAL=40000;COUNT=3", {2025, 2100}, {"2025-01-01"}},
        {"FREQ=WEEKLY;INTERVAL=32767", {2025, 2400}, {"2025-01-01"}},
        {"FREQ=DAILY;INTERVAL=32767", {2025, 2200}, {"2025-01-01", "2114-09-19"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        const HolidayReading reading = HolidayDatesFromText(
            Calendar(Event("Rare", "DTSTART;VALUE=DATE:20250101\r\nRRULE:" + std::string(c.rule) + "\r\n")), c.years);
        EXPECT_EQ(Days(reading), c.days);
        EXPECT_EQ(reading.Skipped, std::vector<std::string>{});
    }
    // Years that the next period could reach: the rule cannot be expanded.
    const HolidayReading reach = HolidayDatesFromText(
        Calendar(Event("Rare", "DTSTART;VALUE=DATE:20250101\r\nRRULE:FREQ=DAILY;INTERVAL=40000\r\n") +
                 Event("Good", "DTSTART;VALUE=DATE:20250505\r\n")),
        {2025, 2200});
    EXPECT_EQ(Days(reach), std::vector<std::string>{"2025-05-05"});
    EXPECT_EQ(reach.Skipped,
              std::vector<std::string>{"\"Rare\" (2025-01-01): repeats at an interval of 40000, too long to expand"});
}

// Rule lines the parser would read with another interval than the one
// written: a colon in a quoted parameter value before the rule, a sign or a
// tab before the number. The interval is read as written.
TEST_F(HolidayTest, RuleLinesTheParserWouldMisreadGiveNoMadeUpDate)
{
    const struct {
        const char* line;
        HolidayYears years;
        std::vector<std::string> days;
    } cases[] = {
        {"RRULE;X-NOTE=\"a:b\":FREQ=WEEKLY;INTERVAL=1000000", {2025, 2400}, {"2025-01-01"}},
        {"RRULE;X-NOTE=\"a:b\";X-MORE=c:FREQ=DAILY;INTERVAL=3;COUNT=3",
         {2025, 2025},
         {"2025-01-01", "2025-01-04", "2025-01-07"}},
        {"RRULE:FREQ=DAILY;INTERVAL=+70000", {2025, 2200}, {"2025-01-01"}},
        {"RRULE:FREQ=DAILY;INTERVAL=\t131073", {2025, 2200}, {"2025-01-01"}},
        {"RRULE:FREQ=DAILY;INTERVAL=+3;COUNT=2", {2025, 2025}, {"2025-01-01", "2025-01-04"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const HolidayReading reading = HolidayDatesFromText(
            Calendar(Event("Rare", "DTSTART;VALUE=DATE:20250101\r\n" + std::string(c.line) + "\r\n")), c.years);
        EXPECT_EQ(Days(reading), c.days);
        EXPECT_EQ(reading.Skipped, std::vector<std::string>{});
    }
}

// An INTERVAL that is negative or given twice has no one meaning; the
// parser would take some of them, a wrapped negative one as a small
// positive one, and refuse others. Each is skipped and named alike.
TEST_F(HolidayTest, ARuleWhoseIntervalDoesNotReadIsSkippedAndNamed)
{
    const char* const rules[] = {
        "FREQ=DAILY;INTERVAL=-1",
        "FREQ=DAILY;INTERVAL=-65535",
        "FREQ=DAILY;INTERVAL=-65500",
        "FREQ=WEEKLY;INTERVAL=-131071",
        "FREQ=DAILY;INTERVAL=300;INTERVAL=200",
        "FREQ=DAILY;INTERVAL=1;INTERVAL=2",
        "FREQ=DAILY;INTERVAL=1;INTERVAL=131073",
        "FREQ=DAILY;INTERVAL=100000;INTERVAL=2",
        "FREQ=DAILY;INTERVAL=2;COUNT=5;interval=100000",
    };
    for (const char* rule : rules) {
        SCOPED_TRACE(rule);
        // In the years of the rule and in years before its start alike.
        const std::vector<std::pair<HolidayYears, std::vector<std::string>>> chosen = {
            {ThisAndNext, {"2025-05-05", "2026-05-05"}}, {{2020, 2020}, {"2020-05-05"}}};
        for (const auto& [years, days] : chosen) {
            const HolidayReading reading = HolidayDatesFromText(
                Calendar(Event("Rare", "DTSTART;VALUE=DATE:20250101\r\nRRULE:" + std::string(rule) + "\r\n") +
                         Event("Good", "DTSTART;VALUE=DATE:20200505\r\nRRULE:FREQ=YEARLY\r\n")),
                years);
            EXPECT_EQ(Days(reading), days);
            EXPECT_EQ(reading.Skipped, std::vector<std::string>{"\"Rare\" (2025-01-01): its RRULE line does not read"});
        }
    }
}

// One file with the quirks met in published feeds side by side: every
// event whose dates read is taken, the one that ends before it starts is
// named, the stray END line counted.
TEST_F(HolidayTest, AFeedWithEveryQuirkGivesItsRealDays)
{
    const HolidayReading reading = ReadHolidayFile(Fixture("feed_quirks.ics"), {2025, 2400});
    EXPECT_EQ(Days(reading), (std::vector<std::string>{"2025-01-01", "2025-01-06", "2025-01-13", "2025-03-03",
                                                       "2025-07-04", "2025-11-11", "2025-12-25"}));
    EXPECT_EQ(reading.Skipped,
              (std::vector<std::string>{"1 stray END:VEVENT line",
                                        "\"Old day (ends before it starts)\" (2008-05-05): ends before it starts"}));
}

// A mobile platform's feed as it is published: LF line ends, a date for
// every DTSTAMP, summaries with a language and a typographic apostrophe,
// yearly series ended by a count (the 4th Thursday and the last Monday of
// a month among them). The count runs from the series' start, so years
// chosen after it neither restart nor stretch the series.
TEST_F(HolidayTest, YearlySeriesEndedByACountGiveTheirDaysInLineEndedFeeds)
{
    const struct {
        HolidayYears years;
        std::vector<std::string> days;
    } cases[] = {
        {{2023, 2031},
         {"2024-01-01", "2024-05-27", "2024-11-28", "2025-01-01", "2025-05-26", "2025-11-27", "2026-01-01",
          "2026-05-25", "2026-07-03", "2026-11-26", "2027-01-01", "2027-11-25", "2028-01-01", "2028-11-23",
          "2029-01-01", "2029-11-22"}},
        {{2026, 2031},
         {"2026-01-01", "2026-05-25", "2026-07-03", "2026-11-26", "2027-01-01", "2027-11-25", "2028-01-01",
          "2028-11-23", "2029-01-01", "2029-11-22"}},
        {{2029, 2029}, {"2029-01-01", "2029-11-22"}},
        {{2030, 2035}, {}},
        {{2000, 2023}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.years.First) + " to " + std::to_string(c.years.Last));
        const HolidayReading reading = ReadHolidayFile(Fixture("counted_series.ics"), c.years);
        EXPECT_EQ(Days(reading), c.days);
        EXPECT_EQ(reading.Skipped, std::vector<std::string>{});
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
    EXPECT_EQ(HolidayDatesFromText(daily, {2025, 2025}).Dates.size(), 365u);

    const std::string never =
        Calendar(Event("Never", "DTSTART;VALUE=DATE:00010101\r\nRRULE:FREQ=DAILY;BYMONTH=2;BYMONTHDAY=-31\r\n"));
    EXPECT_EQ(Days(HolidayDatesFromText(never, {1, 2})), std::vector<std::string>{"0001-01-01"});

    // A count far beyond the years is cut by them too.
    const std::string counted =
        Calendar(Event("Counted", "DTSTART;VALUE=DATE:20250101\r\nRRULE:FREQ=DAILY;COUNT=2000000000\r\n"));
    EXPECT_EQ(HolidayDatesFromText(counted, ThisAndNext).Dates.size(), 730u);

    // One event lasting centuries covers more days than one import takes.
    const std::string lasting = Calendar(Event("Era", "DTSTART;VALUE=DATE:20000101\r\nDTEND;VALUE=DATE:23000101\r\n"));
    EXPECT_TRUE(Holds(ImportErrorOf([&] {
                          HolidayDatesFromText(lasting, {2000, 2400});
                      }),
                      "more than the 100000 one import takes"));
    EXPECT_EQ(HolidayDatesFromText(lasting, ThisAndNext).Dates.size(), 730u);
}

TEST_F(HolidayTest, FilesThatCannotBeReadOrAreTooLargeAreRefused)
{
    EXPECT_TRUE(Holds(ImportErrorOf([&] { ReadHolidayFile(Fixture("absent.ics"), ThisAndNext); }),
                      "Cannot read " + Fixture("absent.ics").string() + ": No such file or directory."));
    EXPECT_TRUE(Holds(ImportErrorOf([&] { ReadHolidayFile(Fixture(""), ThisAndNext); }), "it is a folder"));
    EXPECT_TRUE(
        Holds(ImportErrorOf([&] { ReadHolidayFile(Fixture("unreadable.ics"), ThisAndNext); }),
              "unreadable.ics: No event of the file can be read: \"A day that does not exist\" (2025-02-30): has a "
              "date that does not exist: 2025-02-30."));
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
