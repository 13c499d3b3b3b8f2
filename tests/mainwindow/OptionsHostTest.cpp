/*
 * Checks what the options dialog does to a real main window, with the clock fixed at 3 January
 * 2005 and the settings file in a scratch folder. One test calls the window through its
 * OptionsHost interface with no dialog. The others queue a zero timer before ShowOptions, which
 * returns only when the modal dialog has closed, so the queued lambda works the controls from
 * inside the dialog's event loop and must close it at the end.
 */
#include "date/Clock.h"
#include "date/DateTime.h"
#include "date/Locale.h"
#include "dialogs/MainWindowCommands.h"
#include "dialogs/OptionsDialog.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/ScratchFolder.h"
#include "mainwindow/StatusBar.h"
#include "platform/qt/DesignFaces.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

class OptionsHostTest : public ::testing::Test {
protected:
    OptionsHostTest()
    {
        // The design faces the program runs with.
        RegisterMissingFaces();
        InstallLocale(EnglishUnitedStates());
        SetClock([] { return MakeDate(2005, 1, 3); });
    }
    ~OptionsHostTest() override { SetClock({}); }

    // Constructed before any window, so a MainWindow made in a test body already finds the scratch
    // folder as the current one.
    ScratchFolder Scratch;
    ProgramState State;
};

TEST_F(OptionsHostTest, ReachesTheMainWindowsCalendarStatusBarGoButtonAndTimer)
{
    MainWindow form(State);
    OptionsHost& host = form;
    EXPECT_EQ(&host.MainCalendar(), &form.MonthView->Calendar());

    // "MS Sans Serif", or the face that stands in for it.
    const QString designFace = QFontInfo(QFont(QStringLiteral("MS Sans Serif"), 8)).family();
    ASSERT_EQ(QFontInfo(form.GoButton->font()).family(), designFace);
    QFont bold = form.GoButton->font();
    // Bold is set first so that the test can tell adding or removing italic from replacing the
    // whole style.
    bold.setBold(true);
    form.GoButton->setFont(bold);
    host.SetGoButtonItalic(true);
    EXPECT_TRUE(form.GoButton->font().italic());
    EXPECT_TRUE(form.GoButton->font().bold()) << "its other styles stay";
    // The cue shows in a face that can lean.
    const QString leaning = QFontInfo(form.GoButton->font()).family();
    EXPECT_TRUE(QFontDatabase::isSmoothlyScalable(leaning)) << leaning.toStdString();
    host.SetGoButtonItalic(false);
    EXPECT_FALSE(form.GoButton->font().italic());
    EXPECT_TRUE(form.GoButton->font().bold());
    EXPECT_EQ(QFontInfo(form.GoButton->font()).family(), designFace);

    // Form 0 is the plain day number, 38355 for 3 January 2005.
    State.Settings.StatusForm = 0;
    host.UpdateStatusDate();
    EXPECT_EQ(form.Status->PanelText(0), QString::number(MakeDate(2005, 1, 3)));

    host.RefreshTrayIcon();
    EXPECT_EQ(form.Commands->DayWatchTimer->interval(), 20);
}

TEST_F(OptionsHostTest, TheContextMenusOptionsCommandOnTheMainWindow)
{
    MainWindow form(State);
    form.show();
    const int width = form.width();
    QString leftWhileOpen;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<OptionsDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->LongDateButton->click();
        // Read before the dialog closes: the date form reaches the status bar at the click, not at
        // the close.
        leftWhileOpen = form.Status->PanelText(0);
        dialog->ShowWeekNumbersBox->click();
        dialog->MondayFirstButton->click();
        dialog->close();
    });
    form.Commands->ShowOptions();

    EXPECT_EQ(leftWhileOpen, "Monday, January 3, 2005");
    EXPECT_EQ(State.Settings.StatusForm, 4);
    const MonthCalendar& calendar = form.MonthView->Calendar();
    EXPECT_FALSE(calendar.Options().Has(coShowWeeks));
    EXPECT_EQ(calendar.FirstWeekday(), FirstDayOfWeek::Monday);
    // Switching the week column off here must not shrink the open window, although a start with
    // ShowWkNums=0 gives the minimum width.
    EXPECT_EQ(form.width(), width) << "the window keeps its width";
}

// The values the dialog takes back only at its close are in every settings
// write made while it is open: the session's save, a signal to end and the
// tray's Exit.
TEST_F(OptionsHostTest, ASettingsWriteWhileTheDialogIsOpenHoldsItsValues)
{
    struct Case {
        const char* way;
        std::function<void(MainWindow&)> write;
    };
    const Case cases[] = {
        {"the session's save", [](MainWindow& form) { form.WriteSettingsUnattended(); }},
        {"a signal to end", [](MainWindow& form) { form.CloseUnattended(); }},
        {"the tray's Exit", [](MainWindow& form) { form.Commands->Exit(); }},
    };
    const QString settingsFile = Scratch.FilePath(QStringLiteral("mv.ini"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        // Each pass must start from the defaults. With the last pass's file left in place the new
        // window would read ShowWkNums=0, and the click below would switch the week numbers on
        // again.
        QFile::remove(settingsFile);
        MainWindow form(State);
        form.show();
        QByteArray written;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<OptionsDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            dialog->OwnPictureBox->setText(QStringLiteral("d.m.yy"));  // typed, no Enter
            dialog->MondayFirstButton->click();
            dialog->ShowWeekNumbersBox->click();
            dialog->SkipWhenSteppingBox->click();
            dialog->SkipWhenMeasuringBox->click();
            // The write and the read of its result both come before dialog->close(), so the values
            // cannot have come from the dialog's normal end.
            c.write(form);
            QFile file(settingsFile);
            if (file.open(QIODevice::ReadOnly))
                written = file.readAll();
            dialog->close();
        });
        form.Commands->ShowOptions();

        // The line breaks on both sides make each match a whole line, so Fdow=20 would not pass
        // for Fdow=2.
        for (const char* line : {"\r\nUDF=d.m.yy\r\n", "\r\nFdow=2\r\n", "\r\nShowWkNums=0\r\n", "\r\nAddExclude=1\r\n",
                                 "\r\nSpanExclude=1\r\n"})
            EXPECT_TRUE(written.contains(line)) << line << " missing from:\n" << written.constData();
    }
}

}  // namespace
