#include "OptionsFixture.h"

#include "commands/OptionsCommand.h"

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
    const TSettings& s = state.Settings;
    return std::make_tuple(s.WeekButton, s.AddExclude, s.SpanExclude, s.Statusformat, s.StdIcoOffset, s.SpanThreshold,
                           s.ShowWkNums, s.SpanExclusion, s.IsoWeek, s.Fdow, s.UDF, s.UDIcoPath, state.WeekendExclusion,
                           state.ExclusionDates);
}

struct OpeningCase {
    const char* Name;
    std::function<void(ProgramState&)> Set;
    std::function<void(const OptionsControls&)> Check;
};

void PrintTo(const OpeningCase& c, std::ostream* out)
{
    *out << c.Name;
}

class Opening : public OptionsTest, public ::testing::WithParamInterface<OpeningCase> {};

TEST_P(Opening, ShowsTheSettingsAndChangesNone)
{
    GetParam().Set(State);
    const auto before = Everything(State);
    const OptionsControls controls = Rules.FormCreate();
    GetParam().Check(controls);
    EXPECT_EQ(Everything(State), before);
    EXPECT_TRUE(Host.Refreshes.empty());
    EXPECT_EQ(Host.TrayRefreshes, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, Opening,
    ::testing::Values(OpeningCase{"Defaults", [](ProgramState&) {},
                                  [](const OptionsControls& c) {
                                      EXPECT_EQ(c.StatusButton, TagSD);
                                      EXPECT_EQ(c.UdfText, "yyyy-mm-dd");
                                      EXPECT_TRUE(c.IsoWeek);
                                      EXPECT_TRUE(c.SundayFirst);
                                      EXPECT_TRUE(c.ShowWeekNumbers);
                                      EXPECT_FALSE(c.SpanExclude);
                                      EXPECT_FALSE(c.AddExclude);
                                      EXPECT_EQ(c.ChosenIcon, IconPreview::Ico1);
                                      EXPECT_EQ(c.SatLook, Marked);
                                      EXPECT_EQ(c.SunLook, Marked);
                                      EXPECT_TRUE(c.ExDates.Items.empty());
                                      EXPECT_EQ(c.ExDates.ItemIndex, -1);
                                      EXPECT_EQ(c.PickerDate, MakeDate(2002, 12, 15));
                                      EXPECT_TRUE(c.UserIcon.empty());
                                  }},
                      OpeningCase{"EverythingTurned",
                                  [](ProgramState& s) {
                                      s.Settings.Statusformat = 4;
                                      s.Settings.UDF = "dd.mm.yy";
                                      s.Settings.IsoWeek = false;
                                      s.Settings.Fdow = 2;
                                      s.Settings.ShowWkNums = false;
                                      s.Settings.SpanExclude = true;
                                      s.Settings.AddExclude = true;
                                      s.Settings.StdIcoOffset = 300;
                                      s.Settings.UDIcoPath = "icons";
                                      s.WeekendExclusion = ExcludeSaturday;
                                      s.ExclusionDates = {"7/4/2003", "12/25/2002"};
                                  },
                                  [](const OptionsControls& c) {
                                      EXPECT_EQ(c.StatusButton, TagLD);
                                      EXPECT_EQ(c.UdfText, "dd.mm.yy");
                                      EXPECT_FALSE(c.IsoWeek);
                                      EXPECT_FALSE(c.SundayFirst);
                                      EXPECT_FALSE(c.ShowWeekNumbers);
                                      EXPECT_TRUE(c.SpanExclude);
                                      EXPECT_TRUE(c.AddExclude);
                                      EXPECT_EQ(c.ChosenIcon, IconPreview::Ico3);
                                      EXPECT_EQ(c.SatLook, Marked);
                                      EXPECT_EQ(c.SunLook, Normal);
                                      EXPECT_EQ(c.ExDates.Items, (Texts{"12/25/2002", "7/4/2003"}));
                                      EXPECT_EQ(c.ExDates.ItemIndex, 0);
                                      EXPECT_EQ(c.UserIcon, std::filesystem::path("icons") / "15.ico");
                                  }},
                      OpeningCase{"FormsOutsideTheButtonsAndUnknownIconStyles",
                                  [](ProgramState& s) {
                                      s.Settings.Statusformat = 7;
                                      s.Settings.StdIcoOffset = 250;
                                      s.Settings.Fdow = 5;
                                      s.WeekendExclusion = 0;
                                  },
                                  [](const OptionsControls& c) {
                                      EXPECT_EQ(c.StatusButton, TagSD);
                                      EXPECT_EQ(c.ChosenIcon, IconPreview::Ico1);
                                      EXPECT_FALSE(c.SundayFirst);
                                      EXPECT_EQ(c.SatLook, Normal);
                                      EXPECT_EQ(c.SunLook, Normal);
                                  }},
                      OpeningCase{"NegativeFormAndUserStyle",
                                  [](ProgramState& s) {
                                      s.Settings.Statusformat = -1;
                                      s.Settings.StdIcoOffset = 400;
                                      s.Settings.UDF = "";
                                  },
                                  [](const OptionsControls& c) {
                                      EXPECT_EQ(c.StatusButton, TagSD);
                                      EXPECT_EQ(c.ChosenIcon, IconPreview::UDIco);
                                      EXPECT_EQ(c.UdfText, "");
                                  }},
                      OpeningCase{"EveryButtonForm", [](ProgramState& s) { s.Settings.Statusformat = 0; },
                                  [](const OptionsControls& c) { EXPECT_EQ(c.StatusButton, TagTDT); }},
                      OpeningCase{"PictureForm", [](ProgramState& s) { s.Settings.Statusformat = 5; },
                                  [](const OptionsControls& c) { EXPECT_EQ(c.StatusButton, TagUDFDF); }}),
    [](const ::testing::TestParamInfo<OpeningCase>& info) { return std::string(info.param.Name); });

TEST_F(OptionsTest, OpeningWithSteppingOverExclusionsTurnsGoItalicAndOnlyThen)
{
    Rules.FormCreate();
    EXPECT_TRUE(Host.ItalicCues.empty());
    State.Settings.AddExclude = true;
    Rules.FormCreate();
    EXPECT_EQ(Host.ItalicCues, (std::vector<bool>{true}));
}

TEST_F(OptionsTest, OpeningShowsTheCalendarsColoursAndFontsPerLabel)
{
    TmxCalendar& calendar = Host.Calendar;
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

    const OptionsControls controls = Rules.FormCreate();
    const char* faces[] = {"Today face", "Weeks face", "Day names face", "Days face", "Weekends face", "Indirect face"};
    for (std::size_t label = 0; label < CalendarStyles.size(); ++label) {
        EXPECT_EQ(controls.LabelColors[label], static_cast<TColor>(0x010101 * (label + 1))) << label;
        EXPECT_EQ(controls.LabelFonts[label].Name(), faces[label]);
        EXPECT_EQ(controls.LabelFonts[label].Size(), static_cast<int>(9 + label));
    }
}

TEST_F(OptionsTest, ClosingTakesBackTheFiveValuesAndDropsEmptyEntries)
{
    State.Settings.Statusformat = 3;
    State.ExclusionDates = {"", "1/1/2003", "", "Xmas"};
    OptionsControls controls = Rules.FormCreate();
    controls.UdfText = "ddd d mmm";
    controls.SundayFirst = false;
    controls.AddExclude = true;
    controls.SpanExclude = true;
    controls.ShowWeekNumbers = false;
    // Values that clicks store, not closing.
    controls.StatusButton = TagLD;
    controls.IsoWeek = false;

    Rules.FormClose(controls);
    EXPECT_EQ(State.Settings.UDF, "ddd d mmm");
    EXPECT_EQ(State.Settings.Fdow, 2);
    EXPECT_TRUE(State.Settings.AddExclude);
    EXPECT_TRUE(State.Settings.SpanExclude);
    EXPECT_FALSE(State.Settings.ShowWkNums);
    EXPECT_EQ(State.Settings.Statusformat, 3);
    EXPECT_TRUE(State.Settings.IsoWeek);
    EXPECT_EQ(State.ExclusionDates, (Texts{"1/1/2003", "Xmas"}));

    controls.SundayFirst = true;
    controls.AddExclude = false;
    controls.UdfText = "";
    Rules.FormClose(controls);
    EXPECT_EQ(State.Settings.Fdow, 1);
    EXPECT_FALSE(State.Settings.AddExclude);
    EXPECT_EQ(State.Settings.UDF, "");
}

// A settings write while the dialog is up takes the same five values; the
// list of dates is left as the open dialog's box shows it.
TEST_F(OptionsTest, TakingBackWhileOpenStoresTheFiveValuesAndLeavesTheList)
{
    State.ExclusionDates = {"", "1/1/2003"};
    OptionsControls controls = Rules.FormCreate();
    controls.UdfText = "d.m.yy";
    controls.SundayFirst = false;
    controls.AddExclude = true;
    controls.SpanExclude = true;
    controls.ShowWeekNumbers = false;

    Rules.TakeBack(controls);
    EXPECT_EQ(State.Settings.UDF, "d.m.yy");
    EXPECT_EQ(State.Settings.Fdow, 2);
    EXPECT_TRUE(State.Settings.AddExclude);
    EXPECT_TRUE(State.Settings.SpanExclude);
    EXPECT_FALSE(State.Settings.ShowWkNums);
    EXPECT_EQ(State.ExclusionDates, (Texts{"", "1/1/2003"}));
}

TEST_F(OptionsTest, StatusButtonsStoreTheirFormAndRefreshThePanelAtOnce)
{
    for (int tag : {TagLD, TagTDT, TagJulDay, TagJulDate, TagUDFDF, TagSD}) {
        Rules.SDClick(tag);
        ASSERT_FALSE(Host.Refreshes.empty());
        EXPECT_EQ(Host.Refreshes.back().Statusformat, tag);
    }
    EXPECT_EQ(Host.Refreshes.size(), 6u);
}

TEST_F(OptionsTest, EnterInThePictureBoxShowsTheTypedPictureAtOnce)
{
    // From another form: the picture is stored before the refresh, then the
    // picture's own button is chosen and refreshes once more.
    EXPECT_EQ(Rules.UDFEnter("dd mmm yyyy", TagSD), TagUDFDF);
    ASSERT_EQ(Host.Refreshes.size(), 2u);
    EXPECT_EQ(Host.Refreshes[0].UDF, "dd mmm yyyy");
    EXPECT_EQ(Host.Refreshes[1].Statusformat, 5);
    EXPECT_EQ(Host.Refreshes[1].UDF, "dd mmm yyyy");

    // Already on the picture's button: one refresh.
    Host.Refreshes.clear();
    EXPECT_EQ(Rules.UDFEnter("''", TagUDFDF), TagUDFDF);
    ASSERT_EQ(Host.Refreshes.size(), 1u);
    EXPECT_EQ(Host.Refreshes[0].Statusformat, 5);
    EXPECT_EQ(State.Settings.UDF, "''");
}

TEST_F(OptionsTest, IsoWeekAndSteppingBoxesActOnClick)
{
    Rules.IsoWeekClick(false);
    EXPECT_FALSE(State.Settings.IsoWeek);
    Rules.IsoWeekClick(true);
    EXPECT_TRUE(State.Settings.IsoWeek);

    Rules.CheckBox1Click(true);
    Rules.CheckBox1Click(false);
    EXPECT_EQ(Host.ItalicCues, (std::vector<bool>{true, false}));
    // Stepping itself changes only when the dialog closes.
    EXPECT_FALSE(State.Settings.AddExclude);
}

TEST_F(OptionsTest, ColourChoicesReachTheMatchingCalendarColour)
{
    using Getter = TColor (TmxCustomCalendar::*)() const;
    const std::pair<CalendarStyle, Getter> properties[] = {
        {CalendarStyle::Today, &TmxCustomCalendar::TodayColor},
        {CalendarStyle::WeekNumbers, &TmxCustomCalendar::WeekColor},
        {CalendarStyle::DayNames, &TmxCustomCalendar::DayNameColor},
        {CalendarStyle::Weekdays, &TmxCustomCalendar::DayColor},
        {CalendarStyle::Weekends, &TmxCustomCalendar::WeekEndColor},
        {CalendarStyle::Indirect, &TmxCustomCalendar::IndirectColor},
    };
    Rules.FormCreate();
    TColor colour = 0x102030;
    for (const auto& [style, get] : properties) {
        Pickers.Colours.push_back(colour);
        EXPECT_EQ(Rules.ChooseColour(style), colour);
        EXPECT_EQ((Host.Calendar.*get)(), colour);
        colour += 0x010101;
    }
    // The picker starts black, then from the colour last chosen.
    ASSERT_EQ(Pickers.ColourStarts.size(), 6u);
    EXPECT_EQ(Pickers.ColourStarts[0], clBlack);
    EXPECT_EQ(Pickers.ColourStarts[1], 0x102030);
    EXPECT_EQ(Pickers.ColourStarts[5], 0x102030 + 4 * 0x010101);
}

TEST_F(OptionsTest, CancelledColourAndFontPickersChangeNothing)
{
    Rules.FormCreate();
    const TColor today = Host.Calendar.TodayColor();
    const Font todayFont = Host.Calendar.TodayFont();
    EXPECT_EQ(Rules.ChooseColour(CalendarStyle::Today), std::nullopt);
    EXPECT_EQ(Rules.ChooseFont(CalendarStyle::Today, todayFont), std::nullopt);
    EXPECT_EQ(Host.Calendar.TodayColor(), today);
    EXPECT_TRUE(Host.Calendar.TodayFont().SameAttributes(todayFont));

    // A cancel does not move where the colour picker starts.
    Pickers.Colours = {0x00AA00, std::nullopt, 0x0000BB};
    Rules.ChooseColour(CalendarStyle::Weekdays);
    Rules.ChooseColour(CalendarStyle::Weekdays);
    Rules.ChooseColour(CalendarStyle::Weekdays);
    EXPECT_EQ(Pickers.ColourStarts.back(), 0x00AA00);
    EXPECT_EQ(Host.Calendar.DayColor(), 0x0000BB);
}

TEST_F(OptionsTest, FontChoicesStartFromTheLabelsFontAndReachTheCalendar)
{
    Rules.FormCreate();
    const Font labelFont("Label face", 9, clNavy, FontStyle::Bold);
    const Font chosen("No Such Face On This System", 16, clMaroon,
                      FontStyles(FontStyle::Italic).With(FontStyle::Underline));
    Pickers.Fonts.push_back(chosen);
    const std::optional<Font> result = Rules.ChooseFont(CalendarStyle::Weekends, labelFont);
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->SameAttributes(chosen));
    ASSERT_EQ(Pickers.FontStarts.size(), 1u);
    EXPECT_TRUE(Pickers.FontStarts[0].SameAttributes(labelFont));
    EXPECT_TRUE(Host.Calendar.WeekEndFont().SameAttributes(chosen));
    EXPECT_FALSE(Host.Calendar.DayFont().SameAttributes(chosen));
}

TEST_F(OptionsTest, IconStyleClicksChooseTheStyleAndRefreshTheTray)
{
    const std::pair<IconPreview, int> styles[] = {
        {IconPreview::Ico2, 200}, {IconPreview::Ico3, 300}, {IconPreview::UDIco, 400}, {IconPreview::Ico1, 0}};
    int refreshes = 0;
    for (const auto& [preview, offset] : styles) {
        Rules.IconClick(preview);
        EXPECT_EQ(State.Settings.StdIcoOffset, offset);
        EXPECT_EQ(Host.TrayRefreshes, ++refreshes);
        EXPECT_EQ(ChosenPreview(offset), preview);
    }
}

TEST(IconIndicator, SitsTwoPixelsUpAndLeftOfTheChosenPreview)
{
    const std::pair<int, TPoint> places[] = {{0, {12, 24}},   {200, {38, 24}}, {300, {64, 24}},
                                             {400, {90, 24}}, {100, {12, 24}}, {-200, {12, 24}}};
    for (const auto& [offset, corner] : places)
        EXPECT_EQ(IndicatorPlace(ChosenPreview(offset)), corner) << offset;
}

TEST_F(OptionsTest, PreviewsShowTodaysIconsWithTheSundayShift)
{
    EXPECT_EQ(Rules.FormCreate().IconNumbers, (std::array<int, 3>{46, 246, 346}));  // Sunday the 15th
    SetToday(MakeDate(2002, 12, 16));
    EXPECT_EQ(Rules.FormCreate().IconNumbers, (std::array<int, 3>{16, 216, 316}));
    SetToday(MakeDate(2003, 3, 1));
    EXPECT_EQ(Rules.FormCreate().IconNumbers, (std::array<int, 3>{1, 201, 301}));
}

TEST_F(OptionsTest, ACancelledFolderPickerKeepsTheUsersFolder)
{
    State.Settings.UDIcoPath = "/home/user/icons";
    Rules.FormCreate();
    Pickers.Folders = {std::nullopt, std::string()};
    EXPECT_EQ(Rules.ChooseUserIconFolder(), std::nullopt);
    EXPECT_EQ(Rules.ChooseUserIconFolder(), std::nullopt);
    EXPECT_EQ(State.Settings.UDIcoPath, "/home/user/icons");
    EXPECT_EQ(Pickers.FolderTitles, (Texts{"Folders", "Folders"}));
    EXPECT_EQ(Host.TrayRefreshes, 0);
}

TEST_F(OptionsTest, AChosenFolderIsStoredAndItsIconOfTodayShown)
{
    State.Settings.StdIcoOffset = 200;
    Rules.FormCreate();
    Pickers.Folders = {std::string("/tmp/no icons here")};
    const std::optional<std::filesystem::path> icon = Rules.ChooseUserIconFolder();
    EXPECT_EQ(State.Settings.UDIcoPath, "/tmp/no icons here");
    ASSERT_TRUE(icon);
    // Today's day of the month, without the Sunday shift.
    EXPECT_EQ(*icon, std::filesystem::path("/tmp/no icons here") / "15.ico");
    // The right button chooses no style.
    EXPECT_EQ(State.Settings.StdIcoOffset, 200);
}

TEST(OptionsCommandTest, AppliesTheFirstDayAndTheWeekColumnAndKeepsTheOtherOptions)
{
    TmxCalendar calendar;
    calendar.SetOptions(calendar.Options().Without(coShowDateLabel).With(coShowWeeks));
    TSettings settings;

    settings.Fdow = 2;
    settings.ShowWkNums = false;
    ApplyOptionsToCalendar(settings, calendar);
    EXPECT_EQ(calendar.FirstDayOfWeek(), fdMonday);
    EXPECT_FALSE(calendar.Options().Has(coShowWeeks));
    EXPECT_FALSE(calendar.Options().Has(coShowDateLabel));

    settings.Fdow = 1;
    settings.ShowWkNums = true;
    ApplyOptionsToCalendar(settings, calendar);
    EXPECT_EQ(calendar.FirstDayOfWeek(), fdSunday);
    EXPECT_TRUE(calendar.Options().Has(coShowWeeks));
    EXPECT_FALSE(calendar.Options().Has(coShowDateLabel));

    settings.Fdow = 0;  // anything but Sunday's 1 means Monday
    ApplyOptionsToCalendar(settings, calendar);
    EXPECT_EQ(calendar.FirstDayOfWeek(), fdMonday);
}

}  // namespace
