/*
 * Paints a group box as an etched frame first and then the caption over its top line, using the
 * widget's font, palette and enabled state.
 */
#include "dialogs/GroupFrame.h"

#include <QPainter>
#include <qdrawutil.h>

namespace {

constexpr int CaptionLeft = 8;
constexpr int CaptionPadding = 2;

}  // namespace

GroupFrame::GroupFrame(const QString& caption, QRect place, QWidget* parent)
    : QGroupBox(caption, parent)
{
    setGeometry(place);
}

void GroupFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    // A font height of 13 gives 6, so the frame's top line lies 6 pixels down, level with the
    // caption's middle.
    const int middle = metrics.height() / 2;

    // An etched line: shadow, with light just inside and below it.
    qDrawShadeRect(&painter, rect().adjusted(0, middle, 0, 0), palette(), true, 1, 0);

    if (title().isEmpty())
        return;
    const QRect caption(CaptionLeft, 0, metrics.horizontalAdvance(title()) + 2 * CaptionPadding, metrics.height());
    // Blanks out the line behind the text, so it must come after the frame.
    painter.fillRect(caption, palette().color(backgroundRole()));
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(caption, Qt::AlignCenter, title());
}
