#include "dialogs/OptionsDialogFixture.h"

#include "dialogs/PictureBox.h"
#include "dialogs/VisualLabel.h"
#include "mainwindow/MessageBoxCatcher.h"
#include "mainwindow/MonthViewDesign.h"
#include "platform/qt/QtColors.h"
#include "support/ImageContrast.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyleFactory>
#include <QTemporaryDir>

#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

namespace {

// Returns the entries in the order the box shows them, which can differ from the order in
// State.ExclusionDates.
QStringList Items(const QComboBox* box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

TEST_F(OptionsDialogTest, OpensAsDesigned)
{
    OptionsDialog& dialog = Open();
    EXPECT_EQ(dialog.windowTitle(), "Options");
    EXPECT_EQ(dialog.size(), QSize(273, 322));
    EXPECT_TRUE(dialog.isModal());
    EXPECT_TRUE(dialog.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(dialog.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));

    // Place is relative to the control's own parent, so a control inside a group is measured from
    // that group's corner and not from the dialog's.
    struct Control {
        QWidget* Widget;
        QPoint Place;
        QString Caption;
    };
    const std::vector<Control> controls = {
        {dialog.TrayIconStyleLabel, {6, 8}, "Tray Icon Style:"},
        {dialog.IsoWeekBox, {8, 48}, "ISO Week"},
        {dialog.FirstDayGroup, {130, 8}, "First Day of Week"},
        {dialog.SundayFirstButton, {3, 16}, "Sunday"},  // in their frame: 133,24 and 133,43 of the dialog
        {dialog.MondayFirstButton, {3, 35}, "Monday"},
        {dialog.ShowWeekNumbersBox, {2, 4}, QString::fromUtf8("Show Week N\xC2\xBAs")},
        {dialog.StatusFormGroup, {4, 72}, "Status Date Display"},
        {dialog.ShortDateButton, {4, 16}, "Short Date"},
        {dialog.LongDateButton, {4, 33}, "Long Date"},
        {dialog.OwnPictureButton, {4, 50}, ""},
        {dialog.JulianDateButton, {4, 67}, "Julian Date"},
        {dialog.JulianDayButton, {4, 84}, "Julian Day"},
        {dialog.DayCountButton, {4, 101}, "TDateTime"},
        {dialog.ExclusionsGroup, {130, 96}, "Exclusions"},
        {dialog.IndividualDaysLabel, {6, 36}, "Individual Days:"},
        {dialog.ExcludeWhenLabel, {6, 102}, "Exclude these when:"},
        {dialog.SkipWhenSteppingBox, {6, 116}, "Adding wks/days"},
        {dialog.SkipWhenMeasuringBox, {6, 134}, "Measuring btw dates"},
        {dialog.VisualGroup, {4, 206}, "Visual"},
        {dialog.TodayLabel, {12, 15}, "Today"},
        {dialog.WeekNumbersLabel, {12, 31}, "Week numbers"},
        {dialog.DayNamesLabel, {12, 47}, "Day names"},
        {dialog.WeekdaysLabel, {12, 63}, "Weekdays"},
        {dialog.WeekendsLabel, {12, 79}, "Weekends"},
        {dialog.OtherMonthLabel, {12, 95}, "Indirect"},
    };
    for (const Control& control : controls) {
        EXPECT_EQ(control.Widget->pos(), control.Place) << control.Caption.toStdString();
        // The caption is read through whichever base class fits: labels, then check boxes and
        // radio buttons, then group boxes. A widget of another kind leaves it empty.
        QString caption;
        if (auto* label = qobject_cast<QLabel*>(control.Widget))
            caption = label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(control.Widget))
            caption = button->text();
        else if (auto* group = qobject_cast<QGroupBox*>(control.Widget))
            caption = group->title();
        EXPECT_EQ(caption, control.Caption);
    }

    // The choice mark is a frame two pixels wider than a preview on each side: the preview at
    // 14,26 is 16 by 16, so the mark sits at 12,24 and is 20 by 20.
    const std::pair<QWidget*, QRect> boxes[] = {
        {dialog.Style0Preview, {14, 26, 16, 16}},      {dialog.Style1Preview, {40, 26, 16, 16}},
        {dialog.Style2Preview, {66, 26, 16, 16}},      {dialog.UserIconPreview, {92, 26, 16, 16}},
        {dialog.IconChoiceMark, {12, 24, 20, 20}},     {dialog.FirstDayGroup, {130, 8, 134, 57}},
        {dialog.WeekNumbersPanel, {130, 67, 134, 25}}, {dialog.StatusFormGroup, {4, 72, 113, 129}},
        {dialog.OwnPictureBox, {21, 49, 90, 17}},      {dialog.ExclusionsGroup, {130, 96, 134, 157}},
        {dialog.SaturdayButton, {6, 15, 49, 17}},      {dialog.SundayButton, {71, 15, 49, 17}},
        {dialog.ExcludedDatePicker, {5, 54, 80, 21}},  {dialog.AddDateButton, {87, 55, 40, 17}},
        {dialog.RemoveDateButton, {87, 80, 40, 17}},   {dialog.ExcludedDatesBox, {5, 78, 80, 21}},
        {dialog.VisualGroup, {4, 206, 113, 114}},      {dialog.DoneButton, {218, 297, 49, 17}},
    };
    for (const auto& [widget, place] : boxes)
        EXPECT_EQ(widget->geometry(), place) << widget->metaObject()->className();

    EXPECT_EQ(dialog.UserIconPreview->toolTip(), "Right click to set directory of user icons");
    EXPECT_EQ(dialog.IsoWeekBox->toolTip(), "System for Status bar week number");
    EXPECT_EQ(dialog.WeekNumbersPanel->toolTip(), "Show or hide these on the calendar");
    EXPECT_EQ(dialog.VisualGroup->toolTip(), "Left Click - Color, Right Click Font");
    EXPECT_EQ(dialog.DoneButton->Caption(), "Done");
    EXPECT_EQ(dialog.AddDateButton->Caption(), "Add");
    EXPECT_EQ(dialog.RemoveDateButton->Caption(), "Rmv");
    EXPECT_EQ(dialog.SaturdayButton->Caption(), "Sat");
    EXPECT_EQ(dialog.SundayButton->Caption(), "Sun");

    // The picker opens on today and shows short dates.
    EXPECT_EQ(dialog.ExcludedDatePicker->date(), QDate(2002, 12, 15));
    EXPECT_EQ(dialog.ExcludedDatePicker->text(), "12/15/2002");
    EXPECT_TRUE(dialog.ExcludedDatePicker->calendarPopup());
    EXPECT_TRUE(dialog.ExcludedDatesBox->isEditable());
}

TEST_F(OptionsDialogTest, OpeningShowsEverySettingAndChangesNone)
{
    // The settings are given values that can be told apart in the controls. Form 4 belongs to the
    // Long Date button, first day 2 is Monday, and icon offset 300 belongs to the third preview.
    State.Settings.StatusForm = 4;
    State.Settings.OwnDatePicture = "dd.mm.yy";
    State.Settings.IsoWeek = false;
    State.Settings.FirstDay = 2;
    State.Settings.ShowWeekNumbers = false;
    State.Settings.SkipWhenMeasuring = true;
    State.Settings.SkipWhenStepping = true;
    State.Settings.IconStyleOffset = 300;
    State.WeekendExclusion = ExcludeSunday;
    State.ExclusionDates = {"2/1/2003", "10/1/2002"};
    // A copy taken before opening. Filling the controls must not be mistaken for the user changing
    // them, so State is compared with it below.
    const ProgramState before = State;

    OptionsDialog& dialog = Open();
    EXPECT_TRUE(dialog.LongDateButton->isChecked());
    EXPECT_FALSE(dialog.ShortDateButton->isChecked());
    EXPECT_EQ(dialog.OwnPictureBox->text(), "dd.mm.yy");
    EXPECT_FALSE(dialog.IsoWeekBox->isChecked());
    EXPECT_TRUE(dialog.MondayFirstButton->isChecked());
    EXPECT_FALSE(dialog.SundayFirstButton->isChecked());
    EXPECT_FALSE(dialog.ShowWeekNumbersBox->isChecked());
    EXPECT_TRUE(dialog.SkipWhenMeasuringBox->isChecked());
    EXPECT_TRUE(dialog.SkipWhenSteppingBox->isChecked());
    // The third preview starts at 66,26, so the mark around it starts two pixels further up and
    // left.
    EXPECT_EQ(dialog.IconChoiceMark->pos(), QPoint(64, 24));
    // The box shows the dates sorted and selects the first. The list in State keeps its own order,
    // as the comparison with the copy shows.
    EXPECT_EQ(Items(dialog.ExcludedDatesBox), (QStringList{"10/1/2002", "2/1/2003"}));
    EXPECT_EQ(dialog.ExcludedDatesBox->currentText(), "10/1/2002");
    // Opening with the stepping setting on gives the host its italic cue once.
    EXPECT_EQ(Host.ItalicCues, (std::vector<bool>{true}));

    EXPECT_EQ(State.Settings.StatusForm, before.Settings.StatusForm);
    EXPECT_EQ(State.Settings.OwnDatePicture, before.Settings.OwnDatePicture);
    EXPECT_EQ(State.Settings.IsoWeek, before.Settings.IsoWeek);
    EXPECT_EQ(State.Settings.FirstDay, before.Settings.FirstDay);
    EXPECT_EQ(State.Settings.IconStyleOffset, before.Settings.IconStyleOffset);
    EXPECT_EQ(State.WeekendExclusion, before.WeekendExclusion);
    EXPECT_EQ(State.ExclusionDates, before.ExclusionDates);
    EXPECT_EQ(Host.TrayRefreshes, 0);
}

TEST_F(OptionsDialogTest, AFormNoButtonSetsOpensOnShortDateAndStaysUnlessClicked)
{
    // No button stands for form 7. Short Date is shown as checked for want of a better one, but
    // closing must not write that back, and the host must not be told to refresh.
    State.Settings.StatusForm = 7;
    OptionsDialog& dialog = Open();
    EXPECT_TRUE(dialog.ShortDateButton->isChecked());
    dialog.close();
    EXPECT_EQ(State.Settings.StatusForm, 7);
    EXPECT_TRUE(Host.Refreshes.empty());
}

// Each way of closing, after the same changes, leaves the same settings.
TEST_F(OptionsDialogTest, TheCloseBoxKeepsEveryChangeAsDoneDoes)
{
    // Three ways out of the dialog: the painted button, a close event as a window's close box
    // sends it, and the Escape key.
    const std::pair<const char*, std::function<void(OptionsDialog&)>> ways[] = {
        {"Done", [](OptionsDialog& dialog) { Click(dialog.DoneButton); }},
        {"close box",
         [](OptionsDialog& dialog) {
             QCloseEvent close;
             QApplication::sendEvent(&dialog, &close);
         }},
        {"Escape", [](OptionsDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); }},
    };
    for (const auto& [name, closeIt] : ways) {
        // State starts afresh in each round, otherwise the changes kept by the first way of
        // closing would make the others pass without doing anything.
        State = ProgramState();
        // The empty entry is there to be dropped: after closing only 1/1/2003 is left.
        State.ExclusionDates = {"", "1/1/2003"};
        OptionsDialog& dialog = Open();
        dialog.show();
        // No Enter follows, so the picture has to reach State without one.
        dialog.OwnPictureBox->setText("d mmm");
        Click(dialog.MondayFirstButton);
        Click(dialog.ShowWeekNumbersBox);
        Click(dialog.SkipWhenSteppingBox);
        Click(dialog.SkipWhenMeasuringBox);
        closeIt(dialog);
        EXPECT_FALSE(dialog.isVisible()) << name;
        EXPECT_EQ(State.Settings.OwnDatePicture, "d mmm") << name;
        EXPECT_EQ(State.Settings.FirstDay, 2) << name;
        EXPECT_FALSE(State.Settings.ShowWeekNumbers) << name;
        EXPECT_TRUE(State.Settings.SkipWhenStepping) << name;
        EXPECT_TRUE(State.Settings.SkipWhenMeasuring) << name;
        EXPECT_EQ(State.ExclusionDates, (std::vector<std::string>{"1/1/2003"})) << name;
    }
}

TEST_F(OptionsDialogTest, StatusButtonsChangeTheLeftPanelWhileTheDialogIsOpen)
{
    OptionsDialog& dialog = Open();
    dialog.show();
    Click(dialog.LongDateButton);
    // The count is asserted because back() on an empty vector would be undefined.
    ASSERT_EQ(Host.Refreshes.size(), 1u);
    EXPECT_EQ(Host.Refreshes.back().StatusForm, 4);
    Click(dialog.DayCountButton);
    EXPECT_EQ(Host.Refreshes.back().StatusForm, 0);
    // The ISO week choice is stored at once, unlike the stepping choice below, which only gives
    // the host its cue until the dialog closes.
    Click(dialog.IsoWeekBox);
    EXPECT_FALSE(State.Settings.IsoWeek);
    Click(dialog.SkipWhenSteppingBox);
    EXPECT_EQ(Host.ItalicCues, (std::vector<bool>{true}));
    EXPECT_FALSE(State.Settings.SkipWhenStepping) << "stepping changes when the dialog closes";
}

TEST_F(OptionsDialogTest, EnterInThePictureBoxShowsTheTypedPictureAndChoosesItsButton)
{
    OptionsDialog& dialog = Open();
    dialog.show();
    dialog.OwnPictureBox->setFocus();
    // With the old picture selected, the first key typed replaces it, so the box ends up holding
    // just yyyy/mm.
    dialog.OwnPictureBox->selectAll();
    QTest::keyClicks(dialog.OwnPictureBox, "yyyy/mm");
    QTest::keyClick(dialog.OwnPictureBox, Qt::Key_Return);
    EXPECT_EQ(State.Settings.OwnDatePicture, "yyyy/mm");
    EXPECT_EQ(State.Settings.StatusForm, 5);
    EXPECT_TRUE(dialog.OwnPictureButton->isChecked());
    EXPECT_FALSE(dialog.ShortDateButton->isChecked());
    // Enter causes two refreshes in a fixed order: the first already carries the new picture, the
    // second the change to form 5. In the other order the panel would briefly show the old
    // picture.
    ASSERT_EQ(Host.Refreshes.size(), 2u);
    EXPECT_EQ(Host.Refreshes[0].OwnDatePicture, "yyyy/mm");
    EXPECT_EQ(Host.Refreshes[1].StatusForm, 5);
}

TEST_F(OptionsDialogTest, AddAndRemoveEditTheListThroughThePaintedButtons)
{
    State.ExclusionDates = {"1/1/2003"};
    OptionsDialog& dialog = Open();
    dialog.show();
    dialog.ExcludedDatePicker->setDate(QDate(2002, 12, 25));
    // The second click offers the same date again; a date already in the list is not added twice.
    Click(dialog.AddDateButton);
    Click(dialog.AddDateButton);
    EXPECT_EQ(Items(dialog.ExcludedDatesBox), (QStringList{"1/1/2003", "12/25/2002"}));
    EXPECT_EQ(dialog.ExcludedDatesBox->currentText(), "12/25/2002");
    // The list in State follows each click while the dialog is still open.
    EXPECT_EQ(State.ExclusionDates, (std::vector<std::string>{"1/1/2003", "12/25/2002"}));

    Click(dialog.RemoveDateButton);
    EXPECT_EQ(Items(dialog.ExcludedDatesBox), (QStringList{"1/1/2003"}));
    EXPECT_EQ(dialog.ExcludedDatesBox->currentText(), "1/1/2003");
    // One date is left, so the first of these clicks empties the list and the second has to do
    // nothing on an empty one.
    Click(dialog.RemoveDateButton);
    Click(dialog.RemoveDateButton);
    EXPECT_EQ(dialog.ExcludedDatesBox->count(), 0);
    EXPECT_TRUE(State.ExclusionDates.empty());

    // Typing into the box adds nothing.
    dialog.ExcludedDatesBox->setFocus();
    // An editable QComboBox by default inserts the typed text as a new item on Enter, so the
    // dialog has to prevent that.
    QTest::keyClicks(dialog.ExcludedDatesBox, "7/4/2003");
    QTest::keyClick(dialog.ExcludedDatesBox, Qt::Key_Return);
    EXPECT_EQ(dialog.ExcludedDatesBox->count(), 0);
    EXPECT_TRUE(State.ExclusionDates.empty());
}

TEST_F(OptionsDialogTest, WeekendButtonsToggleTheDaysAndShowIt)
{
    // The two days are separate flags. They go from both to Saturday alone, then to neither, then
    // to Sunday alone, so each button must change only its own flag.
    State.WeekendExclusion = ExcludeSaturday | ExcludeSunday;
    OptionsDialog& dialog = Open();
    const QColor red(255, 0, 0);
    // The picture's corner pixel tells the state: red while the day is excluded, the palette's
    // base colour while it is not.
    EXPECT_EQ(dialog.SundayButton->Picture().pixelColor(0, 0), red);
    Click(dialog.SundayButton);
    EXPECT_EQ(State.WeekendExclusion, ExcludeSaturday);
    EXPECT_EQ(dialog.SundayButton->Picture().pixelColor(0, 0), dialog.palette().color(QPalette::Base));
    EXPECT_EQ(dialog.SaturdayButton->Picture().pixelColor(0, 0), red);
    Click(dialog.SaturdayButton);
    Click(dialog.SundayButton);
    EXPECT_EQ(State.WeekendExclusion, ExcludeSunday);
    EXPECT_EQ(dialog.SundayButton->Picture().pixelColor(0, 0), red);
}

TEST_F(OptionsDialogTest, VisualLabelsChooseColoursByLeftClickAndFontsByRightPress)
{
    // The calendar's colours keep red in the lowest byte: 0x4080FF is blue 0x40, green 0x80 and
    // red 0xFF, hence QColor(0xFF, 0x80, 0x40).
    Host.Calendar.SetTodayColor(0x4080FF);
    OptionsDialog& dialog = Open();
    EXPECT_EQ(dialog.TodayLabel->Color(), QColor(0xFF, 0x80, 0x40));

    // One answer is queued. The first click uses it up, and a later click finds none, which counts
    // as cancelling.
    Pickers.Colours = {RGBColor(1, 2, 3)};
    Click(dialog.WeekendsLabel);
    EXPECT_EQ(Host.Calendar.WeekEndColor(), RGBColor(1, 2, 3));
    EXPECT_EQ(dialog.WeekendsLabel->Color(), QColor(1, 2, 3));
    EXPECT_TRUE(Pickers.FontStarts.empty()) << "a left click picks no font";

    const Font chosen("DejaVu Serif", 12, clRed, FontStyle::Bold);
    Pickers.Fonts = {chosen};
    // Only a press is sent, so the font picker has to open without waiting for the release.
    Press(dialog.DayNamesLabel, Qt::RightButton);
    // Day names go with the calendar's WeekDaysFont(). The label named for weekdays goes with
    // DayFont() instead, so the two are easily mixed up.
    EXPECT_TRUE(Host.Calendar.WeekDaysFont().SameAttributes(chosen));
    EXPECT_EQ(dialog.DayNamesLabel->font().pointSize(), 12);
    EXPECT_TRUE(dialog.DayNamesLabel->font().bold());
    EXPECT_EQ(Pickers.ColourStarts.size(), 1u) << "a right press picks no colour";

    // A cancelled picker leaves label and calendar alone.
    Press(dialog.TodayLabel, Qt::RightButton);
    Click(dialog.TodayLabel);
    EXPECT_EQ(Host.Calendar.TodayColor(), 0x4080FF);
    EXPECT_EQ(dialog.TodayLabel->Color(), QColor(0xFF, 0x80, 0x40));
    // The second colour picker started from the colour chosen last, 1,2,3, and not from the Today
    // label's own colour.
    EXPECT_EQ(Pickers.ColourStarts.back(), RGBColor(1, 2, 3));
}

// The six labels show the grid's own colours, some of them the desktop
// scheme's: under Fusion's light palette and under a dark one every caption
// reads on its ground. MIRAVEL_TEST_SHOTS=<folder> keeps the pictures.
TEST_F(OptionsDialogTest, VisualLabelsReadInALightAndADarkScheme)
{
    ApplyMonthViewDesign(Host.Calendar);
    // The style is made only to ask for its light palette; it is not installed in the application.
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    const QPalette before = QApplication::palette();
    const struct {
        const char* Name;
        QPalette Colours;
    } schemes[] = {{"light", fusion->standardPalette()}, {"dark", QPalette(QColor(0x35, 0x35, 0x35))}};
    for (const auto& scheme : schemes) {
        SCOPED_TRACE(scheme.Name);
        // The palette is set before the dialog is opened, and the dialog is destroyed at the end
        // of each round, so no dialog carries over from one scheme to the next.
        QApplication::setPalette(scheme.Colours);
        OptionsDialog& dialog = Open();
        dialog.show();
        // The variable is normally unset, and getenv() then gives null and no picture is saved.
        // With it set, the files are named options-light.png and options-dark.png.
        if (const char* shots = std::getenv("MIRAVEL_TEST_SHOTS"))
            dialog.grab().save(QStringLiteral("%1/options-%2.png")
                                   .arg(QString::fromLocal8Bit(shots), QString::fromLatin1(scheme.Name)));
        for (const CalendarStyle style : CalendarStyles) {
            VisualLabel* label = dialog.LabelFor(style);
            const QImage picture = label->grab().toImage();
            EXPECT_GE(TextContrastIn(picture, picture.rect(), QPoint(0, 0)), ReadableContrast)
                << label->text().toStdString();
        }
        Dialog.reset();
    }
    // The palette belongs to the whole application, so it must be put back for the tests that
    // follow. The loop uses only EXPECT checks, which do not return early, so this line is reached
    // even when a label fails.
    QApplication::setPalette(before);
}

TEST_F(OptionsDialogTest, IconPreviewsMoveTheIndicatorAndRefreshTheTray)
{
    OptionsDialog& dialog = Open();
    // Each entry holds the preview, the expected corner of the mark and the expected offset.
    // Neighbouring entries differ in both, so a click that did nothing would be noticed.
    const std::pair<PictureBox*, std::pair<QPoint, int>> clicks[] = {{dialog.Style1Preview, {{38, 24}, 200}},
                                                                     {dialog.UserIconPreview, {{90, 24}, 400}},
                                                                     {dialog.Style2Preview, {{64, 24}, 300}},
                                                                     {dialog.Style0Preview, {{12, 24}, 0}}};
    int refreshes = 0;
    for (const auto& [preview, expected] : clicks) {
        Click(preview);
        EXPECT_EQ(dialog.IconChoiceMark->pos(), expected.first);
        EXPECT_EQ(State.Settings.IconStyleOffset, expected.second);
        EXPECT_EQ(Host.TrayRefreshes, ++refreshes);
    }
    // The right button chooses no style.
    Click(dialog.UserIconPreview, Qt::RightButton);
    EXPECT_EQ(State.Settings.IconStyleOffset, 0);
    EXPECT_EQ(Host.TrayRefreshes, refreshes);
}

TEST_F(OptionsDialogTest, TheUserFolderPickerShowsTodaysIconAndACancelKeepsTheFolder)
{
    QTemporaryDir withIcon;
    QTemporaryDir withoutIcons;
    ASSERT_TRUE(withIcon.isValid() && withoutIcons.isValid());
    QPixmap icon(16, 16);
    icon.fill(Qt::green);
    // The fixture's today is 15 December 2002, and the user's icon for a day is looked up by the
    // day's number, hence 15.ico.
    ASSERT_TRUE(icon.save(withIcon.filePath("15.ico"), "ICO"));

    State.Settings.UserIconFolderPath = withoutIcons.path().toStdString();
    OptionsDialog& dialog = Open();
    EXPECT_TRUE(dialog.UserIconPreview->Picture().isNull());
    EXPECT_TRUE(dialog.UserIconPreview->Framed()) << "an empty user preview is outlined";

    // An empty optional is the picker being cancelled; the folder in State must stay as it was.
    Pickers.Folders = {std::nullopt};
    Click(dialog.UserIconPreview, Qt::RightButton);
    EXPECT_EQ(State.Settings.UserIconFolderPath, withoutIcons.path().toStdString());

    Pickers.Folders = {withIcon.path().toStdString()};
    Click(dialog.UserIconPreview, Qt::RightButton);
    EXPECT_EQ(State.Settings.UserIconFolderPath, withIcon.path().toStdString());
    // The picture must exist before its pixel is read, so this one is an ASSERT.
    ASSERT_FALSE(dialog.UserIconPreview->Picture().isNull());
    EXPECT_EQ(dialog.UserIconPreview->Picture().toImage().pixelColor(8, 8), QColor(Qt::green));

    // Moving to a folder without an icon for today must clear the preview and not leave the green
    // one standing.
    Pickers.Folders = {withoutIcons.path().toStdString()};
    Click(dialog.UserIconPreview, Qt::RightButton);
    EXPECT_TRUE(dialog.UserIconPreview->Picture().isNull());
    // The picker was opened three times, counting the cancelled one.
    EXPECT_EQ(Pickers.FolderTitles, (std::vector<std::string>{"Folders", "Folders", "Folders"}));
}

TEST_F(OptionsDialogTest, BadInputOpensShowsWhatItCanAndLosesNothing)
{
    State.Settings.OwnDatePicture = "''";
    State.Settings.StatusForm = 5;
    State.Settings.UserIconFolderPath = "/no/such/folder";
    State.Settings.IconStyleOffset = 400;
    // Two entries are no short dates in this locale and one is empty. The box lists the first two
    // along with the real date, and only the empty one is lost on closing.
    State.ExclusionDates = {"31.12.2002", "", "Xmas", "1/1/2003"};
    Host.Calendar.SetDayFont(Font("No Such Face At All", 9, clNavy, FontStyle::Italic));

    // Placed before the dialog opens, so that a message box raised at any point up to Done would
    // leave its text here.
    MessageBoxCatcher catcher;
    {
        OptionsDialog& dialog = Open();
        dialog.show();
        // The entries are sorted as text: "1" comes before "3", and "3" before "X".
        EXPECT_EQ(Items(dialog.ExcludedDatesBox), (QStringList{"1/1/2003", "31.12.2002", "Xmas"}));
        EXPECT_TRUE(dialog.OwnPictureButton->isChecked());
        EXPECT_EQ(dialog.OwnPictureBox->text(), "''");
        EXPECT_EQ(dialog.IconChoiceMark->pos(), QPoint(90, 24));
        EXPECT_TRUE(dialog.UserIconPreview->Framed());
        EXPECT_TRUE(dialog.WeekdaysLabel->font().italic());
        Click(dialog.DoneButton);
    }
    EXPECT_TRUE(catcher.Text.isEmpty()) << catcher.Text.toStdString();
    // The order is that of the original list, not the sorted order of the box, so showing the
    // dates does not rearrange them.
    EXPECT_EQ(State.ExclusionDates, (std::vector<std::string>{"31.12.2002", "Xmas", "1/1/2003"}));
    EXPECT_EQ(State.Settings.OwnDatePicture, "''");
    EXPECT_EQ(State.Settings.UserIconFolderPath, "/no/such/folder");
    // The system lacks this face, yet its name must survive, since storing the substitute's name
    // would lose the user's choice.
    EXPECT_EQ(Host.Calendar.DayFont().Name(), "No Such Face At All");
}

}  // namespace

namespace {

// Controls wider or taller than the designed places leave room for would
// poke out of their frames or run into each other; so would a date the
// picker has no room for.
TEST_F(OptionsDialogTest, EveryControlFitsItsPlaceInTheDesignFace)
{
    OptionsDialog& dialog = Open();
    // QFontInfo gives the family really used after substitution. If the dialog had some other
    // face, the measurements below would say nothing about the design, so the test stops here.
    ASSERT_EQ(QFontInfo(dialog.font()).family(), QFontInfo(QFont(QStringLiteral("MS Sans Serif"), 8)).family());
    dialog.show();
    for (QWidget* group : {static_cast<QWidget*>(dialog.StatusFormGroup), static_cast<QWidget*>(dialog.ExclusionsGroup),
                           static_cast<QWidget*>(dialog.VisualGroup), static_cast<QWidget*>(dialog.WeekNumbersPanel),
                           static_cast<QWidget*>(&dialog)}) {
        // Direct children only, because a widget's geometry is relative to its parent and can be
        // compared only with the parent's rect and with its siblings.
        const QList<QWidget*> children = group->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (QWidget* child : children) {
            // Child windows such as popups have screen coordinates of their own, and hidden
            // children take up no visible room.
            if (child->isWindow() || child->isHidden())
                continue;
            EXPECT_TRUE(group->rect().contains(child->geometry()))
                << child->metaObject()->className() << " " << child->objectName().toStdString() << " at " << child->x()
                << "," << child->y() << " " << child->width() << "x" << child->height();
            // Overlap is not checked among the dialog's own children, as the choice mark encloses
            // a preview on purpose: 20 by 20 at 12,24 around 16 by 16 at 14,26.
            if (group == &dialog)
                continue;
            // Each pair is compared from both sides. Rectangles that do not meet have an empty
            // intersection of height 0, so the limit of 1 only matters for those that do.
            for (QWidget* other : children) {
                if (other == child || other->isHidden() || other->isWindow())
                    continue;
                // The design stacks 17-pixel rows one pixel into the next.
                EXPECT_LE(child->geometry().intersected(other->geometry()).height(), 1)
                    << child->metaObject()->className() << " at " << child->x() << "," << child->y() << " meets "
                    << other->metaObject()->className() << " at " << other->x() << "," << other->y();
            }
        }
    }
    // Captions keep their whole width.
    for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
        EXPECT_GE(button->width(), button->sizeHint().width()) << button->text().toStdString();
    // A label narrower than its size hint would cut its text off, as with the buttons above.
    for (QLabel* label : dialog.findChildren<QLabel*>())
        EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();

    // The widest short date fits the picker and the list box.
    for (QWidget* box :
         {static_cast<QWidget*>(dialog.ExcludedDatePicker), static_cast<QWidget*>(dialog.ExcludedDatesBox)}) {
        // Both the date edit and the editable combo box contain a line edit. Measuring that
        // instead of the whole box leaves the arrow button out of the room counted for text.
        const auto* field = box->findChild<QLineEdit*>();
        ASSERT_NE(field, nullptr);
        // This date has two digits for both month and day, so it is as long as a short date gets;
        // four pixels are added to the bare text width.
        const int needed = field->fontMetrics().horizontalAdvance("12/25/2002") + 4;
        EXPECT_GE(field->width(), needed) << box->metaObject()->className();
    }
}

}  // namespace
