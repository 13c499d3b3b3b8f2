#include "dialogs/OptionsDialogFixture.h"

#include "dialogs/PictureBox.h"
#include "dialogs/VisualLabel.h"
#include "mainwindow/MessageBoxCatcher.h"
#include "mainwindow/MonthCalendar1Design.h"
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

QStringList Items(const QComboBox* box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

TEST_F(OptionsDialogTest, OpensAsDesigned)
{
    TForm5& dialog = Open();
    EXPECT_EQ(dialog.windowTitle(), "Options");
    EXPECT_EQ(dialog.size(), QSize(273, 322));
    EXPECT_TRUE(dialog.isModal());
    EXPECT_TRUE(dialog.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(dialog.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));

    struct Control {
        QWidget* Widget;
        QPoint Place;
        QString Caption;
    };
    const std::vector<Control> controls = {
        {dialog.Label2, {6, 8}, "Tray Icon Style:"},
        {dialog.iso_week, {8, 48}, "ISO Week"},
        {dialog.FdowRG, {130, 8}, "First Day of Week"},
        {dialog.RadioButton1, {3, 16}, "Sunday"},  // in their frame: 133,24 and 133,43 of the dialog
        {dialog.RadioButton2, {3, 35}, "Monday"},
        {dialog.CalWkNo, {2, 4}, QString::fromUtf8("Show Week N\xC2\xBAs")},
        {dialog.GroupBox1, {4, 72}, "Status Date Display"},
        {dialog.SD, {4, 16}, "Short Date"},
        {dialog.LD, {4, 33}, "Long Date"},
        {dialog.UDFDF, {4, 50}, ""},
        {dialog.JulDate, {4, 67}, "Julian Date"},
        {dialog.JulDay, {4, 84}, "Julian Day"},
        {dialog.TDT, {4, 101}, "TDateTime"},
        {dialog.GroupBox2, {130, 96}, "Exclusions"},
        {dialog.StaticText3, {6, 36}, "Individual Days:"},
        {dialog.Label1, {6, 102}, "Exclude these when:"},
        {dialog.CheckBox1, {6, 116}, "Adding wks/days"},
        {dialog.CheckBox2, {6, 134}, "Measuring btw dates"},
        {dialog.GroupBox3, {4, 206}, "Visual"},
        {dialog.TodayP, {12, 15}, "Today"},
        {dialog.WknoP, {12, 31}, "Week numbers"},
        {dialog.DayNoP, {12, 47}, "Day names"},
        {dialog.WkdP, {12, 63}, "Weekdays"},
        {dialog.WkEP, {12, 79}, "Weekends"},
        {dialog.IndP, {12, 95}, "Indirect"},
    };
    for (const Control& control : controls) {
        EXPECT_EQ(control.Widget->pos(), control.Place) << control.Caption.toStdString();
        QString caption;
        if (auto* label = qobject_cast<QLabel*>(control.Widget))
            caption = label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(control.Widget))
            caption = button->text();
        else if (auto* group = qobject_cast<QGroupBox*>(control.Widget))
            caption = group->title();
        EXPECT_EQ(caption, control.Caption);
    }

    const std::pair<QWidget*, QRect> boxes[] = {
        {dialog.Ico1, {14, 26, 16, 16}},
        {dialog.Ico2, {40, 26, 16, 16}},
        {dialog.Ico3, {66, 26, 16, 16}},
        {dialog.UDIco, {92, 26, 16, 16}},
        {dialog.IcoIndicator, {12, 24, 20, 20}},
        {dialog.FdowRG, {130, 8, 134, 57}},
        {dialog.Panel1, {130, 67, 134, 25}},
        {dialog.GroupBox1, {4, 72, 113, 129}},
        {dialog.UDF, {21, 49, 90, 17}},
        {dialog.GroupBox2, {130, 96, 134, 157}},
        {dialog.Sat, {6, 15, 49, 17}},
        {dialog.Sun, {71, 15, 49, 17}},
        {dialog.DateTimePicker1, {5, 54, 80, 21}},
        {dialog.AddExD, {87, 55, 40, 17}},
        {dialog.RmvExD, {87, 80, 40, 17}},
        {dialog.ExDates, {5, 78, 80, 21}},
        {dialog.GroupBox3, {4, 206, 113, 114}},
        {dialog.ODone, {218, 297, 49, 17}},
    };
    for (const auto& [widget, place] : boxes)
        EXPECT_EQ(widget->geometry(), place) << widget->metaObject()->className();

    EXPECT_EQ(dialog.UDIco->toolTip(), "Right click to set directory of user icons");
    EXPECT_EQ(dialog.iso_week->toolTip(), "System for Status bar week number");
    EXPECT_EQ(dialog.Panel1->toolTip(), "Show or hide these on the calendar");
    EXPECT_EQ(dialog.GroupBox3->toolTip(), "Left Click - Color, Right Click Font");
    EXPECT_EQ(dialog.ODone->Caption(), "Done");
    EXPECT_EQ(dialog.AddExD->Caption(), "Add");
    EXPECT_EQ(dialog.RmvExD->Caption(), "Rmv");
    EXPECT_EQ(dialog.Sat->Caption(), "Sat");
    EXPECT_EQ(dialog.Sun->Caption(), "Sun");

    // The picker opens on today and shows short dates.
    EXPECT_EQ(dialog.DateTimePicker1->date(), QDate(2002, 12, 15));
    EXPECT_EQ(dialog.DateTimePicker1->text(), "12/15/2002");
    EXPECT_TRUE(dialog.DateTimePicker1->calendarPopup());
    EXPECT_TRUE(dialog.ExDates->isEditable());
    EXPECT_EQ(dialog.ExDates->focusPolicy(), Qt::ClickFocus);
}

TEST_F(OptionsDialogTest, OpeningShowsEverySettingAndChangesNone)
{
    State.Settings.Statusformat = 4;
    State.Settings.UDF = "dd.mm.yy";
    State.Settings.IsoWeek = false;
    State.Settings.Fdow = 2;
    State.Settings.ShowWkNums = false;
    State.Settings.SpanExclude = true;
    State.Settings.AddExclude = true;
    State.Settings.StdIcoOffset = 300;
    State.WeekendExclusion = ExcludeSunday;
    State.ExclusionDates = {"2/1/2003", "10/1/2002"};
    const ProgramState before = State;

    TForm5& dialog = Open();
    EXPECT_TRUE(dialog.LD->isChecked());
    EXPECT_FALSE(dialog.SD->isChecked());
    EXPECT_EQ(dialog.UDF->text(), "dd.mm.yy");
    EXPECT_FALSE(dialog.iso_week->isChecked());
    EXPECT_TRUE(dialog.RadioButton2->isChecked());
    EXPECT_FALSE(dialog.RadioButton1->isChecked());
    EXPECT_FALSE(dialog.CalWkNo->isChecked());
    EXPECT_TRUE(dialog.CheckBox2->isChecked());
    EXPECT_TRUE(dialog.CheckBox1->isChecked());
    EXPECT_EQ(dialog.IcoIndicator->pos(), QPoint(64, 24));
    EXPECT_EQ(Items(dialog.ExDates), (QStringList{"10/1/2002", "2/1/2003"}));
    EXPECT_EQ(dialog.ExDates->currentText(), "10/1/2002");
    EXPECT_EQ(Host.ItalicCues, (std::vector<bool>{true}));

    EXPECT_EQ(State.Settings.Statusformat, before.Settings.Statusformat);
    EXPECT_EQ(State.Settings.UDF, before.Settings.UDF);
    EXPECT_EQ(State.Settings.IsoWeek, before.Settings.IsoWeek);
    EXPECT_EQ(State.Settings.Fdow, before.Settings.Fdow);
    EXPECT_EQ(State.Settings.StdIcoOffset, before.Settings.StdIcoOffset);
    EXPECT_EQ(State.WeekendExclusion, before.WeekendExclusion);
    EXPECT_EQ(State.ExclusionDates, before.ExclusionDates);
    EXPECT_EQ(Host.TrayRefreshes, 0);
}

TEST_F(OptionsDialogTest, AFormNoButtonSetsOpensOnShortDateAndStaysUnlessClicked)
{
    State.Settings.Statusformat = 7;
    TForm5& dialog = Open();
    EXPECT_TRUE(dialog.SD->isChecked());
    dialog.close();
    EXPECT_EQ(State.Settings.Statusformat, 7);
    EXPECT_TRUE(Host.Refreshes.empty());
}

// Each way of closing, after the same changes, leaves the same settings.
TEST_F(OptionsDialogTest, TheCloseBoxKeepsEveryChangeAsDoneDoes)
{
    const std::pair<const char*, std::function<void(TForm5&)>> ways[] = {
        {"Done", [](TForm5& dialog) { Click(dialog.ODone); }},
        {"close box",
         [](TForm5& dialog) {
             QCloseEvent close;
             QApplication::sendEvent(&dialog, &close);
         }},
        {"Escape", [](TForm5& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); }},
    };
    for (const auto& [name, closeIt] : ways) {
        State = ProgramState();
        State.ExclusionDates = {"", "1/1/2003"};
        TForm5& dialog = Open();
        dialog.show();
        dialog.UDF->setText("d mmm");
        Click(dialog.RadioButton2);
        Click(dialog.CalWkNo);
        Click(dialog.CheckBox1);
        Click(dialog.CheckBox2);
        closeIt(dialog);
        EXPECT_FALSE(dialog.isVisible()) << name;
        EXPECT_EQ(State.Settings.UDF, "d mmm") << name;
        EXPECT_EQ(State.Settings.Fdow, 2) << name;
        EXPECT_FALSE(State.Settings.ShowWkNums) << name;
        EXPECT_TRUE(State.Settings.AddExclude) << name;
        EXPECT_TRUE(State.Settings.SpanExclude) << name;
        EXPECT_EQ(State.ExclusionDates, (std::vector<std::string>{"1/1/2003"})) << name;
    }
}

TEST_F(OptionsDialogTest, StatusButtonsChangeTheLeftPanelWhileTheDialogIsOpen)
{
    TForm5& dialog = Open();
    dialog.show();
    Click(dialog.LD);
    ASSERT_EQ(Host.Refreshes.size(), 1u);
    EXPECT_EQ(Host.Refreshes.back().Statusformat, 4);
    Click(dialog.TDT);
    EXPECT_EQ(Host.Refreshes.back().Statusformat, 0);
    Click(dialog.iso_week);
    EXPECT_FALSE(State.Settings.IsoWeek);
    Click(dialog.CheckBox1);
    EXPECT_EQ(Host.ItalicCues, (std::vector<bool>{true}));
    EXPECT_FALSE(State.Settings.AddExclude) << "stepping changes when the dialog closes";
}

TEST_F(OptionsDialogTest, EnterInThePictureBoxShowsTheTypedPictureAndChoosesItsButton)
{
    TForm5& dialog = Open();
    dialog.show();
    dialog.UDF->setFocus();
    dialog.UDF->selectAll();
    QTest::keyClicks(dialog.UDF, "yyyy/mm");
    QTest::keyClick(dialog.UDF, Qt::Key_Return);
    EXPECT_EQ(State.Settings.UDF, "yyyy/mm");
    EXPECT_EQ(State.Settings.Statusformat, 5);
    EXPECT_TRUE(dialog.UDFDF->isChecked());
    EXPECT_FALSE(dialog.SD->isChecked());
    ASSERT_EQ(Host.Refreshes.size(), 2u);
    EXPECT_EQ(Host.Refreshes[0].UDF, "yyyy/mm");
    EXPECT_EQ(Host.Refreshes[1].Statusformat, 5);
}

TEST_F(OptionsDialogTest, AddAndRemoveEditTheListThroughThePaintedButtons)
{
    State.ExclusionDates = {"1/1/2003"};
    TForm5& dialog = Open();
    dialog.show();
    dialog.DateTimePicker1->setDate(QDate(2002, 12, 25));
    Click(dialog.AddExD);
    Click(dialog.AddExD);
    EXPECT_EQ(Items(dialog.ExDates), (QStringList{"1/1/2003", "12/25/2002"}));
    EXPECT_EQ(dialog.ExDates->currentText(), "12/25/2002");
    EXPECT_EQ(State.ExclusionDates, (std::vector<std::string>{"1/1/2003", "12/25/2002"}));

    Click(dialog.RmvExD);
    EXPECT_EQ(Items(dialog.ExDates), (QStringList{"1/1/2003"}));
    EXPECT_EQ(dialog.ExDates->currentText(), "1/1/2003");
    Click(dialog.RmvExD);
    Click(dialog.RmvExD);
    EXPECT_EQ(dialog.ExDates->count(), 0);
    EXPECT_TRUE(State.ExclusionDates.empty());

    // Typing into the box adds nothing.
    dialog.ExDates->setFocus();
    QTest::keyClicks(dialog.ExDates, "7/4/2003");
    QTest::keyClick(dialog.ExDates, Qt::Key_Return);
    EXPECT_EQ(dialog.ExDates->count(), 0);
    EXPECT_TRUE(State.ExclusionDates.empty());
}

TEST_F(OptionsDialogTest, WeekendButtonsToggleTheDaysAndShowIt)
{
    State.WeekendExclusion = ExcludeSaturday | ExcludeSunday;
    TForm5& dialog = Open();
    const QColor red(255, 0, 0);
    EXPECT_EQ(dialog.Sun->Picture().pixelColor(0, 0), red);
    Click(dialog.Sun);
    EXPECT_EQ(State.WeekendExclusion, ExcludeSaturday);
    EXPECT_EQ(dialog.Sun->Picture().pixelColor(0, 0), dialog.palette().color(QPalette::Base));
    EXPECT_EQ(dialog.Sat->Picture().pixelColor(0, 0), red);
    Click(dialog.Sat);
    Click(dialog.Sun);
    EXPECT_EQ(State.WeekendExclusion, ExcludeSunday);
    EXPECT_EQ(dialog.Sun->Picture().pixelColor(0, 0), red);
}

TEST_F(OptionsDialogTest, VisualLabelsChooseColoursByLeftClickAndFontsByRightPress)
{
    Host.Calendar.SetTodayColor(0x4080FF);
    TForm5& dialog = Open();
    EXPECT_EQ(dialog.TodayP->Color(), QColor(0xFF, 0x80, 0x40));

    Pickers.Colours = {RGBColor(1, 2, 3)};
    Click(dialog.WkEP);
    EXPECT_EQ(Host.Calendar.WeekEndColor(), RGBColor(1, 2, 3));
    EXPECT_EQ(dialog.WkEP->Color(), QColor(1, 2, 3));
    EXPECT_TRUE(Pickers.FontStarts.empty()) << "a left click picks no font";

    const Font chosen("DejaVu Serif", 12, clRed, FontStyle::Bold);
    Pickers.Fonts = {chosen};
    Press(dialog.DayNoP, Qt::RightButton);
    EXPECT_TRUE(Host.Calendar.WeekDaysFont().SameAttributes(chosen));
    EXPECT_EQ(dialog.DayNoP->font().pointSize(), 12);
    EXPECT_TRUE(dialog.DayNoP->font().bold());
    EXPECT_EQ(Pickers.ColourStarts.size(), 1u) << "a right press picks no colour";

    // A cancelled picker leaves label and calendar alone.
    Press(dialog.TodayP, Qt::RightButton);
    Click(dialog.TodayP);
    EXPECT_EQ(Host.Calendar.TodayColor(), 0x4080FF);
    EXPECT_EQ(dialog.TodayP->Color(), QColor(0xFF, 0x80, 0x40));
    EXPECT_EQ(Pickers.ColourStarts.back(), RGBColor(1, 2, 3));
}

// The six labels show the grid's own colours, some of them the desktop
// scheme's: under Fusion's light palette and under a dark one every caption
// reads on its ground. MIRAVEL_TEST_SHOTS=<folder> keeps the pictures.
TEST_F(OptionsDialogTest, VisualLabelsReadInALightAndADarkScheme)
{
    ApplyMonthCalendar1Design(Host.Calendar);
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    const QPalette before = QApplication::palette();
    const struct {
        const char* Name;
        QPalette Colours;
    } schemes[] = {{"light", fusion->standardPalette()}, {"dark", QPalette(QColor(0x35, 0x35, 0x35))}};
    for (const auto& scheme : schemes) {
        SCOPED_TRACE(scheme.Name);
        QApplication::setPalette(scheme.Colours);
        TForm5& dialog = Open();
        dialog.show();
        if (const char* shots = std::getenv("MIRAVEL_TEST_SHOTS"))
            dialog.grab().save(QStringLiteral("%1/options-%2.png")
                                   .arg(QString::fromLocal8Bit(shots), QString::fromLatin1(scheme.Name)));
        for (const CalendarStyle style : CalendarStyles) {
            TVisualLabel* label = dialog.VisualLabel(style);
            const QImage picture = label->grab().toImage();
            EXPECT_GE(TextContrastIn(picture, picture.rect(), QPoint(0, 0)), ReadableContrast)
                << label->text().toStdString();
        }
        Dialog.reset();
    }
    QApplication::setPalette(before);
}

TEST_F(OptionsDialogTest, IconPreviewsMoveTheIndicatorAndRefreshTheTray)
{
    TForm5& dialog = Open();
    const std::pair<TPictureBox*, std::pair<QPoint, int>> clicks[] = {{dialog.Ico2, {{38, 24}, 200}},
                                                                      {dialog.UDIco, {{90, 24}, 400}},
                                                                      {dialog.Ico3, {{64, 24}, 300}},
                                                                      {dialog.Ico1, {{12, 24}, 0}}};
    int refreshes = 0;
    for (const auto& [preview, expected] : clicks) {
        Click(preview);
        EXPECT_EQ(dialog.IcoIndicator->pos(), expected.first);
        EXPECT_EQ(State.Settings.StdIcoOffset, expected.second);
        EXPECT_EQ(Host.TrayRefreshes, ++refreshes);
    }
    // The right button chooses no style.
    Click(dialog.UDIco, Qt::RightButton);
    EXPECT_EQ(State.Settings.StdIcoOffset, 0);
    EXPECT_EQ(Host.TrayRefreshes, refreshes);
}

TEST_F(OptionsDialogTest, TheUserFolderPickerShowsTodaysIconAndACancelKeepsTheFolder)
{
    QTemporaryDir withIcon;
    QTemporaryDir withoutIcons;
    ASSERT_TRUE(withIcon.isValid() && withoutIcons.isValid());
    QPixmap icon(16, 16);
    icon.fill(Qt::green);
    ASSERT_TRUE(icon.save(withIcon.filePath("15.ico"), "ICO"));

    State.Settings.UDIcoPath = withoutIcons.path().toStdString();
    TForm5& dialog = Open();
    EXPECT_TRUE(dialog.UDIco->Picture().isNull());
    EXPECT_TRUE(dialog.UDIco->Framed()) << "an empty user preview is outlined";

    Pickers.Folders = {std::nullopt};
    Click(dialog.UDIco, Qt::RightButton);
    EXPECT_EQ(State.Settings.UDIcoPath, withoutIcons.path().toStdString());

    Pickers.Folders = {withIcon.path().toStdString()};
    Click(dialog.UDIco, Qt::RightButton);
    EXPECT_EQ(State.Settings.UDIcoPath, withIcon.path().toStdString());
    ASSERT_FALSE(dialog.UDIco->Picture().isNull());
    EXPECT_EQ(dialog.UDIco->Picture().toImage().pixelColor(8, 8), QColor(Qt::green));

    Pickers.Folders = {withoutIcons.path().toStdString()};
    Click(dialog.UDIco, Qt::RightButton);
    EXPECT_TRUE(dialog.UDIco->Picture().isNull());
    EXPECT_EQ(Pickers.FolderTitles, (std::vector<std::string>{"Folders", "Folders", "Folders"}));
}

TEST_F(OptionsDialogTest, BadInputOpensShowsWhatItCanAndLosesNothing)
{
    State.Settings.UDF = "''";
    State.Settings.Statusformat = 5;
    State.Settings.UDIcoPath = "/no/such/folder";
    State.Settings.StdIcoOffset = 400;
    State.ExclusionDates = {"31.12.2002", "", "Xmas", "1/1/2003"};
    Host.Calendar.SetDayFont(Font("No Such Face At All", 9, clNavy, FontStyle::Italic));

    MessageBoxCatcher catcher;
    {
        TForm5& dialog = Open();
        dialog.show();
        EXPECT_EQ(Items(dialog.ExDates), (QStringList{"1/1/2003", "31.12.2002", "Xmas"}));
        EXPECT_TRUE(dialog.UDFDF->isChecked());
        EXPECT_EQ(dialog.UDF->text(), "''");
        EXPECT_EQ(dialog.IcoIndicator->pos(), QPoint(90, 24));
        EXPECT_TRUE(dialog.UDIco->Framed());
        EXPECT_TRUE(dialog.WkdP->font().italic());
        Click(dialog.ODone);
    }
    EXPECT_TRUE(catcher.Text.isEmpty()) << catcher.Text.toStdString();
    EXPECT_EQ(State.ExclusionDates, (std::vector<std::string>{"31.12.2002", "Xmas", "1/1/2003"}));
    EXPECT_EQ(State.Settings.UDF, "''");
    EXPECT_EQ(State.Settings.UDIcoPath, "/no/such/folder");
    EXPECT_EQ(Host.Calendar.DayFont().Name(), "No Such Face At All");
}

}  // namespace

namespace {

// Controls wider or taller than the designed places leave room for would
// poke out of their frames or run into each other; so would a date the
// picker has no room for.
TEST_F(OptionsDialogTest, EveryControlFitsItsPlaceInTheDesignFace)
{
    TForm5& dialog = Open();
    ASSERT_EQ(QFontInfo(dialog.font()).family(), QFontInfo(QFont(QStringLiteral("MS Sans Serif"), 8)).family());
    dialog.show();
    for (QWidget* group : {static_cast<QWidget*>(dialog.GroupBox1), static_cast<QWidget*>(dialog.GroupBox2),
                           static_cast<QWidget*>(dialog.GroupBox3), static_cast<QWidget*>(dialog.Panel1),
                           static_cast<QWidget*>(&dialog)}) {
        const QList<QWidget*> children = group->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (QWidget* child : children) {
            if (child->isWindow() || child->isHidden())
                continue;
            EXPECT_TRUE(group->rect().contains(child->geometry()))
                << child->metaObject()->className() << " " << child->objectName().toStdString() << " at " << child->x()
                << "," << child->y() << " " << child->width() << "x" << child->height();
            if (group == &dialog)
                continue;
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
    for (QLabel* label : dialog.findChildren<QLabel*>())
        EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();

    // The widest short date fits the picker and the list box.
    for (QWidget* box : {static_cast<QWidget*>(dialog.DateTimePicker1), static_cast<QWidget*>(dialog.ExDates)}) {
        const auto* field = box->findChild<QLineEdit*>();
        ASSERT_NE(field, nullptr);
        const int needed = field->fontMetrics().horizontalAdvance("12/25/2002") + 4;
        EXPECT_GE(field->width(), needed) << box->metaObject()->className();
    }
}

}  // namespace
