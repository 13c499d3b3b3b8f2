#include "dialogs/VisualLabel.h"

#include "platform/qt/QtColors.h"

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
    Ground = color;
    ApplyColors();
}

QColor TVisualLabel::Color() const
{
    return palette().color(QPalette::Window);
}

void TVisualLabel::SetTextColor(const QColor& color)
{
    Text = color;
    ApplyColors();
}

void TVisualLabel::ApplyColors()
{
    QPalette colors = palette();
    if (Ground.isValid())
        colors.setColor(QPalette::Window, Ground);
    if (Text.isValid())
        colors.setColor(QPalette::WindowText, ReadableTextQColor(Text, colors.color(QPalette::Window)));
    setPalette(colors);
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
