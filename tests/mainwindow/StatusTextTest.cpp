/*
 * Checks the status bar's texts as pure functions, with no window: settings, a date and a Julian
 * date source go in, a panel width and an optional text come out. The cases cover each form, a
 * source that fails, and dates on both sides of day zero.
 */
#include "mainwindow/StatusText.h"

#include "date/DateTime.h"
#include "date/Locale.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(StatusText, EveryFormOfTheLeftPanel)
{
    InstallLocale(EnglishUnitedStates());
    const DateTime date = MakeDate(2002, 12, 14);
    const JulianDateSource library = [](DateTime d) { return std::optional<DateTime>(d - 13); };
    const JulianDateSource missing = [](DateTime) { return std::optional<DateTime>(); };
    // A source may answer with a value that is no date. It has to be treated like no answer at
    // all, leaving just the "  (Julian)" suffix.
    const JulianDateSource garbage = [](DateTime) {
        return std::optional<DateTime>(std::numeric_limits<double>::quiet_NaN());
    };

    struct Case {
        int form;
        std::string udf;
        JulianDateSource julian;
        int width;
        // No text is different from an empty text: it tells the window to keep what the panel
        // shows.
        std::optional<std::string> text;
    };
    // In form 3 the source takes 13 days from 14 December, which gives 12/1/2002. In form 5 quoted
    // words are copied as they are, and an empty picture falls back to the short date.
    const Case cases[] = {
        {0, "", library, 126, "37604"},
        {1, "", library, 126, "12/14/2002"},
        {2, "", library, 126, "2452623"},
        {3, "", library, 126, "12/1/2002  (Julian)"},
        {3, "", missing, 126, "  (Julian)"},
        {3, "", garbage, 126, "  (Julian)"},
        {4, "", library, 165, "Saturday, December 14, 2002"},
        {5, "yyyy-mm-dd", library, 126, "2002-12-14"},
        {5, "\"Day\" d \"of\" mmmm", library, 126, "Day 14 of December"},
        {5, "", library, 126, "12/14/2002"},
        {7, "", library, 126, std::nullopt},
        {-1, "", library, 126, std::nullopt},
    };
    for (const Case& c : cases) {
        UserSettings settings;
        settings.StatusForm = c.form;
        settings.OwnDatePicture = c.udf;
        const StatusDateForm form = StatusDateText(settings, date, c.julian);
        EXPECT_EQ(form.Width, c.width) << "form " << c.form;
        EXPECT_EQ(form.Text, c.text) << "form " << c.form << " picture " << c.udf;
    }
}

TEST(StatusText, DayCountsAcrossTheCenturies)
{
    UserSettings settings;
    settings.StatusForm = 0;
    // Day 0 is 30 December 1899, so 1 January 1900 is 2 and 25 December 1899 is -5. The empty
    // source is enough, as form 0 needs no Julian date.
    EXPECT_EQ(StatusDateText(settings, MakeDate(1900, 1, 1), {}).Text, "2");
    EXPECT_EQ(StatusDateText(settings, MakeDate(2099, 12, 31), {}).Text, "73050");
    EXPECT_EQ(StatusDateText(settings, MakeDate(1899, 12, 25), {}).Text, "-5");
}

TEST(StatusText, DayAndWeekPanel)
{
    EXPECT_EQ(FormatDayWeekPanel("348", "50"), "D:348   Wk:50");
    EXPECT_EQ(FormatDayWeekPanel("005", "1"), "D:005   Wk:1");
}

}  // namespace
