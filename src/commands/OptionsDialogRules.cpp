#include "commands/OptionsDialogRules.h"

#include "commands/CalendarStyleAccess.h"
#include "commands/TrayIconChoice.h"
#include "date/Clock.h"

#include <algorithm>

namespace {

constexpr const char* FolderPickerTitle = "Folders";

std::size_t StyleIndex(CalendarStyle style)
{
    return static_cast<std::size_t>(std::find(CalendarStyles.begin(), CalendarStyles.end(), style) -
                                    CalendarStyles.begin());
}

}  // namespace

int StatusButtonFor(int statusformat)
{
    return statusformat >= TagTDT && statusformat <= TagUDFDF ? statusformat : TagSD;
}

OptionsDialogRules::OptionsDialogRules(ProgramState& state, OptionsHost& host, OptionsPickers& pickers)
    : State(state)
    , Host(host)
    , Pickers(pickers)
{
}

OptionsControls OptionsDialogRules::FormCreate()
{
    const TSettings& settings = State.Settings;
    const TDateTime today = Today();
    DayOfMonth = BreakDate(today).Day;

    OptionsControls controls;
    controls.ChosenIcon = ChosenPreview(settings.StdIcoOffset);
    controls.SatLook = WeekendButtonLook(State.WeekendExclusion, ExcludeSaturday);
    controls.SunLook = WeekendButtonLook(State.WeekendExclusion, ExcludeSunday);
    controls.PickerDate = today;
    controls.ExDates = FillExclusionBox(State.ExclusionDates);
    controls.StatusButton = StatusButtonFor(settings.Statusformat);
    controls.UdfText = settings.UDF;
    controls.IsoWeek = settings.IsoWeek;
    controls.SundayFirst = settings.Fdow == 1;
    controls.ShowWeekNumbers = settings.ShowWkNums;
    controls.SpanExclude = settings.SpanExclude;
    controls.AddExclude = settings.AddExclude;
    // The box starts cleared, so only turning it on is a click.
    if (controls.AddExclude)
        CheckBox1Click(true);
    const TmxCalendar& calendar = Host.MainCalendar();
    for (CalendarStyle style : CalendarStyles) {
        controls.LabelColors[StyleIndex(style)] = CalendarStyleColor(calendar, style);
        controls.LabelFonts[StyleIndex(style)] = CalendarStyleFont(calendar, style);
    }
    controls.IconNumbers = PreviewIconNumbers(today);
    controls.UserIcon = UserIconFile(settings.UDIcoPath, DayOfMonth);
    return controls;
}

void OptionsDialogRules::FormClose(const OptionsControls& controls)
{
    std::vector<std::string>& dates = State.ExclusionDates;
    dates.erase(std::remove(dates.begin(), dates.end(), std::string()), dates.end());
    TakeBack(controls);
}

void OptionsDialogRules::TakeBack(const OptionsControls& controls)
{
    TSettings& settings = State.Settings;
    settings.UDF = controls.UdfText;
    settings.Fdow = controls.SundayFirst ? 1 : 2;
    settings.AddExclude = controls.AddExclude;
    settings.SpanExclude = controls.SpanExclude;
    settings.ShowWkNums = controls.ShowWeekNumbers;
}

void OptionsDialogRules::SDClick(int tag)
{
    State.Settings.Statusformat = tag;
    Host.UpdateStatusDate();
}

int OptionsDialogRules::UDFEnter(const std::string& typed, int selectedButton)
{
    State.Settings.UDF = typed;
    Host.UpdateStatusDate();
    // The focus moves to the picture's button, which a focus selects.
    if (selectedButton != TagUDFDF)
        SDClick(TagUDFDF);
    return TagUDFDF;
}

void OptionsDialogRules::IsoWeekClick(bool on)
{
    State.Settings.IsoWeek = on;
}

void OptionsDialogRules::CheckBox1Click(bool on)
{
    Host.SetGoButtonItalic(on);
}

ImageButtonLook OptionsDialogRules::SatClick()
{
    return ToggleWeekendDay(State.WeekendExclusion, ExcludeSaturday);
}

ImageButtonLook OptionsDialogRules::SunClick()
{
    return ToggleWeekendDay(State.WeekendExclusion, ExcludeSunday);
}

void OptionsDialogRules::AddExDClick(TDateTime pickerDate, ExclusionBox& box)
{
    AddExcludedDate(pickerDate, box, State.ExclusionDates);
}

void OptionsDialogRules::RmvExDClick(ExclusionBox& box)
{
    RemoveSelectedDate(box, State.ExclusionDates);
}

std::optional<TColor> OptionsDialogRules::ChooseColour(CalendarStyle style)
{
    const std::optional<TColor> chosen = Pickers.ChooseColour(LastColour);
    if (!chosen)
        return std::nullopt;
    LastColour = *chosen;
    SetCalendarStyleColor(Host.MainCalendar(), style, *chosen);
    return chosen;
}

std::optional<Font> OptionsDialogRules::ChooseFont(CalendarStyle style, const Font& labelFont)
{
    std::optional<Font> chosen = Pickers.ChooseFont(labelFont);
    if (!chosen)
        return std::nullopt;
    CalendarStyleFont(Host.MainCalendar(), style).Assign(*chosen);
    return chosen;
}

void OptionsDialogRules::IconClick(IconPreview preview)
{
    State.Settings.StdIcoOffset = IconStyleOffset(preview);
    Host.RefreshTrayIcon();
}

std::optional<std::filesystem::path> OptionsDialogRules::ChooseUserIconFolder()
{
    const std::optional<std::string> folder = Pickers.ChooseFolder(FolderPickerTitle);
    // A cancel keeps the folder the user had.
    if (!folder || folder->empty())
        return std::nullopt;
    State.Settings.UDIcoPath = *folder;
    return UserIconFile(*folder, DayOfMonth);
}
