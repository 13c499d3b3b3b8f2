#include "dialogs/ImageButton.h"

#include "commands/ImageButtonDrawing.h"
#include "dialogs/PaintedButtonAccessible.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

TImageButton::TImageButton(const QString& caption, QRect place, QWidget* parent)
    : QWidget(parent)
    , CaptionText(caption.toStdString())
    , Surface(place.width(), place.height(), parent != nullptr ? parent->palette() : QPalette())
{
    setGeometry(place);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(caption);
    PaintedButtonAccessible::Install();
}

void TImageButton::DrawImageButton(int look)
{
    LastLook = look;
    NotifyPressedState(this);
    Surface.SetPalette(palette());
    ::DrawImageButton(Surface, {width(), height()}, CaptionText, look);
    update();
}

void TImageButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, Surface.Image());
    if (hasFocus())
        DrawFocusFrame(painter, *this);
}

void TImageButton::mousePressEvent(QMouseEvent* event)
{
    emit Pressed(event->button());
}

void TImageButton::mouseReleaseEvent(QMouseEvent* event)
{
    // A click is a left button let go over the picture; it comes before the
    // release, as the platform's pictures report them.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit Clicked();
    emit Released(event->button());
}

void TImageButton::PressByKeyboard()
{
    emit Pressed(Qt::LeftButton);
    emit Clicked();
    emit Released(Qt::LeftButton);
}

void TImageButton::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier)
        PressByKeyboard();
    else
        QWidget::keyPressEvent(event);
}

void TImageButton::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
}

void TImageButton::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}
