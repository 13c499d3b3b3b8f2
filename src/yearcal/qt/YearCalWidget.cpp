#include "yearcal/qt/YearCalWidget.h"

#include "date/Clock.h"
#include "platform/qt/ErrorGuard.h"
#include "platform/qt/QtMouse.h"
#include "yearcal/YearCalKeys.h"
#include "yearcal/qt/YearCalAccessible.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>

#include <optional>

YearCalWidget::YearCalWidget(QWidget* parent)
    : QWidget(parent)
    , Surface(1, 1, palette(), parent != nullptr ? parent->devicePixelRatioF() : 1.0)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    Surface.Resize(Calendar.Width(), Calendar.Height());
    setFixedSize(Calendar.Width(), Calendar.Height());
    Calendar.OnResize = [this](int width, int height) { Resized(width, height); };
    Calendar.OnPictureChanged = [this] { update(); };
    Calendar.SetCanvas(&Surface);
    setFocusPolicy(Qt::StrongFocus);
    YearCalAccessible::Install();
}

void YearCalWidget::Resized(int width, int height)
{
    Surface.Resize(width, height);
    setFixedSize(width, height);
}

void YearCalWidget::paintEvent(QPaintEvent*)
{
    // Painted at the screen's pixel ratio, not stretched to it; a new
    // screen (or scale) means a new picture.
    if (Surface.SetPixelRatio(devicePixelRatioF()))
        RunGuarded(this, [this] { Calendar.Paint(); });
    // The picture is kept, not redrawn: a box drawn by a press stays until
    // the control itself paints again.
    QPainter painter(this);
    painter.drawImage(0, 0, Surface.Image());
    if (!hasFocus())
        return;
    std::optional<EdgeRect> box;
    RunGuarded(this, [&] { box = Calendar.DayBox(KeyDayValue); });
    if (!box)
        return;
    QStyleOptionFocusRect frame;
    frame.initFrom(this);
    frame.rect = QRect(QPoint(box->Left - 1, box->Top - 1), QPoint(box->Right + 1, box->Bottom + 1));
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, this);
}

void YearCalWidget::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // The frame shows where the keys start: today, or the year's first day.
    DateTime start = KeyDayValue;
    RunGuarded(this, [&] {
        if (!Calendar.DayBox(KeyDayValue))
            YearCalStep(Calendar.Year(), 0, Today(), YearCalKey::Right, start);
    });
    MoveKeyDay(start);
    update();
}

void YearCalWidget::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

void YearCalWidget::keyPressEvent(QKeyEvent* event)
{
    struct Move {
        int Key;
        YearCalKey Step;
    };
    static constexpr Move moves[] = {
        {Qt::Key_Left, YearCalKey::Left},     {Qt::Key_Right, YearCalKey::Right},
        {Qt::Key_Up, YearCalKey::Up},         {Qt::Key_Down, YearCalKey::Down},
        {Qt::Key_PageUp, YearCalKey::PageUp}, {Qt::Key_PageDown, YearCalKey::PageDown},
        {Qt::Key_Home, YearCalKey::Home},     {Qt::Key_End, YearCalKey::End},
    };
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::NoModifier) {
        for (const Move& move : moves) {
            if (event->key() == move.Key) {
                DateTime day = KeyDayValue;
                RunGuarded(this, [&] { YearCalStep(Calendar.Year(), KeyDayValue, Today(), move.Step, day); });
                MoveKeyDay(day);
                return;
            }
        }
        const int key = event->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) && Calendar.DayBox(KeyDayValue)) {
            ClickDay(KeyDayValue);
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

void YearCalWidget::MoveKeyDay(DateTime day)
{
    const bool moved = day != KeyDayValue;
    KeyDayValue = day;
    update();
    if (moved && QAccessible::isActive()) {
        if (auto* accessible = dynamic_cast<YearCalAccessible*>(QAccessible::queryAccessibleInterface(this)))
            accessible->AnnounceKeyDay();
    }
}

void YearCalWidget::ClickDay(DateTime day)
{
    RunGuarded(this, [&] {
        Calendar.SelectDate(day);
        Calendar.Click();
    });
}

void YearCalWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Today may have moved on while the control was out of sight.
    RunGuarded(this, [this] { Calendar.Paint(); });
}

void YearCalWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        // System colours are drawn through the palette.
        Surface.SetPalette(palette());
        RunGuarded(this, [this] { Calendar.Paint(); });
    }
}

void YearCalWidget::mousePressEvent(QMouseEvent* event)
{
    const std::optional<MouseButton> button = MouseButtonOf(event->button());
    if (!button)
        return;
    if (*button == MouseButton::Left)
        ClickPending = true;
    const QPoint at = event->position().toPoint();
    RunGuarded(this, [&] { Calendar.MouseDown(*button, ShiftStateOf(*event), at.x(), at.y()); });
    // The keys go on from the day pressed.
    if (Calendar.DayBox(Calendar.SelectedDate()))
        MoveKeyDay(Calendar.SelectedDate());
}

void YearCalWidget::mouseReleaseEvent(QMouseEvent* event)
{
    const std::optional<MouseButton> button = MouseButtonOf(event->button());
    if (!button)
        return;
    const QPoint at = event->position().toPoint();
    const bool click = *button == MouseButton::Left && ClickPending && rect().contains(at);
    if (*button == MouseButton::Left)
        ClickPending = false;
    // The click comes before the release, so the box is still up while the
    // click handler runs.
    if (click)
        RunGuarded(this, [&] { Calendar.Click(); });
    RunGuarded(this, [&] { Calendar.MouseUp(*button, ShiftStateOf(*event), at.x(), at.y()); });
}

void YearCalWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt sends the second press of a double click as this event alone; the
    // control expects the double click first and then that press, marked.
    const std::optional<MouseButton> button = MouseButtonOf(event->button());
    if (!button)
        return;
    ClickPending = false;
    const QPoint at = event->position().toPoint();
    if (*button == MouseButton::Left)
        RunGuarded(this, [&] { Calendar.DblClick(); });
    RunGuarded(this,
               [&] { Calendar.MouseDown(*button, ShiftStateOf(*event).With(ShiftFlag::Double), at.x(), at.y()); });
}
