#include "dialogs/PictureBox.h"

#include "dialogs/PaintedButtonAccessible.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

TPictureBox::TPictureBox(QRect place, QWidget* parent)
    : QWidget(parent)
{
    setGeometry(place);
    setFocusPolicy(Qt::StrongFocus);
    PaintedButtonAccessible::Install();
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
    if (hasFocus())
        DrawFocusFrame(painter, *this);
}

void TPictureBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit Clicked();
    emit Released(event->button());
}

void TPictureBox::SetChecked(bool checked)
{
    if (CheckedValue == checked)
        return;
    CheckedValue = checked;
    NotifyCheckedState(this);
}

void TPictureBox::PressByKeyboard()
{
    emit Clicked();
    emit Released(Qt::LeftButton);
}

void TPictureBox::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier)
        PressByKeyboard();
    else
        QWidget::keyPressEvent(event);
}

void TPictureBox::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
}

void TPictureBox::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}
