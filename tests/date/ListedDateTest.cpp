/*
 * Pins how dates are written to and read from the lines of a date list under different locale
 * pictures. Tests set a picture through ChangeLocale and a current day through SetToday, then
 * compare ListedDatePicture, ListedDateText and ReadListedDate with fixed answers or with one
 * another. Both settings feed the reading, so they have to be in place before the first call: the
 * same line can mean another day under another picture or another today.
 */
#include "DateCoreFixture.h"

#include "date/ListedDate.h"

#include <set>

namespace {

using ListedDateTest = DateCoreTest;

TEST_F(ListedDateTest, PictureGetsAFourDigitYearAndKeepsOrderAndSeparators)
{
    // A single y grows to four just as yy does, while a picture that already has yyyy comes back
    // unchanged. Quoted text such as ' r.' is carried over as it stands.
    const struct {
        const char* Short;
        const char* Listed;
    } cases[] = {
        {"dd.mm.yy", "dd.mm.yyyy"},   {"m/d/yy", "m/d/yyyy"},           {"yy-mm-dd", "yyyy-mm-dd"},
        {"d/m/y", "d/m/yyyy"},        {"m/d/yyyy", "m/d/yyyy"},         {"yyyy.mm.dd.", "yyyy.mm.dd."},
        {"dd/mmm/yy", "dd/mmm/yyyy"}, {"d.m.yy' r.'", "d.m.yyyy' r.'"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ListedDatePicture(c.Short), c.Listed) << c.Short;
}

// With the year's two digits 1954 and 2054 shared a text; with four every
// day of 1954..2100 has its own, which reads back as that day.
TEST_F(ListedDateTest, TwoDigitYearLocaleWritesEveryDayDistinctly)
{
    ChangeLocale([](LocaleValues& locale) {
        locale.ShortDatePicture = "dd.mm.yy";
        locale.DateSeparatorChar = '.';
    });
    SetToday(MakeDate(2026, 12, 16));
    EXPECT_EQ(ListedDateText(MakeDate(1954, 4, 6)), "06.04.1954");
    EXPECT_EQ(ListedDateText(MakeDate(2054, 4, 6)), "06.04.2054");
    std::set<std::string> texts;
    // Walks whole day numbers, 53691 of them. The second member of insert's result turns false as
    // soon as two days share a text, and ASSERT ends the test at that first clash instead of
    // repeating it for thousands of days.
    for (auto day = WholeDays(MakeDate(1954, 1, 1)); day <= WholeDays(MakeDate(2100, 12, 31)); ++day) {
        const auto date = static_cast<DateTime>(day);
        const std::string text = ListedDateText(date);
        ASSERT_TRUE(texts.insert(text).second) << text;
        const ListedDateReading reading = ReadListedDate(text);
        ASSERT_EQ(reading.Result, ListedDateReading::Kind::Date) << text;
        ASSERT_EQ(reading.Date, date) << text;
    }
}

TEST_F(ListedDateTest, LinesReadAsNoDateADateOrNothingReadable)
{
    ChangeLocale([](LocaleValues& locale) {
        locale.ShortDatePicture = "dd.mm.yy";
        locale.DateSeparatorChar = '.';
    });
    // Today supplies the year for 25.12, so without a fixed day that row would hold in 2026 alone.
    SetToday(MakeDate(2026, 12, 16));
    using Kind = ListedDateReading::Kind;
    const struct {
        const char* Line;
        Kind Result;
        DateTime Date;
    } cases[] = {
        {"", Kind::NoDate, 0},
        {"  \t ", Kind::NoDate, 0},
        {"# holidays of 2012", Kind::NoDate, 0},
        {"  ; 06.04.2012", Kind::NoDate, 0},
        {"06.04.2012", Kind::Date, MakeDate(2012, 4, 6)},
        {" 06.04.2012\t", Kind::Date, MakeDate(2012, 4, 6)},
        {"06.04.12", Kind::Date, MakeDate(2012, 4, 6)},  // a two-digit year of an older file
        {"2012-04-06", Kind::Date, MakeDate(2012, 4, 6)},
        {"2012-4-6 ", Kind::Date, MakeDate(2012, 4, 6)},
        {"1954-04-06", Kind::Date, MakeDate(1954, 4, 6)},
        {"25.12", Kind::Date, MakeDate(2026, 12, 25)},  // no year: this year
        {"2012-13-06", Kind::Unreadable, 0},
        {"31.02.2012", Kind::Unreadable, 0},
        {"06.04.2012x", Kind::Unreadable, 0},
        {"Good Friday", Kind::Unreadable, 0},
        {"[Exclusions]", Kind::Unreadable, 0},
    };
    for (const auto& c : cases) {
        const ListedDateReading reading = ReadListedDate(c.Line);
        EXPECT_EQ(reading.Result, c.Result) << '"' << c.Line << '"';
        // For the other two kinds the 0 in the table is a filler, and the date is not compared.
        if (c.Result == Kind::Date) {
            EXPECT_EQ(reading.Date, c.Date) << '"' << c.Line << '"';
        }
    }
}

// The C locale's short picture is ISO already; a month-first locale's
// short form and ISO both read.
TEST_F(ListedDateTest, IsoReadsUnderEveryPicture)
{
    for (const char* picture : {"m/d/yyyy", "d/m/yy", "dd.mm.yyyy", "yyyy-mm-dd", "yy/mm/dd"}) {
        ChangeLocale([picture](LocaleValues& locale) { locale.ShortDatePicture = picture; });
        const ListedDateReading reading = ReadListedDate("2012-04-06");
        EXPECT_EQ(reading.Result, ListedDateReading::Kind::Date) << picture;
        EXPECT_EQ(reading.Date, MakeDate(2012, 4, 6)) << picture;
    }
}

}  // namespace
