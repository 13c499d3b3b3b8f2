/*
 * Checks the settings file as text: what SettingsText writes, what ReadSettingsText makes of
 * clean, hand-edited and random input, and how FloatText forms numbers. No file on disk is
 * touched; strings go in and out, with a SavedSettings and a FakeSettingsTarget holding the state
 * in between. The main rule under test is stability: a written text, read into fresh objects and
 * written again, must come out the same. Other tests pin what a faulty line does, which is mostly
 * to leave the default in place.
 */
#include "settings/SettingsFile.h"

#include "date/Errors.h"
#include "date/NumberReading.h"
#include "settings/FakeSettingsTarget.h"
#include "settings/FontText.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <random>

namespace {

// The exact bytes written for untouched defaults, in the writer's key order and with CRLF line
// ends. It must end with the [Exclusions] heading, because another test appends list lines
// straight to it. System colours appear as negative decimals: clBtnFace is -2147483633.
// DayExclude=3 is the Saturday and Sunday bits together.
const char* const DefaultFile = "[Settings]\r\n"
                                "Left=47\r\n"
                                "Top=373\r\n"
                                "WeekButton=1\r\n"
                                "AddExclude=0\r\n"
                                "SpanExclude=0\r\n"
                                "Statusformat=1\r\n"
                                "DayExclude=3\r\n"
                                "StdIcoOffset=0\r\n"
                                "SpanThreshold= 9.90000000000000E+0001\r\n"
                                "ShowWkNums=1\r\n"
                                "SpanExclusion=-1.00000000000000E+0000\r\n"
                                "IsoWeek=1\r\n"
                                "Fdow=1\r\n"
                                "UDF=yyyy-mm-dd\r\n"
                                "TodayPColor=4227327\r\n"
                                "WknoPColor=16404514\r\n"
                                "DayNoPColor=16744448\r\n"
                                "WkdPColor=-2147483633\r\n"
                                "WkEPColor=-2147483626\r\n"
                                "IndPColor=8421504\r\n"
                                "TodayPFont=Tahoma,-2147483640,0000,8\r\n"
                                "WknoPFont=Tahoma,16776960,0000,8\r\n"
                                "DayNoPFont=Tahoma,16777215,0000,8\r\n"
                                "WkdPFont=Tahoma,-2147483640,0000,8\r\n"
                                "WkEPFont=Tahoma,128,0000,8\r\n"
                                "IndPFont=Tahoma,3489076,0000,8\r\n"
                                "UDIcoPath=\r\n"
                                "[Exclusions]\r\n";

// One run's state with the window and grid the file writes from.
struct SettingsUnderTest {
    SavedSettings State;
    FakeSettingsTarget Target;

    // Drops the reader's result; tests that need the found flags or the unreadable lines call
    // ReadSettingsText themselves.
    void Read(const std::string& text) { ReadSettingsText(text, State, Target); }
    std::string Written() const { return SettingsText(State, Target); }
};

// Inheriting from both lets a test body use State, Target, Read and Written by bare name.
// GoogleTest builds a new fixture for each test, so all start from the defaults.
struct SettingsFileTest : ::testing::Test, SettingsUnderTest {};

TEST_F(SettingsFileTest, DefaultsWriteExactlyTheDesignFile)
{
    EXPECT_EQ(Written(), DefaultFile);
}

TEST_F(SettingsFileTest, ChangedStateSurvivesAWriteAndARead)
{
    // Each value set on State.Settings differs from the one in DefaultFile. A key that is written
    // but not read back would leave the fresh object at its default, and the second text would
    // differ from the first.
    State.Settings.StepInWeeks = false;
    State.Settings.SkipWhenStepping = true;
    State.Settings.SkipWhenMeasuring = true;
    State.Settings.StatusForm = 5;
    State.WeekendExclusion = ExcludeSunday;
    State.Settings.IconStyleOffset = 300;
    State.Settings.SpanThreshold = 12.5L;
    State.Settings.ShowWeekNumbers = false;
    State.Settings.SpanExclusion = 0;
    State.Settings.IsoWeek = false;
    State.Settings.FirstDay = 2;
    // A leading blank, an equals sign, brackets and two key names in one value: the reader must
    // take everything after the first equals sign as it stands.
    State.Settings.OwnDatePicture = " dddd, d. mmmm [Left=Top]";
    State.Settings.UserIconFolderPath = "/home/user/Top icons";
    // The empty entry disappears on writing, while the blanks around " 1/2/2003 " and the comment
    // line must survive.
    State.ExclusionDates = {"12/25/2002", "", "1/1", " 1/2/2003 ", "# school"};
    Target.Left = -20;
    Target.Top = 700;
    Target.Colors[2] = clRed;
    Target.Fonts[4] = Font("Arial", 12, clNavy, FontStyles(FontStyle::Bold).With(FontStyle::StrikeOut));
    const std::string written = Written();

    // A second object stands for the next start of the program, so nothing can pass from State
    // except through the text.
    SettingsUnderTest fresh;
    fresh.Read(written);
    EXPECT_EQ(fresh.Written(), written);
    EXPECT_EQ(fresh.State.Settings.OwnDatePicture, " dddd, d. mmmm [Left=Top]");
    EXPECT_EQ(fresh.State.Settings.UserIconFolderPath, "/home/user/Top icons");
    EXPECT_EQ(fresh.Target.Left, -20);
    EXPECT_EQ(fresh.State.ExclusionDates, (std::vector<std::string>{"12/25/2002", "1/1", " 1/2/2003 ", "# school"}))
        << "empty entries are left out when writing";
}

TEST_F(SettingsFileTest, ReaderEdgeCases)
{
    struct Case {
        const char* name;
        std::string text;
        // Gets an object that was at its defaults before the read, so a check may also assert that
        // a value did not change.
        std::function<void(const SettingsUnderTest&)> check;
    };
    // Out-of-range input is not treated alike for all keys: DayExclude=5 is refused and leaves 3,
    // while Statusformat=9 is taken over. DayExclude=0 is a valid value and must not be mistaken
    // for a missing one.
    const Case cases[] = {
        {"exclusions only", "[Exclusions]\r\n1/1/2003\r\n",
         [](const SettingsUnderTest& t) {
             EXPECT_EQ(t.State.ExclusionDates, std::vector<std::string>{"1/1/2003"});
             EXPECT_EQ(t.State.Settings.StatusForm, 1);
         }},
        {"unknown section before the settings", "[Window]\r\nStatusformat=3\r\n[Settings]\r\nFdow=2\r\n",
         [](const SettingsUnderTest& t) {
             // Statusformat=3 stands under [Window], so it must not count, but the reader has to
             // go on to the [Settings] section after it.
             EXPECT_EQ(t.State.Settings.StatusForm, 1);
             EXPECT_EQ(t.State.Settings.FirstDay, 2);
         }},
        {"weekend values", "[Settings]\r\nDayExclude=0\r\n",
         [](const SettingsUnderTest& t) { EXPECT_EQ(t.State.WeekendExclusion, 0); }},
        {"weekend value out of range", "[Settings]\r\nDayExclude=5\r\n",
         [](const SettingsUnderTest& t) { EXPECT_EQ(t.State.WeekendExclusion, 3); }},
        {"flags", "[Settings]\r\nAddExclude=0\r\nShowWkNums=2\r\nSpanExclude=1\r\nIsoWeek=1\r\n",
         [](const SettingsUnderTest& t) {
             EXPECT_FALSE(t.State.Settings.SkipWhenStepping);
             // A flag is on for 1 and off for 2. The default here is true, so the line was read
             // and did switch it off.
             EXPECT_FALSE(t.State.Settings.ShowWeekNumbers);
             EXPECT_TRUE(t.State.Settings.SkipWhenMeasuring);
             EXPECT_TRUE(t.State.Settings.IsoWeek);
         }},
        {"position", "[Settings]\r\nLeft=abc\r\n Top = 12\r\n",
         [](const SettingsUnderTest& t) {
             // Text that is no number keeps the old position, while blanks around the key and the
             // value of Top are ignored.
             EXPECT_EQ(t.Target.Left, 47);
             EXPECT_EQ(t.Target.Top, 12);
         }},
        {"empty colour", "[Settings]\r\nWkEPColor=\r\nIndPColor=12x\r\n",
         [](const SettingsUnderTest& t) {
             // Unlike a position, a colour without digits does not keep its old value but becomes
             // 0, and "12x" gives 12.
             EXPECT_EQ(t.Target.Colors[4], 0);
             EXPECT_EQ(t.Target.Colors[5], 12);
         }},
        {"unknown status form kept", "[Settings]\r\nStatusformat=9\r\nFdow=$2\r\n",
         [](const SettingsUnderTest& t) {
             EXPECT_EQ(t.State.Settings.StatusForm, 9);
             // "$2" is hexadecimal notation, accepted for whole numbers.
             EXPECT_EQ(t.State.Settings.FirstDay, 2);
         }},
        {"picture keeps its blank", "[Settings]\r\nUDF= yyyy\r\nSpanThreshold=1.5\r\nSpanExclusion=x\r\n",
         [](const SettingsUnderTest& t) {
             // The picture is text, so its leading blank belongs to the value; a number may have
             // blanks around it without harm.
             EXPECT_EQ(t.State.Settings.OwnDatePicture, " yyyy");
             EXPECT_EQ(t.State.Settings.SpanThreshold, 1.5L);
             EXPECT_EQ(t.State.Settings.SpanExclusion, -1.0L);
         }},
        {"blank exclusion line", "[Settings]\r\n[Exclusions]\r\n1/1\r\n\r\n2/2\r\n",
         [](const SettingsUnderTest& t) {
             // The reader keeps the empty line as an entry. It is the writer that leaves it out.
             EXPECT_EQ(t.State.ExclusionDates, (std::vector<std::string>{"1/1", "", "2/2"}));
         }},
        {"numbers with blanks around them", "[Settings]\r\nAddExclude=1 \r\nFdow=\t2\r\nSpanThreshold= 1.5 \r\n",
         [](const SettingsUnderTest& t) {
             EXPECT_TRUE(t.State.Settings.SkipWhenStepping);
             EXPECT_EQ(t.State.Settings.FirstDay, 2);
             EXPECT_EQ(t.State.Settings.SpanThreshold, 1.5L);
         }},
        {"another section ends the list", "[Exclusions]\r\n1/1/2003\r\n[Sync]\r\nurl=x\r\n2/2/2003\r\n",
         [](const SettingsUnderTest& t) {
             // The date below [Sync] belongs to that section, not to the list. It is kept with the
             // heading as a raw line, so that it can be written back.
             EXPECT_EQ(t.State.ExclusionDates, std::vector<std::string>{"1/1/2003"});
             EXPECT_EQ(t.State.OtherSectionLines, (std::vector<std::string>{"[Sync]", "url=x", "2/2/2003"}));
         }},
        {"settings after the list", "[Exclusions]\r\n1/1/2003\r\n\r\n[Settings]\r\nFdow=2\r\nAddExclude=1\r\n",
         [](const SettingsUnderTest& t) {
             // The blank line before [Settings] still counts as part of the list, and settings are
             // read even when they come after it.
             EXPECT_EQ(t.State.ExclusionDates, (std::vector<std::string>{"1/1/2003", ""}));
             EXPECT_EQ(t.State.Settings.FirstDay, 2);
             EXPECT_TRUE(t.State.Settings.SkipWhenStepping);
         }},
        {"lone CR, lone LF, Ctrl-Z",
         "[Settings]\rStatusformat=2\nFdow=2\r\n[Exclusions]\n1/1\x1A"
         "2/2\r\n",
         [](const SettingsUnderTest& t) {
             // A lone CR and a lone LF each end a line, and Ctrl-Z (0x1A) ends the text, so 2/2 is
             // not read. The input is split after \x1A because a hexadecimal escape runs on over
             // following digits and would swallow the 2.
             EXPECT_EQ(t.State.Settings.StatusForm, 2);
             EXPECT_EQ(t.State.Settings.FirstDay, 2);
             EXPECT_EQ(t.State.ExclusionDates, std::vector<std::string>{"1/1"});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Created inside the loop, so that one case's values cannot reach the next.
        SettingsUnderTest t;
        t.Read(c.text);
        c.check(t);
    }
}

// Forms that a text editor or a hand produces: each must give the same
// settings and dates as the plain file.
TEST_F(SettingsFileTest, EditedFormsReadAsThePlainFile)
{
    // Neither 3 nor 2 is the default, which is 1 for both, so a form whose [Settings] heading goes
    // unrecognised fails on the values as well as on the flag.
    const std::string body = "Statusformat=3\r\nFdow=2\r\n";
    const std::string dates = "1/1/2003\r\n7/4\r\n";
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"plain", "[Settings]\r\n" + body + "[Exclusions]\r\n" + dates},
        {"byte-order mark", "\xEF\xBB\xBF[Settings]\r\n" + body + "[Exclusions]\r\n" + dates},
        {"blank and comment lines first",
         "\r\n  \r\n; kept by hand\r\n# another note\n[Settings]\r\n" + body + "[Exclusions]\r\n" + dates},
        {"sections in another case", "[settings]\r\n" + body + "[EXCLUSIONS]\r\n" + dates},
        {"blanks around the section lines", "[Settings]  \t\r\n" + body + " [Exclusions] \r\n" + dates},
        {"all at once, LF only",
         "\xEF\xBB\xBF\n;note\n[SETTINGS] \nStatusformat=3\nFdow=2\n[exclusions]\t\n1/1/2003\n7/4\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SettingsUnderTest t;
        const SettingsTextReading reading = ReadSettingsText(c.text, t.State, t.Target);
        EXPECT_TRUE(reading.SettingsFound);
        EXPECT_TRUE(reading.ExclusionsFound);
        EXPECT_EQ(t.State.Settings.StatusForm, 3);
        EXPECT_EQ(t.State.Settings.FirstDay, 2);
        EXPECT_EQ(t.State.ExclusionDates, (std::vector<std::string>{"1/1/2003", "7/4"}));
        // The check made before a file is overwritten must agree with the reader about what counts
        // as a section heading, whatever the case, blanks or byte-order mark.
        EXPECT_FALSE(HoldsTextButNoSection(c.text));
    }
}

// A file kept by hand: every line of the list that is not a date stays in
// its place, sections of others stay after it, and the program's own form
// of the rest writes back byte for byte.
TEST_F(SettingsFileTest, WritingBackKeepsWhatItDoesNotUnderstandInPlace)
{
    // DefaultFile ends with the list's heading, so the added lines up to [Calendar sync] are list
    // entries and the rest goes to the other sections. The line of two blanks stays because it is
    // not empty, and the empty line further down stays because it lies outside the list.
    const std::string text = std::string(DefaultFile) + "12/25/2002\r\n"
                                                        "# school holidays\r\n"
                                                        " 1/2/2003 \r\n"
                                                        "not a date\r\n"
                                                        "2003-07-04\r\n"
                                                        "  \r\n"
                                                        "[Calendar sync]\r\n"
                                                        "url=https://example.org/a.ics\r\n"
                                                        "\r\n"
                                                        "; the end\r\n";
    // The round trip goes through State and Target alone. It can match byte for byte because the
    // settings part is already in the writer's own order and number form.
    Read(text);
    EXPECT_EQ(Written(), text);
}

// Each line of the list that holds text but no date is named with its
// line number, counted from 1 over the whole file; blank lines and
// comments are not.
TEST_F(SettingsFileTest, UnreadableListLinesAreNamedWithTheirNumbers)
{
    const std::string text = "\xEF\xBB\xBF[Settings]\r\nFdow=2\r\n[Exclusions]\r\n"
                             "1/1/2003\r\n"    // 4
                             "\r\n"            // 5
                             "13/45/2005\r\n"  // 6
                             " 7/4/2003 \r\n"  // 7
                             "; note\r\n"      // 8
                             "1/5x/2005 \r\n"  // 9
                             "2005-01-06\r\n"  // 10
                             "Christmas\r\n"   // 11
                             "[Other]\r\n"
                             "12345\r\n";
    const SettingsTextReading reading = ReadSettingsText(text, State, Target);
    EXPECT_EQ(reading.UnreadableDates,
              (std::vector<UnreadableListLine>{{6, "13/45/2005"}, {9, "1/5x/2005 "}, {11, "Christmas"}}));
}

// Only a text that holds something, and no section the reader knows, would
// be lost by writing over it.
TEST(SettingsFileSections, TextWithoutAKnownSection)
{
    const struct {
        const char* text;
        // True where writing over the text would destroy something. A comment alone is enough for
        // that, and so is a misspelt heading such as [Setings] or a heading without its brackets;
        // blank lines or a bare byte-order mark are not.
        bool lost;
    } cases[] = {
        {"", false},
        {"\r\n  \r\n\t", false},
        {"\xEF\xBB\xBF", false},
        {"[Settings]", false},
        {"; notes\r\n[exclusions]\r\n", false},
        {"Statusformat=3\r\nFdow=2\r\n", true},
        {"[Setings]\r\nStatusformat=3\r\n", true},
        {"; only a comment\r\n", true},
        {"Settings\r\n", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(HoldsTextButNoSection(c.text), c.lost);
    }
}

TEST_F(SettingsFileTest, KeysComeOnlyFromTheTextBeforeTheEqualsSign)
{
    // "Top" inside the path and "Left" inside the picture must not act as keys. UDF2 comes after
    // UDF, so matching by prefix would replace the picture with "5". Statusformat without an
    // equals sign sets nothing.
    Read("[Settings]\r\nUDIcoPath=/srv/Top\r\nUDF=\"Left\" yyyy\r\nTop=20\r\nUDF2=5\r\nStatusformat\r\n");
    EXPECT_EQ(State.Settings.UserIconFolderPath, "/srv/Top");
    EXPECT_EQ(State.Settings.OwnDatePicture, "\"Left\" yyyy");
    EXPECT_EQ(Target.Top, 20);
    EXPECT_EQ(Target.Left, 47);
    EXPECT_EQ(State.Settings.StatusForm, 1);
}

TEST_F(SettingsFileTest, BracketsInsideValuesDoNotEndTheSection)
{
    // Fdow and the date follow the values with brackets, so both would be lost if "[yyyy]" or
    // "[A]" were taken for a heading.
    Read("[Settings]\r\nUDF=[yyyy]\r\nWkdPFont=Font [A],0,0000,8\r\nFdow=2\r\n[Exclusions]\r\n1/1/2003\r\n");
    EXPECT_EQ(State.Settings.OwnDatePicture, "[yyyy]");
    EXPECT_EQ(Target.Fonts[3].Name(), "Font [A]");
    EXPECT_EQ(State.Settings.FirstDay, 2);
    EXPECT_EQ(State.ExclusionDates, std::vector<std::string>{"1/1/2003"});
}

TEST(FloatText, FileForm)
{
    struct Case {
        long double value;
        const char* text;
    };
    // The form has a blank or minus, one digit, the point, 14 decimals, E, a sign and four
    // exponent digits: 1+1+1+14+1+1+4 = 23 characters. Rounding can carry into the exponent, as
    // 9.999999999999999 becomes 1.0 with exponent 1. The value 1e1000 needs a long double wider
    // than a double.
    const Case cases[] = {
        {99.0L, " 9.90000000000000E+0001"},
        {-1.0L, "-1.00000000000000E+0000"},
        {0.0L, " 0.00000000000000E+0000"},
        {0.125L, " 1.25000000000000E-0001"},
        {123456789012345678.0L, " 1.23456789012346E+0017"},
        {9.999999999999999L, " 1.00000000000000E+0001"},
        {-2.5e-300L, "-2.50000000000000E-0300"},
        {1e1000L, " 1.00000000000000E+1000"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FloatText(c.value), c.text);
        EXPECT_EQ(FloatText(c.value).size(), 23u);
    }
}

// Whatever number the file holds, the text written for it reads back to a
// value that writes the same text, so no setting drifts from run to run.
TEST(FloatText, EveryWrittenTextReadsBackToItself)
{
    // The fixed values sit where rounding to 15 digits can leave the range or change the kind of
    // number: around the smallest normal value, among the subnormals, at the largest value and at
    // infinity. The thirds have no finite decimal form.
    std::vector<long double> values = {LDBL_MIN,
                                       3.362103143112094e-4932L,
                                       3.3621031431120935e-4932L,
                                       std::nextafter(LDBL_MIN, 1.0L),
                                       LDBL_MIN / 2,
                                       LDBL_TRUE_MIN,
                                       LDBL_MAX,
                                       -LDBL_MAX,
                                       std::numeric_limits<long double>::infinity(),
                                       9.99999999999999949e-4932L,
                                       1.0L / 3,
                                       -2.0L / 3};
    // A fixed seed gives the same sequence in each run, so a failure can be repeated.
    std::mt19937_64 random(4932);
    for (int i = 0; i < 4000; ++i) {
        // Runs from -4950 to 4909 as a power of ten, which takes in subnormal values but stays
        // below overflow.
        const int exponent = static_cast<int>(random() % 9860) - 4950;
        const long double mantissa = 1.0L + static_cast<long double>(random() % 1000000007) / 1000000007.0L;
        // The factor is the binary logarithm of 10 and turns the decimal exponent into a binary
        // one. For 3 it gives 9.97, cut to 9, so a mantissa from 1 to below 2 lands between 512
        // and 1024.
        values.push_back((random() % 2 ? -1 : 1) *
                         std::ldexp(mantissa, static_cast<int>(exponent * 3.3219280948873623)));
    }
    for (const long double value : values) {
        const std::string text = FloatText(value);
        const RealReading reading = ReadReal(text);
        ASSERT_TRUE(reading.Valid) << text;
        // Compares texts, not values: 15 digits cannot hold a full long double, so one third reads
        // back as a slightly different number that still writes the same text.
        ASSERT_EQ(FloatText(reading.Value), text) << "written for " << static_cast<double>(value);
    }
}

TEST(FloatText, ANumberJustAboveTheSmallestNormalStaysAboveZero)
{
    SavedSettings state;
    FakeSettingsTarget target;
    ReadSettingsText("[Settings]\r\nSpanExclusion=3.362103143112094e-4932\r\n", state, target);
    ASSERT_NE(state.Settings.SpanExclusion, 0);
    const std::string written = SettingsText(state, target);
    // Rounded to nearest, the number would end in 209 and fall below the smallest normal value,
    // 3.3621031431120935e-4932. The expected text ends in 210 and stays above it. The line ends on
    // both sides make sure that the whole line matches.
    EXPECT_NE(written.find("\r\nSpanExclusion= 3.36210314311210E-4932\r\n"), std::string::npos) << written;

    SavedSettings next;
    FakeSettingsTarget nextTarget;
    ReadSettingsText(written, next, nextTarget);
    EXPECT_NE(next.Settings.SpanExclusion, 0) << "the start must stay excluded";
    EXPECT_EQ(SettingsText(next, nextTarget), written);
}

// Garbage and near-miss lines never stop the reader, and whatever it made
// of them writes a file that reads back to the same state.
TEST(SettingsFileFuzz, AnyTextReadsToAStableState)
{
    // Headings, keys, separators and numbers at the edges of their types: 2147483648 is one more
    // than a 32-bit int holds, and 1e5000 is beyond an extended long double. The NUL is built by
    // count, because a plain "\0" literal would convert to an empty string.
    const std::vector<std::string> pieces = {"[Settings]",
                                             "[Exclusions]",
                                             "Left=",
                                             "Top",
                                             "=",
                                             "==",
                                             " ",
                                             "\r",
                                             "\n",
                                             "\r\n",
                                             "\x1A",
                                             "[",
                                             "]",
                                             "-",
                                             "+",
                                             "$",
                                             "0x",
                                             "FFFFFFFF",
                                             "2147483648",
                                             "-2147483648",
                                             "99999999999",
                                             "1e5000",
                                             "1.5",
                                             ".",
                                             "E",
                                             "UDF",
                                             "Fdow",
                                             "DayExclude",
                                             "WkdPFont",
                                             "WkdPColor",
                                             "Tahoma",
                                             ",",
                                             "1111",
                                             "Statusformat",
                                             "SpanThreshold",
                                             "SpanExclusion",
                                             "IsoWeek",
                                             "\t",
                                             "\xFF",
                                             std::string(1, '\0'),
                                             "12/25/2002"};
    std::mt19937 random(20021214);
    for (int round = 0; round < 2000; ++round) {
        // Odd rounds open with the heading, so that the pieces after it reach the key parser; even
        // rounds leave it to chance whether a section appears.
        std::string text = round % 2 ? "[Settings]\r\n" : "";
        const int count = static_cast<int>(random() % 60);
        for (int i = 0; i < count; ++i) {
            if (random() % 4 == 0)
                text += static_cast<char>(random() % 256);
            else
                text += pieces[random() % pieces.size()];
        }
        SavedSettings state;
        FakeSettingsTarget target;
        ReadSettingsText(text, state, target);
        // The random input itself cannot be expected back. The first writing brings it into the
        // program's form, and from there on the text must not change.
        const std::string written = SettingsText(state, target);

        SavedSettings again;
        FakeSettingsTarget againTarget;
        ReadSettingsText(written, again, againTarget);
        ASSERT_EQ(SettingsText(again, againTarget), written) << "input: " << ::testing::PrintToString(text);
    }
}

}  // namespace
