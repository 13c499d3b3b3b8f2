/*
 * Checks the one-line text protocol that hands imported holidays to a running side, and the
 * answers it sends back. A request carries a settings file path and a list of days, and reading it
 * must restore both. Answering takes the line, the running side's own settings path and a merge
 * callback. No value means the line was no request at all, while a refused request still gets an
 * answer, one that reads back without counts.
 */
#include "holidays/HolidayHandoff.h"
#include "holidays/HolidayFixture.h"

#include <string>
#include <vector>

namespace {

const std::vector<DateTime> TwoDays = {MakeDate(2025, 1, 1), MakeDate(2026, 12, 31)};

}  // namespace

TEST_F(HolidayTest, AHandedImportReadsBackAsItWasSent)
{
    // Blanks separate the fields and a newline ends the line, so a path holding either, or a
    // percent sign, has to survive the trip. The other cases cover the first and last years, bytes
    // beyond ASCII and an empty list of days.
    const HandedHolidays cases[] = {
        {"/home/user/mv.ini", TwoDays},
        {"/home/a user/100% \"odd\"\nname/mv.ini", {MakeDate(1, 1, 1), MakeDate(9999, 12, 31)}},
        {"/srv/Kalender \xC3\xBC/mv.ini", {}},
    };
    for (const HandedHolidays& handed : cases) {
        SCOPED_TRACE(handed.SettingsFile);
        const std::string line = HolidayHandoffRequest(handed);
        // The first newline found must be the last character, so none from the path may slip
        // through.
        EXPECT_EQ(line.find('\n'), line.size() - 1) << "one line: " << line;
        EXPECT_EQ(ReadHolidayHandoffRequest(line), handed);
    }
}

TEST_F(HolidayTest, LinesThatAreNoHandedImportAreNotTakenForOne)
{
    const std::string good = HolidayHandoffRequest({"/home/user/mv.ini", TwoDays});
    // Among these are another command, a line without its newline, missing fields, a number with a
    // letter behind it, numbers out of range, a doubled blank and broken percent escapes.
    const std::string lines[] = {
        "show\n",
        "",
        good.substr(0, good.size() - 1),
        "merge-holidays\n",
        "merge-holidays /home/user/mv.ini 7305x\n",
        "merge-holidays /home/user/mv.ini 99999999\n",
        "merge-holidays /home/user/mv.ini -700000\n",
        "merge-holidays /home/user/mv.ini  45658\n",
        "merge-holidays /home/%2/mv.ini 45658\n",
        "merge-holidays /home/%zz/mv.ini 45658\n",
    };
    for (const std::string& line : lines) {
        SCOPED_TRACE(line);
        EXPECT_EQ(ReadHolidayHandoffRequest(line), std::nullopt);
        // The path matches the one in the well-formed requests, so the refusal comes from the line
        // itself, and the callback fails the test if it is reached.
        EXPECT_EQ(AnswerHolidayHandoff(line, "/home/user/mv.ini",
                                       [](const std::vector<DateTime>&) -> HolidayMergeCounts {
                                           ADD_FAILURE() << "merged a line that is no request";
                                           return {};
                                       }),
                  std::nullopt);
    }
}

// A handed line carries no more days than one import on the command line
// takes.
TEST_F(HolidayTest, AHandedImportTakesNoMoreDaysThanOneImport)
{
    // The same day is repeated, so the limit counts entries and not different days.
    std::vector<DateTime> days(static_cast<std::size_t>(MaxHolidayDates), MakeDate(2025, 1, 1));
    const auto atTheLimit = ReadHolidayHandoffRequest(HolidayHandoffRequest({"/home/user/mv.ini", days}));
    ASSERT_TRUE(atTheLimit.has_value());
    EXPECT_EQ(atTheLimit->Dates.size(), days.size());
    days.push_back(MakeDate(2025, 1, 2));
    // One day over the limit refuses the whole line; the list is not cut to fit.
    EXPECT_EQ(ReadHolidayHandoffRequest(HolidayHandoffRequest({"/home/user/mv.ini", days})), std::nullopt);
}

// The running side merges a request for its own settings file, with the
// list's own rule, and refuses one for another file untouched.
TEST_F(HolidayTest, TheRunningSideMergesOnlyForItsOwnSettingsFile)
{
    std::vector<std::string> list = {"12/31/2026"};
    const auto merge = [&list](const std::vector<DateTime>& dates) { return MergeHolidayDates(list, dates); };

    const auto other =
        AnswerHolidayHandoff(HolidayHandoffRequest({"/elsewhere/mv.ini", TwoDays}), "/home/user/mv.ini", merge);
    // The request was recognised, so there is an answer, but it holds no counts and the list stays
    // as it was.
    ASSERT_TRUE(other.has_value());
    EXPECT_EQ(ReadHolidayHandoffAnswer(*other), std::nullopt);
    EXPECT_EQ(list, std::vector<std::string>{"12/31/2026"});

    const auto own =
        AnswerHolidayHandoff(HolidayHandoffRequest({"/home/user/mv.ini", TwoDays}), "/home/user/mv.ini", merge);
    ASSERT_TRUE(own.has_value());
    // Of the two days sent, 12/31/2026 is already listed and 1/1/2025 is new, giving one added and
    // one listed.
    EXPECT_EQ(ReadHolidayHandoffAnswer(*own), (HolidayMergeCounts{1, 1}));
    EXPECT_EQ(list, (std::vector<std::string>{"12/31/2026", "1/1/2025"}));

    // In turn: one count missing, no newline, a negative count, a count too many, and another
    // word.
    for (const char* answer : {"merged 1\n", "merged 1 1", "merged -1 0\n", "merged 1 1 1\n", "shown\n"})
        EXPECT_EQ(ReadHolidayHandoffAnswer(answer), std::nullopt) << answer;
}
