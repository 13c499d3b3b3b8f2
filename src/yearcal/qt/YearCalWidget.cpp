#include "yearcal/qt/YearCalWidget.h"

#include "platform/qt/ErrorGuard.h"

#include <QMouseEvent>
#include <QPainter>

#include <optional>

namespace {

std::optional<TMouseButton> ToMouseButton(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return TMouseButton::mbLeft;
    case Qt::RightButton:
        return TMouseButton::mbRight;
    case Qt::MiddleButton:
        return TMouseButton::mbMiddle;
    default:
        return std::nullopt;
    }
}

TShiftState ToShiftState(const QMouseEvent& event)
{
    TShiftState shift;
    const Qt::KeyboardModifiers keys = event.modifiers();
    if (keys & Qt::ShiftModifier)
        shift = shift.With(TShiftFlag::ssShift);
    if (keys & Qt::ControlModifier)
        shift = shift.With(TShiftFlag::ssCtrl);
    if (keys & Qt::AltModifier)
        shift = shift.With(TShiftFlag::ssAlt);
    const Qt::MouseButtons held = event.buttons();
    if (held & Qt::LeftButton)
        shift = shift.With(TShiftFlag::ssLeft);
    if (held & Qt::RightButton)
        shift = shift.With(TShiftFlag::ssRight);
    if (held & Qt::MiddleButton)
        shift = shift.With(TShiftFlag::ssMiddle);
    return shift;
}

}  // namespace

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
    const std::optional<TMouseButton> button = ToMouseButton(event->button());
    if (!button)
        return;
    if (*button == TMouseButton::mbLeft)
        ClickPending = true;
    const QPoint at = event->position().toPoint();
    RunGuarded(this, [&] { Calendar.MouseDown(*button, ToShiftState(*event), at.x(), at.y()); });
}

void YearCalWidget::mouseReleaseEvent(QMouseEvent* event)
{
    const std::optional<TMouseButton> button = ToMouseButton(event->button());
    if (!button)
        return;
    const QPoint at = event->position().toPoint();
    const bool click = *button == TMouseButton::mbLeft && ClickPending && rect().contains(at);
    if (*button == TMouseButton::mbLeft)
        ClickPending = false;
    // The click comes before the release, so the box is still up while the
    // click handler runs.
    if (click)
        RunGuarded(this, [&] { Calendar.Click(); });
    RunGuarded(this, [&] { Calendar.MouseUp(*button, ToShiftState(*event), at.x(), at.y()); });
}

void YearCalWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt sends the second press of a double click as this event alone; the
    // control expects the double click first and then that press, marked.
    const std::optional<TMouseButton> button = ToMouseButton(event->button());
    if (!button)
        return;
    ClickPending = false;
    const QPoint at = event->position().toPoint();
    if (*button == TMouseButton::mbLeft)
        RunGuarded(this, [&] { Calendar.DblClick(); });
    RunGuarded(this,
               [&] { Calendar.MouseDown(*button, ToShiftState(*event).With(TShiftFlag::ssDouble), at.x(), at.y()); });
}
