/*
 * Exercises the options dialog's rules without a real dialog. Opening turns ProgramState and the
 * host's calendar into an OptionsControls value, clicks act at once on the settings, the calendar
 * or the host, and closing stores the values that clicks left alone. The OptionsTest fixture links
 * the rules to a state, a recording host and pickers that answer from queues, so a test prepares
 * these, calls Rules and reads back the state or the records. Icon numbers and file names depend
 * on the fixture's fixed date. The indicator and calendar-option tests need no fixture, as they
 * call free functions.
 */
#include "OptionsFixture.h"

#include "commands/CalendarOptionsApply.h"

#include <functional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

// Everything the dialog may write, side by side, so one comparison tells
// whether anything changed.
auto Everything(const ProgramState& state)
{
    const UserSettings& s = state.Settings;
    // make_tuple copies the values, so a result taken earlier is a true snapshot that later
    // changes to the state cannot reach. A setting missing from this list could change without the
    // comparison noticing, so new ones belong here too.
    return std::make_tuple(s.StepInWeeks, s.SkipWhenStepping, s.SkipWhenMeasuring, s.StatusForm, s.IconStyleOffset,
                           s.SpanThreshold, s.ShowWeekNumbers, s.SpanExclusion, s.IsoWeek, s.FirstDay, s.OwnDatePicture,
                           s.UserIconFolderPath, state.WeekendExclusion, state.ExclusionDates);
}

// One row of the opening test: Set alters a default state before the dialog opens, and Check
// judges the controls that come out.
struct OpeningCase {
    // Also becomes the last part of the test's name, so it must be unique and made of letters,
    // digits or underscores.
    const char* Name;
    std::function<void(ProgramState&)> Set;
    std::function<void(const OptionsControls&)> Check;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in failure
// messages; without it the struct would be shown as raw bytes.
void PrintTo(const OpeningCase& c, std::ostream* out)
{
    *out << c.Name;
}

// OptionsTest already derives from testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base and make the class ambiguous.
class Opening : public OptionsTest, public ::testing::WithParamInterface<OpeningCase> {};

TEST_P(Opening, ShowsTheSettingsAndChangesNone)
{
    GetParam().Set(State);
    // Taken after Set, so that the case's own changes do not count as changes made by opening.
    const auto before = Everything(State);
    const OptionsControls controls = Rules.OpeningState();
    GetParam().Check(controls);
    EXPECT_EQ(Everything(State), before);
    // Opening must not redraw the panel or the tray. The italic cue is not checked here because
    // opening may rightly send it, as it does when SkipWhenStepping is on.
    EXPECT_TRUE(Host.Refreshes.empty());
    EXPECT_EQ(Host.TrayRefreshes, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, Opening,
    ::testing::Values(OpeningCase{"Defaults", [](ProgramState&) {},
                                  [](const OptionsControls& c) {
                                      EXPECT_EQ(c.StatusButton, TagShortDate);
                                      EXPECT_EQ(c.OwnPictureText, "yyyy-mm-dd");
                                      EXPECT_TRUE(c.IsoWeek);
                                      EXPECT_TRUE(c.SundayFirst);
                                      EXPECT_TRUE(c.ShowWeekNumbers);
                                      EXPECT_FALSE(c.SkipWhenMeasuring);
                                      EXPECT_FALSE(c.SkipWhenStepping);
                                      EXPECT_EQ(c.ChosenIcon, IconPreview::Style0Preview);
                                      EXPECT_EQ(c.SatLook, Marked);
                                      EXPECT_EQ(c.SunLook, Marked);
                                      EXPECT_TRUE(c.ExcludedDatesBox.Items.empty());
                                      // An empty list has no selection, hence -1; a filled one
                                      // opens with its first entry selected, as the next case
                                      // shows.
                                      EXPECT_EQ(c.ExcludedDatesBox.ItemIndex, -1);
                                      // The date picker starts at today, which the fixture's clock
                                      // fixes.
                                      EXPECT_EQ(c.PickerDate, MakeDate(2002, 12, 15));
                                      EXPECT_TRUE(c.UserIcon.empty());
                                  }},
                      OpeningCase{"EverythingTurned",
                                  [](ProgramState& s) {
                                      s.Settings.StatusForm = 4;
                                      s.Settings.OwnDatePicture = "dd.mm.yy";
                                      s.Settings.IsoWeek = false;
                                      s.Settings.FirstDay = 2;
                                      s.Settings.ShowWeekNumbers = false;
                                      s.Settings.SkipWhenMeasuring = true;
                                      s.Settings.SkipWhenStepping = true;
                                      // Offsets pick the preview: 0 is style 0, 200 style 1, 300
                                      // style 2 and 400 the user's own icons.
                                      s.Settings.IconStyleOffset = 300;
                                      s.Settings.UserIconFolderPath = "icons";
                                      // Only Saturday is excluded, so its button must look Marked
                                      // while Sunday's stays Normal.
                                      s.WeekendExclusion = ExcludeSaturday;
                                      // Stored with the later date first; the box must list
                                      // 12/25/2002 before 7/4/2003, while the before-and-after
                                      // comparison demands that the stored list keeps its own
                                      // order.
                                      s.ExclusionDates = {"7/4/2003", "12/25/2002"};
                                  },
                                  [](const OptionsControls& c) {
                                      EXPECT_EQ(c.StatusButton, TagLongDate);
                                      EXPECT_EQ(c.OwnPictureText, "dd.mm.yy");
                                      EXPECT_FALSE(c.IsoWeek);
                                      EXPECT_FALSE(c.SundayFirst);
                                      EXPECT_FALSE(c.ShowWeekNumbers);
                                      EXPECT_TRUE(c.SkipWhenMeasuring);
                                      EXPECT_TRUE(c.SkipWhenStepping);
                                      EXPECT_EQ(c.ChosenIcon, IconPreview::Style2Preview);
                                      EXPECT_EQ(c.SatLook, Marked);
                                      EXPECT_EQ(c.SunLook, Normal);
                                      EXPECT_EQ(c.ExcludedDatesBox.Items, (Texts{"12/25/2002", "7/4/2003"}));
                                      EXPECT_EQ(c.ExcludedDatesBox.ItemIndex, 0);
                                      // The file is named after the day of the month alone, 15,
                                      // although today is a Sunday and the built-in icons shift
                                      // their number on Sundays.
                                      EXPECT_EQ(c.UserIcon, std::filesystem::path("icons") / "15.ico");
                                  }},
                      OpeningCase{"FormsOutsideTheButtonsAndUnknownIconStyles",
                                  [](ProgramState& s) {
                                      // None of these values has a control of its own: form 7
                                      // falls back to the short date button, offset 250 to style
                                      // 0, and a first day of 5 counts as not Sunday. The state
                                      // itself must keep 7, 250 and 5, since opening corrects
                                      // nothing.
                                      s.Settings.StatusForm = 7;
                                      s.Settings.IconStyleOffset = 250;
                                      s.Settings.FirstDay = 5;
                                      s.WeekendExclusion = 0;
                                  },
                                  [](const OptionsControls& c) {
                                      EXPECT_EQ(c.StatusButton, TagShortDate);
                                      EXPECT_EQ(c.ChosenIcon, IconPreview::Style0Preview);
                                      EXPECT_FALSE(c.SundayFirst);
                                      EXPECT_EQ(c.SatLook, Normal);
                                      EXPECT_EQ(c.SunLook, Normal);
                                  }},
                      OpeningCase{"NegativeFormAndUserStyle",
                                  [](ProgramState& s) {
                                      s.Settings.StatusForm = -1;
                                      s.Settings.IconStyleOffset = 400;
                                      // An empty picture is a value like any other: the box shows
                                      // it empty and does not fall back to the default
                                      // "yyyy-mm-dd".
                                      s.Settings.OwnDatePicture = "";
                                  },
                                  [](const OptionsControls& c) {
                                      EXPECT_EQ(c.StatusButton, TagShortDate);
                                      EXPECT_EQ(c.ChosenIcon, IconPreview::UserIconPreview);
                                      EXPECT_EQ(c.OwnPictureText, "");
                                  }},
                      OpeningCase{"EveryButtonForm", [](ProgramState& s) { s.Settings.StatusForm = 0; },
                                  [](const OptionsControls& c) { EXPECT_EQ(c.StatusButton, TagDayCount); }},
                      OpeningCase{"PictureForm", [](ProgramState& s) { s.Settings.StatusForm = 5; },
                                  [](const OptionsControls& c) { EXPECT_EQ(c.StatusButton, TagOwnPicture); }}),
    [](const ::testing::TestParamInfo<OpeningCase>& info) { return std::string(info.param.Name); });

TEST_F(OptionsTest, OpeningWithSteppingOverExclusionsTurnsGoItalicAndOnlyThen)
{
    // With stepping over exclusions off, opening sends no cue at all, not even a false one. The
    // record runs on across both openings, so the single true at the end comes from the second.
    Rules.OpeningState();
    EXPECT_TRUE(Host.ItalicCues.empty());
    State.Settings.SkipWhenStepping = true;
    Rules.OpeningState();
    EXPECT_EQ(Host.ItalicCues, (std::vector<bool>{true}));
}

TEST_F(OptionsTest, OpeningShowsTheCalendarsColoursAndFontsPerLabel)
{
    MonthCalendar& calendar = Host.Calendar;
    // Each style gets a colour and font size that follow from its position in CalendarStyles, so a
    // label that read the wrong style would show a wrong number. This must come before
    // OpeningState, which reads the calendar as it stands at the call.
    calendar.SetTodayColor(0x010101);
    calendar.SetWeekColor(0x020202);
    calendar.SetDayNameColor(0x030303);
    calendar.SetDayColor(0x040404);
    calendar.SetWeekEndColor(0x050505);
    calendar.SetIndirectColor(0x060606);
    calendar.SetTodayFont(Font("Today face", 9));
    calendar.SetWeeksFont(Font("Weeks face", 10));
    calendar.SetWeekDaysFont(Font("Day names face", 11));
    calendar.SetDayFont(Font("Days face", 12));
    calendar.SetWeekEndFont(Font("Weekends face", 13));
    calendar.SetIndirectFont(Font("Indirect face", 14));

    const OptionsControls controls = Rules.OpeningState();
    // In the order of CalendarStyles. The loop below runs to that array's size, so a new style
    // needs a face here as well as a colour and a font above.
    const char* faces[] = {"Today face", "Weeks face", "Day names face", "Days face", "Weekends face", "Indirect face"};
    for (std::size_t label = 0; label < CalendarStyles.size(); ++label) {
        // For label 2, the day names, this expects 0x010101 * 3 = 0x030303, and below it the size
        // 9 + 2 = 11.
        EXPECT_EQ(controls.LabelColors[label], static_cast<ColorNumber>(0x010101 * (label + 1))) << label;
        EXPECT_EQ(controls.LabelFonts[label].Name(), faces[label]);
        EXPECT_EQ(controls.LabelFonts[label].Size(), static_cast<int>(9 + label));
    }
}

TEST_F(OptionsTest, ClosingTakesBackTheFiveValuesAndDropsEmptyEntries)
{
    State.Settings.StatusForm = 3;
    // Closing drops entries for being empty, not for failing to be a date: "Xmas" must survive,
    // and the remaining entries keep their order.
    State.ExclusionDates = {"", "1/1/2003", "", "Xmas"};
    OptionsControls controls = Rules.OpeningState();
    controls.OwnPictureText = "ddd d mmm";
    controls.SundayFirst = false;
    controls.SkipWhenStepping = true;
    controls.SkipWhenMeasuring = true;
    controls.ShowWeekNumbers = false;
    // Values that clicks store, not closing.
    controls.StatusButton = TagLongDate;
    // Changed in the controls alone; the state must still hold true after closing, just as
    // StatusForm must still be 3.
    controls.IsoWeek = false;

    Rules.Closing(controls);
    EXPECT_EQ(State.Settings.OwnDatePicture, "ddd d mmm");
    // The check box is stored as a day number: 2 when Sunday is not first, 1 when it is.
    EXPECT_EQ(State.Settings.FirstDay, 2);
    EXPECT_TRUE(State.Settings.SkipWhenStepping);
    EXPECT_TRUE(State.Settings.SkipWhenMeasuring);
    EXPECT_FALSE(State.Settings.ShowWeekNumbers);
    EXPECT_EQ(State.Settings.StatusForm, 3);
    EXPECT_TRUE(State.Settings.IsoWeek);
    EXPECT_EQ(State.ExclusionDates, (Texts{"1/1/2003", "Xmas"}));

    // Closes again with the opposite values, so a rule that could only switch a setting one way
    // would fail. The empty picture must overwrite the earlier one and not be read as "no change".
    controls.SundayFirst = true;
    controls.SkipWhenStepping = false;
    controls.OwnPictureText = "";
    Rules.Closing(controls);
    EXPECT_EQ(State.Settings.FirstDay, 1);
    EXPECT_FALSE(State.Settings.SkipWhenStepping);
    EXPECT_EQ(State.Settings.OwnDatePicture, "");
}

// A settings write while the dialog is up takes the same five values; the
// list of dates is left as the open dialog's box shows it.
TEST_F(OptionsTest, TakingBackWhileOpenStoresTheFiveValuesAndLeavesTheList)
{
    // The empty entry tells the two calls apart: Closing would remove it, TakeBack must leave it
    // in place.
    State.ExclusionDates = {"", "1/1/2003"};
    OptionsControls controls = Rules.OpeningState();
    controls.OwnPictureText = "d.m.yy";
    controls.SundayFirst = false;
    controls.SkipWhenStepping = true;
    controls.SkipWhenMeasuring = true;
    controls.ShowWeekNumbers = false;

    Rules.TakeBack(controls);
    EXPECT_EQ(State.Settings.OwnDatePicture, "d.m.yy");
    EXPECT_EQ(State.Settings.FirstDay, 2);
    EXPECT_TRUE(State.Settings.SkipWhenStepping);
    EXPECT_TRUE(State.Settings.SkipWhenMeasuring);
    EXPECT_FALSE(State.Settings.ShowWeekNumbers);
    EXPECT_EQ(State.ExclusionDates, (Texts{"", "1/1/2003"}));
}

TEST_F(OptionsTest, StatusButtonsStoreTheirFormAndRefreshThePanelAtOnce)
{
    // The tags double as the stored form numbers, so the value passed in can be compared directly
    // with the one recorded.
    for (int tag : {TagLongDate, TagDayCount, TagJulianDay, TagJulianDate, TagOwnPicture, TagShortDate}) {
        Rules.ChooseStatusForm(tag);
        ASSERT_FALSE(Host.Refreshes.empty());
        // The host records the form in force at the moment of the refresh, so this fails if the
        // refresh runs before the new form is stored.
        EXPECT_EQ(Host.Refreshes.back().StatusForm, tag);
    }
    // One refresh for each of the six choices, with none doubled.
    EXPECT_EQ(Host.Refreshes.size(), 6u);
}

TEST_F(OptionsTest, EnterInThePictureBoxShowsTheTypedPictureAtOnce)
{
    // From another form: the picture is stored before the refresh, then the
    // picture's own button is chosen and refreshes once more.
    EXPECT_EQ(Rules.ApplyOwnPicture("dd mmm yyyy", TagShortDate), TagOwnPicture);
    ASSERT_EQ(Host.Refreshes.size(), 2u);
    EXPECT_EQ(Host.Refreshes[0].OwnDatePicture, "dd mmm yyyy");
    // 5 is the form behind TagOwnPicture. The return value tells the dialog which button to show
    // as chosen.
    EXPECT_EQ(Host.Refreshes[1].StatusForm, 5);
    EXPECT_EQ(Host.Refreshes[1].OwnDatePicture, "dd mmm yyyy");

    // Already on the picture's button: one refresh.
    Host.Refreshes.clear();
    // A picture of two quote marks is stored exactly as typed.
    EXPECT_EQ(Rules.ApplyOwnPicture("''", TagOwnPicture), TagOwnPicture);
    ASSERT_EQ(Host.Refreshes.size(), 1u);
    EXPECT_EQ(Host.Refreshes[0].StatusForm, 5);
    EXPECT_EQ(State.Settings.OwnDatePicture, "''");
}

TEST_F(OptionsTest, IsoWeekAndSteppingBoxesActOnClick)
{
    // This box takes effect in the settings on the click, unlike the stepping box below, whose
    // click only sends the cue to the host.
    Rules.SetIsoWeek(false);
    EXPECT_FALSE(State.Settings.IsoWeek);
    Rules.SetIsoWeek(true);
    EXPECT_TRUE(State.Settings.IsoWeek);

    Rules.SetSkipWhenStepping(true);
    Rules.SetSkipWhenStepping(false);
    EXPECT_EQ(Host.ItalicCues, (std::vector<bool>{true, false}));
    // Stepping itself changes only when the dialog closes.
    EXPECT_FALSE(State.Settings.SkipWhenStepping);
}

TEST_F(OptionsTest, ColourChoicesReachTheMatchingCalendarColour)
{
    using Getter = ColorNumber (MonthCalendar::*)() const;
    // Pairs each style with the calendar getter that must show its colour, as pointers to member
    // functions, so that one loop covers the six.
    const std::pair<CalendarStyle, Getter> properties[] = {
        {CalendarStyle::Today, &MonthCalendar::TodayColor},
        {CalendarStyle::WeekNumbers, &MonthCalendar::WeekColor},
        {CalendarStyle::DayNames, &MonthCalendar::DayNameColor},
        {CalendarStyle::Weekdays, &MonthCalendar::DayColor},
        {CalendarStyle::Weekends, &MonthCalendar::WeekEndColor},
        {CalendarStyle::Indirect, &MonthCalendar::IndirectColor},
    };
    Rules.OpeningState();
    ColorNumber colour = 0x102030;
    for (const auto& [style, get] : properties) {
        // One answer is queued for each call, because an empty queue counts as a cancel. The
        // colour differs on each turn, so a value left by an earlier style cannot satisfy the
        // check.
        Pickers.Colours.push_back(colour);
        EXPECT_EQ(Rules.ChooseColour(style), colour);
        EXPECT_EQ((Host.Calendar.*get)(), colour);
        colour += 0x010101;
    }
    // The picker starts black, then from the colour last chosen.
    ASSERT_EQ(Pickers.ColourStarts.size(), 6u);
    EXPECT_EQ(Pickers.ColourStarts[0], clBlack);
    // The start is shared between styles, not taken from the colour the style has now. It runs one
    // choice behind: the sixth start is the fifth choice, 0x102030 + 4 * 0x010101 = 0x142434.
    EXPECT_EQ(Pickers.ColourStarts[1], 0x102030);
    EXPECT_EQ(Pickers.ColourStarts[5], 0x102030 + 4 * 0x010101);
}

TEST_F(OptionsTest, CancelledColourAndFontPickersChangeNothing)
{
    Rules.OpeningState();
    const ColorNumber today = Host.Calendar.TodayColor();
    const Font todayFont = Host.Calendar.TodayFont();
    // No answers are queued, so both pickers cancel; the rules must pass that on as nullopt and
    // leave the calendar alone.
    EXPECT_EQ(Rules.ChooseColour(CalendarStyle::Today), std::nullopt);
    EXPECT_EQ(Rules.ChooseFont(CalendarStyle::Today, todayFont), std::nullopt);
    EXPECT_EQ(Host.Calendar.TodayColor(), today);
    EXPECT_TRUE(Host.Calendar.TodayFont().SameAttributes(todayFont));

    // A cancel does not move where the colour picker starts.
    Pickers.Colours = {0x00AA00, std::nullopt, 0x0000BB};
    // The three calls choose 0x00AA00, cancel, and choose 0x0000BB. The last start is therefore
    // the first call's colour, carried over the cancel.
    Rules.ChooseColour(CalendarStyle::Weekdays);
    Rules.ChooseColour(CalendarStyle::Weekdays);
    Rules.ChooseColour(CalendarStyle::Weekdays);
    EXPECT_EQ(Pickers.ColourStarts.back(), 0x00AA00);
    EXPECT_EQ(Host.Calendar.DayColor(), 0x0000BB);
}

TEST_F(OptionsTest, FontChoicesStartFromTheLabelsFontAndReachTheCalendar)
{
    Rules.OpeningState();
    // Differs from the calendar's own font, so the check on FontStarts shows that the picker
    // starts from the font passed in.
    const Font labelFont("Label face", 9, clNavy, FontStyle::Bold);
    // The face need not be installed: its name must reach the calendar unchanged, with no
    // substitute.
    const Font chosen("No Such Face On This System", 16, clMaroon,
                      FontStyles(FontStyle::Italic).With(FontStyle::Underline));
    Pickers.Fonts.push_back(chosen);
    const std::optional<Font> result = Rules.ChooseFont(CalendarStyle::Weekends, labelFont);
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->SameAttributes(chosen));
    ASSERT_EQ(Pickers.FontStarts.size(), 1u);
    EXPECT_TRUE(Pickers.FontStarts[0].SameAttributes(labelFont));
    EXPECT_TRUE(Host.Calendar.WeekEndFont().SameAttributes(chosen));
    // The neighbouring style must not pick up the font chosen for weekends.
    EXPECT_FALSE(Host.Calendar.DayFont().SameAttributes(chosen));
}

TEST_F(OptionsTest, IconStyleClicksChooseTheStyleAndRefreshTheTray)
{
    // Style 0 comes last so that its 0 has to replace the 400 stored just before it.
    const std::pair<IconPreview, int> styles[] = {{IconPreview::Style1Preview, 200},
                                                  {IconPreview::Style2Preview, 300},
                                                  {IconPreview::UserIconPreview, 400},
                                                  {IconPreview::Style0Preview, 0}};
    int refreshes = 0;
    for (const auto& [preview, offset] : styles) {
        Rules.ChooseIconStyle(preview);
        EXPECT_EQ(State.Settings.IconStyleOffset, offset);
        EXPECT_EQ(Host.TrayRefreshes, ++refreshes);
        // Checks the way back as well: the stored offset must lead to the preview that was
        // clicked, or the dialog would open on another one.
        EXPECT_EQ(ChosenPreview(offset), preview);
    }
}

TEST(IconIndicator, SitsTwoPixelsUpAndLeftOfTheChosenPreview)
{
    // The places lie 26 pixels apart in one row: 12, 38, 64 and 90. The unknown offsets 100 and
    // -200 share the place of style 0.
    const std::pair<int, Point> places[] = {{0, {12, 24}},   {200, {38, 24}}, {300, {64, 24}},
                                            {400, {90, 24}}, {100, {12, 24}}, {-200, {12, 24}}};
    for (const auto& [offset, corner] : places)
        EXPECT_EQ(IndicatorPlace(ChosenPreview(offset)), corner) << offset;
}

TEST_F(OptionsTest, PreviewsShowTodaysIconsWithTheSundayShift)
{
    // A Sunday adds 31 to the day, and each style then adds its offset: 15 + 31 = 46, then 246 and
    // 346. Monday the 16th stays plain, and so does Saturday 1 March 2003, so the shift belongs to
    // Sundays and not to weekends.
    EXPECT_EQ(Rules.OpeningState().IconNumbers, (std::array<int, 3>{46, 246, 346}));  // Sunday the 15th
    SetToday(MakeDate(2002, 12, 16));
    EXPECT_EQ(Rules.OpeningState().IconNumbers, (std::array<int, 3>{16, 216, 316}));
    SetToday(MakeDate(2003, 3, 1));
    EXPECT_EQ(Rules.OpeningState().IconNumbers, (std::array<int, 3>{1, 201, 301}));
}

TEST_F(OptionsTest, ACancelledFolderPickerKeepsTheUsersFolder)
{
    State.Settings.UserIconFolderPath = "/home/user/icons";
    Rules.OpeningState();
    // A picker can end without a folder in two ways, no value or an empty string, and both must
    // count as a cancel. Storing the empty string would wipe the user's path.
    Pickers.Folders = {std::nullopt, std::string()};
    EXPECT_EQ(Rules.ChooseUserIconFolder(), std::nullopt);
    EXPECT_EQ(Rules.ChooseUserIconFolder(), std::nullopt);
    EXPECT_EQ(State.Settings.UserIconFolderPath, "/home/user/icons");
    EXPECT_EQ(Pickers.FolderTitles, (Texts{"Folders", "Folders"}));
    EXPECT_EQ(Host.TrayRefreshes, 0);
}

TEST_F(OptionsTest, AChosenFolderIsStoredAndItsIconOfTodayShown)
{
    // A style other than the user's own, so that a change to 400 by the folder choice would show.
    State.Settings.IconStyleOffset = 200;
    Rules.OpeningState();
    Pickers.Folders = {std::string("/tmp/no icons here")};
    const std::optional<std::filesystem::path> icon = Rules.ChooseUserIconFolder();
    EXPECT_EQ(State.Settings.UserIconFolderPath, "/tmp/no icons here");
    ASSERT_TRUE(icon);
    // Today's day of the month, without the Sunday shift.
    EXPECT_EQ(*icon, std::filesystem::path("/tmp/no icons here") / "15.ico");
    // The right button chooses no style.
    EXPECT_EQ(State.Settings.IconStyleOffset, 200);
}

TEST(OptionsCommandTest, AppliesTheFirstDayAndTheWeekColumnAndKeepsTheOtherOptions)
{
    MonthCalendar calendar;
    // Starts with the date label off and the week column on. The label is not governed by these
    // settings, so it must stay off throughout; a command that rebuilt the options from defaults
    // could bring it back.
    calendar.SetOptions(calendar.Options().Without(coShowDateLabel).With(coShowWeeks));
    UserSettings settings;

    settings.FirstDay = 2;
    settings.ShowWeekNumbers = false;
    ApplyOptionsToCalendar(settings, calendar);
    EXPECT_EQ(calendar.FirstWeekday(), FirstDayOfWeek::Monday);
    EXPECT_FALSE(calendar.Options().Has(coShowWeeks));
    EXPECT_FALSE(calendar.Options().Has(coShowDateLabel));

    // Applied to the same calendar, so the week column has to be put back after it was taken out,
    // not merely left as it was.
    settings.FirstDay = 1;
    settings.ShowWeekNumbers = true;
    ApplyOptionsToCalendar(settings, calendar);
    EXPECT_EQ(calendar.FirstWeekday(), FirstDayOfWeek::Sunday);
    EXPECT_TRUE(calendar.Options().Has(coShowWeeks));
    EXPECT_FALSE(calendar.Options().Has(coShowDateLabel));

    settings.FirstDay = 0;  // anything but Sunday's 1 means Monday
    ApplyOptionsToCalendar(settings, calendar);
    EXPECT_EQ(calendar.FirstWeekday(), FirstDayOfWeek::Monday);
}

}  // namespace
