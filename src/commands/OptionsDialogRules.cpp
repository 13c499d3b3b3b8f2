/*
 * Runs the options dialog's logic between the program's state, the main window's host and the
 * pickers. OpeningState comes first: it gathers the controls' values and notes the day of the
 * month that the user icon needs later. Most handlers then write to the state or the calendar at
 * once, some also having the host refresh what it shows. The values without such a handler stay in
 * the controls until TakeBack copies them, either in mid-session or through Closing.
 */
#include "commands/OptionsDialogRules.h"

#include "commands/CalendarStyleAccess.h"
#include "commands/TrayIconChoice.h"
#include "date/Clock.h"

#include <algorithm>

namespace {

constexpr const char* FolderPickerTitle = "Folders";

std::size_t StyleIndex(CalendarStyle style)
{
    // The index serves LabelColors and LabelFonts, which are sized by CalendarStyles. A style not
    // in that list would give an index past their end.
    return static_cast<std::size_t>(std::find(CalendarStyles.begin(), CalendarStyles.end(), style) -
                                    CalendarStyles.begin());
}

}  // namespace

int StatusButtonFor(int statusformat)
{
    // A range check is enough because the tags run from 0 to 5 without a gap; 6 or -1 gives
    // TagShortDate.
    return statusformat >= TagDayCount && statusformat <= TagOwnPicture ? statusformat : TagShortDate;
}

OptionsDialogRules::OptionsDialogRules(ProgramState& state, OptionsHost& host, OptionsPickers& pickers)
    : State(state)
    , Host(host)
    , Pickers(pickers)
{
}

OptionsControls OptionsDialogRules::OpeningState()
{
    const UserSettings& settings = State.Settings;
    const DateTime today = Today();
    // Kept for ChooseUserIconFolder, so a dialog left open past midnight still uses the day it
    // opened on.
    DayOfMonth = BreakDate(today).Day;

    OptionsControls controls;
    controls.ChosenIcon = ChosenPreview(settings.IconStyleOffset);
    controls.SatLook = WeekendButtonLook(State.WeekendExclusion, ExcludeSaturday);
    controls.SunLook = WeekendButtonLook(State.WeekendExclusion, ExcludeSunday);
    controls.PickerDate = today;
    controls.ExcludedDatesBox = FillExclusionBox(State.ExclusionDates);
    controls.StatusButton = StatusButtonFor(settings.StatusForm);
    controls.OwnPictureText = settings.OwnDatePicture;
    controls.IsoWeek = settings.IsoWeek;
    controls.SundayFirst = settings.FirstDay == 1;
    controls.ShowWeekNumbers = settings.ShowWeekNumbers;
    controls.SkipWhenMeasuring = settings.SkipWhenMeasuring;
    controls.SkipWhenStepping = settings.SkipWhenStepping;
    // The box starts cleared, so only turning it on is a click.
    if (controls.SkipWhenStepping)
        SetSkipWhenStepping(true);
    const MonthCalendar& calendar = Host.MainCalendar();
    // The labels copy the live calendar's colours and fonts, not values from the settings.
    for (CalendarStyle style : CalendarStyles) {
        controls.LabelColors[StyleIndex(style)] = CalendarStyleColor(calendar, style);
        controls.LabelFonts[StyleIndex(style)] = CalendarStyleFont(calendar, style);
    }
    controls.IconNumbers = PreviewIconNumbers(today);
    controls.UserIcon = UserIconFile(settings.UserIconFolderPath, DayOfMonth);
    return controls;
}

void OptionsDialogRules::Closing(const OptionsControls& controls)
{
    std::vector<std::string>& dates = State.ExclusionDates;
    // Erases the blank entries and keeps the order of the others. TakeBack alone leaves them in
    // the list.
    dates.erase(std::remove(dates.begin(), dates.end(), std::string()), dates.end());
    TakeBack(controls);
}

void OptionsDialogRules::TakeBack(const OptionsControls& controls)
{
    UserSettings& settings = State.Settings;
    settings.OwnDatePicture = controls.OwnPictureText;
    // Opening treats only 1 as Sunday, so any other stored number comes back as 2.
    settings.FirstDay = controls.SundayFirst ? 1 : 2;
    settings.SkipWhenStepping = controls.SkipWhenStepping;
    settings.SkipWhenMeasuring = controls.SkipWhenMeasuring;
    settings.ShowWeekNumbers = controls.ShowWeekNumbers;
}

void OptionsDialogRules::ChooseStatusForm(int tag)
{
    // Stored before the update, so that a host reading the settings finds the new form.
    State.Settings.StatusForm = tag;
    Host.UpdateStatusDate();
}

int OptionsDialogRules::ApplyOwnPicture(const std::string& typed, int selectedButton)
{
    // The update is made here because ChooseStatusForm, which also makes one, is skipped when the
    // picture's button is already selected.
    State.Settings.OwnDatePicture = typed;
    Host.UpdateStatusDate();
    // The focus moves to the picture's button, which a focus selects.
    if (selectedButton != TagOwnPicture)
        ChooseStatusForm(TagOwnPicture);
    return TagOwnPicture;
}

void OptionsDialogRules::SetIsoWeek(bool on)
{
    State.Settings.IsoWeek = on;
}

void OptionsDialogRules::SetSkipWhenStepping(bool on)
{
    // Changes only the button's look; the setting itself is stored by TakeBack.
    Host.SetGoButtonItalic(on);
}

ImageButtonLook OptionsDialogRules::ToggleSaturday()
{
    return ToggleWeekendDay(State.WeekendExclusion, ExcludeSaturday);
}

ImageButtonLook OptionsDialogRules::ToggleSunday()
{
    return ToggleWeekendDay(State.WeekendExclusion, ExcludeSunday);
}

void OptionsDialogRules::AddPickedDate(DateTime pickerDate, ExclusionBox& box)
{
    AddExcludedDate(pickerDate, box, State.ExclusionDates);
}

void OptionsDialogRules::RemoveChosenDate(ExclusionBox& box)
{
    RemoveSelectedDate(box, State.ExclusionDates);
}

std::optional<ColorNumber> OptionsDialogRules::ChooseColour(CalendarStyle style)
{
    const std::optional<ColorNumber> chosen = Pickers.ChooseColour(LastColour);
    if (!chosen)
        return std::nullopt;
    // Shared by the styles: a colour picked for one is where the picker starts for the next. A
    // cancel leaves it unchanged.
    LastColour = *chosen;
    SetCalendarStyleColor(Host.MainCalendar(), style, *chosen);
    return chosen;
}

std::optional<Font> OptionsDialogRules::ChooseFont(CalendarStyle style, const Font& labelFont)
{
    // Starts from the label's present font, with nothing remembered between calls as there is for
    // colours.
    std::optional<Font> chosen = Pickers.ChooseFont(labelFont);
    if (!chosen)
        return std::nullopt;
    CalendarStyleFont(Host.MainCalendar(), style).Assign(*chosen);
    return chosen;
}

void OptionsDialogRules::ChooseIconStyle(IconPreview preview)
{
    // The offset must be in the settings before the refresh, which draws the icon in the current
    // style.
    State.Settings.IconStyleOffset = IconStyleOffset(preview);
    Host.RefreshTrayIcon();
}

std::optional<std::filesystem::path> OptionsDialogRules::ChooseUserIconFolder()
{
    const std::optional<std::string> folder = Pickers.ChooseFolder(FolderPickerTitle);
    // A cancel keeps the folder the user had.
    if (!folder || folder->empty())
        return std::nullopt;
    // Only the folder changes, not the chosen style. The path returned is built from the day's
    // number without checking that the file exists; on the 5th it ends in 5.ico.
    State.Settings.UserIconFolderPath = *folder;
    return UserIconFile(*folder, DayOfMonth);
}
