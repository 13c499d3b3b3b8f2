/*
 * Passes Qt's paint, mouse, key and hover events to the calendar model and turns the model's
 * invalidations into repaints and announcements. An input event calls Model inside RunGuarded; the
 * invalidate handler then asks for an update and starts a zero-delay timer, and the paint that
 * follows rebuilds the model before Painter draws it. Painting keeps that rebuild from asking for
 * another paint. AnnouncedDay, shared by the timer and the focus handler, stops a date from being
 * told twice while the focus stays.
 */
#include "monthcal/qt/CalendarView.h"

#include "monthcal/qt/CalendarAccessible.h"
#include "platform/qt/ErrorGuard.h"
#include "platform/qt/QtMouse.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

MonthCalendarView::MonthCalendarView(QWidget* parent)
    : QWidget(parent)
{
    // Measurer is declared before Model, so it is built earlier and destroyed later, and this
    // pointer holds for the model's whole life.
    Model.SetTextMeasurer(&Measurer);
    Model.SetInvalidateHandler([this] {
        // A paint rebuilds the calendar; what it changes is being painted.
        if (!Painting)
            update();
        // Runs during a paint too: it merely starts a timer, which cannot fire before control is
        // back in the event loop.
        NoteChange();
    });
    CalendarViewAccessible::Install();
    // A repeating timer with a delay of 0 would fire on every pass of the event loop.
    AnnounceTimer.setSingleShot(true);
    connect(&AnnounceTimer, &QTimer::timeout, this, &MonthCalendarView::AnnounceDate);
    // Qt no longer clears the background before a paint, so the painter has to cover the whole
    // widget itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, Qt reports moves only while a button is held, and the model would not
    // learn of hovering.
    setMouseTracking(true);
    resize(Model.Width(), Model.Height());
}

MonthCalendarView::~MonthCalendarView()
{
    // Members go in reverse order, so AnnounceTimer is destroyed before Model. A handler left in
    // place could reach the dead timer if the model invalidated itself while being torn down.
    Model.SetInvalidateHandler(nullptr);
}

QSize MonthCalendarView::sizeHint() const
{
    return QSize(Model.Width(), Model.Height());
}

void MonthCalendarView::PaintCalendar(QPainter& painter)
{
    Painting = true;
    // Clears the flag on every way out. If an exception left it set, later changes would no longer
    // call update().
    struct Done {
        bool& Flag;
        ~Done() { Flag = false; }
    } done{Painting};
    Model.UpdateCalendar();
    Painter.Paint(painter, Model, palette());
}

void MonthCalendarView::paintEvent(QPaintEvent*)
{
    RunGuarded(this, [this] {
        QPainter painter(this);
        PaintCalendar(painter);
    });
}

void MonthCalendarView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    RunGuarded(this, [this] {
        // The resize() below can bring a nested resizeEvent back here; that ends once the widget
        // has the width the model asks for.
        Model.SetBounds(Model.Left(), Model.Top(), width(), height());
        // The calendar may insist on another width.
        if (Model.Width() != width())
            resize(Model.Width(), height());
    });
}

void MonthCalendarView::Press(QMouseEvent* event, bool secondOfDouble)
{
    const std::optional<MouseButton> button = MouseButtonOf(event->button());
    if (!button)
        return;
    ShiftState shift = ShiftStateOf(*event);
    if (secondOfDouble)
        shift = shift | ShiftFlag::Double;
    const QPoint at = event->position().toPoint();
    RunGuarded(this, [&] { Model.MouseDown(*button, shift, at.x(), at.y()); });
}

void MonthCalendarView::mousePressEvent(QMouseEvent* event)
{
    Press(event, false);
}

// Qt reports a double click as press, release, double click, release; the
// calendar expects the third as a second press that carries the double flag.
void MonthCalendarView::mouseDoubleClickEvent(QMouseEvent* event)
{
    Press(event, true);
}

void MonthCalendarView::mouseReleaseEvent(QMouseEvent* event)
{
    const std::optional<MouseButton> button = MouseButtonOf(event->button());
    if (!button)
        return;
    const QPoint at = event->position().toPoint();
    const ShiftState shift = ShiftStateOf(*event);
    RunGuarded(this, [&] { Model.MouseUp(*button, shift, at.x(), at.y()); });
}

void MonthCalendarView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    const ShiftState shift = ShiftStateOf(*event);
    RunGuarded(this, [&] { Model.MouseMove(shift, at.x(), at.y()); });
}

void MonthCalendarView::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    RunGuarded(this, [this] { Model.MouseLeave(); });
}

void MonthCalendarView::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        RunGuarded(this, [this] { Model.EnabledChanged(); });
    else if (event->type() == QEvent::PaletteChange)
        RunGuarded(this, [this] { Model.SystemColorsChanged(); });
}

bool MonthCalendarView::event(QEvent* event)
{
    // QWidget has no handler of its own for tooltip events, so they are picked out here.
    if (event->type() == QEvent::ToolTip)
        return ShowHint(event);
    return QWidget::event(event);
}

bool MonthCalendarView::ShowHint(QEvent* event)
{
    auto* help = static_cast<QHelpEvent*>(event);
    PointerRouter::HintSpot spot;
    RunGuarded(this, [&] { spot = Model.HintAt(help->pos().x(), help->pos().y()); });
    if (spot.Text.empty()) {
        QToolTip::hideText();
        // An ignored help event is offered to the parent widget next, which may have a hint of its
        // own.
        event->ignore();
        return true;
    }
    const QRect area(spot.Area.Left, spot.Area.Top, spot.Area.Width, spot.Area.Height);
    // Qt hides the tip when the mouse leaves the given area, so a neighbouring spot gets to ask
    // for its own text.
    QToolTip::showText(help->globalPos(), QString::fromUtf8(spot.Text.data(), static_cast<qsizetype>(spot.Text.size())),
                       this, area);
    return true;
}

void MonthCalendarView::keyPressEvent(QKeyEvent* event)
{
    // One key's move: on the 15th, Up passes (0, -7) and so asks for the 8th, while Page Down
    // passes (1, 0) for a month ahead.
    struct Step {
        int Key;
        int Months;
        int Days;
    };
    static constexpr Step steps[] = {
        {Qt::Key_Left, 0, -1}, {Qt::Key_Right, 0, 1},   {Qt::Key_Up, 0, -7},
        {Qt::Key_Down, 0, 7},  {Qt::Key_PageUp, -1, 0}, {Qt::Key_PageDown, 1, 0},
    };
    // Arrows on the numeric pad carry KeypadModifier, so it counts as no modifier. With Shift,
    // Ctrl or Alt the key falls through to the base class.
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
        for (const Step& step : steps) {
            if (event->key() == step.Key) {
                RunGuarded(this, [&] { Model.SelectByKeyboard(step.Months, step.Days); });
                return;
            }
        }
    }
    QWidget::keyPressEvent(event);
}

void MonthCalendarView::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // A screen reader then reads the day the keys would move from.
    AnnouncedDay = 0;
    NoteChange();
}

void MonthCalendarView::ClickPanel(const Panel& panel)
{
    // The point is worked out before the press, so the release lands on the same spot even if the
    // press rearranges the panels. Left 10 and Width 25 give x = 22.
    const Rect area = panel.RectInRoot();
    const int x = area.Left + area.Width / 2;
    const int y = area.Top + area.Height / 2;
    RunGuarded(this, [&] {
        Model.MouseDown(MouseButton::Left, ShiftState{} | ShiftFlag::Left, x, y);
        Model.MouseUp(MouseButton::Left, {}, x, y);
    });
}

void MonthCalendarView::SelectDay(DateTime day)
{
    // The target is turned into a step from the current date: from 10 March to 3 April it is 24
    // days.
    RunGuarded(this, [&] { Model.SelectByKeyboard(0, static_cast<int>(WholeDays(day) - WholeDays(Model.GetDate()))); });
}

void MonthCalendarView::NoteChange()
{
    // Several invalidations in one event share one pending timer, and none is started while no
    // assistive technology is listening.
    if (!AnnounceTimer.isActive() && QAccessible::isActive())
        AnnounceTimer.start(0);
}

void MonthCalendarView::AnnounceDate()
{
    const int64_t day = WholeDays(Model.GetDate());
    if (day == AnnouncedDay)
        return;
    AnnouncedDay = day;
    // The cast gives null both when there is no interface and when it is of another class.
    auto* accessible = dynamic_cast<CalendarViewAccessible*>(QAccessible::queryAccessibleInterface(this));
    if (accessible != nullptr)
        accessible->AnnounceDate();
}
