#pragma once
#include "commands/ExclusionEditing.h"
#include "commands/IconStyle.h"
#include "commands/ImageButtonDrawing.h"
#include "commands/OptionsHost.h"
#include "commands/OptionsPickers.h"
#include "datetools/ProgramState.h"
#include "settings/SettingsFile.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>

// The tags of the status display buttons: each is the Statusformat it sets.
enum StatusButtonTag : int {
    TagDayCount = 0,
    TagShortDate = 1,
    TagJulianDay = 2,
    TagJulianDate = 3,
    TagLongDate = 4,
    TagOwnPicture = 5
};

// The button selected for a stored form; a form no button sets leaves
// "Short Date", the designed choice.
int StatusButtonFor(int statusformat);

// The state of the options dialog's controls.
struct OptionsControls {
    // Taken back when the dialog closes.
    std::string OwnPictureText;
    bool SundayFirst = true;
    bool SkipWhenStepping = false;
    bool SkipWhenMeasuring = false;
    bool ShowWeekNumbers = true;

    // Shown at opening; their clicks store at once.
    int StatusButton = TagShortDate;
    bool IsoWeek = true;
    IconPreview ChosenIcon = IconPreview::Style0Preview;
    ImageButtonLook SatLook = Normal;
    ImageButtonLook SunLook = Normal;
    ExclusionBox ExcludedDatesBox;
    DateTime PickerDate = 0;
    std::array<ColorNumber, CalendarStyles.size()> LabelColors{};
    std::array<Font, CalendarStyles.size()> LabelFonts;
    std::array<int, 3> IconNumbers{};
    std::filesystem::path UserIcon;  // empty when no folder is set
};

// What the options dialog does, without the dialog: what opening shows,
// what each control's handler changes and what closing takes back. The
// dialog writes straight into the program's state; there is no cancel.
class OptionsDialogRules {
public:
    OptionsDialogRules(ProgramState& state, OptionsHost& host, OptionsPickers& pickers);

    // The controls as the dialog opens. Changes no setting; with stepping
    // over excluded days on, "Go!" turns italic as the box's click would.
    OptionsControls OpeningState();
    // Takes the values back, however the dialog is closed.
    void Closing(const OptionsControls& controls);
    // Takes the values closing would take back into the settings, the
    // dialog staying open: a settings write while it is up (the program or
    // the desktop session ending) then holds what the user sees.
    void TakeBack(const OptionsControls& controls);

    // A status display button was clicked.
    void ChooseStatusForm(int tag);
    // Enter in the picture box: the typed picture is stored and shown at
    // once, and the picture's own button is chosen. Returns that button.
    int ApplyOwnPicture(const std::string& typed, int selectedButton);
    void SetIsoWeek(bool on);
    void SetSkipWhenStepping(bool on);

    ImageButtonLook ToggleSaturday();
    ImageButtonLook ToggleSunday();
    void AddPickedDate(DateTime pickerDate, ExclusionBox& box);
    void RemoveChosenDate(ExclusionBox& box);

    // Left click on a Visual label: the colour the label and the calendar
    // take, or nothing when the picker is cancelled.
    std::optional<ColorNumber> ChooseColour(CalendarStyle style);
    // Right press on a Visual label: the font they take, or nothing.
    std::optional<Font> ChooseFont(CalendarStyle style, const Font& labelFont);

    // Left click on a preview chooses its style and refreshes the tray.
    void ChooseIconStyle(IconPreview preview);
    // Right button released on the user preview: the user's icon of today
    // from the chosen folder, or nothing when the picker is cancelled (the
    // folder stays as it was).
    std::optional<std::filesystem::path> ChooseUserIconFolder();

private:
    ProgramState& State;
    OptionsHost& Host;
    OptionsPickers& Pickers;
    int DayOfMonth = 0;
    // The colour picker starts from the colour last chosen in it.
    ColorNumber LastColour = clBlack;
};
