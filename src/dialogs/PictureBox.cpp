/*
 * Paints a pixmap or an empty framed place, and turns the mouse, the space key and a screen
 * reader's press into the same two signals. A click does not change the checked value here; the
 * owner does that through SetChecked. Changes to the picture or the focus ask for a repaint, a
 * change of the checked value only for an accessibility notice.
 */
#include "dialogs/PictureBox.h"

#include "dialogs/PaintedButtonAccessible.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

PictureBox::PictureBox(QRect place, QWidget* parent)
    : QWidget(parent)
{
    setGeometry(place);
    setFocusPolicy(Qt::StrongFocus);
    PaintedButtonAccessible::Install();
}

void PictureBox::SetPicture(const QPixmap& picture)
{
    Shown = picture;
    Frame = false;
    update();
}

void PictureBox::Clear(bool frame)
{
    Shown = QPixmap();
    Frame = frame;
    update();
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!Shown.isNull()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(rect(), Shown);
    } else if (Frame) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 0));
        // The outline reaches one pixel past the rectangle's width and height, so without the -1
        // its right and bottom edges would be cut off.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    if (hasFocus())
        DrawFocusFrame(painter, *this);
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event)
{
    // The release comes to the widget that took the press, even with the pointer dragged outside;
    // that is then no click, but Released still goes out.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit Clicked();
    emit Released(event->button());
}

void PictureBox::SetChecked(bool checked)
{
    if (CheckedValue == checked)
        return;
    CheckedValue = checked;
    NotifyCheckedState(this);
}

void PictureBox::PressByKeyboard()
{
    emit Clicked();
    emit Released(Qt::LeftButton);
}

void PictureBox::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier)
        PressByKeyboard();
    else
        QWidget::keyPressEvent(event);
}

void PictureBox::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
}

void PictureBox::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}
