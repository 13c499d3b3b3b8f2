#include "dialogs/PictureBox.h"

#include <QMouseEvent>
#include <QPainter>

TPictureBox::TPictureBox(QRect place, QWidget* parent)
    : QWidget(parent)
{
    setGeometry(place);
}

void TPictureBox::SetPicture(const QPixmap& picture)
{
    Shown = picture;
    Frame = false;
    update();
}

void TPictureBox::Clear(bool frame)
{
    Shown = QPixmap();
    Frame = frame;
    update();
}

void TPictureBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!Shown.isNull()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(rect(), Shown);
    } else if (Frame) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 0));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void TPictureBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit Clicked();
    emit Released(event->button());
}
