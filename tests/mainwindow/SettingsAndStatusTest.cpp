/*
 * Runs the main window against a settings file of the test's own and checks what a start reads
 * from it, what a close or an unattended save writes, and what the status bar shows as a result. A
 * test either writes the file before it makes the window, or changes the shared ProgramState
 * afterwards and reads the file back. Failed writes are forced by a folder named mv.ini, with a
 * MessageBoxCatcher to answer the question or to prove that none came. The clock stands at 3
 * January 2005 throughout.
 */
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
#include <QFileInfo>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

class SettingsAndStatusTest : public ::testing::Test {
protected:
    SettingsAndStatusTest()
    {
        InstallLocale(EnglishUnitedStates());
        SetClock([] { return MakeDate(2005, 1, 3); });
    }
    ~SettingsAndStatusTest() override { SetClock({}); }

    // Must run before the window is made, since the constructor reads the file. The bytes go out
    // unchanged, so the text needs its own \r\n, and the local QFile closes on return, which puts
    // the text on disk. A failed ASSERT_TRUE leaves only this helper, not the test that called it.
    void WriteSettings(const QByteArray& text)
    {
        QFile file(Scratch.FilePath(QStringLiteral("mv.ini")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    // A file that cannot be opened reads as empty, so a missing file fails the content checks
    // instead of stopping the test.
    QByteArray SavedSettings() const
    {
        QFile file(Scratch.FilePath(QStringLiteral("mv.ini")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    ScratchFolder Scratch;
    // The window works on this object itself, not on a copy: tests change it after construction
    // and the window shows or saves the new values.
    ProgramState State;
};

TEST_F(SettingsAndStatusTest, WithoutAFileTheStatusBarStatesToday)
{
    MainWindow form(State);
    EXPECT_EQ(form.Status->PanelText(0), "1/3/2005");
    EXPECT_EQ(form.Status->PanelWidth(0), 126);
    // The day of the year is padded to three digits, the week is not.
    EXPECT_EQ(form.Status->PanelText(1), "D:003   Wk:1");
}

TEST_F(SettingsAndStatusTest, TheFileRestoresTheLastRun)
{
    WriteSettings(
        "[Settings]\r\nLeft=100\r\nTop=50\r\nWeekButton=0\r\nStatusformat=4\r\nShowWkNums=0\r\n"
        "WkEPColor=255\r\nWkdPFont=Arial,128,1000,10\r\nUDIcoPath=/icons/Top\r\n[Exclusions]\r\n12/25/2005\r\n");
    MainWindow form(State);
    EXPECT_EQ(form.pos(), QPoint(100, 50));
    EXPECT_EQ(form.UnitButton->text(), "Days");
    EXPECT_EQ(form.Status->PanelWidth(0), 165);
    EXPECT_EQ(form.Status->PanelText(0), "Monday, January 3, 2005");
    const MonthCalendar& calendar = form.MonthView->Calendar();
    EXPECT_FALSE(calendar.Options().Has(coShowWeeks));
    // The window is not shown yet, so width() itself is the minimum. Once a frame is drawn,
    // width() is smaller by the frame and only the outer width stays at the minimum.
    EXPECT_EQ(form.width(), MainWindow::MinimumOuterWidth);
    EXPECT_EQ(calendar.WeekEndColor(), 255);
    EXPECT_EQ(calendar.DayFont().Name(), "Arial");
    EXPECT_TRUE(calendar.DayFont().Style().Has(FontStyle::Bold));
    EXPECT_EQ(State.Settings.UserIconFolderPath, "/icons/Top");
    EXPECT_EQ(State.ExclusionDates, std::vector<std::string>{"12/25/2005"});
}

TEST_F(SettingsAndStatusTest, ClosingWritesWhatTheNextStartReads)
{
    {
        // The block destroys the first window before the second one starts, so the two never share
        // the settings file.
        MainWindow form(State);
        form.show();
        form.move(120, 80);
        State.Settings.StatusForm = 0;
        State.ExclusionDates = {"7/4/2005"};
        form.MonthView->Calendar().SetTodayColor(clRed);
        form.close();
        EXPECT_FALSE(form.isVisible());
    }
    const QByteArray saved = SavedSettings();
    // The start and end of the file are pinned, not just its content: the place leads the settings
    // and the exclusion dates come last. TodayPColor=255 is clRed written as a decimal number.
    EXPECT_TRUE(saved.startsWith("[Settings]\r\nLeft=120\r\nTop=80\r\n")) << saved.constData();
    EXPECT_TRUE(saved.contains("\r\nTodayPColor=255\r\n"));
    EXPECT_TRUE(saved.endsWith("[Exclusions]\r\n7/4/2005\r\n"));

    // A fresh state, so what the second window shows can only have come from the file. Its left
    // panel reads 38355 because form 0, the day number, was saved.
    ProgramState next;
    MainWindow again(next);
    EXPECT_EQ(again.pos(), QPoint(120, 80));
    EXPECT_EQ(again.Status->PanelText(0), "38355");
    EXPECT_EQ(again.MonthView->Calendar().TodayColor(), clRed);
    EXPECT_EQ(next.ExclusionDates, std::vector<std::string>{"7/4/2005"});
}

// A folder in the settings file's place can be neither read nor written.
// The start goes on with the defaults and no message box; a close asks
// whether to keep the window open, to try again later, or to close without
// saving.
TEST_F(SettingsAndStatusTest, AFolderInTheFilesPlaceStartsWithTheDefaultsAndAsksAtClose)
{
    ASSERT_TRUE(QDir(Scratch.FilePath(QString())).mkdir(QStringLiteral("mv.ini")));
    struct Case {
        const char* answer;
        bool staysOpen;
    };
    for (const Case& c : {Case{"Keep Open", true}, Case{"Close Without Saving", false}}) {
        SCOPED_TRACE(c.answer);
        // Declared before the window so that it is destroyed after it, as the window keeps using
        // it.
        ProgramState state;
        std::unique_ptr<MainWindow> form;
        {
            // Lives only for this block. The window is held by pointer so that it can outlast the
            // catcher and meet a second one at its close.
            const MessageBoxCatcher noBox;
            ::testing::internal::CaptureStderr();
            form = std::make_unique<MainWindow>(state);
            // Turns the event loop, so a box or a message put off until after the constructor is
            // caught too.
            QTest::qWait(20);
            const std::string said = ::testing::internal::GetCapturedStderr();
            EXPECT_EQ(noBox.Text, "") << "no message box at start";
            // Qt's own warnings of the offscreen platform may come too.
            EXPECT_EQ(QString::fromStdString(said).count(QStringLiteral("Miravel: ")), 1) << said;
            EXPECT_NE(said.find("mv.ini"), std::string::npos) << said;
        }
        EXPECT_EQ(form->MonthView->Calendar().GetDate(), MakeDate(2005, 1, 3)) << "every start-up step ran";
        EXPECT_EQ(form->Status->PanelText(0), "1/3/2005");
        EXPECT_EQ(form->Status->PanelText(1), "D:003   Wk:1");

        form->show();
        QSignalSpy closed(form.get(), &MainWindow::Closed);
        // Has to be in place before close(), which does not return until the question is answered.
        const MessageBoxCatcher question(MessageBoxCatcher::Click(QString::fromLatin1(c.answer)));
        form->close();
        EXPECT_TRUE(question.Text.startsWith("Cannot write the settings file")) << question.Text.toStdString();
        EXPECT_EQ(question.Buttons, (QStringList{QStringLiteral("Keep Open"), QStringLiteral("Close Without Saving")}));
        EXPECT_EQ(form->isVisible(), c.staysOpen);
        // Closed is emitted for a real close only: with "Keep Open" the count stays 0.
        EXPECT_EQ(closed.count(), c.staysOpen ? 0 : 1);
        // Neither answer may remove or replace what stands in the file's place.
        EXPECT_TRUE(QFileInfo(Scratch.FilePath(QStringLiteral("mv.ini"))).isDir());
    }
}

// Signals to end and the end of the desktop session must never wait for an
// answer: a failed write goes to standard error and the window closes.
TEST_F(SettingsAndStatusTest, AnUnattendedCloseNeverAsks)
{
    ASSERT_TRUE(QDir(Scratch.FilePath(QString())).mkdir(QStringLiteral("mv.ini")));
    MainWindow form(State);
    form.show();
    QSignalSpy closed(&form, &MainWindow::Closed);
    const MessageBoxCatcher noBox;

    ::testing::internal::CaptureStderr();
    // The save and the close are captured apart, so each has to report the failure by itself. The
    // one catcher watches both, and its text is checked at the end.
    form.WriteSettingsUnattended();
    std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("Cannot write the settings file"), std::string::npos) << said;
    EXPECT_TRUE(form.isVisible()) << "the session's save leaves the window as it is";

    ::testing::internal::CaptureStderr();
    form.CloseUnattended();
    QTest::qWait(20);
    said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("Cannot write the settings file"), std::string::npos) << said;
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(noBox.Text, "");
}

// A signal to end that comes while the user is being asked about a failed
// save ends the program all the same.
TEST_F(SettingsAndStatusTest, AnEndSignalWhileTheQuestionIsOpenCloses)
{
    ASSERT_TRUE(QDir(Scratch.FilePath(QString())).mkdir(QStringLiteral("mv.ini")));
    MainWindow form(State);
    form.show();
    QSignalSpy closed(&form, &MainWindow::Closed);
    // The handler runs while form.close() below is still waiting for the answer, so
    // CloseUnattended is entered from inside the first close.
    const MessageBoxCatcher question([&form](QMessageBox&) { form.CloseUnattended(); });
    ::testing::internal::CaptureStderr();
    form.close();
    ::testing::internal::GetCapturedStderr();
    // Proves that the question did open, since otherwise the handler would not have run.
    EXPECT_FALSE(question.Text.isEmpty());
    EXPECT_FALSE(form.isVisible());
    // Two closes were under way, yet Closed may be emitted only once.
    EXPECT_EQ(closed.count(), 1);
}

TEST_F(SettingsAndStatusTest, TheSessionsSaveWritesTheFileAndKeepsTheWindow)
{
    MainWindow form(State);
    form.show();
    State.Settings.StatusForm = 2;
    form.WriteSettingsUnattended();
    EXPECT_TRUE(SavedSettings().contains("\r\nStatusformat=2\r\n")) << SavedSettings().constData();
    EXPECT_TRUE(form.isVisible());
}

// A stored place on no screen (a monitor since unplugged): the window shows
// at the design place, and the stored place is written back unless the
// user moved the window in this run.
TEST_F(SettingsAndStatusTest, AStoredPlaceOnNoScreenIsKeptForItsScreen)
{
    struct Case {
        const char* name;
        std::optional<QPoint> movedTo;
        const char* written;
    };
    const Case cases[] = {
        {"not moved", std::nullopt, "[Settings]\r\nLeft=-30000\r\nTop=-30000\r\n"},
        {"moved by the user", QPoint(200, 120), "[Settings]\r\nLeft=200\r\nTop=120\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Written anew in each pass, because the close at the end of the last pass has replaced
        // the file.
        WriteSettings("[Settings]\r\nLeft=-30000\r\nTop=-30000\r\n");
        ProgramState state;
        MainWindow form(state);
        // The design place, taken because -30000, -30000 lies on no screen.
        EXPECT_EQ(form.pos(), QPoint(47, 373));
        form.show();
        if (c.movedTo)
            form.move(*c.movedTo);
        form.close();
        EXPECT_TRUE(SavedSettings().startsWith(c.written)) << SavedSettings().constData();
    }
}

// With the week column off the window, frame included, is 228 wide.
TEST_F(SettingsAndStatusTest, WithoutTheWeekColumnTheOuterWidthIsTheMinimum)
{
    WriteSettings("[Settings]\r\nShowWkNums=0\r\n");
    MainWindow form(State);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QTest::qWait(20);
    // The width of the left and right frame borders together. With 4 of them, the inside would
    // have to be 224 for the outer width to come to 228.
    const int frame = form.frameGeometry().width() - form.geometry().width();
    EXPECT_GT(frame, 0) << "this platform draws no frame, so the test shows nothing";
    EXPECT_EQ(form.frameGeometry().width(), MainWindow::MinimumOuterWidth);
    EXPECT_EQ(form.Status->width(), form.width());
    EXPECT_EQ(form.MonthView->width(), form.width());
}

TEST_F(SettingsAndStatusTest, JulianDateComesFromTheUtilityLibraryBesideTheProgram)
{
    WriteSettings("[Settings]\r\nStatusformat=3\r\n");
    // No Julian source is handed in, so the window uses its own. Had that given no date, the panel
    // would read just "  (Julian)".
    MainWindow form(State);
    // 3 January 2005 is 21 December 2004 in the Julian calendar.
    EXPECT_EQ(form.Status->PanelText(0), "12/21/2004  (Julian)");
}

TEST_F(SettingsAndStatusTest, DoubleClickCopiesTheLeftPanel)
{
    MainWindow form(State);
    form.show();
    // A known text, so that the check fails if the double click copies nothing.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    QTest::mouseDClick(form.Status, Qt::LeftButton, Qt::NoModifier, QPoint(20, 9));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "1/3/2005");
}

TEST_F(SettingsAndStatusTest, UnknownFormKeepsTheTextAndNarrowsThePanel)
{
    MainWindow form(State);
    // Form 4 comes first to give the panel a wide 165 and a long text. Form 7 then has a width of
    // 126 but no text, so the panel narrows and the old text stays.
    State.Settings.StatusForm = 4;
    form.UpdateStatusDate();
    EXPECT_EQ(form.Status->PanelWidth(0), 165);
    State.Settings.StatusForm = 7;
    form.UpdateStatusDate();
    EXPECT_EQ(form.Status->PanelWidth(0), 126);
    EXPECT_EQ(form.Status->PanelText(0), "Monday, January 3, 2005");
}

}  // namespace
