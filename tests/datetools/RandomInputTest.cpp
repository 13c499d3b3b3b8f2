/*
 * Throws random texts at the command box and at the span button, under random settings, dates,
 * exclusion lists and projection results. Each round rebuilds State and Host, types one text and
 * checks rules that hold whatever was typed: the date stays in the valid range, and an error is
 * one of two known kinds. The generator has a fixed seed and is shared by all the helpers, so
 * adding, removing or reordering a draw changes every later round.
 */
#include "DateToolsFixture.h"

#include <limits>
#include <random>

namespace {

// Pieces that reach the interesting corners of the command language.
const char* const Pieces[] = {
    "0",          "1",           "2",          "5",       "7",          "9",
    "12",         "31",          "1.5",        "-",       "+",          ".",
    "/",          ",",           "'",          " ",       "E",          "e",
    "1E9",        "1E400",       "1E4932",     "1E-5000", "99999999",   "2147483647",
    "2147483648", "-2147483648", "0x7FFFFFFF", "$FF",     "Y",          "y",
    "SET",        "set",         " SPAN ",     " EXCL ",  " JD",        " FDOW ",
    "MON",        "SUN",         "TUE",        "JAN",     "feb",        "Dec",
    "9999",       "0001",        "1584",       "9899",    "12/31/9999", "1/1/1",
    "2/29/2004",  "13/45/2005",  "1/5x/2005",  ",,,,",    "''''",       "\t",
    "\r",         "\n",          "\x1b",       "\x7f",    "\xc3\xa9",   "\xe2\x82\xac",
    "\xff",
};

class RandomInputTest : public DateToolsTest {
protected:
    std::mt19937_64 Random{0x5eed2005};

    // The limit must not be zero. The slight bias of the remainder doesn't matter here.
    uint64_t Below(uint64_t limit) { return Random() % limit; }

    std::string RandomText()
    {
        std::string text;
        // One text in ten is raw bytes, one in ten a single character repeated, and the rest join
        // one to eight pieces, with a raw byte in place of a piece one time in eight.
        const uint64_t kind = Below(10);
        if (kind == 0) {
            // Long runs of anything, control and non-ASCII bytes included.
            const uint64_t length = Below(4000);
            for (uint64_t i = 0; i < length; ++i)
                text += static_cast<char>(Below(256));
        } else if (kind == 1) {
            // The index stays below 7, the number of characters in the literal, so its closing
            // zero is never picked.
            text.assign(Below(3000), ",-./'Y9"[Below(7)]);
        } else {
            const uint64_t count = 1 + Below(8);
            for (uint64_t i = 0; i < count; ++i) {
                if (Below(8) == 0)
                    text += static_cast<char>(Below(256));
                else
                    text += Pieces[Below(std::size(Pieces))];
            }
        }
        return text;
    }

    double RandomProjection()
    {
        // The whole array is built on every call, so the last entry draws a number even when
        // another value is returned. Infinity, NaN and 1e300 can't be turned into a day count.
        const double values[] = {0,
                                 1,
                                 -1,
                                 2.5,
                                 1e9,
                                 -1e9,
                                 1e300,
                                 std::numeric_limits<double>::infinity(),
                                 std::nan(""),
                                 static_cast<double>(Below(20000)) - 10000};
        return values[Below(std::size(values))];
    }

    void RandomSituation()
    {
        State = ProgramState();
        Host = FakeHost();
        State.Settings.StepInWeeks = Below(2) == 0;
        State.Settings.SkipWhenStepping = Below(2) == 0;
        State.Settings.SkipWhenMeasuring = Below(2) == 0;
        // Two bits, one for Saturday and one for Sunday, so 0 to 3 covers each combination.
        State.WeekendExclusion = static_cast<int>(Below(4));
        for (uint64_t i = Below(6); i > 0; --i)
            State.ExclusionDates.push_back(ShortDateText(static_cast<DateTime>(Below(80000))));
        if (Below(4) == 0)
            State.ExclusionDates.push_back("12/25");
        // One entry names an impossible date, the other is a malformed text; the two take
        // different error paths when typed.
        if (Below(8) == 0)
            State.ExclusionDates.push_back(Below(2) == 0 ? "13/45/2005" : "1/5x/2005");
        // Half the rounds start within 30 days of the first or last valid day, where a small step
        // can already leave the range.
        switch (Below(4)) {
        case 0:
            Host.Day = FirstValidDay + static_cast<int64_t>(Below(30));
            break;
        case 1:
            Host.Day = LastValidDay - static_cast<int64_t>(Below(30));
            break;
        default:
            Host.Day = FirstValidDay + static_cast<int64_t>(Below(ValidDayCount));
            break;
        }
        const uint64_t library = Below(4);
        // Library 0 means no library at all, 1 a library without the projection, and 2 or 3 one
        // that returns a random value.
        Host.Projection = {library != 0, library == 1 ? std::nullopt : std::optional<double>(RandomProjection())};
    }

    static bool IsDocumentedError(const RaisedError& error)
    {
        return error == DateEncodeError() || error == RaisedError{ErrorKind::GeneralException, "FmtStrToDate:Error"};
    }

    // Changes ASCII letters only and leaves other bytes alone, whatever the locale, to match the
    // upper-cased text a projection shows.
    static std::string UpperAscii(std::string text)
    {
        for (char& c : text)
            if (c >= 'a' && c <= 'z')
                c = static_cast<char>(c - 'a' + 'A');
        return text;
    }
};

TEST_F(RandomInputTest, NoTypedTextCrashesHangsOrLeavesAnInvalidDate)
{
    constexpr const char* Untouched = "untouched";
    for (int round = 0; round < 4000; ++round) {
        RandomSituation();
        const std::string typed = RandomText();
        const int64_t before = Host.Day;
        Host.Input = typed;
        Host.RightText = Untouched;

        RaisedError error;
        try {
            error = ErrorRaisedBy([&] {
                char key = EnterChar;
                Tools.CommandBoxKey(key);
            });
        } catch (const std::exception& unexpected) {
            // Reached when an exception other than those ErrorRaisedBy turns into a RaisedError
            // gets out; the round number identifies the failing case.
            FAIL() << "round " << round << ": " << unexpected.what();
        }

        // Gives the size rather than the text, which may hold thousands of control bytes.
        SCOPED_TRACE(testing::Message() << "round " << round << " text of " << typed.size() << " bytes");
        ASSERT_GE(Host.Day, FirstValidDay);
        ASSERT_LE(Host.Day, LastValidDay);
        // An error must be all or nothing: neither the date nor the right panel may have changed.
        if (error.Kind != ErrorKind::None) {
            ASSERT_TRUE(IsDocumentedError(error)) << error.Message;
            ASSERT_EQ(Host.Day, before);
            ASSERT_EQ(Host.RightText, Untouched);
            continue;
        }
        const std::string& right = Host.RightText;
        // The accepted panels are: left alone (as for a year out of range), one of the two error
        // messages, the upper-cased projection text, or a refresh for the date now shown.
        ASSERT_TRUE(right == Untouched || right == "Input Error" || right == "Convert Error" ||
                    right == UpperAscii(typed) || right == DayWeekPanelOf(Shown()))
            << right;
    }
}

TEST_F(RandomInputTest, NoTextTypedForASpanCrashesOrLeavesAnInvalidStart)
{
    for (int round = 0; round < 3000; ++round) {
        RandomSituation();
        // In half the rounds a span is already waiting, so StartSpan supplies its end instead of a
        // new start.
        if (Below(2) == 0)
            Tools.MeasureSpan(Host.GetDate());
        Host.Input = RandomText();
        RaisedError error;
        try {
            error = ErrorRaisedBy([&] { Tools.StartSpan(); });
        } catch (const std::exception& unexpected) {
            FAIL() << "round " << round << ": " << unexpected.what();
        }
        if (error.Kind != ErrorKind::None) {
            ASSERT_TRUE(IsDocumentedError(error)) << error.Message;
        }
        // Every start and end is a date the calendar could show.
        FakeHost::CheckValid(State.SpanStart);
        FakeHost::CheckValid(State.SpanEnd);
        ASSERT_TRUE(std::isfinite(State.LastSpanDays));
    }
}

}  // namespace
