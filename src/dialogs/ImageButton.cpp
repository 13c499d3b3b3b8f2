#include "dialogs/ImageButton.h"

#include "commands/ImageButtonDrawing.h"

#include <QMouseEvent>
#include <QPainter>

TImageButton::TImageButton(const QString& caption, QRect place, QWidget* parent)
    : QWidget(parent)
    , CaptionText(caption.toStdString())
    , Surface(place.width(), place.height(), parent != nullptr ? parent->palette() : QPalette())
{
    setGeometry(place);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TImageButton::DrawImageButton(int look)
{
    Surface.SetPalette(palette());
    ::DrawImageButton(Surface, {width(), height()}, CaptionText, look);
    update();
}

void TImageButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, Surface.Image());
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
