#pragma once
#include "commands/ExclusionEditing.h"
#include "commands/IconStyle.h"
#include "commands/ImageButtonDrawing.h"
#include "commands/OptionsHost.h"
#include "commands/OptionsPickers.h"
#include "settings/ProgramState.h"
#include "settings/SettingsFile.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>

// The tags of the status display buttons: each is the Statusformat it sets.
enum StatusButtonTag : int { TagTDT = 0, TagSD = 1, TagJulDay = 2, TagJulDate = 3, TagLD = 4, TagUDFDF = 5 };

// The button selected for a stored form; a form no button sets leaves
// "Short Date", the designed choice.
int StatusButtonFor(int statusformat);

// The state of the options dialog's controls.
struct OptionsControls {
    // Taken back when the dialog closes.
    std::string UdfText;
    bool SundayFirst = true;
    bool AddExclude = false;
    bool SpanExclude = false;
    bool ShowWeekNumbers = true;

    // Shown at opening; their clicks store at once.
    int StatusButton = TagSD;
    bool IsoWeek = true;
    IconPreview ChosenIcon = IconPreview::Ico1;
    ImageButtonLook SatLook = Normal;
    ImageButtonLook SunLook = Normal;
    ExclusionBox ExDates;
    TDateTime PickerDate = 0;
    std::array<TColor, CalendarStyles.size()> LabelColors{};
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
    OptionsControls FormCreate();
    // Takes the values back, however the dialog is closed.
    void FormClose(const OptionsControls& controls);
    // Takes the values closing would take back into the settings, the
    // dialog staying open: a settings write while it is up (the program or
    // the desktop session ending) then holds what the user sees.
    void TakeBack(const OptionsControls& controls);

    // A status display button was clicked.
    void SDClick(int tag);
    // Enter in the picture box: the typed picture is stored and shown at
    // once, and the picture's own button is chosen. Returns that button.
    int UDFEnter(const std::string& typed, int selectedButton);
    void IsoWeekClick(bool on);
    void CheckBox1Click(bool on);

    ImageButtonLook SatClick();
    ImageButtonLook SunClick();
    void AddExDClick(TDateTime pickerDate, ExclusionBox& box);
    void RmvExDClick(ExclusionBox& box);

    // Left click on a Visual label: the colour the label and the calendar
    // take, or nothing when the picker is cancelled.
    std::optional<TColor> ChooseColour(CalendarStyle style);
    // Right press on a Visual label: the font they take, or nothing.
    std::optional<Font> ChooseFont(CalendarStyle style, const Font& labelFont);

    // Left click on a preview chooses its style and refreshes the tray.
    void IconClick(IconPreview preview);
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
    TColor LastColour = clBlack;
};
