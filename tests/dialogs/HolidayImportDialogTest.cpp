#include "dialogs/HolidayImportDialog.h"

#include "datetools/DateToolsFixture.h"
#include "datetools/ExcludedDay.h"
#include "holidays/HolidayImportError.h"
#include "mainwindow/MessageBoxCatcher.h"
#include "mainwindow/ScratchFolder.h"

#include <QApplication>
#include <QFileDialog>
#include <QSpinBox>
#include <QTimer>

#include <fstream>
#include <functional>

namespace {

const std::string Holidays = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Miravel tests//Holidays//EN\r\n"
                             "BEGIN:VEVENT\r\nUID:1@tests\r\nSUMMARY:Midwinter\r\nDTSTART;VALUE=DATE:20250115\r\n"
                             "RRULE:FREQ=YEARLY\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";

// Answers the next modal dialog of the given type as soon as it shows.
template <typename Dialog>
void AnswerNext(std::function<void(Dialog&)> answer)
{
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, answer] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<Dialog*>(widget);
            if (dialog != nullptr && dialog->isVisible()) {
                timer->stop();
                timer->deleteLater();
                answer(*dialog);
                return;
            }
        }
    });
    timer->start();
}

class HolidayImportDialogTest : public DateToolsTest {
protected:
    void SetUp() override
    {
        DateToolsTest::SetUp();
        SetToday(MakeDate(2025, 6, 15));
    }

    std::string WriteFile(const std::string& name, const std::string& text) const
    {
        const std::string path = Folder.FilePath(QString::fromStdString(name)).toStdString();
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    ScratchFolder Folder;
};

} // namespace

TEST_F(HolidayImportDialogTest, TheYearsStartAsThisYearAndTheNext)
{
    HolidayYearsDialog dialog;
    EXPECT_EQ(dialog.Years(), (HolidayYears{2025, 2026}));
    EXPECT_EQ(dialog.FirstYear->minimum(), 1);
    EXPECT_EQ(dialog.LastYear->maximum(), 9999);
    dialog.FirstYear->setValue(1999);
    dialog.LastYear->setValue(12000);
    EXPECT_EQ(dialog.Years(), (HolidayYears{1999, 9999}));
}

TEST_F(HolidayImportDialogTest, AnImportStatesItsCountsAndTheDateToolsSeeTheDatesAtOnce)
{
    const std::string file = WriteFile("holidays.ics", Holidays);
    State.ExclusionDates = {"1/15/2026"};
    // The exclusion rule has made its table before the import.
    EXPECT_FALSE(IsExcludedDay(State, MakeDate(2025, 1, 15)));

    ImportHolidays(file, {2025, 2026}, State, Host);
    EXPECT_EQ(Host.RightText, "1 added, 1 already listed");
    EXPECT_EQ(State.ExclusionDates, (std::vector<std::string>{"1/15/2026", "1/15/2025"}));
    EXPECT_TRUE(IsExcludedDay(State, MakeDate(2025, 1, 15)));

    // A file that fails adds nothing and leaves the panel alone.
    const std::string broken = WriteFile("broken.ics", Holidays.substr(0, 120));
    EXPECT_THROW(ImportHolidays(broken, {2027, 2028}, State, Host), HolidayImportError);
    EXPECT_EQ(State.ExclusionDates.size(), 2u);
    EXPECT_EQ(Host.RightText, "1 added, 1 already listed");
}

TEST_F(HolidayImportDialogTest, TheCommandAsksForTheFileAndTheYearsAndShowsErrorsInAMessageBox)
{
    const std::string file = WriteFile("holidays.ics", Holidays);
    AnswerNext<QFileDialog>([&](QFileDialog& dialog) {
        dialog.selectFile(QString::fromStdString(file));
        AnswerNext<HolidayYearsDialog>([](HolidayYearsDialog& years) {
            years.FirstYear->setValue(2030);
            years.LastYear->setValue(2032);
            years.accept();
        });
        static_cast<QDialog&>(dialog).accept();
    });
    ImportHolidaysCommand(nullptr, State, Host);
    EXPECT_EQ(State.ExclusionDates, (std::vector<std::string>{"1/15/2030", "1/15/2031", "1/15/2032"}));
    EXPECT_EQ(Host.RightText, "3 added, 0 already listed");

    // Cancelled at the years: nothing happens.
    AnswerNext<QFileDialog>([&](QFileDialog& dialog) {
        dialog.selectFile(QString::fromStdString(file));
        AnswerNext<HolidayYearsDialog>([](HolidayYearsDialog& years) { years.reject(); });
        static_cast<QDialog&>(dialog).accept();
    });
    ImportHolidaysCommand(nullptr, State, Host);
    EXPECT_EQ(State.ExclusionDates.size(), 3u);

    // A backwards range and a broken file: a message box, nothing added.
    const std::string broken = WriteFile("broken.ics", Holidays.substr(0, 120));
    for (const auto& [path, first, last, message] :
        {std::tuple{file, 2027, 2026, "The first year to import comes after the last one: 2027 to 2026."},
            std::tuple{broken, 2025, 2026, "The calendar ends before it is closed; the file may have been cut short."}}) {
        AnswerNext<QFileDialog>([&](QFileDialog& dialog) {
            dialog.selectFile(QString::fromStdString(path));
            AnswerNext<HolidayYearsDialog>([&](HolidayYearsDialog& years) {
                years.FirstYear->setValue(first);
                years.LastYear->setValue(last);
                years.accept();
            });
            static_cast<QDialog&>(dialog).accept();
        });
        MessageBoxCatcher box;
        ImportHolidaysCommand(nullptr, State, Host);
        EXPECT_TRUE(box.Text.contains(QString::fromUtf8(message))) << box.Text.toStdString();
        EXPECT_EQ(State.ExclusionDates.size(), 3u);
    }
}
