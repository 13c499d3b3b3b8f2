#include "mainwindow/MainWindow.h"

#include "date/Clock.h"
#include "date/DateTime.h"
#include "date/Errors.h"
#include "date/WeekNumbering.h"
#include "datetools/ExcludedDay.h"
#include "dialogs/MainWindowCommands.h"
#include "mainwindow/MonthCalendar1Design.h"
#include "mainwindow/OuterWidth.h"
#include "mainwindow/SettingsFileAccess.h"
#include "mainwindow/SettingsSaveFailure.h"
#include "mainwindow/StatusBar.h"
#include "mainwindow/StatusText.h"
#include "outside/UtilityLibrary.h"
#include "platform/DisplayPlatform.h"
#include "platform/StartupTrace.h"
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
constexpr int InputRowOffsetFromBottom = 44;  // Top of the input row = ClientHeight - 44

QFont DesignFont(const char* face, int points)
{
    QFont font(QString::fromLatin1(face), points);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

QPushButton* MakeButton(QWidget* parent, const QString& caption, QRect place)
{
    auto* button = new QPushButton(caption, parent);
    button->setGeometry(place);
    return button;
}

}  // namespace

TForm1::TForm1(ProgramState& state, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , State(state)
    , Tools(state, *this)
{
    setWindowTitle(QStringLiteral("Miravel"));
    setFont(DesignFont("MS Sans Serif", 8));
    move(DesignLeft, DesignTop);
    setFixedSize(DesignClientWidth, DesignClientHeight);
    CreateControls();
    CreateMenus();
    ConnectDateTools();
    RunGuarded(this, [this] { FormCreate(); });
}

TForm1::~TForm1()
{
    FormDestroy();
}

void TForm1::CreateControls()
{
    MonthCalendar1 = new TmxCalendarView(this);
    MonthCalendar1->setGeometry(0, 0, DesignClientWidth, DesignClientHeight - StatusBarHeight);
    MonthCalendar1->setFocusPolicy(Qt::StrongFocus);
    TmxCalendar& calendar = MonthCalendar1->Calendar();
    ApplyMonthCalendar1Design(calendar);
    MonthCalendar1->SetExclusionLookup([this](TDateTime day) { return ExclusionOf(State, day); });
    calendar.Loaded();

    StatusBar1 = new TStatusBar(this);
    StatusBar1->setGeometry(0, DesignClientHeight - StatusBarHeight, DesignClientWidth, StatusBarHeight);
    StatusBar1->SetPanelWidth(0, 126);
    StatusBar1->SetPanelWidth(1, 50);
    StatusBar1->setToolTip(QStringLiteral("Double click to copy left panel to clipboard"));
    connect(StatusBar1, &TStatusBar::DoubleClicked, this, Guarded(this, [this] { StatusBar1DblClick(); }));

    // The input row lies over the calendar's footer strip.
    const int rowTop = DesignClientHeight - InputRowOffsetFromBottom;
    Edit1 = new QLineEdit(this);
    Edit1->setGeometry(3, rowTop, 54, 21);
    Edit1->setAccessibleName(QStringLiteral("Date command"));
    Edit1->setAccessibleDescription(
        QStringLiteral("A number of weeks or days to move the date by, a date to go to, Y and a year, or a SET "
                       "command; Enter runs it"));
    Button1 = MakeButton(this, QString::fromStdString(UnitButtonCaption(true)), QRect(55, rowTop, 40, 20));
    Button2 = MakeButton(this, QStringLiteral("Go!"), QRect(95, rowTop, 33, 20));
    Button2->setFont(DesignFont("MS Sans Serif", 8));
    Button3 = MakeButton(this, QStringLiteral("Span"), QRect(133, rowTop, 39, 20));
    // Tab goes from the calendar through the input row and back.
    setTabOrder(MonthCalendar1, Edit1);
    setTabOrder(Edit1, Button1);
    setTabOrder(Button1, Button2);
    setTabOrder(Button2, Button3);
    Button3->setToolTip(QStringLiteral("Difference between 2 dates"));
}

void TForm1::CreateMenus()
{
    Commands = new MainWindowCommands(*this, *this, *this, *this, State, {StatusBar1});
}

QMenu* TForm1::MonthSelectorMenu()
{
    // Made when the caption is first clicked: a start runs no menu code.
    if (MonthSelector != nullptr)
        return MonthSelector;
    MonthSelector = new QMenu(this);
    const char* const months[] = {"January", "February", "March",     "April",   "May",      "June",
                                  "July",    "August",   "September", "October", "November", "December"};
    for (int tag = 1; tag <= 12; ++tag) {
        QAction* month = MonthSelector->addAction(QString::fromLatin1(months[tag - 1]));
        month->setData(tag);
    }
    connect(MonthSelector, &QMenu::triggered, this,
            Guarded(this, [this](QAction* month) { Tools.January1Click(month->data().toInt()); }));
    return MonthSelector;
}

void TForm1::FormCreate()
{
    State.ExclusionDates.clear();
    ApplyCreationDefaults(State.Settings);
    State.LastIconDay = BreakDate(Today()).Day;
    State.Settings.StdIcoOffset = 0;
    MarkStartupPhase("window controls");
    SettingsFile = SettingsFileForThisRun();
    ReadSettingsFile();
    MarkStartupPhase("settings");
    MonthCalendar1->Calendar().SetFirstDayOfWeek(State.Settings.Fdow == 1 ? fdSunday : fdMonday);
    ApplyWeekColumn();
    MonthCalendar1->Calendar().SetDate(Today());
    DayAndWeekText(Today(), WeekMode(State.Settings), State.DayOfYearText, State.WeekNumberText);
    UpdateStatusDate();
    StatusBar1->SetPanelText(1, QString::fromStdString(FormatDayWeekPanel(State.DayOfYearText, State.WeekNumberText)));
    Commands->AddTrayIcon(State.WeekNumberText);
    if (!State.Settings.WeekButton)
        SetUnitButtonCaption(UnitButtonCaption(false));
}

void TForm1::ReadSettingsFile()
{
    SettingsFileAccess access(*this, MonthCalendar1->Calendar());
    const SettingsFileReading reading = ::ReadSettingsFile(SettingsFile, State, access);
    if (reading.Result == SettingsFileReading::Outcome::Unreadable) {
        std::fprintf(stderr, "Miravel: the settings file %s cannot be read (%s); starting with the defaults.\n",
                     qPrintable(SettingsFile), qPrintable(reading.Reason));
    }
    PlaceAsRead = pos();
    KeepOnSomeScreen();
}

void TForm1::KeepOnSomeScreen()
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

void TForm1::ShowInsteadOfStoredPlace(QPoint stored)
{
    if (!StoredPlaceOffScreen)
        StoredPlaceOffScreen = stored;
    ShownInstead = pos();
}

void TForm1::UpdateStatusDate()
{
    const StatusDateForm form = StatusDateText(State.Settings, MonthCalendar1->Calendar().GetDate(),
                                               [](TDateTime date) { return UtilityLibrary().JulianDate(date); });
    StatusBar1->SetPanelWidth(0, form.Width);
    if (form.Text)
        StatusBar1->SetPanelText(0, QString::fromStdString(*form.Text));
}

void TForm1::StatusBar1DblClick()
{
    QGuiApplication::clipboard()->setText(StatusBar1->PanelText(0));
}

void TForm1::ApplyWeekColumn()
{
    TmxCalendar& calendar = MonthCalendar1->Calendar();
    const TmxCalendarOptions options =
        State.Settings.ShowWkNums ? calendar.Options().With(coShowWeeks) : calendar.Options().Without(coShowWeeks);
    // The input row lies over the footer, where the date label would be.
    calendar.SetOptions(options.Without(coShowDateLabel));
    if (!State.Settings.ShowWkNums)
        SetOuterWidth(MinimumOuterWidth);
}

void TForm1::SetOuterWidth(int outerWidth)
{
    // Made again once the frame is known, after the window is first shown.
    if (KeptOuterWidth == nullptr)
        KeptOuterWidth = new OuterWidth(*this);
    KeptOuterWidth->Keep(outerWidth);
}

void TForm1::showEvent(QShowEvent* event)
{
    // The frame is known now: the whole of it goes on the screen, once.
    if (!ShownBefore) {
        ShownBefore = true;
        const QPoint before = pos();
        if (MoveWhollyOnScreen(*this))
            ShowInsteadOfStoredPlace(before);
    }
    QWidget::showEvent(event);
    RunGuarded(this, [this] { FormShow(); });
}

void TForm1::FormShow()
{
    if (MonthCalendar1->isVisible())
        MonthCalendar1->setFocus();
}

void TForm1::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    RunGuarded(this, [this] { FormResize(); });
}

void TForm1::FormResize()
{
    const int rowTop = height() - InputRowOffsetFromBottom;
    for (QWidget* control :
         {static_cast<QWidget*>(Edit1), static_cast<QWidget*>(Button1), static_cast<QWidget*>(Button2)})
        control->move(control->x(), rowTop);
    MonthCalendar1->resize(width(), height() - StatusBarHeight);
    StatusBar1->setGeometry(0, height() - StatusBarHeight, width(), StatusBarHeight);
}

void TForm1::closeEvent(QCloseEvent* event)
{
    bool closing = false;
    RunGuarded(this, [&] { closing = FormClose(); });
    if (!closing) {
        event->ignore();
        return;
    }
    event->accept();
    emit Closed();
}

bool TForm1::FormClose()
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

void TForm1::CloseUnattended()
{
    Unattended = true;
    // A close waiting for the user's answer about a failed save goes on,
    // and sees the flag, once its question is gone; the close below then
    // finds a close under way and adds nothing.
    for (QMessageBox* question : findChildren<QMessageBox*>())
        question->close();
    close();
}

void TForm1::WriteSettingsUnattended()
{
    try {
        WriteSettings();
    } catch (const Exception& error) {
        ReportFailedSave(QString::fromStdString(error.what()));
    }
}

void TForm1::WriteSettings()
{
    Commands->TakeBackOpenDialogValues();
    SettingsFileAccess access(*this, MonthCalendar1->Calendar());
    if (!PlatformReportsWindowPlaces(QGuiApplication::platformName().toStdString()))
        access.KeepPlaceAsRead(PlaceAsRead);
    else if (StoredPlaceOffScreen)
        access.KeepStoredPlace(*StoredPlaceOffScreen, ShownInstead);
    WriteSettingsFile(SettingsFile, State, access);
}

void TForm1::FormDestroy()
{
    Commands->RemoveTrayIcon();
    State.ExclusionDates.clear();
    State.ExclusionDates.shrink_to_fit();
}
