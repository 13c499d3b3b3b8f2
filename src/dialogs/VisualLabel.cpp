/*
 * Turns a label into something that can be pressed by mouse or keyboard, with colours of its own.
 * The colours asked for are kept apart from the palette, and each change rebuilds the palette from
 * both.
 */
#include "dialogs/VisualLabel.h"

#include "dialogs/PaintedButtonAccessible.h"
#include "platform/qt/QtColors.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

VisualLabel::VisualLabel(const QString& caption, QPoint place, QWidget* parent)
    : QLabel(caption, parent)
{
    move(place);
    setAutoFillBackground(true);
    // With this policy Qt delivers right-button presses as plain mouse events, so they reach
    // Pressed.
    setContextMenuPolicy(Qt::PreventContextMenu);
    setFocusPolicy(Qt::StrongFocus);
    PaintedButtonAccessible::Install();
}

void VisualLabel::SetColor(const QColor& color)
{
    Ground = color;
    ApplyColors();
}

QColor VisualLabel::Color() const
{
    return palette().color(QPalette::Window);
}

void VisualLabel::SetTextColor(const QColor& color)
{
    Text = color;
    ApplyColors();
}

void VisualLabel::ApplyColors()
{
    QPalette colors = palette();
    if (Ground.isValid())
        colors.setColor(QPalette::Window, Ground);
    // Fitted to the ground just set above, and from the colour asked for, not the last adjusted
    // one, so the two setters may be called in either order. A colour not yet set is invalid and
    // leaves the palette's own.
    if (Text.isValid())
        colors.setColor(QPalette::WindowText, ReadableTextQColor(Text, colors.color(QPalette::Window)));
    setPalette(colors);
}

void VisualLabel::mousePressEvent(QMouseEvent* event)
{
    emit Pressed(event->buttons());
}

void VisualLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // Letting go outside the label cancels the click, though Pressed has already gone out.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit Clicked();
}

void VisualLabel::PressByKeyboard()
{
    // The same order as a mouse click: the press first, then the click.
    emit Pressed(Qt::LeftButton);
    emit Clicked();
}

void VisualLabel::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier)
        PressByKeyboard();
    else
        QLabel::keyPressEvent(event);
}

void VisualLabel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (hasFocus()) {
        QPainter painter(this);
        DrawFocusFrame(painter, *this);
    }
}
