#include "dialogs/ImageButton.h"

#include "commands/ImageButtonDrawing.h"
#include "dialogs/PaintedButtonAccessible.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

ImageButton::ImageButton(const QString& caption, QRect place, QWidget* parent)
    : QWidget(parent)
    , CaptionText(caption.toStdString())
    , Surface(place.width(), place.height(), parent != nullptr ? parent->palette() : QPalette(),
              parent != nullptr ? parent->devicePixelRatioF() : 1.0)
{
    setGeometry(place);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(caption);
    PaintedButtonAccessible::Install();
}

void ImageButton::DrawImageButton(int look)
{
    const bool wasDown = Down();
    LastLook = look;
    Looks = {Looks.back(), look};
    if (Toggle) {
        if (wasDown != Down())
            NotifyCheckedState(this);
    } else {
        NotifyPressedState(this);
    }
    Surface.SetPalette(palette());
    ::DrawImageButton(Surface, {width(), height()}, CaptionText, look);
    update();
}

void ImageButton::paintEvent(QPaintEvent*)
{
    // Painted at the screen's pixel ratio, not stretched to it. A look may
    // draw over the one before it, so a new picture takes the last two.
    if (Surface.SetPixelRatio(devicePixelRatioF())) {
        const std::array<int, 2> looks = Looks;
        for (const int look : looks) {
            if (look != NoLook)
                DrawImageButton(look);
        }
    }
    QPainter painter(this);
    painter.drawImage(0, 0, Surface.Image());
    if (hasFocus())
        DrawFocusFrame(painter, *this);
}

void ImageButton::mousePressEvent(QMouseEvent* event)
{
    emit Pressed(event->button());
}

void ImageButton::mouseReleaseEvent(QMouseEvent* event)
{
    // A click is a left button let go over the picture; it comes before the
    // release, as the platform's pictures report them.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit Clicked();
    emit Released(event->button());
}

void ImageButton::PressByKeyboard()
{
    emit Pressed(Qt::LeftButton);
    emit Clicked();
    emit Released(Qt::LeftButton);
}

void ImageButton::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const bool space = key == Qt::Key_Space && event->modifiers() == Qt::NoModifier;
    // The keypad's Enter comes with the keypad modifier.
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if ((space || enter) && !event->isAutoRepeat())
        PressByKeyboard();
    else
        QWidget::keyPressEvent(event);
}

void ImageButton::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
}

void ImageButton::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}
