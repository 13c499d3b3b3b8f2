/*
 * Builds the main window, fills it from the settings file, keeps it on a screen and writes the
 * settings back when it closes. The constructor makes the controls, then the commands, then runs
 * Initialise, which needs both. The place read from the file and the place shown are remembered
 * apart, because the program may move the window itself and WriteSettings has to tell the two.
 * Closing goes through SaveBeforeClose, where the Unattended flag decides whether a failed save is
 * put to the user or only reported.
 */
#include "mainwindow/MainWindow.h"

#include "date/Clock.h"
#include "date/DateTime.h"
#include "date/Errors.h"
#include "date/Locale.h"
#include "date/WeekNumbering.h"
#include "datetools/ExcludedDay.h"
#include "dialogs/MainWindowCommands.h"
#include "mainwindow/MonthViewDesign.h"
#include "mainwindow/OuterWidth.h"
#include "mainwindow/SettingsFileAccess.h"
#include "mainwindow/SettingsSaveFailure.h"
#include "mainwindow/StatusBar.h"
#include "mainwindow/StatusText.h"
#include "outside/UtilityLibrary.h"
#include "platform/DisplayPlatform.h"
#include "platform/StartupTrace.h"
#include "platform/qt/AccessibleFrame.h"
#include "platform/qt/AccessibleLineEdit.h"
#include "platform/qt/ErrorGuard.h"
#include "platform/qt/WindowPlacement.h"
#include "settings/SettingsLocation.h"
#include "settings/qt/SettingsFileDisk.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFile>
#include <QMessageBox>
#include <QScreen>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int StatusBarHeight = 19;
// The command box is 21 high and the status bar 19, which leaves 44 - 21 - 19 = 4 pixels between
// them.
constexpr int InputRowOffsetFromBottom = 44;  // Top of the input row = ClientHeight - 44

QFont DesignFont(const char* face, int points)
{
    QFont font(QString::fromLatin1(face), points);
    // The hint counts where the named face is not installed: Qt then looks for a sans serif one.
    font.setStyleHint(QFont::SansSerif);
    return font;
}

QPushButton* MakeButton(QWidget* parent, const QString& caption, QRect place)
{
    auto* button = new QPushButton(caption, parent);
    button->setGeometry(place);
    button->setAutoDefault(true);  // Enter presses it when it has the focus, as Space does
    return button;
}

}  // namespace

MainWindow::MainWindow(ProgramState& state, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , State(state)
    , Tools(state, *this)
{
    // Before assistive technology reads anything of it: a titled frame
    // whose text boxes answer every question.
    AccessibleLineEdit::Install();
    ShowAsFrame(this);
    setWindowTitle(QStringLiteral("Miravel"));
    setFont(DesignFont("MS Sans Serif", 8));
    move(DesignLeft, DesignTop);
    // No resizeEvent comes from this yet: Qt holds it back until the hidden window is shown, and
    // by then the controls that Resized moves have been made.
    setFixedSize(DesignClientWidth, DesignClientHeight);
    // The order matters: CreateMenus hands Status to the commands, and Initialise uses MonthView,
    // Status and Commands.
    CreateControls();
    CreateMenus();
    ConnectDateTools();
    RunGuarded(this, [this] { Initialise(); });
}

MainWindow::~MainWindow()
{
    // Runs before QWidget's own destructor deletes the child widgets.
    Release();
}

void MainWindow::CreateControls()
{
    MonthView = new MonthCalendarView(this);
    MonthView->setGeometry(0, 0, DesignClientWidth, DesignClientHeight - StatusBarHeight);
    MonthView->setFocusPolicy(Qt::StrongFocus);
    MonthCalendar& calendar = MonthView->Calendar();
    ApplyMonthViewDesign(calendar);
    // The lookup reads State at each call, so exclusion dates that come in after this point are
    // found without setting it again.
    MonthView->SetExclusionLookup([this](DateTime day) { return ExclusionOf(State, day); });
    calendar.Loaded();

    Status = new StatusBar(this);
    Status->setGeometry(0, DesignClientHeight - StatusBarHeight, DesignClientWidth, StatusBarHeight);
    // A starting width; UpdateStatusDate replaces it with the width of the date form in use.
    Status->SetPanelWidth(0, 126);
    Status->SetPanelWidth(1, 50);
    Status->setToolTip(QStringLiteral("Double click to copy left panel to clipboard"));
    // Nothing is spoken while the window is hidden (as while it is made).
    Status->SetQuietWhen([this] { return !isVisible(); });
    connect(Status, &StatusBar::DoubleClicked, this, Guarded(this, [this] { StatusDoubleClicked(); }));

    // The input row lies over the calendar's footer strip.
    const int rowTop = DesignClientHeight - InputRowOffsetFromBottom;
    CommandBox = new QLineEdit(this);
    CommandBox->setGeometry(3, rowTop, 54, 21);
    CommandBox->setAccessibleName(QStringLiteral("Date command"));
    CommandBox->setAccessibleDescription(
        QStringLiteral("A number of weeks or days to move the date by, a date to go to, Y and a year, or a SET "
                       "command; Enter runs it"));
    // Captioned as for steps in weeks; Initialise changes the caption when the settings say
    // otherwise.
    UnitButton = MakeButton(this, QString::fromStdString(UnitButtonCaption(true)), QRect(55, rowTop, 40, 20));
    GoButton = MakeButton(this, QStringLiteral("Go!"), QRect(95, rowTop, 33, 20));
    GoButton->setFont(DesignFont("MS Sans Serif", 8));
    SpanButton = MakeButton(this, QStringLiteral("Span"), QRect(133, rowTop, 39, 20));
    // Tab goes from the calendar through the input row and back.
    setTabOrder(MonthView, CommandBox);
    setTabOrder(CommandBox, UnitButton);
    setTabOrder(UnitButton, GoButton);
    setTabOrder(GoButton, SpanButton);
    SpanButton->setToolTip(QStringLiteral("Difference between 2 dates"));
}

void MainWindow::CreateMenus()
{
    Commands = new MainWindowCommands(*this, *this, *this, *this, State, {Status});
}

QMenu* MainWindow::MonthSelectorMenu()
{
    // Made when the caption is first clicked: a start runs no menu code.
    if (MonthSelector != nullptr)
        return MonthSelector;
    MonthSelector = new QMenu(this);
    for (int tag = 1; tag <= 12; ++tag) {
        QAction* month =
            MonthSelector->addAction(QString::fromLatin1(EnglishMonthNames[static_cast<std::size_t>(tag - 1)]));
        // The month number travels with the action, so one connection serves the whole menu. Tags
        // count from 1 and the names from 0, hence tag - 1 above.
        month->setData(tag);
    }
    connect(MonthSelector, &QMenu::triggered, this,
            Guarded(this, [this](QAction* month) { Tools.MonthChosen(month->data().toInt()); }));
    return MonthSelector;
}

// Brings State and the controls to their starting values. The defaults go in before the settings
// file is read, so that the file's values replace them and not the other way round; whatever
// depends on a setting, such as the first day of the week, the week column or the unit caption,
// follows the reading.
void MainWindow::Initialise()
{
    State.ExclusionDates.clear();
    State.OtherSectionLines.clear();
    ApplyCreationDefaults(State.Settings);
    State.LastIconDate = Today();
    State.Settings.IconStyleOffset = 0;
    MarkStartupPhase("window controls");
    SettingsFile = SettingsFileForThisRun();
    RemoveLeftSaveFiles(SettingsFile);
    ReadSettingsFile();
    MarkStartupPhase("settings");
    MonthView->Calendar().SetFirstDayOfWeek(FirstDayOfWeekIn(State.Settings));
    ApplyWeekColumn();
    MonthView->Calendar().SetDate(Today());
    DayAndWeekText(Today(), WeekMode(State.Settings), State.DayOfYearText, State.WeekNumberText);
    UpdateStatusDate();
    Status->SetPanelText(1, QString::fromStdString(FormatDayWeekPanel(State.DayOfYearText, State.WeekNumberText)));
    // Needs the week number that DayAndWeekText put into State above.
    Commands->AddTrayIcon(State.WeekNumberText);
    if (!State.Settings.StepInWeeks)
        SetUnitButtonCaption(UnitButtonCaption(false));
}

void MainWindow::ReadSettingsFile()
{
    SettingsFileAccess access(*this, MonthView->Calendar());
    // The leading :: picks the free function; without it the name would mean this method.
    const SettingsFileReading reading = ::ReadSettingsFile(SettingsFile, State, access);
    // Not fatal: the reason goes to stderr and the start goes on.
    if (reading.Result == SettingsFileReading::Outcome::Unreadable) {
        std::fprintf(stderr,
                     "Miravel: the settings file %s cannot be read (%s); starting with the defaults, and the file "
                     "is not written over.\n",
                     qPrintable(SettingsFile), qPrintable(reading.Reason));
    }
    // Taken before KeepOnSomeScreen can move the window. WriteSettings hands it back where the
    // platform does not report window places.
    PlaceAsRead = pos();
    KeepOnSomeScreen();
}

// Works in two steps: a window that touches no screen's usable area goes to the design place, then
// MoveWhollyOnScreen deals with one that is partly outside. With a single screen 1920 wide, a
// stored left of 5000 meets nothing, so the window goes to DesignLeft and 5000 is remembered as
// the stored place.
void MainWindow::KeepOnSomeScreen()
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.isEmpty())
        return;
    const QPoint stored = pos();
    const QRect place(pos(), size());
    const bool onSomeScreen = std::any_of(screens.begin(), screens.end(), [&](const QScreen* screen) {
        return screen->availableGeometry().intersects(place);
    });
    if (!onSomeScreen)
        move(DesignLeft, DesignTop);
    MoveWhollyOnScreen(*this);
    if (pos() != stored)
        ShowInsteadOfStoredPlace(stored);
}

void MainWindow::ShowInsteadOfStoredPlace(QPoint stored)
{
    // The first place is kept, because a second call, from showEvent, may pass a place the program
    // itself chose. If the file says 5000, the window is put at 100 and showing it shifts it to
    // 110, the stored place stays 5000 and ShownInstead becomes 110.
    if (!StoredPlaceOffScreen)
        StoredPlaceOffScreen = stored;
    ShownInstead = pos();
}

void MainWindow::UpdateStatusDate()
{
    // The utility library is reached inside the callback, so it is not asked for a Julian date
    // unless StatusDateText calls it.
    const StatusDateForm form = StatusDateText(State.Settings, MonthView->Calendar().GetDate(),
                                               [](DateTime date) { return UtilityLibrary().JulianDate(date); });
    Status->SetPanelWidth(0, form.Width);
    // Without a text the panel keeps what it shows, and nothing is spoken.
    if (form.Text) {
        Status->SetPanelText(0, QString::fromStdString(*form.Text));
        Status->Speak(0);
    }
}

void MainWindow::UpdateDayWeekPanel()
{
    // Fills the two State texts first; the panel is then made from them.
    DayAndWeekText(MonthView->Calendar().GetDate(), WeekMode(State.Settings), State.DayOfYearText,
                   State.WeekNumberText);
    Status->SetPanelText(1, QString::fromStdString(FormatDayWeekPanel(State.DayOfYearText, State.WeekNumberText)));
}

void MainWindow::StatusDoubleClicked()
{
    QGuiApplication::clipboard()->setText(Status->PanelText(0));
}

void MainWindow::ApplyWeekColumn()
{
    MonthCalendar& calendar = MonthView->Calendar();
    const CalendarOptions options =
        State.Settings.ShowWeekNumbers ? calendar.Options().With(coShowWeeks) : calendar.Options().Without(coShowWeeks);
    // The input row lies over the footer, where the date label would be.
    calendar.SetOptions(options.Without(coShowDateLabel));
    // Only hiding the column sets a width here.
    if (!State.Settings.ShowWeekNumbers)
        SetOuterWidth(MinimumOuterWidth);
}

void MainWindow::SetOuterWidth(int outerWidth)
{
    // Made again once the frame is known, after the window is first shown.
    if (KeptOuterWidth == nullptr)
        KeptOuterWidth = new OuterWidth(*this);
    KeptOuterWidth->Keep(outerWidth);
}

void MainWindow::showEvent(QShowEvent* event)
{
    // The frame is known now: the whole of it goes on the screen, once.
    if (!ShownBefore) {
        ShownBefore = true;
        const QPoint before = pos();
        if (MoveWhollyOnScreen(*this))
            ShowInsteadOfStoredPlace(before);
    }
    QWidget::showEvent(event);
    RunGuarded(this, [this] { Shown(); });
}

void MainWindow::Shown()
{
    if (MonthView->isVisible())
        MonthView->setFocus();
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    RunGuarded(this, [this] { Resized(); });
}

void MainWindow::Resized()
{
    // The same sums as in CreateControls, on the current size: at a height of 200 the row's top is
    // 156, and the calendar ends at 181, where the status bar begins.
    const int rowTop = height() - InputRowOffsetFromBottom;
    for (QWidget* control :
         {static_cast<QWidget*>(CommandBox), static_cast<QWidget*>(UnitButton), static_cast<QWidget*>(GoButton)})
        control->move(control->x(), rowTop);
    MonthView->resize(width(), height() - StatusBarHeight);
    Status->setGeometry(0, height() - StatusBarHeight, width(), StatusBarHeight);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // Stays false when SaveBeforeClose ends by an exception instead of an answer, so the window
    // then remains open.
    bool closing = false;
    RunGuarded(this, [&] { closing = SaveBeforeClose(); });
    if (!closing) {
        event->ignore();
        return;
    }
    event->accept();
    emit Closed();
}

// Tells whether the window may close: yes after a save, yes after a failed save when unattended,
// otherwise as the user answers. Only Exception is handled here; others pass to the guard in
// closeEvent.
bool MainWindow::SaveBeforeClose()
{
    try {
        WriteSettings();
        return true;
    } catch (const Exception& error) {
        const QString reason = QString::fromStdString(error.what());
        if (Unattended) {
            ReportFailedSave(reason);
            return true;
        }
        const bool closeAnyway = AskAfterFailedSave(this, reason) == SaveFailureChoice::CloseWithoutSaving;
        // An end signal that came while the question was open ends the
        // program all the same.
        if (Unattended)
            ReportFailedSave(reason);
        return closeAnyway || Unattended;
    }
}

void MainWindow::CloseUnattended()
{
    // Set before the questions are closed, since SaveBeforeClose tests it as soon as its question
    // returns.
    Unattended = true;
    // A close waiting for the user's answer about a failed save goes on,
    // and sees the flag, once its question is gone; the close below then
    // finds a close under way and adds nothing.
    for (QMessageBox* question : findChildren<QMessageBox*>())
        question->close();
    close();
}

// Saves without closing. Unattended is left as it is, so a later close by the user can still ask
// about a failed save.
void MainWindow::WriteSettingsUnattended()
{
    try {
        WriteSettings();
    } catch (const Exception& error) {
        ReportFailedSave(QString::fromStdString(error.what()));
    }
}

void MainWindow::WriteSettings()
{
    // Comes before the writing, so that what it changes in State reaches the file.
    Commands->TakeBackOpenDialogValues();
    SettingsFileAccess access(*this, MonthView->Calendar());
    // Three cases: where the platform does not report places, the place read is kept; where the
    // program moved the window, both the stored place and its substitute are handed over;
    // otherwise nothing is overridden.
    if (!PlatformReportsWindowPlaces(QGuiApplication::platformName().toStdString()))
        access.KeepPlaceAsRead(PlaceAsRead);
    else if (StoredPlaceOffScreen)
        access.KeepStoredPlace(*StoredPlaceOffScreen, ShownInstead);
    WriteSettingsFile(SettingsFile, State, access);
}

void MainWindow::Release()
{
    Commands->RemoveTrayIcon();
    // State is only referred to here, so its list would outlast the window if it were not emptied.
    State.ExclusionDates.clear();
    State.ExclusionDates.shrink_to_fit();
}
