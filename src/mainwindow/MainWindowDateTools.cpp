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

void TForm1::ConnectDateTools()
{
    connect(Button1, &QPushButton::clicked, this, Guarded(this, [this] { Tools.Button1Click(); }));
    connect(Button2, &QPushButton::clicked, this, Guarded(this, [this] { Tools.Button2Click(); }));
    connect(Button3, &QPushButton::clicked, this, Guarded(this, [this] { Tools.Button3Click(); }));
    connect(StatusBar1, &TStatusBar::Pressed, this,
            Guarded(this, [this](Qt::MouseButtons buttons) { Tools.FormMouseDown(MouseButtonsOf(buttons)); }));

    TmxCalendar& calendar = MonthCalendar1->Calendar();
    calendar.OnClick = [this](TPanel&) { RunGuarded(this, [this] { Tools.MonthCalendar1Click(); }); };
    calendar.OnDblClick = [this](TPanel&) { RunGuarded(this, [this] { Tools.MonthCalendar1DblClick(); }); };
    calendar.OnHeaderClick = [this](TPanel&) { RunGuarded(this, [this] { Tools.MonthCalendar1HeaderClick(); }); };

    qApp->installEventFilter(this);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    // A key goes first to the focused control and is handed on to its
    // parents when ignored; the preview sees it once, on its first receiver.
    auto* receiver = qobject_cast<QWidget*>(watched);
    QWidget* first = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : this;
    if (receiver == nullptr || receiver != first || (receiver != this && !isAncestorOf(receiver)))
        return QWidget::eventFilter(watched, event);
    return PreviewKey(receiver, static_cast<QKeyEvent&>(*event));
}

bool TForm1::PreviewKey(QWidget* receiver, QKeyEvent& event)
{
    VirtualKey key = VirtualKeyOf(event);
    RunGuarded(this, [&] { Tools.MonthCalendar1KeyDown(key); });
    if (key == VirtualKey::None)
        return true;

    char character = CharacterOf(event);
    if (character == NoChar)
        return false;
    RunGuarded(this, [&] { Tools.MonthCalendar1KeyPress(character); });
    if (character == NoChar)
        return true;
    if (receiver == Edit1 && (character == EnterChar || character == EscapeChar)) {
        RunGuarded(this, [&] { Tools.Edit1KeyPress(character); });
        return true;
    }
    return false;
}

void TForm1::wheelEvent(QWheelEvent* event)
{
    RunGuarded(this, [&] { Tools.MouseWheelTurned(event->angleDelta().y()); });
    event->accept();
}

void TForm1::mousePressEvent(QMouseEvent* event)
{
    RunGuarded(this, [&] { Tools.FormMouseDown(MouseButtonsOf(event->buttons())); });
    QWidget::mousePressEvent(event);
}

TDateTime TForm1::GetDate() const
{
    return MonthCalendar1->Calendar().GetDate();
}

void TForm1::SetDate(TDateTime date)
{
    MonthCalendar1->Calendar().SetDate(date);
}

void TForm1::SetSelectionStart(TDateTime date)
{
    MonthCalendar1->Calendar().SetSelectionStart(date);
}

void TForm1::SetMonth(int month)
{
    MonthCalendar1->Calendar().SetMonth(month);
}

void TForm1::SetFirstDayOfWeek(FirstDayOfWeek firstDay)
{
    MonthCalendar1->Calendar().SetFirstDayOfWeek(firstDay == FirstDayOfWeek::Monday ? fdMonday : fdSunday);
}

void TForm1::FocusCalendar()
{
    MonthCalendar1->setFocus();
}

std::string TForm1::FormatDayWeekPanel(const std::string& dayOfYearText, const std::string& weekNumberText) const
{
    return ::FormatDayWeekPanel(dayOfYearText, weekNumberText);
}

void TForm1::SetLeftPanelText(const std::string& text)
{
    StatusBar1->SetPanelText(0, QString::fromStdString(text));
}

void TForm1::SetLeftPanelWidth(int width)
{
    StatusBar1->SetPanelWidth(0, width);
}

void TForm1::SetRightPanelText(const std::string& text)
{
    StatusBar1->SetPanelText(1, QString::fromStdString(text));
}

bool TForm1::RightPanelHolds(const std::string& text) const
{
    return StatusBar1->PanelHolds(1, QString::fromStdString(text));
}

void TForm1::SetStatusBarHint(const std::string& hint)
{
    StatusBar1->setToolTip(QString::fromStdString(hint));
}

std::string TForm1::InputText() const
{
    return Edit1->text().toStdString();
}

void TForm1::SetInputText(const std::string& text)
{
    Edit1->setText(QString::fromStdString(text));
}

bool TForm1::InputHasFocus() const
{
    return Edit1->hasFocus();
}

void TForm1::FocusInput()
{
    Edit1->setFocus();
}

void TForm1::SelectAllInput()
{
    Edit1->selectAll();
}

void TForm1::SetUnitButtonCaption(const std::string& caption)
{
    Button1->setText(QString::fromStdString(caption));
}

void TForm1::PopUpMonthSelectorAtCursor()
{
    MonthSelectorMenu()->popup(QCursor::pos());
}

HoursProjection TForm1::HrsProj(double hours, double hoursPerDay, double hoursDone)
{
    return UtilityLibrary().HrsProj(hours, hoursPerDay, hoursDone);
}
