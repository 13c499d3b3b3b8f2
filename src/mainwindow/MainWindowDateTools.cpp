// The main window's side of the date tools: the events that reach them and
// the window operations they work with.
#include "datetools/qt/QtKeys.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/StatusBar.h"
#include "mainwindow/StatusText.h"
#include "outside/UtilityLibrary.h"
#include "platform/qt/ErrorGuard.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QWheelEvent>

namespace {

bool MovesInTheGrid(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Plus:
    case Qt::Key_Minus:
        return true;
    default:
        return false;
    }
}

}  // namespace

// Needs the buttons, the status bar and the month view to exist already, since each is
// dereferenced here. The status bar reports presses through its own signal, which ends in the same
// WindowPressed call as a press on the window itself.
void MainWindow::ConnectDateTools()
{
    connect(UnitButton, &QPushButton::clicked, this, Guarded(this, [this] { Tools.ToggleStepUnit(); }));
    connect(GoButton, &QPushButton::clicked, this, Guarded(this, [this] { Tools.RunCommand(); }));
    connect(SpanButton, &QPushButton::clicked, this, Guarded(this, [this] { Tools.StartSpan(); }));
    connect(Status, &StatusBar::Pressed, this,
            Guarded(this, [this](Qt::MouseButtons buttons) { Tools.WindowPressed(MouseButtonsOf(buttons)); }));

    MonthCalendar& calendar = MonthView->Calendar();
    // These handlers are assigned, not connected, so a later assignment to the same member
    // replaces the one made here. They hold a bare pointer to the window, which must outlive any
    // call the calendar makes.
    calendar.OnClick = [this](Panel&) { RunGuarded(this, [this] { Tools.CalendarClicked(); }); };
    calendar.OnDblClick = [this](Panel&) { RunGuarded(this, [this] { Tools.CalendarDoubleClicked(); }); };
    calendar.OnHeaderClick = [this](Panel&) { RunGuarded(this, [this] { Tools.CaptionClicked(); }); };

    // Filtering at the application shows the window the keys of all its controls without a filter
    // on each one. It also brings in events of other windows and of objects that are not widgets,
    // which eventFilter has to sort out.
    qApp->installEventFilter(this);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    // A key goes first to the focused control and is handed on to its
    // parents when ignored; the preview sees it once, on its first receiver.
    auto* receiver = qobject_cast<QWidget*>(watched);
    // With no focus widget the window itself counts as the first receiver, so keys still reach the
    // date tools.
    QWidget* first = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : this;
    // isAncestorOf holds only within one window, so keys typed in a dialog are passed by even when
    // this window is its parent.
    if (receiver == nullptr || receiver != first || (receiver != this && !isAncestorOf(receiver)))
        return QWidget::eventFilter(watched, event);
    // A move in the month grid speaks the day it moves to; the status bar
    // need not say the date again.
    if (receiver == MonthView && MovesInTheGrid(static_cast<QKeyEvent&>(*event)))
        Status->HushThisTurn();
    // The cast relies on the KeyPress test at the top. Hushing comes before this call because the
    // tools may set a panel text while they handle the key, and setting it also speaks it.
    return PreviewKey(receiver, static_cast<QKeyEvent&>(*event));
}

// Runs a key through up to three steps: KeyDown, CharacterTyped and, for the command box,
// CommandBoxKey. The first two consume a key by clearing the variable handed to them, which is why
// it is tested again after the call.
bool MainWindow::PreviewKey(QWidget* receiver, QKeyEvent& event)
{
    VirtualKey key = VirtualKeyOf(event);
    RunGuarded(this, [&] { Tools.KeyDown(key); });
    // A key that is None at this point goes no further: neither the character step nor the focused
    // control gets it.
    if (key == VirtualKey::None)
        return true;

    char character = CharacterOf(event);
    // Keys without a character, such as the arrows, stop here and go on to the focused control.
    if (character == NoChar)
        return false;
    RunGuarded(this, [&] { Tools.CharacterTyped(character); });
    if (character == NoChar)
        return true;
    // Enter and Escape are kept from the line edit, so its own handling of them, such as the
    // returnPressed signal, does not run.
    if (receiver == CommandBox && (character == EnterChar || character == EscapeChar)) {
        RunGuarded(this, [&] { Tools.CommandBoxKey(character); });
        return true;
    }
    return false;
}

void MainWindow::wheelEvent(QWheelEvent* event)
{
    // Qt counts the turn in eighths of a degree, so one notch of a usual wheel gives 120, or -120
    // the other way.
    RunGuarded(this, [&] { Tools.MouseWheelTurned(event->angleDelta().y()); });
    event->accept();
}

void MainWindow::mousePressEvent(QMouseEvent* event)
{
    // buttons() holds all buttons down at this moment, not just the new one: a right press while
    // the left is held reports both.
    RunGuarded(this, [&] { Tools.WindowPressed(MouseButtonsOf(event->buttons())); });
    QWidget::mousePressEvent(event);
}

DateTime MainWindow::GetDate() const
{
    return MonthView->Calendar().GetDate();
}

void MainWindow::SetDate(DateTime date)
{
    MonthView->Calendar().SetDate(date);
}

void MainWindow::SetSelectionStart(DateTime date)
{
    MonthView->Calendar().SetSelectionStart(date);
}

void MainWindow::SetMonth(int month)
{
    MonthView->Calendar().SetMonth(month);
}

void MainWindow::SetFirstDayOfWeek(FirstDayOfWeek firstDay)
{
    MonthView->Calendar().SetFirstDayOfWeek(firstDay);
}

void MainWindow::FocusCalendar()
{
    MonthView->setFocus();
}

std::string MainWindow::FormatDayWeekPanel(const std::string& dayOfYearText, const std::string& weekNumberText) const
{
    // The leading :: picks the free function; without it the method would call itself without end.
    return ::FormatDayWeekPanel(dayOfYearText, weekNumberText);
}

void MainWindow::SetLeftPanelText(const std::string& text)
{
    Status->SetPanelText(0, QString::fromStdString(text));
    // The text is set first, so that what is spoken is the new one.
    Status->Speak(0);
}

void MainWindow::SetLeftPanelWidth(int width)
{
    Status->SetPanelWidth(0, width);
}

void MainWindow::SetRightPanelText(const std::string& text)
{
    Status->SetPanelText(1, QString::fromStdString(text));
    Status->Speak(1);
}

bool MainWindow::RightPanelHolds(const std::string& text) const
{
    return Status->PanelHolds(1, QString::fromStdString(text));
}

void MainWindow::SetStatusBarHint(const std::string& hint)
{
    Status->setToolTip(QString::fromStdString(hint));
}

std::string MainWindow::InputText() const
{
    return CommandBox->text().toStdString();
}

void MainWindow::SetInputText(const std::string& text)
{
    CommandBox->setText(QString::fromStdString(text));
}

bool MainWindow::InputHasFocus() const
{
    return CommandBox->hasFocus();
}

void MainWindow::FocusInput()
{
    CommandBox->setFocus();
}

void MainWindow::SelectAllInput()
{
    CommandBox->selectAll();
}

void MainWindow::SetUnitButtonCaption(const std::string& caption)
{
    UnitButton->setText(QString::fromStdString(caption));
}

void MainWindow::PopUpMonthSelectorAtCursor()
{
    // popup returns at once, while the menu is still open, so the caller must not expect a chosen
    // month yet.
    MonthSelectorMenu()->popup(QCursor::pos());
}

HoursProjection MainWindow::ProjectHours(double hours, double hoursPerDay, double hoursDone)
{
    return UtilityLibrary().ProjectHours(hours, hoursPerDay, hoursDone);
}
