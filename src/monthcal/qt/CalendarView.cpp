#include "monthcal/qt/CalendarView.h"

#include "monthcal/qt/CalendarAccessible.h"
#include "platform/qt/ErrorGuard.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace {

bool ToMouseButton(Qt::MouseButton button, TMouseButton& result)
{
    switch (button) {
    case Qt::LeftButton:
        result = TMouseButton::mbLeft;
        return true;
    case Qt::RightButton:
        result = TMouseButton::mbRight;
        return true;
    case Qt::MiddleButton:
        result = TMouseButton::mbMiddle;
        return true;
    default:
        return false;
    }
}

TShiftState ShiftOf(const QMouseEvent& event)
{
    TShiftState shift;
    const Qt::MouseButtons buttons = event.buttons();
    const Qt::KeyboardModifiers keys = event.modifiers();
    if (buttons & Qt::LeftButton)
        shift = shift | TShiftFlag::ssLeft;
    if (buttons & Qt::RightButton)
        shift = shift | TShiftFlag::ssRight;
    if (buttons & Qt::MiddleButton)
        shift = shift | TShiftFlag::ssMiddle;
    if (keys & Qt::ShiftModifier)
        shift = shift | TShiftFlag::ssShift;
    if (keys & Qt::ControlModifier)
        shift = shift | TShiftFlag::ssCtrl;
    if (keys & Qt::AltModifier)
        shift = shift | TShiftFlag::ssAlt;
    return shift;
}

}  // namespace

TmxCalendarView::TmxCalendarView(QWidget* parent)
    : QWidget(parent)
{
    Model.SetTextMeasurer(&Measurer);
    Model.SetInvalidateHandler([this] {
        // A paint rebuilds the calendar; what it changes is being painted.
        if (!Painting)
            update();
        NoteChange();
    });
    CalendarViewAccessible::Install();
    AnnounceTimer.setSingleShot(true);
    connect(&AnnounceTimer, &QTimer::timeout, this, &TmxCalendarView::AnnounceDate);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    resize(Model.Width(), Model.Height());
}

TmxCalendarView::~TmxCalendarView()
{
    Model.SetInvalidateHandler(nullptr);
}

QSize TmxCalendarView::sizeHint() const
{
    return QSize(Model.Width(), Model.Height());
}

void TmxCalendarView::PaintCalendar(QPainter& painter)
{
    Painting = true;
    struct Done {
        bool& Flag;
        ~Done() { Flag = false; }
    } done{Painting};
    Model.UpdateCalendar();
    Painter.Paint(painter, Model, palette());
}

void TmxCalendarView::paintEvent(QPaintEvent*)
{
    RunGuarded(this, [this] {
        QPainter painter(this);
        PaintCalendar(painter);
    });
}

void TmxCalendarView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    RunGuarded(this, [this] {
        Model.SetBounds(Model.Left(), Model.Top(), width(), height());
        // The calendar may insist on another width.
        if (Model.Width() != width())
            resize(Model.Width(), height());
    });
}

void TmxCalendarView::Press(QMouseEvent* event, bool secondOfDouble)
{
    TMouseButton button;
    if (!ToMouseButton(event->button(), button))
        return;
    TShiftState shift = ShiftOf(*event);
    if (secondOfDouble)
        shift = shift | TShiftFlag::ssDouble;
    const QPoint at = event->position().toPoint();
    RunGuarded(this, [&] { Model.MouseDown(button, shift, at.x(), at.y()); });
}

void TmxCalendarView::mousePressEvent(QMouseEvent* event)
{
    Press(event, false);
}

// Qt reports a double click as press, release, double click, release; the
// calendar expects the third as a second press that carries the double flag.
void TmxCalendarView::mouseDoubleClickEvent(QMouseEvent* event)
{
    Press(event, true);
}

void TmxCalendarView::mouseReleaseEvent(QMouseEvent* event)
{
    TMouseButton button;
    if (!ToMouseButton(event->button(), button))
        return;
    const QPoint at = event->position().toPoint();
    const TShiftState shift = ShiftOf(*event);
    RunGuarded(this, [&] { Model.MouseUp(button, shift, at.x(), at.y()); });
}

void TmxCalendarView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    const TShiftState shift = ShiftOf(*event);
    RunGuarded(this, [&] { Model.MouseMove(shift, at.x(), at.y()); });
}

void TmxCalendarView::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    RunGuarded(this, [this] { Model.MouseLeave(); });
}

void TmxCalendarView::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        RunGuarded(this, [this] { Model.EnabledChanged(); });
    else if (event->type() == QEvent::PaletteChange)
        RunGuarded(this, [this] { Model.SystemColorsChanged(); });
}

bool TmxCalendarView::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip)
        return ShowHint(event);
    return QWidget::event(event);
}

bool TmxCalendarView::ShowHint(QEvent* event)
{
    auto* help = static_cast<QHelpEvent*>(event);
    TPointerRouter::THintSpot spot;
    RunGuarded(this, [&] { spot = Model.HintAt(help->pos().x(), help->pos().y()); });
    if (spot.Text.empty()) {
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    const QRect area(spot.Area.Left, spot.Area.Top, spot.Area.Width, spot.Area.Height);
    QToolTip::showText(help->globalPos(), QString::fromUtf8(spot.Text.data(), static_cast<qsizetype>(spot.Text.size())),
                       this, area);
    return true;
}

void TmxCalendarView::keyPressEvent(QKeyEvent* event)
{
    struct Step {
        int Key;
        int Months;
        int Days;
    };
    static constexpr Step steps[] = {
        {Qt::Key_Left, 0, -1}, {Qt::Key_Right, 0, 1},   {Qt::Key_Up, 0, -7},
        {Qt::Key_Down, 0, 7},  {Qt::Key_PageUp, -1, 0}, {Qt::Key_PageDown, 1, 0},
    };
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

void TmxCalendarView::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // A screen reader then reads the day the keys would move from.
    AnnouncedDay = 0;
    NoteChange();
}

void TmxCalendarView::ClickPanel(const TPanel& panel)
{
    const TRect area = panel.RectInRoot();
    const int x = area.Left + area.Width / 2;
    const int y = area.Top + area.Height / 2;
    RunGuarded(this, [&] {
        Model.MouseDown(TMouseButton::mbLeft, TShiftState{} | TShiftFlag::ssLeft, x, y);
        Model.MouseUp(TMouseButton::mbLeft, {}, x, y);
    });
}

void TmxCalendarView::SelectDay(TDateTime day)
{
    RunGuarded(this, [&] { Model.SelectByKeyboard(0, static_cast<int>(WholeDays(day) - WholeDays(Model.GetDate()))); });
}

void TmxCalendarView::NoteChange()
{
    if (!AnnounceTimer.isActive() && QAccessible::isActive())
        AnnounceTimer.start(0);
}

void TmxCalendarView::AnnounceDate()
{
    const int64_t day = WholeDays(Model.GetDate());
    if (day == AnnouncedDay)
        return;
    AnnouncedDay = day;
    auto* accessible = dynamic_cast<CalendarViewAccessible*>(QAccessible::queryAccessibleInterface(this));
    if (accessible != nullptr)
        accessible->AnnounceDate();
}
