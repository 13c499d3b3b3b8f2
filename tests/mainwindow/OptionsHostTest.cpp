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
#include <QFontDatabase>
#include <QFontInfo>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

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

    ScratchFolder Scratch;
    ProgramState State;
};

TEST_F(OptionsHostTest, ReachesTheMainWindowsCalendarStatusBarGoButtonAndTimer)
{
    TForm1 form(State);
    OptionsHost& host = form;
    EXPECT_EQ(&host.MainCalendar(), &form.MonthCalendar1->Calendar());

    ASSERT_EQ(QFontInfo(form.Button2->font()).family(), "MS Sans Serif");
    QFont bold = form.Button2->font();
    bold.setBold(true);
    form.Button2->setFont(bold);
    host.SetGoButtonItalic(true);
    EXPECT_TRUE(form.Button2->font().italic());
    EXPECT_TRUE(form.Button2->font().bold()) << "its other styles stay";
    // The bitmap stand-in cannot lean, so the cue shows in a face that can.
    const QString leaning = QFontInfo(form.Button2->font()).family();
    EXPECT_NE(leaning, "MS Sans Serif");
    EXPECT_TRUE(QFontDatabase::isSmoothlyScalable(leaning)) << leaning.toStdString();
    host.SetGoButtonItalic(false);
    EXPECT_FALSE(form.Button2->font().italic());
    EXPECT_TRUE(form.Button2->font().bold());
    EXPECT_EQ(QFontInfo(form.Button2->font()).family(), "MS Sans Serif");

    State.Settings.Statusformat = 0;
    host.UpdateStatusDate();
    EXPECT_EQ(form.StatusBar1->PanelText(0), QString::number(MakeDate(2005, 1, 3)));

    host.RefreshTrayIcon();
    EXPECT_EQ(form.Commands->Timer1->interval(), 20);
}

TEST_F(OptionsHostTest, TheContextMenusOptionsCommandOnTheMainWindow)
{
    TForm1 form(State);
    form.show();
    const int width = form.width();
    QString leftWhileOpen;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<TForm5*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->LD->click();
        leftWhileOpen = form.StatusBar1->PanelText(0);
        dialog->CalWkNo->click();
        dialog->RadioButton2->click();
        dialog->close();
    });
    form.Commands->Extra1Click();

    EXPECT_EQ(leftWhileOpen, "Monday, January 3, 2005");
    EXPECT_EQ(State.Settings.Statusformat, 4);
    const TmxCalendar& calendar = form.MonthCalendar1->Calendar();
    EXPECT_FALSE(calendar.Options().Has(coShowWeeks));
    EXPECT_EQ(calendar.FirstDayOfWeek(), fdMonday);
    EXPECT_EQ(form.width(), width) << "the window keeps its width";
}

}  // namespace
