#include "dialogs/SecondaryWindows.h"

#include "commands/DayNumberRules.h"
#include "date/WeekNumbering.h"
#include "datetools/DateToolsHost.h"
#include "dialogs/AnnualWindow.h"
#include "dialogs/DayNumberWindow.h"
#include "settings/ProgramState.h"

#include <QAction>

#include <utility>

SecondaryWindows::SecondaryWindows(ProgramState& state, DateToolsHost& host, QWidget& mainWindow,
                                   QStringList libraryFolders)
    : State(state)
    , Host(host)
    , MainWindow(mainWindow)
    , LibraryFolders(std::move(libraryFolders))
{
}

void SecondaryWindows::AnnualCalendarCommand(QAction* contextMenuItem)
{
    ContextMenuItem = contextMenuItem;
    ::AnnualCalendarCommand(State, Host.GetDate(), *this);
    ContextMenuItem = nullptr;
}

TForm2* SecondaryWindows::AnnualWindow() const
{
    return Form2.data();
}

TForm4* SecondaryWindows::DayNumberWindow() const
{
    return Form4.data();
}

AnnualWindowPort* SecondaryWindows::ExistingAnnualWindow() const
{
    return Form2.data();
}

void SecondaryWindows::CreateAnnualWindow()
{
    Form2 = new TForm2(State, Host, &MainWindow, LibraryFolders);
    Form2->show();
}

void SecondaryWindows::ShowAnnualYear(int32_t year, const std::string& yearText, const std::string& caption)
{
    Form2->ShowYear(year, yearText, caption);
}

void SecondaryWindows::SetAnnualMenuCaption(const std::string& caption)
{
    if (ContextMenuItem != nullptr)
        ContextMenuItem->setText(QString::fromStdString(caption));
}

void SecondaryWindows::DayOfYearCommand()
{
    if (Form4.isNull())
        Form4 = new TForm4(State, Host, MainWindow);
    Form4->show();
    Form4->raise();
    Form4->activateWindow();
    const DayNumberFields fields = DayNumberFieldsFor(Host.GetDate(), WeekMode(State.Settings));
    Form4->Edit2->setText(QString::fromStdString(fields.YearText));
    Form4->Edit1->setText(QString::fromStdString(fields.DayText));
    Form4->Edit1->setFocus();
    Form4->Edit1->selectAll();
}
