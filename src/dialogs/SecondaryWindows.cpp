/*
 * Runs the commands behind the annual calendar and the day-number window. The annual command is
 * decided by the free function AnnualCalendarCommand, which calls back through the
 * AnnualWindowHost overrides here, while the day-number command is carried out directly. Both
 * windows sit in QPointers, which turn null when a window is destroyed, so the pointers given out
 * must be checked for null.
 */
#include "dialogs/SecondaryWindows.h"

#include "commands/DayNumberRules.h"
#include "date/WeekNumbering.h"
#include "datetools/DateToolsHost.h"
#include "datetools/ProgramState.h"
#include "dialogs/AnnualWindow.h"
#include "dialogs/DayNumberWindow.h"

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
    // The callbacks carry no menu item, so it waits here for SetAnnualMenuCaption and is dropped
    // afterwards; otherwise a later command without an item would rename this one.
    ContextMenuItem = contextMenuItem;
    ::AnnualCalendarCommand(State, Host.GetDate(), *this);
    ContextMenuItem = nullptr;
}

AnnualWindow* SecondaryWindows::MadeAnnualWindow() const
{
    return Annual.data();
}

DayNumberWindow* SecondaryWindows::MadeDayNumberWindow() const
{
    return DayNumber.data();
}

AnnualWindowPort* SecondaryWindows::ExistingAnnualWindow() const
{
    return Annual.data();
}

void SecondaryWindows::CreateAnnualWindow()
{
    Annual = new AnnualWindow(State, Host, &MainWindow, LibraryFolders);
    Annual->show();
}

void SecondaryWindows::ShowAnnualYear(int32_t year, const std::string& yearText, const std::string& caption)
{
    // CreateAnnualWindow must have run before, as Annual is not checked for null.
    Annual->ShowYear(year, yearText, caption);
}

void SecondaryWindows::SetAnnualMenuCaption(const std::string& caption)
{
    if (ContextMenuItem != nullptr)
        ContextMenuItem->setText(QString::fromStdString(caption));
}

void SecondaryWindows::DayOfYearCommand()
{
    if (DayNumber.isNull())
        DayNumber = new DayNumberWindow(State, Host, MainWindow);
    DayNumber->show();
    DayNumber->raise();
    DayNumber->activateWindow();
    // Filled at every call, not only on creation, so a reopened window starts from the host's
    // present date.
    const DayNumberFields fields = DayNumberFieldsFor(Host.GetDate(), WeekMode(State.Settings));
    DayNumber->YearBox->setText(QString::fromStdString(fields.YearText));
    DayNumber->DayOfYearBox->setText(QString::fromStdString(fields.DayText));
    DayNumber->DayOfYearBox->setFocus();
    DayNumber->DayOfYearBox->selectAll();
}
