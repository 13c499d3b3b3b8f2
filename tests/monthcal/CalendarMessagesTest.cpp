/*
 * Checks the table of texts a calendar shows: the week caption, day and month names, and the hints
 * in a nested CalendarHints object. Names start from the installed locale and can then be replaced
 * one by one, by index. A text that really changes raises the change event, while Assign copies a
 * whole table without raising it. The tests also pin the length limit, the index ranges and the
 * errors for a wrong source.
 */
#include "monthcal/CalendarMessages.h"
#include "date/Errors.h"
#include "date/Locale.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The locale is shared by the whole process. It is set before each test and put back afterwards,
// so the German names installed below cannot reach a later test.
class Messages : public ::testing::Test {
protected:
    Messages() { InstallLocale(EnglishUnitedStates()); }
    ~Messages() override { InstallLocale(EnglishUnitedStates()); }
};

TEST_F(Messages, StartWithTheWeekCaptionLocaleNamesAndEnglishHints)
{
    LocaleValues german = EnglishUnitedStates();
    german.DayAbbreviations = {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};
    // The locale's array counts months from 0 and GetMonthText counts from 1, so entry 2 is read
    // back as month 3.
    german.MonthNames[2] = "März";
    // Installed before the messages are made, because the test is about the texts they start with.
    InstallLocale(german);
    CalendarMessages messages;
    EXPECT_EQ(messages.GetDayText(CalendarMessages::Week), "CW");
    EXPECT_EQ(messages.GetDayText(CalendarMessages::Sunday), "So");
    EXPECT_EQ(messages.GetDayText(CalendarMessages::Saturday), "Sa");
    EXPECT_EQ(messages.GetMonthText(3), "März");
    EXPECT_EQ(messages.GetMonthText(12), "December");
    EXPECT_EQ(messages.Hints().GetHint(CalendarHints::MonthMinusButton), "Go to next month");
    EXPECT_EQ(messages.Hints().GetHint(CalendarHints::ClearButton), "Clear date selection");
}

TEST_F(Messages, ChangeEventsFireOnlyForNewTexts)
{
    CalendarMessages messages;
    std::vector<const Persistent*> senders;
    messages.SetOnChange([&](Persistent& sender) { senders.push_back(&sender); });
    // This text and the next equal the current ones, so no event may come.
    messages.SetDayText(CalendarMessages::Week, "CW");
    messages.Hints().SetHint(CalendarHints::Today, "This date is today");
    EXPECT_TRUE(senders.empty());
    messages.SetDayText(CalendarMessages::Week, "Wk");
    messages.SetMonthText(1, "Jan");
    messages.Hints().SetHint(CalendarHints::Today, "Today!");
    // Stops the test if an event is missing, because the lines below index into the list.
    ASSERT_EQ(senders.size(), 3u);
    EXPECT_EQ(senders[0], &messages);
    // A changed hint is reported through the same handler, but the sender is the hints object and
    // not the messages that own it.
    EXPECT_EQ(senders[2], &messages.Hints());
}

TEST_F(Messages, AssignCopiesEveryTextQuietly)
{
    // Each entry gets a text of its own, so a copy that lands at the wrong index or skips an entry
    // fails below.
    CalendarMessages source;
    source.SetDayText(CalendarMessages::Week, "Wk");
    for (int day = 1; day <= 7; ++day)
        source.SetDayText(day, "d" + std::to_string(day));
    for (int month = 1; month <= 12; ++month)
        source.SetMonthText(month, "m" + std::to_string(month));
    for (int hint = 0; hint < CalendarHints::Count; ++hint)
        source.Hints().SetHint(hint, "h" + std::to_string(hint));

    CalendarMessages target;
    int changes = 0;
    target.SetOnChange([&](Persistent&) { ++changes; });
    target.Assign(&source);
    // Although every text differs from the target's old one, the handler stays silent during
    // Assign.
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(target.GetDayText(CalendarMessages::Week), "Wk");
    for (int day = 1; day <= 7; ++day)
        EXPECT_EQ(target.GetDayText(day), "d" + std::to_string(day));
    for (int month = 1; month <= 12; ++month)
        EXPECT_EQ(target.GetMonthText(month), "m" + std::to_string(month));
    for (int hint = 0; hint < CalendarHints::Count; ++hint)
        EXPECT_EQ(target.Hints().GetHint(hint), "h" + std::to_string(hint));
    // The hints object is the target's own, still reporting to its handler.
    EXPECT_NE(&target.Hints(), &source.Hints());
    // Had Assign taken over the source's hints object, this change would not reach the target's
    // handler.
    target.Hints().SetHint(0, "new");
    EXPECT_EQ(changes, 1);
}

TEST_F(Messages, AssignFromAnotherClassFails)
{
    CalendarMessages messages;
    CalendarHints hints;
    try {
        messages.Assign(&hints);
        // Without this line the test would pass if Assign accepted the wrong class.
        FAIL() << "no error";
    } catch (const EConvertError& error) {
        // The message uses the names TmxHints and TmxMessages, not the C++ class names, so
        // renaming a class must leave this text alone.
        EXPECT_STREQ(error.what(), "Cannot assign a TmxHints to a TmxMessages");
    }
    EXPECT_THROW(hints.Assign(&messages), EConvertError);
    EXPECT_THROW(hints.Assign(nullptr), EConvertError);
}

TEST_F(Messages, LongTextsAreCutTo255Bytes)
{
    CalendarHints hints;
    hints.SetHint(CalendarHints::Today, std::string(300, 'x'));
    EXPECT_EQ(hints.GetHint(CalendarHints::Today).size(), 255u);
    // A cut never splits a character.
    std::string umlauts;
    for (int i = 0; i < 200; ++i)
        umlauts += "ä";
    // Each "ä" is two bytes in UTF-8, so the text has 400 bytes. 127 characters fill 254 bytes,
    // and the 128th would need bytes 255 and 256, so it is dropped whole.
    hints.SetHint(CalendarHints::Today, umlauts);
    EXPECT_EQ(hints.GetHint(CalendarHints::Today).size(), 254u);
}

TEST_F(Messages, IndexesOutsideTheTablesFail)
{
    CalendarMessages messages;
    EXPECT_THROW(messages.GetDayText(8), std::out_of_range);
    // Months count from 1, so 0 is already outside the table.
    EXPECT_THROW(messages.GetMonthText(0), std::out_of_range);
    EXPECT_THROW(messages.Hints().SetHint(7, "x"), std::out_of_range);
}

}  // namespace
