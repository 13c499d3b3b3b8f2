#include "DialogsFixture.h"
#include "dialogs/OptionsDialogFixture.h"

#include "dialogs/ImageButton.h"
#include "dialogs/MainWindowCommands.h"
#include "platform/qt/ContextMenuKey.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

#include <QtMath>

#include <functional>
#include <set>
#include <vector>

namespace {

// The widgets Tab (or Shift+Tab) visits, going once round the window from
// the widget that has the focus.
std::set<QWidget*> TabRound(QWidget& window, Qt::Key key)
{
    std::set<QWidget*> visited;
    for (int step = 0; step < 60; ++step) {
        QWidget* focused = QApplication::focusWidget();
        if (focused == nullptr)
            break;
        visited.insert(focused);
        QTest::keyClick(focused, key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
    }
    EXPECT_TRUE(visited.size() > 1) << "Tab moved nowhere in " << window.windowTitle().toStdString();
    return visited;
}

class OptionsKeysTest : public OptionsDialogTest {
protected:
    OptionsDialog& Shown()
    {
        OptionsDialog& dialog = Open();
        dialog.show();
        dialog.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
        dialog.IsoWeekBox->setFocus();
        return dialog;
    }
};

// Tab and Shift+Tab reach each group of radio buttons at its checked button
// and at no other button of the group.
TEST_F(OptionsKeysTest, TabLandsOnTheCheckedButtonOfEachGroup)
{
    State.Settings.StatusForm = 4;  // "Long Date"
    OptionsDialog& dialog = Shown();
    ASSERT_TRUE(dialog.LongDateButton->isChecked());
    ASSERT_TRUE(dialog.SundayFirstButton->isChecked());
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
        SCOPED_TRACE(key == Qt::Key_Tab ? "Tab" : "Shift+Tab");
        const std::set<QWidget*> visited = TabRound(dialog, key);
        for (QRadioButton* button :
             {dialog.ShortDateButton, dialog.LongDateButton, dialog.OwnPictureButton, dialog.JulianDateButton,
              dialog.JulianDayButton, dialog.DayCountButton, dialog.SundayFirstButton, dialog.MondayFirstButton})
            EXPECT_EQ(visited.count(button), button->isChecked() ? 1U : 0U) << button->text().toStdString();
        // Focus never rests on a button without checking it.
        for (QRadioButton* button : dialog.findChildren<QRadioButton*>())
            EXPECT_FALSE(button->hasFocus() && !button->isChecked()) << button->text().toStdString();
    }
}

// Tab goes through the exclusions as they read, every control of them
// included: the days, the date and its "Add", the list and its "Rmv", then
// both check boxes.
TEST_F(OptionsKeysTest, TabReachesEveryExclusionControlInReadingOrder)
{
    OptionsDialog& dialog = Shown();
    dialog.SaturdayButton->setFocus();
    const std::vector<QWidget*> expected = {
        dialog.SundayButton,     dialog.ExcludedDatePicker,  dialog.AddDateButton,       dialog.ExcludedDatesBox,
        dialog.RemoveDateButton, dialog.SkipWhenSteppingBox, dialog.SkipWhenMeasuringBox};
    // Tab steps through the date box's year, month and day before it leaves.
    const auto tabOn = [](Qt::Key key) {
        QWidget* from = QApplication::focusWidget();
        for (int press = 0; press < 4 && QApplication::focusWidget() == from; ++press)
            QTest::keyClick(QApplication::focusWidget(), key,
                            key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
    };
    for (QWidget* next : expected) {
        tabOn(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next) << "expected " << next->metaObject()->className();
        if (QApplication::focusWidget() != next)
            next->setFocus();
    }
    // And back the same way.
    for (auto at = expected.rbegin() + 1; at != expected.rend(); ++at) {
        tabOn(Qt::Key_Backtab);
        EXPECT_EQ(QApplication::focusWidget(), *at) << (*at)->metaObject()->className();
        if (QApplication::focusWidget() != *at)
            (*at)->setFocus();
    }
}

// The arrows move the check within its group, round at the ends, and the
// newly checked button does what a click on it does.
TEST_F(OptionsKeysTest, ArrowsMoveTheCheckWithinTheGroup)
{
    OptionsDialog& dialog = Shown();
    struct Step {
        QRadioButton* From;
        Qt::Key Key;
        QRadioButton* To;
        std::optional<int> StatusForm;  // what the new button's click handler sets
    };
    const Step steps[] = {
        {dialog.ShortDateButton, Qt::Key_Down, dialog.LongDateButton, TagLongDate},
        {dialog.LongDateButton, Qt::Key_Down, dialog.OwnPictureButton, TagOwnPicture},
        {dialog.OwnPictureButton, Qt::Key_Right, dialog.JulianDateButton, TagJulianDate},
        {dialog.JulianDateButton, Qt::Key_Up, dialog.OwnPictureButton, TagOwnPicture},
        {dialog.DayCountButton, Qt::Key_Down, dialog.ShortDateButton,
         TagShortDate},  // round from the last to the first
        {dialog.ShortDateButton, Qt::Key_Left, dialog.DayCountButton, TagDayCount},
        {dialog.SundayFirstButton, Qt::Key_Down, dialog.MondayFirstButton, std::nullopt},
        {dialog.MondayFirstButton, Qt::Key_Down, dialog.SundayFirstButton, std::nullopt},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.From->text().toStdString() + " -> " + step.To->text().toStdString());
        step.From->click();
        step.From->setFocus();
        QTest::keyClick(step.From, step.Key);
        EXPECT_TRUE(step.To->isChecked());
        EXPECT_TRUE(step.To->hasFocus());
        EXPECT_FALSE(step.From->isChecked());
        if (step.StatusForm) {
            EXPECT_EQ(State.Settings.StatusForm, *step.StatusForm);
        }
    }
}

class WindowKeysTest : public DialogsTest {
protected:
    static void Focus(QWidget* widget)
    {
        widget->window()->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(widget->window()));
        widget->setFocus();
        ASSERT_TRUE(widget->hasFocus());
    }
};

// Enter and the keypad's Enter press the focused push button, as Space does.
TEST_F(WindowKeysTest, EnterPressesTheFocusedButton)
{
    Windows->AnnualCalendarCommand(nullptr);
    AnnualWindow& annual = *Windows->MadeAnnualWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&annual));
    struct Case {
        const char* Name;
        QPushButton* Button;
        Qt::Key Key;
        int Year;  // the annual window's year after the key
    };
    const Case cases[] = {
        {"Enter on '>'", annual.NextYearButton, Qt::Key_Return, 2006},
        {"keypad Enter on '>'", annual.NextYearButton, Qt::Key_Enter, 2007},
        {"Enter on '<'", annual.PreviousYearButton, Qt::Key_Return, 2006},
        {"Space on '<'", annual.PreviousYearButton, Qt::Key_Space, 2005},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Focus(c.Button);
        QTest::keyClick(c.Button, c.Key, c.Key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        EXPECT_EQ(annual.YearView->Control().Year(), c.Year);
    }

    Windows->DayOfYearCommand();
    DayNumberWindow& days = *Windows->MadeDayNumberWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&days));
    days.DayOfYearBox->setText(QStringLiteral("060"));
    Focus(days.ConvertButton);
    QTest::keyClick(days.ConvertButton, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(MainDate(), MakeDate(2005, 3, 1));
}

// The painted buttons of the options dialog take the keys too.
TEST(ImageButtonKeys, SpaceAndBothEntersClickTheFocusedButton)
{
    QWidget window;
    ImageButton button(QStringLiteral("Done"), QRect(0, 0, 49, 17), &window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    int clicks = 0;
    int presses = 0;
    QObject::connect(&button, &ImageButton::Clicked, [&] { ++clicks; });
    QObject::connect(&button, &ImageButton::Pressed, [&](Qt::MouseButton held) {
        EXPECT_EQ(held, Qt::LeftButton);
        ++presses;
    });
    EXPECT_EQ(button.focusPolicy(), Qt::StrongFocus);
    button.setFocus();
    const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {
        {Qt::Key_Return, Qt::NoModifier}, {Qt::Key_Enter, Qt::KeypadModifier}, {Qt::Key_Space, Qt::NoModifier}};
    int expected = 0;
    for (const auto& [key, modifiers] : keys) {
        QTest::keyClick(&button, key, modifiers);
        ++expected;
        EXPECT_EQ(clicks, expected);
        EXPECT_EQ(presses, expected);
    }
    QTest::keyClick(&button, Qt::Key_A);
    EXPECT_EQ(clicks, expected);
}

// Shift+F10 opens the context menu of the window whose control has the
// focus, as the Menu key does.
TEST_F(WindowKeysTest, ShiftF10OpensTheFocusedWindowsContextMenu)
{
    ContextMenuKey contextMenuKey;
    QApplication::instance()->installEventFilter(&contextMenuKey);
    // Each window's menu, from a control of the window that was shown last.
    const auto shiftF10Opens = [](QWidget* focused, QMenu* menu) {
        Focus(focused);
        QTest::keyClick(focused, Qt::Key_F10, Qt::ShiftModifier);
        EXPECT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }, 2000));
        menu->hide();
        // F10 alone opens nothing.
        QTest::keyClick(focused, Qt::Key_F10);
        QCoreApplication::processEvents();
        EXPECT_FALSE(menu->isVisible());
    };
    {
        SCOPED_TRACE("main calendar");
        shiftF10Opens(Form->MonthView, Form->Commands->ContextMenu());
    }
    Windows->AnnualCalendarCommand(nullptr);
    AnnualWindow& annual = *Windows->MadeAnnualWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&annual));
    {
        SCOPED_TRACE("annual '<'");
        shiftF10Opens(annual.PreviousYearButton, annual.LinkMenu);
    }
    QApplication::instance()->removeEventFilter(&contextMenuKey);
}

}  // namespace

namespace {

// The painted buttons paint at the screen's pixel ratio, not at 1 and
// stretched. The tests run once more with QT_SCALE_FACTOR=2.
TEST(ImageButtonPixelRatio, PaintsAtTheScreensPixelRatio)
{
    QWidget window;
    ImageButton button(QStringLiteral("Done"), QRect(0, 0, 49, 17), &window);
    button.DrawImageButton(1);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const qreal ratio = button.devicePixelRatioF();
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) {
        ASSERT_EQ(ratio, qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
    }
    button.repaint();
    EXPECT_EQ(button.Picture().devicePixelRatio(), ratio);
    EXPECT_EQ(button.Picture().size(), QSize(qCeil(49 * ratio), qCeil(17 * ratio)));
}

}  // namespace
