/*
 * Checks how a typed text is turned into a date by following a picture such as M/d/yyyy. Tables
 * list texts that must give a date and texts that must fail, the latter with the kind of error
 * expected: one for a date that cannot be made, another for a malformed text. Results also depend
 * on the clock, for missing and two-digit years, and on the locale, for month names, so the
 * fixture fixes both before each test.
 */
#include "DateCoreFixture.h"

#include "date/DateParsing.h"

#include <string>
#include <vector>

namespace {

const std::string MonthDayYear = "M/d/yyyy";

class DateParsingTest : public DateCoreTest {
protected:
    void SetUp() override
    {
        // The base installs the English locale, and its TearDown, which is inherited, removes the
        // clock set on the next line.
        DateCoreTest::SetUp();
        SetToday(MakeDate(2024, 6, 15));
    }
};

struct ParseCase {
    std::string Picture;
    std::string Text;
    YearMonthDay Expected;
};

TEST_F(DateParsingTest, TextsThatFormADate)
{
    // With today in 2024 the two-digit window runs from 1975 to 2074, hence 74 gives 2074 and 75
    // gives 1975. A missing year becomes 2024. A leading $ marks a hexadecimal number: $C is 12
    // and $1F is 31.
    const std::vector<ParseCase> cases = {
        {MonthDayYear, "12/25/2002", {2002, 12, 25}},
        {MonthDayYear, "12.25.2002", {2002, 12, 25}},
        {MonthDayYear, "12-25-2002", {2002, 12, 25}},
        {MonthDayYear, "12/25", {2024, 12, 25}},
        {MonthDayYear, "12/25/", {2024, 12, 25}},
        {MonthDayYear, "12/25/05", {2005, 12, 25}},
        {MonthDayYear, "12/25/74", {2074, 12, 25}},
        {MonthDayYear, "12/25/75", {1975, 12, 25}},
        {MonthDayYear, "Dec/25/2002", {2002, 12, 25}},
        {MonthDayYear, "DEC/25/2002", {2002, 12, 25}},
        {MonthDayYear, "dec/25/2002", {2002, 12, 25}},
        {MonthDayYear, "1X/2/2003", {2003, 1, 2}},
        {MonthDayYear, " 1/ 2/ 2003", {2003, 1, 2}},
        {MonthDayYear, "2/29/2024", {2024, 2, 29}},
        {MonthDayYear, "1/2/987", {987, 1, 2}},
        {MonthDayYear, "1/2/0987", {987, 1, 2}},
        {MonthDayYear, "$C/$1F/2003", {2003, 12, 31}},
        // Text past the picture's last field is passed over.
        {MonthDayYear, "12/25/2002/7", {2002, 12, 25}},
        {"dd.mm.yyyy", "25.12.2002", {2002, 12, 25}},
        {"dd.mm.yyyy", "25/12/2002", {2002, 12, 25}},
        {"yyyy-mm-dd", "2002-12-25", {2002, 12, 25}},
        {"YY/MM/DD", "02/12/25", {2002, 12, 25}},
        // Whatever follows a field letter up to the separator is that field's.
        {"mxq/dzz/yyyy", "3/4/2010", {2010, 3, 4}},
        {"m/d/yyyy", "3/4/2010", {2010, 3, 4}},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.Picture + " " + c.Text);
        // If the call throws, the date stays at serial 0, which is 30 December 1899 and matches no
        // expected value, so the next check fails too.
        DateTime date = 0;
        EXPECT_NO_THROW(date = FmtStrToDate(c.Picture, c.Text));
        EXPECT_EQ(BreakDate(date), c.Expected);
        EXPECT_EQ(TimeOfDay(date), 0);
    }
}

struct FailureCase {
    std::string Picture;
    std::string Text;
    ErrorKind Kind;
};

TEST_F(DateParsingTest, TextsThatFail)
{
    const auto convert = ErrorKind::ConvertError;
    const auto malformed = ErrorKind::GeneralException;
    // The kind depends on whether the numbers read so far form a date. 12/25/0 fails on the year
    // 0. In 12/25/0x the year has two characters that are not two digits, so the current year is
    // used, the date can be made, and the text is reported as malformed.
    const std::vector<FailureCase> cases = {
        {MonthDayYear, "2/30/2003", convert},
        {MonthDayYear, "12", convert},
        {MonthDayYear, "13/45/2005", convert},
        {MonthDayYear, "0/25/2002", convert},
        {MonthDayYear, "Foo/25/2002", convert},
        {MonthDayYear, "12/25/0", convert},
        {MonthDayYear, "12/25/10000", convert},
        {MonthDayYear, "", convert},
        {MonthDayYear, "2/29/2023", convert},
        // A date that cannot be made wins over a malformed text.
        {MonthDayYear, "2/30x/2003", convert},
        {MonthDayYear, "1/2X/2003", malformed},
        {MonthDayYear, "12/25/2002x", malformed},
        {MonthDayYear, "12/25/2002 ", malformed},
        {MonthDayYear, "12/25/5x", malformed},
        {MonthDayYear, "12/25/0x", malformed},
        {MonthDayYear, "12/ /2002", convert},
        // Blanks end no field: the first field takes the whole text.
        {"m d yyyy", "12 25 2002", convert},
        {"d m yyyy", "25 12 2002", convert},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.Picture + " \"" + c.Text + "\"");
        const RaisedError raised = ErrorRaisedBy([&] { FmtStrToDate(c.Picture, c.Text); });
        EXPECT_EQ(raised.Kind, c.Kind);
        // The message is tied to the kind, so a right kind raised with the other kind's text fails
        // as well.
        EXPECT_EQ(raised.Message,
                  c.Kind == ErrorKind::ConvertError ? "Invalid argument to date encode" : "FmtStrToDate:Error");
    }
}

// A two-character year that is not two digits is malformed; the current
// year stands in for it when the date is made.
TEST_F(DateParsingTest, AMalformedTwoCharacterYearUsesTheCurrentYear)
{
    // The current year is 2024, a leap year, so 29 February can be made and the malformed text is
    // what gets reported. In 2023 the same text gives no date, and that error wins.
    EXPECT_EQ(ErrorRaisedBy([] { FmtStrToDate(MonthDayYear, "2/29/X1"); }).Kind, ErrorKind::GeneralException);
    SetToday(MakeDate(2023, 6, 15));
    EXPECT_EQ(ErrorRaisedBy([] { FmtStrToDate(MonthDayYear, "2/29/X1"); }).Kind, ErrorKind::ConvertError);
}

TEST_F(DateParsingTest, MonthNamesComeFromTheLocale)
{
    // The index counts from 0, so 11 is December.
    ChangeLocale([](LocaleValues& l) { l.MonthAbbreviations[11] = "Dez"; });
    EXPECT_EQ(FmtStrToDate("dd.mm.yyyy", "24.DEZ.2002"), MakeDate(2002, 12, 24));
    // The locale's names replace the English ones, so Dec is no longer recognised.
    EXPECT_EQ(ErrorRaisedBy([] { FmtStrToDate("dd.mm.yyyy", "24.Dec.2002"); }).Kind, ErrorKind::ConvertError);
}

TEST_F(DateParsingTest, TwoDigitYearsFallInTheWindowAroundTheCurrentYear)
{
    // Covers each pairing of a current year from 2000 to 2099 with a two-digit year, 10,000 in
    // all.
    for (int current = 2000; current <= 2099; ++current) {
        SetToday(MakeDate(current, 7, 1));
        for (int yy = 0; yy < 100; ++yy) {
            int expected = 0;
            // The window holds 100 consecutive years, from 49 before the current one to 50 after
            // it, so exactly one candidate ends in the two digits.
            for (int candidate = current - 49; candidate <= current + 50; ++candidate)
                if (candidate % 100 == yy)
                    expected = candidate;
            // The zero in front keeps the text at two digits; a single-digit year is taken
            // literally, as 12/25/0 shows by failing on the year 0.
            const std::string text = "1/1/" + std::string(yy < 10 ? "0" : "") + std::to_string(yy);
            ASSERT_EQ(BreakDate(FmtStrToDate(MonthDayYear, text)).Year, expected) << current << " " << text;
        }
    }
    // In 2060 the window is 2011 to 2110, so 60 is the current year and 10 falls in the next
    // century.
    SetToday(MakeDate(2060, 1, 1));
    EXPECT_EQ(BreakDate(FmtStrToDate(MonthDayYear, "1/1/60")).Year, 2060);
    EXPECT_EQ(BreakDate(FmtStrToDate(MonthDayYear, "1/1/10")).Year, 2110);
}

}  // namespace
