/*
 * Tests the import of an iCalendar file of holidays into the excluded dates, from the years dialog
 * and the merge up to the context menu item of a real main window. The import command opens a file
 * picker and then a years dialog, both modal, so a test queues its answers with AnswerImport
 * before it starts the command; timers give them while the dialogs run their own event loops. The
 * outcome is read from State.ExclusionDates, the right status panel and the text of a caught
 * message box.
 */
#include "dialogs/HolidayImportDialog.h"

#include "commands/FakeWindows.h"
#include "date/Clock.h"
#include "date/Locale.h"
#include "datetools/ExcludedDay.h"
#include "datetools/ProgramState.h"
#include "dialogs/MainWindowCommands.h"
#include "holidays/HolidayImportError.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/MessageBoxCatcher.h"
#include "mainwindow/ScratchFolder.h"
#include "mainwindow/StatusBar.h"

#include <QApplication>
#include <QFileDialog>
#include <QSpinBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <optional>
#include <tuple>

namespace {

// One all-day event on 15 January 2025, repeated yearly without an end, so an import adds or finds
// exactly one date for each year from 2025 on. The lines end in CRLF, as iCalendar demands.
const std::string Holidays = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Miravel tests//Holidays//EN\r\n"
                             "BEGIN:VEVENT\r\nUID:1@tests\r\nSUMMARY:Midwinter\r\nDTSTART;VALUE=DATE:20250115\r\n"
                             "RRULE:FREQ=YEARLY\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";

// Answers the next modal dialog of the given type as soon as it shows.
template <typename Dialog> void AnswerNext(std::function<void(Dialog&)> answer)
{
    // Lives on the heap because it must outlast this call; it deletes itself once it has answered.
    // Until a visible dialog of the type turns up it goes on polling every 5 ms.
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, answer] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<Dialog*>(widget);
            if (dialog != nullptr && dialog->isVisible()) {
                // Stopped before the answer runs, so that an event loop started by the answer
                // cannot make it answer twice. Deletion is put off because the timer's own signal
                // is still being delivered.
                timer->stop();
                timer->deleteLater();
                answer(*dialog);
                return;
            }
        }
    });
    timer->start();
}

class HolidayImportDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InstallLocale(EnglishUnitedStates());
        SetClock([] { return MakeDate(2025, 6, 15); });
    }

    // The clock is shared by the whole test program, so the fixed date must not outlive the test.
    void TearDown() override { SetClock({}); }

    std::string WriteFile(const std::string& name, const std::string& text) const
    {
        const std::string path = Folder.FilePath(QString::fromStdString(name)).toStdString();
        // Binary mode keeps the CRLF line ends as they are on every platform. The temporary stream
        // closes at the end of this statement, so the file is complete before its path is
        // returned.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    // Answers the file picker with the file and the years dialog with the
    // years, or cancels it when none are given.
    static void AnswerImport(const std::string& file, std::optional<HolidayYears> years)
    {
        AnswerNext<QFileDialog>([file, years](QFileDialog& dialog) {
            dialog.selectFile(QString::fromStdString(file));
            // Queued before the picker is accepted, since accepting it lets the command go on to
            // the years dialog.
            AnswerNext<HolidayYearsDialog>([years](HolidayYearsDialog& dialog) {
                if (!years) {
                    dialog.reject();
                    return;
                }
                dialog.FirstYear->setValue(years->First);
                dialog.LastYear->setValue(years->Last);
                dialog.accept();
            });
            // QFileDialog makes accept protected; through the base class it is public, and the
            // virtual call still reaches the picker's own version.
            static_cast<QDialog&>(dialog).accept();
        });
    }

    ScratchFolder Folder;
    ProgramState State;
    FakeMainWindow Window;
};

}  // namespace

TEST_F(HolidayImportDialogTest, TheYearsStartAsThisYearAndTheNext)
{
    HolidayYearsDialog dialog;
    EXPECT_EQ(dialog.Years(), (HolidayYears{2025, 2026}));
    EXPECT_EQ(dialog.FirstYear->minimum(), 1);
    EXPECT_EQ(dialog.LastYear->maximum(), 9999);
    dialog.FirstYear->setValue(1999);
    // The spin box cuts a value above its maximum down to it, so 12000 becomes 9999.
    dialog.LastYear->setValue(12000);
    EXPECT_EQ(dialog.Years(), (HolidayYears{1999, 9999}));
}

TEST_F(HolidayImportDialogTest, AnImportStatesItsCountsAndTheDateToolsSeeTheDatesAtOnce)
{
    const std::string file = WriteFile("holidays.ics", Holidays);
    // One of the two dates to be imported is already there, which gives one added and one listed.
    State.ExclusionDates = {"1/15/2026"};
    // The exclusion rule has made its table before the import.
    EXPECT_FALSE(IsExcludedDay(State, MakeDate(2025, 1, 15)));

    ImportHolidays(file, {2025, 2026}, State, Window);
    EXPECT_EQ(Window.RightPanel, "1 added, 1 listed");
    EXPECT_EQ(State.ExclusionDates, (std::vector<std::string>{"1/15/2026", "1/15/2025"}));
    // Fails if the import leaves the table made by the earlier call in use, since that table lacks
    // the new date.
    EXPECT_TRUE(IsExcludedDay(State, MakeDate(2025, 1, 15)));

    // A file that fails adds nothing and leaves the panel alone.
    const std::string broken = WriteFile("broken.ics", Holidays.substr(0, 120));
    // The first 120 characters end inside the DTSTART line, with event and calendar both still
    // open. Called directly, the import throws; the command below turns the same error into a
    // message box.
    EXPECT_THROW(ImportHolidays(broken, {2027, 2028}, State, Window), HolidayImportError);
    EXPECT_EQ(State.ExclusionDates.size(), 2u);
    EXPECT_EQ(Window.RightPanel, "1 added, 1 listed");
}

TEST_F(HolidayImportDialogTest, TheCommandAsksForTheFileAndTheYearsAndShowsErrorsInAMessageBox)
{
    const std::string file = WriteFile("holidays.ics", Holidays);
    // Both ends of the range count: 2030 to 2032 makes three dates.
    AnswerImport(file, HolidayYears{2030, 2032});
    ImportHolidaysCommand(nullptr, State, Window);
    EXPECT_EQ(State.ExclusionDates, (std::vector<std::string>{"1/15/2030", "1/15/2031", "1/15/2032"}));
    EXPECT_EQ(Window.RightPanel, "3 added, 0 listed");

    // Cancelled at the years: nothing happens.
    AnswerImport(file, std::nullopt);
    ImportHolidaysCommand(nullptr, State, Window);
    EXPECT_EQ(State.ExclusionDates.size(), 3u);

    // A backwards range and a broken file: a message box, nothing added.
    const std::string broken = WriteFile("broken.ics", Holidays.substr(0, 120));
    // Each case has a single cause: a whole file with years in the wrong order, then a cut file
    // with good years.
    for (const auto& [path, years, message] :
         {std::tuple{file, HolidayYears{2027, 2026},
                     "The first year to import comes after the last one: 2027 to 2026."},
          std::tuple{broken, HolidayYears{2025, 2026},
                     "The calendar ends before it is closed; the file may have been cut short."}}) {
        AnswerImport(path, years);
        MessageBoxCatcher box;
        ImportHolidaysCommand(nullptr, State, Window);
        EXPECT_TRUE(box.Text.contains(QString::fromUtf8(message))) << box.Text.toStdString();
        EXPECT_EQ(State.ExclusionDates.size(), 3u);
    }

    // A file with an event that cannot be read: the rest is taken, and a
    // message box names what was skipped.
    const std::string partly = WriteFile(
        "partly.ics", Holidays.substr(0, Holidays.find("END:VCALENDAR")) +
                          "BEGIN:VEVENT\r\nUID:2@tests\r\nSUMMARY:Backwards\r\nDTSTART;VALUE=DATE:20330105\r\n"
                          "DTEND;VALUE=DATE:20330101\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
    // The added event ends on 1 January, before its start on 5 January, while the yearly one still
    // yields 15 January 2033.
    AnswerImport(partly, HolidayYears{2033, 2033});
    MessageBoxCatcher box;
    ImportHolidaysCommand(nullptr, State, Window);
    EXPECT_EQ(box.Text.toStdString(), "skipped: \"Backwards\" (2033-01-05): ends before it starts");
    EXPECT_EQ(State.ExclusionDates.back(), "1/15/2033");
    // The skipped event appears in neither count.
    EXPECT_EQ(Window.RightPanel, "1 added, 0 listed");
}

TEST_F(HolidayImportDialogTest, TheContextMenuItemImportsIntoTheMainWindowAndItsSpansCountTheHolidaysOut)
{
    MainWindow form(State);
    form.show();
    State.Settings.SkipWhenMeasuring = true;
    // The first date and click start the span, the second pair ends it, and the right panel then
    // holds its length.
    const auto span = [&form] {
        for (const char* date : {"1/13/2025", "1/17/2025"}) {  // Monday to Friday
            form.CommandBox->setText(QString::fromLatin1(date));
            form.SpanButton->click();
        }
        return form.Status->PanelText(1).toStdString();
    };
    // Monday to Friday is a difference of four days, with no weekend between.
    EXPECT_EQ(span(), "4 Working Days");

    AnswerImport(WriteFile("holidays.ics", Holidays), HolidayYears{2025, 2026});
    form.Commands->ImportHolidaysItem->trigger();
    EXPECT_EQ(form.Status->PanelText(1).toStdString(), "2 added, 0 listed");
    // The counts are spoken too.
    QApplication::processEvents();
    EXPECT_TRUE(form.Status->Spoken().endsWith("2 added, 0 listed")) << form.Status->Spoken().toStdString();
    // 15 January 2025 is the Wednesday inside the span, so its import takes one day off the four.
    EXPECT_EQ(span(), "3 Working Days");
}

// With the long date in the left panel the right one is narrow: the counts
// take the longest form it shows whole, whatever the counts are.
TEST_F(HolidayImportDialogTest, TheCountsFitTheRightPanelBesideTheLongDate)
{
    MainWindow form(State);
    form.show();
    // Added and listed counts of one to four digits, since the width of the text decides which
    // form fits.
    const HolidayMergeCounts counts[] = {{2, 0}, {16, 0}, {365, 1024}};
    for (const int statusForm : {1, 4}) {
        State.Settings.StatusForm = statusForm;
        // Must come before the counts are shown, because the date in the left panel settles how
        // much room the right one has.
        form.UpdateStatusDate();
        for (const HolidayMergeCounts& count : counts) {
            SCOPED_TRACE(std::to_string(statusForm) + ": " + HolidayMergeText(count));
            ShowCountsInRightPanel(count, form);
            const QString shown = form.Status->PanelText(1);
            EXPECT_TRUE(form.Status->PanelHolds(1, shown)) << shown.toStdString();
            EXPECT_TRUE(shown.contains(QString::number(count.Added))) << shown.toStdString();
            // No longer form would have fitted.
            for (const std::string& longer : HolidayMergePanelTexts(count)) {
                // The texts run from the longest down, so all those before the shown one must be
                // too wide; if the first is shown, there is nothing to check.
                if (longer == shown.toStdString())
                    break;
                EXPECT_FALSE(form.Status->PanelHolds(1, QString::fromStdString(longer))) << longer;
            }
        }
    }
}
