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
class TImageButton;
class TPictureBox;
class TVisualLabel;

// The options dialog: status form, week system, first day, week column,
// exclusions, the month grid's colours and fonts and the tray icon style.
// It is made for one showing, writes straight into the program's state and
// has no cancel: every way of closing it keeps every change.
class TForm5 : public QDialog {
    Q_OBJECT
public:
    static constexpr int DesignClientWidth = 273;
    static constexpr int DesignClientHeight = 322;

    // Without pickers the platform's colour, font and folder dialogs answer.
    TForm5(ProgramState& state, OptionsHost& host, OptionsPickers* pickers = nullptr, QWidget* parent = nullptr);
    ~TForm5() override;

    // The controls keep their design names.
    QLabel* Label2 = nullptr;
    TPictureBox* Ico1 = nullptr;
    TPictureBox* Ico2 = nullptr;
    TPictureBox* Ico3 = nullptr;
    TPictureBox* UDIco = nullptr;
    QWidget* IcoIndicator = nullptr;
    QCheckBox* iso_week = nullptr;
    QGroupBox* FdowRG = nullptr;
    QRadioButton* RadioButton1 = nullptr;
    QRadioButton* RadioButton2 = nullptr;
    QFrame* Panel1 = nullptr;
    QCheckBox* CalWkNo = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QRadioButton* SD = nullptr;
    QRadioButton* LD = nullptr;
    QRadioButton* UDFDF = nullptr;
    QLineEdit* UDF = nullptr;
    QRadioButton* JulDate = nullptr;
    QRadioButton* JulDay = nullptr;
    QRadioButton* TDT = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    TImageButton* Sat = nullptr;
    TImageButton* Sun = nullptr;
    QLabel* StaticText3 = nullptr;
    QDateEdit* DateTimePicker1 = nullptr;
    TImageButton* AddExD = nullptr;
    TImageButton* RmvExD = nullptr;
    QComboBox* ExDates = nullptr;
    QLabel* Label1 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    QGroupBox* GroupBox3 = nullptr;
    TVisualLabel* TodayP = nullptr;
    TVisualLabel* WknoP = nullptr;
    TVisualLabel* DayNoP = nullptr;
    TVisualLabel* WkdP = nullptr;
    TVisualLabel* WkEP = nullptr;
    TVisualLabel* IndP = nullptr;
    TImageButton* ODone = nullptr;

    // The Visual label of a look of the month grid, in the settings order.
    TVisualLabel* VisualLabel(CalendarStyle style) const;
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
    void FormCreate();
    void FormClose();
    // The controls whose values closing takes back.
    OptionsControls ControlsToTakeBack() const;
    void ShowExclusionBox();
    void ShowIconPreviews(const OptionsControls& controls);
    void MoveIndicator(IconPreview preview);
    // The label takes a copy of the font, its colour included.
    void SetLabelFont(CalendarStyle style, const Font& font);
    void UDFKeyPress();
    void ChooseLabelColour(CalendarStyle style);
    void ChooseLabelFont(CalendarStyle style, Qt::MouseButtons held);
    void ChooseUserIconFolder(Qt::MouseButton button);

    std::unique_ptr<OptionsPickers> OwnPickers;
    OptionsDialogRules Rules;
    ExclusionBox Box;
    std::array<Font, CalendarStyles.size()> LabelFonts;
    bool Closed = false;
};
