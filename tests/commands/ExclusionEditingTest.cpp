/*
 * Checks the editing of excluded dates and weekend days. State.ExclusionDates keeps the dates in
 * the order of adding, while an ExclusionBox holds the same texts sorted, without empty ones,
 * together with the selected index. Rules changes the state's list and the box in one call, so the
 * box handed in must have been filled from that list. The last test asks the program's cache after
 * each edit to show that a change takes hold without a further step.
 */
#include "OptionsFixture.h"

#include "commands/ExclusionEditing.h"
#include "date/WeekNumbering.h"

#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

class ExclusionEditing : public OptionsTest {
protected:
    // Whether the date tools, through the program's cache, skip a day now.
    bool ToolsSkip(int year, int month, int day)
    {
        // The cache is handed the present weekend value and date list on each call, so the answer
        // reflects edits made just before.
        const ExclusionTable& table = State.ExclusionDatesCache.Current(State.WeekendExclusion, State.ExclusionDates);
        return table.IsExcluded(WholeDays(MakeDate(year, month, day)));
    }
};

TEST_F(ExclusionEditing, AddingTheSameDateTwiceKeepsOneEntryAndSelectsIt)
{
    State.ExclusionDates = {"1/1/2003", "7/4/2003"};
    ExclusionBox box = FillExclusionBox(State.ExclusionDates);
    ASSERT_EQ(box.ItemIndex, 0);

    Rules.AddPickedDate(MakeDate(2002, 12, 25), box);
    // The order is that of characters, not dates: "1/" comes before "12" because the slash sorts
    // before the digit 2.
    EXPECT_EQ(box.Items, (Texts{"1/1/2003", "12/25/2002", "7/4/2003"}));
    EXPECT_EQ(box.SelectedText(), "12/25/2002");

    // The selection is moved away first, so the second add has to find the listed entry and select
    // it again.
    box.ItemIndex = 0;
    Rules.AddPickedDate(MakeDate(2002, 12, 25), box);
    EXPECT_EQ(box.Items, (Texts{"1/1/2003", "12/25/2002", "7/4/2003"}));
    EXPECT_EQ(box.SelectedText(), "12/25/2002");
    EXPECT_EQ(State.ExclusionDates, (Texts{"1/1/2003", "7/4/2003", "12/25/2002"}));
}

// The list writes four digits of the year whatever the locale's short
// picture writes, and a day listed in another form is that day.
TEST_F(ExclusionEditing, AddedDatesHaveAFourDigitYearAndOtherFormsOfADayCount)
{
    LocaleValues german = EnglishUnitedStates();
    // With a two-digit year, 1954 and 2054 would both be listed as 06.04.54 and could not be told
    // apart.
    german.ShortDatePicture = "dd.mm.yy";
    german.DateSeparatorChar = '.';
    InstallLocale(german);
    State.ExclusionDates = {"2003-01-01", "04.07.03"};
    ExclusionBox box = FillExclusionBox(State.ExclusionDates);

    Rules.AddPickedDate(MakeDate(1954, 4, 6), box);
    Rules.AddPickedDate(MakeDate(2054, 4, 6), box);
    // This day is already listed as "2003-01-01", so that entry is selected and no "01.01.2003" is
    // added.
    Rules.AddPickedDate(MakeDate(2003, 1, 1), box);
    EXPECT_EQ(box.SelectedText(), "2003-01-01");
    Rules.AddPickedDate(MakeDate(2003, 7, 4), box);
    EXPECT_EQ(box.SelectedText(), "04.07.03");
    EXPECT_EQ(State.ExclusionDates, (Texts{"2003-01-01", "04.07.03", "06.04.1954", "06.04.2054"}));
    // The other tests expect dates in the US form, so that locale is put back.
    InstallLocale(EnglishUnitedStates());
}

TEST_F(ExclusionEditing, TheBoxSortsAsTextWhileTheListKeepsTheOrderOfAdding)
{
    ExclusionBox box = FillExclusionBox(State.ExclusionDates);
    // An index of -1 means nothing is selected, which is the state of an empty box.
    EXPECT_EQ(box.ItemIndex, -1);
    Rules.AddPickedDate(MakeDate(2003, 2, 1), box);
    Rules.AddPickedDate(MakeDate(2002, 10, 1), box);
    EXPECT_EQ(box.Items, (Texts{"10/1/2002", "2/1/2003"}));
    EXPECT_EQ(box.SelectedText(), "10/1/2002");
    EXPECT_EQ(State.ExclusionDates, (Texts{"2/1/2003", "10/1/2002"}));
}

TEST_F(ExclusionEditing, RemoveWithAnEmptyBoxChangesNothing)
{
    ExclusionBox box = FillExclusionBox(State.ExclusionDates);
    Rules.RemoveChosenDate(box);
    EXPECT_TRUE(box.Items.empty());
    EXPECT_EQ(box.ItemIndex, -1);
    EXPECT_TRUE(State.ExclusionDates.empty());
}

TEST_F(ExclusionEditing, RemoveTakesTheLaterOfTwoEqualEntriesFromTheListAndTheSelectedOneFromTheBox)
{
    State.ExclusionDates = {"1/1/2003", "5/5/2003", "1/1/2003", "3/3/2003"};
    ExclusionBox box = FillExclusionBox(State.ExclusionDates);
    EXPECT_EQ(box.Items, (Texts{"1/1/2003", "1/1/2003", "3/3/2003", "5/5/2003"}));

    // The box selects the second of two equal texts. The list drops its later one, at index 2, so
    // 5/5/2003 moves ahead of 3/3/2003 only by losing nothing in front of it; box and list still
    // hold the same texts.
    box.ItemIndex = 1;
    Rules.RemoveChosenDate(box);
    EXPECT_EQ(State.ExclusionDates, (Texts{"1/1/2003", "5/5/2003", "3/3/2003"}));
    EXPECT_EQ(box.Items, (Texts{"1/1/2003", "3/3/2003", "5/5/2003"}));
    // After a removal the selection returns to the first entry, which lets the two calls at the
    // end empty the list without choosing again.
    EXPECT_EQ(box.ItemIndex, 0);

    box.ItemIndex = 2;
    Rules.RemoveChosenDate(box);
    EXPECT_EQ(State.ExclusionDates, (Texts{"1/1/2003", "3/3/2003"}));
    EXPECT_EQ(box.Items, (Texts{"1/1/2003", "3/3/2003"}));

    Rules.RemoveChosenDate(box);
    Rules.RemoveChosenDate(box);
    EXPECT_TRUE(State.ExclusionDates.empty());
    EXPECT_EQ(box.ItemIndex, -1);
}

TEST_F(ExclusionEditing, EntriesThatNoLongerParseAreShownKeptAndRemovable)
{
    State.ExclusionDates = {"31.12.2002", "", "1/1/2003", "Xmas"};
    ExclusionBox box = FillExclusionBox(State.ExclusionDates);
    // An empty entry is no date; the box does not offer it.
    EXPECT_EQ(box.Items, (Texts{"1/1/2003", "31.12.2002", "Xmas"}));

    Rules.AddPickedDate(MakeDate(2003, 4, 18), box);
    // The box now reads 1/1/2003, 31.12.2002, 4/18/2003, Xmas. Once index 0 is gone, "Xmas" has
    // moved from index 3 to 2.
    box.ItemIndex = 0;
    Rules.RemoveChosenDate(box);
    EXPECT_EQ(State.ExclusionDates, (Texts{"31.12.2002", "", "Xmas", "4/18/2003"}));
    box.ItemIndex = 2;  // "Xmas"
    Rules.RemoveChosenDate(box);
    EXPECT_EQ(State.ExclusionDates, (Texts{"31.12.2002", "", "4/18/2003"}));
}

TEST_F(ExclusionEditing, WeekendTogglesFlipOneDayAndReportTheLook)
{
    struct Case {
        int Before;
        int Day;
        int After;
        ImageButtonLook Look;
    };
    // The value is a pair of bits, 1 for Saturday and 2 for Sunday, and a toggle flips one and
    // keeps the other: 3 without Sunday is 1. The look describes the day after the toggle, Marked
    // when it is now excluded and Normal when it is not.
    const Case cases[] = {
        {3, ExcludeSunday, 1, Normal},   {3, ExcludeSaturday, 2, Normal}, {0, ExcludeSunday, 2, Marked},
        {0, ExcludeSaturday, 1, Marked}, {1, ExcludeSunday, 3, Marked},   {2, ExcludeSunday, 0, Normal},
    };
    for (const Case& c : cases) {
        State.WeekendExclusion = c.Before;
        const ImageButtonLook look = c.Day == ExcludeSunday ? Rules.ToggleSunday() : Rules.ToggleSaturday();
        EXPECT_EQ(State.WeekendExclusion, c.After) << c.Before << " toggling " << c.Day;
        EXPECT_EQ(look, c.Look) << c.Before << " toggling " << c.Day;
        // Working out the look from the stored value must agree with what the toggle returned.
        EXPECT_EQ(WeekendButtonLook(State.WeekendExclusion, c.Day), c.Look);
    }
}

TEST_F(ExclusionEditing, TheDateToolsSeeEveryChangeAtOnce)
{
    // Saturday 21 and Sunday 22 December 2002; Wednesday 25.
    ExclusionBox box = FillExclusionBox(State.ExclusionDates);
    // These checks fix the starting point: both weekend days are excluded and the Wednesday is
    // not. Without it the toggles below would prove nothing.
    ASSERT_TRUE(ToolsSkip(2002, 12, 21));
    ASSERT_TRUE(ToolsSkip(2002, 12, 22));
    ASSERT_FALSE(ToolsSkip(2002, 12, 25));

    Rules.ToggleSaturday();
    EXPECT_FALSE(ToolsSkip(2002, 12, 21));
    EXPECT_TRUE(ToolsSkip(2002, 12, 22));
    Rules.ToggleSunday();
    EXPECT_FALSE(ToolsSkip(2002, 12, 22));

    Rules.AddPickedDate(MakeDate(2002, 12, 25), box);
    EXPECT_TRUE(ToolsSkip(2002, 12, 25));
    // Adding a date selects it, so this removes the 25th without setting the index.
    Rules.RemoveChosenDate(box);
    EXPECT_FALSE(ToolsSkip(2002, 12, 25));

    Rules.ToggleSaturday();
    EXPECT_TRUE(ToolsSkip(2002, 12, 21));
}

}  // namespace
