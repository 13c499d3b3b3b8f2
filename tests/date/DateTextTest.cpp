/*
 * Checks how a date is written out by a picture, a string of element letters, separators and
 * quoted text. Most tests are tables of picture, date and expected text, run through
 * ExpectRendered against the locale installed at that moment. A test that needs other separators,
 * names or pictures therefore calls ChangeLocale first, and the fixture puts the English locale
 * back afterwards. Millisecond rounding is tested apart, by comparing many moments with a
 * reference worked out separately.
 */
#include "DateCoreFixture.h"

#include "date/DateText.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Adds the time as a fraction of a day: 09:05:07.045 is 32,707,045 ms of 86,400,000. Adding is
// right for days from serial 0 on; before that the fraction counts away from zero and would have
// to be subtracted.
DateTime At(int year, int month, int day, int hour, int minute, int second, int ms)
{
    return MakeDate(year, month, day) + (((hour * 60 + minute) * 60 + second) * 1000 + ms) / 86'400'000.0;
}

// Tuesday 5 March 2024 at 09:05:07.045.
const DateTime Morning = At(2024, 3, 5, 9, 5, 7, 45);
// Saturday 14 December 2024 at 21:30:45.007.
const DateTime Evening = At(2024, 12, 14, 21, 30, 45, 7);
const DateTime Midnight = MakeDate(2024, 3, 5);
const DateTime Noon = At(2024, 3, 5, 12, 0, 0, 0);
// Monday 5 March 987.
const DateTime OldDate = MakeDate(987, 3, 5);

struct PictureCase {
    const char* Picture;
    DateTime Date;
    const char* Expected;
};

class DateTextTest : public DateCoreTest {
protected:
    // Uses EXPECT, so a wrong row is reported with its picture and the rows after it still run.
    static void ExpectRendered(const std::vector<PictureCase>& cases)
    {
        for (const PictureCase& c : cases)
            EXPECT_EQ(DateText(c.Picture, c.Date), c.Expected) << "picture \"" << c.Picture << "\"";
    }
};

TEST_F(DateTextTest, DateElements)
{
    // The length of a run of letters picks the form, and a run longer than the longest form is
    // read as that form: seven d give the long date and five m the month name. One y already gives
    // two digits, and three give four.
    ExpectRendered({
        {"d", Morning, "5"},
        {"dd", Morning, "05"},
        {"ddd", Morning, "Tue"},
        {"dddd", Morning, "Tuesday"},
        {"ddddd", Morning, "3/5/2024"},
        {"dddddd", Morning, "Tuesday, March 5, 2024"},
        {"ddddddd", Morning, "Tuesday, March 5, 2024"},
        {"m", Morning, "3"},
        {"mm", Morning, "03"},
        {"mmm", Morning, "Mar"},
        {"mmmm", Morning, "March"},
        {"mmmmm", Morning, "March"},
        {"y", Morning, "24"},
        {"yy", Morning, "24"},
        {"yyy", Morning, "2024"},
        {"yyyy", Morning, "2024"},
        {"y", MakeDate(2005, 1, 1), "05"},
        {"yy", OldDate, "87"},
        {"yyyy", OldDate, "0987"},
        {"dddd d/m/yyyy", OldDate, "Monday 5/3/0987"},
        {"aaa", Morning, "Tue"},
        {"aaaa", Evening, "Saturday"},
        {"e", Morning, "2024"},
        {"g", Morning, ""},
    });
}

TEST_F(DateTextTest, TimeElements)
{
    // Minutes are written with n, since m is the month. The z forms differ in padding: 7 ms gives
    // 7, 07 and 007. Runs past the longest form add nothing.
    ExpectRendered({
        {"h", Morning, "9"},
        {"hh", Morning, "09"},
        {"hhh", Morning, "09"},
        {"h", Evening, "21"},
        {"n", Morning, "5"},
        {"nn", Morning, "05"},
        {"nnn", Morning, "05"},
        {"s", Morning, "7"},
        {"ss", Morning, "07"},
        {"sss", Morning, "07"},
        {"z", Morning, "45"},
        {"zz", Morning, "45"},
        {"zzz", Morning, "045"},
        {"zzzz", Morning, "045"},
        {"z", Evening, "7"},
        {"zz", Evening, "07"},
        {"zzz", Evening, "007"},
        {"hh:nn:ss.zzz", Morning, "09:05:07.045"},
        {"t", Morning, "9:05 AM"},
        {"tt", Morning, "9:05:07 AM"},
        {"ttt", Morning, "9:05:07 AM"},
        {"t", Evening, "9:30 PM"},
        {"tt", Evening, "9:30:45 PM"},
        // A date alone has no time of day: zeros, and 12 in the 12-hour form.
        {"h:nn:ss", Midnight, "0:00:00"},
        {"hh:nn", Midnight, "00:00"},
        {"tt", Midnight, "12:00:00 AM"},
    });
}

// Milliseconds round half up to the nearest, as the library's rounding does,
// over a whole day of fractions that fall on and beside the halves; the last
// moments of a day stay on it.
TEST_F(DateTextTest, MillisecondsRoundToTheNearestButNeverIntoTheNextDay)
{
    const auto reference = [](DateTime date) {
        // llround takes halves upwards here because the time of day is not negative. A moment 0.4
        // ms before midnight would round to 86,400,000, which is the next day, so the result is
        // held at 86,399,999.
        const int64_t ms = std::min<int64_t>(std::llround(TimeOfDay(date) * 86'400'000), 86'399'999);
        char text[16];
        // The text has 12 characters, so with its terminator it fits the 16 bytes.
        std::snprintf(text, sizeof text, "%02d:%02d:%02d.%03d", static_cast<int>(ms / 3'600'000),
                      static_cast<int>(ms / 60'000 % 60), static_cast<int>(ms / 1000 % 60),
                      static_cast<int>(ms % 1000));
        return std::string(text);
    };
    // The days differ in size on purpose: the larger the serial, the fewer bits a double has left
    // for the time, so the rounding meets different fractions on each.
    for (const DateTime day : {MakeDate(1899, 12, 30), Midnight, OldDate, MakeDate(9999, 12, 31)}) {
        // 9973 is prime, so the samples drift through the milliseconds, seconds and minutes
        // instead of repeating a pattern: 8,664 moments, with five offsets on each of four days.
        for (int64_t ms = 0; ms < 86'400'000; ms += 9973) {
            for (const double offset : {0.0, 0.4999, 0.5, 0.5001, 0.9999}) {
                const DateTime date = day + (static_cast<double>(ms) + offset) / 86'400'000.0;
                // The reference gets the finished date, not ms, because the sum can hold another
                // time. Before day 0 adding a fraction moves towards zero: -333401 + 0.25 is
                // -333400.75, read as 0.75 into day -333400. ASSERT stops at the first mismatch.
                ASSERT_EQ(DateText("hh:nn:ss.zzz", date), reference(date)) << ms << " + " << offset;
            }
        }
    }
    // 0.6 ms past the last whole millisecond would round into the next day, but the text stays at
    // 23:59:59.999.
    EXPECT_EQ(DateText("hh:nn:ss.zzz", Midnight + 86'399'999.6 / 86'400'000.0), "23:59:59.999");
    EXPECT_EQ(DateText("hh:nn:ss.zzz", Midnight + 0.4 / 86'400'000.0), "00:00:00.000");
    EXPECT_EQ(DateText("hh:nn:ss.zzz", Midnight + 0.6 / 86'400'000.0), "00:00:00.001");
}

TEST_F(DateTextTest, HalvesOfTheDayAndTheTwelveHourForm)
{
    // With am/pm and a/p the letters are copied from the picture in the case typed there, while
    // ampm writes the locale's text whatever its case. The element also turns an hour before it to
    // the 12-hour form, so 21 becomes 9, and both midnight and noon become 12.
    ExpectRendered({
        {"am/pm", Morning, "am"},
        {"AM/PM", Morning, "AM"},
        {"Am/pM", Morning, "Am"},
        {"Am/pM", Evening, "pM"},
        {"a/p", Morning, "a"},
        {"A/P", Evening, "P"},
        {"ampm", Morning, "AM"},
        {"AMPM", Evening, "PM"},
        {"h am/pm", Evening, "9 pm"},
        {"hh AM/PM", Evening, "09 PM"},
        {"h a/p", Evening, "9 p"},
        {"h ampm", Evening, "9 PM"},
        {"hh\"x\"ampm", Evening, "09xPM"},
        {"h am/pm", Midnight, "12 am"},
        {"h am/pm", Noon, "12 pm"},
        {"h ampm", Noon, "12 PM"},
        {"h", Noon, "12"},
        // Only an am/pm element after the hour, outside quotes, makes it 12-hour.
        {"am/pm h", Evening, "pm 21"},
        {"h 'am/pm'", Evening, "21 am/pm"},
        {"h \"ampm\"", Evening, "21 ampm"},
    });
}

TEST_F(DateTextTest, MonthLettersAfterAnHourWriteMinutes)
{
    // One or two m after an hour mean minutes, even with quoted text or a slash between them.
    // Three or more stay the month name, and another element in between ends the effect: hdm
    // writes hour 9, day 5, month 3.
    ExpectRendered({
        {"h:m", Morning, "9:5"},
        {"hh:mm", Morning, "09:05"},
        {"h m", Morning, "9 5"},
        {"h/mm", Morning, "9/05"},
        {"h'x'mm", Morning, "9x05"},
        {"yyyy-mm-dd hh:mm", Morning, "2024-03-05 09:05"},
        {"hdm", Morning, "953"},
        {"mm:hh", Morning, "03:09"},
        {"h:mmm", Morning, "9:Mar"},
        {"h:mmmm", Morning, "9:March"},
    });
}

TEST_F(DateTextTest, WholePictureElements)
{
    // c writes the short date and adds the long time only when there is a time of day. An empty
    // picture acts like c, and a run of c counts as one.
    ExpectRendered({
        {"c", Morning, "3/5/2024 9:05:07 AM"},
        {"c", Evening, "12/14/2024 9:30:45 PM"},
        {"c", Midnight, "3/5/2024"},
        {"", Morning, "3/5/2024 9:05:07 AM"},
        {"", Midnight, "3/5/2024"},
        {"cc", Midnight, "3/5/2024"},
    });
}

TEST_F(DateTextTest, LettersInEitherCaseAndEveryOtherCharacter)
{
    // Case does not matter, so dD is one run of two. A doubled quote is no escape but the end of
    // one quoted part and the start of another, which turns 'it''s' into its. A quote left open
    // runs to the end of the picture, and a single or double a is plain text.
    ExpectRendered({
        {"D/M/YYYY", Morning, "5/3/2024"},
        {"dD", Morning, "05"},
        {"MMMM", Morning, "March"},
        {"HH:NN:SS", Morning, "09:05:07"},
        {"AAAA", Morning, "Tuesday"},
        {"aa", Morning, "aa"},
        {"a", Morning, "a"},
        {"x#-d,", Morning, "x#-5,"},
        {"'d'd", Morning, "d5"},
        {"\"mm\"mm", Morning, "mm03"},
        {"'it''s'", Morning, "its"},
        {"\"it's\"", Morning, "it's"},
        {"'open", Morning, "open"},
        {"/:", Morning, "/:"},
    });
}

TEST_F(DateTextTest, SeparatorsComeFromTheLocale)
{
    // The slash and colon in a picture stand for the locale's separators and are replaced wherever
    // they appear outside quotes, also inside the locale's own short date and time pictures.
    ChangeLocale([](LocaleValues& l) {
        l.DateSeparatorChar = '.';
        l.TimeSeparatorChar = '-';
    });
    ExpectRendered({
        {"d/m/yyyy", Morning, "5.3.2024"},
        {"hh:nn", Morning, "09-05"},
        {"'/:'", Morning, "/:"},
        {"ddddd", Morning, "3.5.2024"},
        {"t", Morning, "9-05 AM"},
    });
}

TEST_F(DateTextTest, LocaleTextsForHalvesOfTheDayAndEras)
{
    // The new texts reach ampm and g directly. The long time picture loses its am/pm element, so
    // tt falls back to the 24-hour form.
    ChangeLocale([](LocaleValues& l) {
        l.TimeAmText = "vorm.";
        l.TimePmText = "nachm.";
        l.EraName = "AD";
        l.LongTimePicture = "HH:nn:ss";
    });
    ExpectRendered({
        {"ampm", Morning, "vorm."},
        {"h ampm", Evening, "9 nachm."},
        {"g e", Morning, "AD 2024"},
        {"g ee", MakeDate(5, 6, 7), "AD 05"},
        // The long time picture has no am/pm element of its own: 24 hours.
        {"tt", Evening, "21:30:45"},
    });
}

TEST_F(DateTextTest, WholePicturesExpandOneLevelOnly)
{
    // The pictures name themselves and one another, so expanding them without a limit would never
    // end. Inside an expanded picture such elements write nothing, while plain ones still work:
    // the short date keeps its five bars and the 5 from d.
    ChangeLocale([](LocaleValues& l) {
        l.ShortDatePicture = "[ddddd|dddddd|c|t|tt|d]";
        l.LongDatePicture = "<dddd c>";
        l.ShortTimePicture = "(t h)";
        l.LongTimePicture = "{tt c hh}";
    });
    ExpectRendered({
        {"ddddd", Morning, "[|||||5]"},
        {"dddddd", Morning, "<Tuesday >"},
        {"t", Morning, "( 9)"},
        {"tt", Morning, "{  09}"},
        {"c", Morning, "[|||||5] {  09}"},
        {"", Midnight, "[|||||5]"},
    });
}

TEST_F(DateTextTest, AnEmptyLocalePictureWritesNothing)
{
    // Midnight leaves the time part out of c, so these rows show the empty date picture alone; an
    // empty result does not fall back to another form.
    ChangeLocale([](LocaleValues& l) { l.ShortDatePicture = ""; });
    ExpectRendered({
        {"ddddd", Morning, ""},
        {"<c>", Midnight, "<>"},
        {"", Midnight, ""},
    });
}

TEST_F(DateTextTest, ShortDateTextFollowsTheInstalledLocale)
{
    EXPECT_EQ(ShortDateText(MakeDate(2002, 12, 14)), "12/14/2002");
    // The time of day in Morning leaves no trace in the short date.
    EXPECT_EQ(ShortDateText(Morning), "3/5/2024");
    ChangeLocale([](LocaleValues& l) {
        l.ShortDatePicture = "dd/mm/yyyy";
        l.DateSeparatorChar = '.';
    });
    EXPECT_EQ(ShortDateText(Morning), "05.03.2024");
}

TEST_F(DateTextTest, TheEnglishLocaleSpeaksEnglish)
{
    // The name lists start at index 0 with January and Sunday, so month or weekday number n is
    // found at n - 1.
    const LocaleValues english = EnglishUnitedStates();
    EXPECT_EQ(english.ShortDatePicture, "m/d/yyyy");
    EXPECT_EQ(english.LongDatePicture, "dddd, mmmm d, yyyy");
    EXPECT_EQ(english.DateSeparatorChar, '/');
    EXPECT_EQ(english.MonthAbbreviations[11], "Dec");
    EXPECT_EQ(english.MonthNames[0], "January");
    EXPECT_EQ(english.DayAbbreviations[0], "Sun");
    EXPECT_EQ(english.DayNames[6], "Saturday");
    EXPECT_EQ(english.TimeAmText, "AM");
    EXPECT_EQ(english.TimePmText, "PM");
    ExpectRendered({
        {"mmm mmmm", MakeDate(2024, 1, 1), "Jan January"},
        {"mmm mmmm", MakeDate(2024, 9, 1), "Sep September"},
        {"ddd dddd", MakeDate(2024, 3, 7), "Thu Thursday"},
        {"t", At(2024, 3, 5, 9, 5, 0, 0), "9:05 AM"},
    });
}

}  // namespace
