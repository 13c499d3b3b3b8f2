#include "date/Clock.h"
#include "date/DateTime.h"
#include "date/Locale.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/MessageBoxCatcher.h"
#include "mainwindow/ScratchFolder.h"
#include "mainwindow/StatusBar.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class SettingsAndStatusTest : public ::testing::Test {
protected:
    SettingsAndStatusTest()
    {
        InstallLocale(EnglishUnitedStates());
        SetClock([] { return MakeDate(2005, 1, 3); });
    }
    ~SettingsAndStatusTest() override { SetClock({}); }

    void WriteSettings(const QByteArray& text)
    {
        QFile file(Scratch.FilePath(QStringLiteral("mv.ini")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    QByteArray SavedSettings() const
    {
        QFile file(Scratch.FilePath(QStringLiteral("mv.ini")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    ScratchFolder Scratch;
    ProgramState State;
};

TEST_F(SettingsAndStatusTest, WithoutAFileTheStatusBarStatesToday)
{
    TForm1 form(State);
    EXPECT_EQ(form.StatusBar1->PanelText(0), "1/3/2005");
    EXPECT_EQ(form.StatusBar1->PanelWidth(0), 126);
    EXPECT_EQ(form.StatusBar1->PanelText(1), "D:003   Wk:1");
}

TEST_F(SettingsAndStatusTest, TheFileRestoresTheLastRun)
{
    WriteSettings("[Settings]\r\nLeft=100\r\nTop=50\r\nWeekButton=0\r\nStatusformat=4\r\nShowWkNums=0\r\n"
                  "WkEPColor=255\r\nWkdPFont=Arial,128,1000,10\r\nUDIcoPath=/icons/Top\r\n[Exclusions]\r\n12/25/2005\r\n");
    TForm1 form(State);
    EXPECT_EQ(form.pos(), QPoint(100, 50));
    EXPECT_EQ(form.Button1->text(), "Days");
    EXPECT_EQ(form.StatusBar1->PanelWidth(0), 165);
    EXPECT_EQ(form.StatusBar1->PanelText(0), "Monday, January 3, 2005");
    const TmxCalendar& calendar = form.MonthCalendar1->Calendar();
    EXPECT_FALSE(calendar.Options().Has(coShowWeeks));
    EXPECT_EQ(form.width(), TForm1::MinimumOuterWidth);
    EXPECT_EQ(calendar.WeekEndColor(), 255);
    EXPECT_EQ(calendar.DayFont().Name(), "Arial");
    EXPECT_TRUE(calendar.DayFont().Style().Has(FontStyle::Bold));
    EXPECT_EQ(State.Settings.UDIcoPath, "/icons/Top");
    EXPECT_EQ(State.ExclusionDates, std::vector<std::string>{"12/25/2005"});
}

TEST_F(SettingsAndStatusTest, ClosingWritesWhatTheNextStartReads)
{
    {
        TForm1 form(State);
        form.show();
        form.move(120, 80);
        State.Settings.Statusformat = 0;
        State.ExclusionDates = {"7/4/2005"};
        form.MonthCalendar1->Calendar().SetTodayColor(clRed);
        form.close();
        EXPECT_FALSE(form.isVisible());
    }
    const QByteArray saved = SavedSettings();
    EXPECT_TRUE(saved.startsWith("[Settings]\r\nLeft=120\r\nTop=80\r\n")) << saved.constData();
    EXPECT_TRUE(saved.contains("\r\nTodayPColor=255\r\n"));
    EXPECT_TRUE(saved.endsWith("[Exclusions]\r\n7/4/2005\r\n"));

    ProgramState next;
    TForm1 again(next);
    EXPECT_EQ(again.pos(), QPoint(120, 80));
    EXPECT_EQ(again.StatusBar1->PanelText(0), "38355");
    EXPECT_EQ(again.MonthCalendar1->Calendar().TodayColor(), clRed);
    EXPECT_EQ(next.ExclusionDates, std::vector<std::string>{"7/4/2005"});
}

TEST_F(SettingsAndStatusTest, AFailedWriteKeepsTheOldFileAndTheWindowOpen)
{
    WriteSettings("[Settings]\r\nStatusformat=2\r\n");
    QDir(Scratch.FilePath(QString())).mkdir(QStringLiteral("mv.ini.new"));
    TForm1 form(State);
    form.show();
    const MessageBoxCatcher error;
    form.close();
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(error.Text.startsWith("Cannot write the settings file")) << error.Text.toStdString();
    EXPECT_EQ(SavedSettings(), "[Settings]\r\nStatusformat=2\r\n");
}

TEST_F(SettingsAndStatusTest, APlaceOnNoScreenFallsBackToTheDesignPlace)
{
    WriteSettings("[Settings]\r\nLeft=-30000\r\nTop=-30000\r\n");
    TForm1 form(State);
    EXPECT_EQ(form.pos(), QPoint(47, 373));
}

TEST_F(SettingsAndStatusTest, JulianDateComesFromTheUtilityLibraryBesideTheProgram)
{
    WriteSettings("[Settings]\r\nStatusformat=3\r\n");
    TForm1 form(State);
    // 3 January 2005 is 21 December 2004 in the Julian calendar.
    EXPECT_EQ(form.StatusBar1->PanelText(0), "12/21/2004  (Julian)");
}

TEST_F(SettingsAndStatusTest, DoubleClickCopiesTheLeftPanel)
{
    TForm1 form(State);
    form.show();
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    QTest::mouseDClick(form.StatusBar1, Qt::LeftButton, Qt::NoModifier, QPoint(20, 9));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "1/3/2005");
}

TEST_F(SettingsAndStatusTest, UnknownFormKeepsTheTextAndNarrowsThePanel)
{
    TForm1 form(State);
    State.Settings.Statusformat = 4;
    form.UpdateStatusDate();
    EXPECT_EQ(form.StatusBar1->PanelWidth(0), 165);
    State.Settings.Statusformat = 7;
    form.UpdateStatusDate();
    EXPECT_EQ(form.StatusBar1->PanelWidth(0), 126);
    EXPECT_EQ(form.StatusBar1->PanelText(0), "Monday, January 3, 2005");
}

} // namespace
