#include "dialogs/VisualLabel.h"

#include <QMouseEvent>

TVisualLabel::TVisualLabel(const QString& caption, QPoint place, QWidget* parent)
    : QLabel(caption, parent)
{
    move(place);
    setAutoFillBackground(true);
    setContextMenuPolicy(Qt::PreventContextMenu);
}

void TVisualLabel::SetColor(const QColor& color)
{
    QPalette colors = palette();
    colors.setColor(QPalette::Window, color);
    setPalette(colors);
}

QColor TVisualLabel::Color() const
{
    return palette().color(QPalette::Window);
}

void TVisualLabel::mousePressEvent(QMouseEvent* event)
{
    emit Pressed(event->buttons());
}

void TVisualLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit Clicked();
}
