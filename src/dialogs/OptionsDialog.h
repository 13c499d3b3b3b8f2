#pragma once
#include "commands/OptionsDialogRules.h"

#include <QDialog>

#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class ImageButton;
class PictureBox;
class VisualLabel;

// The options dialog: status form, week system, first day, week column,
// exclusions, the month grid's colours and fonts and the tray icon style.
// It is made for one showing, writes straight into the program's state and
// has no cancel: every way of closing it keeps every change.
class OptionsDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int DesignClientWidth = 273;
    static constexpr int DesignClientHeight = 322;

    // Without pickers the platform's colour, font and folder dialogs answer.
    OptionsDialog(ProgramState& state, OptionsHost& host, OptionsPickers* pickers = nullptr, QWidget* parent = nullptr);
    ~OptionsDialog() override;

    // The controls.
    QLabel* TrayIconStyleLabel = nullptr;
    PictureBox* Style0Preview = nullptr;
    PictureBox* Style1Preview = nullptr;
    PictureBox* Style2Preview = nullptr;
    PictureBox* UserIconPreview = nullptr;
    QWidget* IconChoiceMark = nullptr;
    QCheckBox* IsoWeekBox = nullptr;
    QGroupBox* FirstDayGroup = nullptr;
    QRadioButton* SundayFirstButton = nullptr;
    QRadioButton* MondayFirstButton = nullptr;
    QFrame* WeekNumbersPanel = nullptr;
    QCheckBox* ShowWeekNumbersBox = nullptr;
    QGroupBox* StatusFormGroup = nullptr;
    QRadioButton* ShortDateButton = nullptr;
    QRadioButton* LongDateButton = nullptr;
    QRadioButton* OwnPictureButton = nullptr;
    QLineEdit* OwnPictureBox = nullptr;
    QRadioButton* JulianDateButton = nullptr;
    QRadioButton* JulianDayButton = nullptr;
    QRadioButton* DayCountButton = nullptr;
    QGroupBox* ExclusionsGroup = nullptr;
    ImageButton* SaturdayButton = nullptr;
    ImageButton* SundayButton = nullptr;
    QLabel* IndividualDaysLabel = nullptr;
    QDateEdit* ExcludedDatePicker = nullptr;
    ImageButton* AddDateButton = nullptr;
    ImageButton* RemoveDateButton = nullptr;
    QComboBox* ExcludedDatesBox = nullptr;
    QLabel* ExcludeWhenLabel = nullptr;
    QCheckBox* SkipWhenSteppingBox = nullptr;
    QCheckBox* SkipWhenMeasuringBox = nullptr;
    QGroupBox* VisualGroup = nullptr;
    VisualLabel* TodayLabel = nullptr;
    VisualLabel* WeekNumbersLabel = nullptr;
    VisualLabel* DayNamesLabel = nullptr;
    VisualLabel* WeekdaysLabel = nullptr;
    VisualLabel* WeekendsLabel = nullptr;
    VisualLabel* OtherMonthLabel = nullptr;
    ImageButton* DoneButton = nullptr;

    // The Visual label of a look of the month grid, in the settings order.
    VisualLabel* LabelFor(CalendarStyle style) const;
    // The status display button of a Statusformat tag.
    QRadioButton* StatusButton(int tag) const;

    // Takes the values closing would take back into the settings now, the
    // dialog staying open, so a settings write while it is up holds them.
    void TakeBackValues();

public slots:
    // Every way of closing ends here; the values are taken back once.
    void done(int result) override;

private:
    void CreateControls();
    void CreateExclusionControls();
    void CreateVisualControls();
    void ConnectHandlers();
    void Initialise();
    void Closing();
    // The controls whose values closing takes back.
    OptionsControls ControlsToTakeBack() const;
    void ShowExclusionBox();
    void ShowIconPreviews(const OptionsControls& controls);
    void MoveIndicator(IconPreview preview);
    // The label takes a copy of the font, its colour included.
    void SetLabelFont(CalendarStyle style, const Font& font);
    void OwnPictureEntered();
    void ChooseLabelColour(CalendarStyle style);
    void ChooseLabelFont(CalendarStyle style, Qt::MouseButtons held);
    void ChooseUserIconFolder(Qt::MouseButton button);

    std::unique_ptr<OptionsPickers> OwnPickers;
    OptionsDialogRules Rules;
    ExclusionBox Box;
    std::array<Font, CalendarStyles.size()> LabelFonts;
    bool Closed = false;
};
