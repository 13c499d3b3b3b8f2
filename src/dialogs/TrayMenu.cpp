/*
 * Lays out, drives and paints a pop-up menu whose rows are actions or separators. Popup lets
 * listeners set the captions, measures, places and shows the widget; mouse and keys then move one
 * shared selection or trigger a row. Layout, hit testing and painting all go through Boxes, whose
 * coordinates start inside the frame, so positions are shifted by Frame on the way in and out.
 */
#include "dialogs/TrayMenu.h"

#include "date/Clock.h"
#include "date/DateTime.h"
#include "date/Locale.h"
#include "platform/Color.h"
#include "platform/qt/QtColors.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

namespace {

constexpr int SeparatorItemHeight = 9;
constexpr int SmallestCommandHeight = 19;

// Built from the size, because a QRect made from two corners would count Right and Bottom as
// pixels inside it, while here they lie just past the last one.
QRect ToQRect(const EdgeRect& box)
{
    return QRect(box.Left, box.Top, box.Width(), box.Height());
}

}  // namespace

OwnerDrawnTrayMenu::OwnerDrawnTrayMenu(QWidget* parent)
    : QWidget(parent, Qt::Popup)
{
    setFont(QApplication::font("QMenu"));
    // Without tracking, Qt reports moves only while a button is held, and the highlight would not
    // follow the pointer.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

QAction* OwnerDrawnTrayMenu::AddItem(const QString& caption)
{
    auto* action = new QAction(caption, this);
    Items.push_back({action});
    // A caption changed while the menu is open is only repainted; the widget gets its size in
    // Popup.
    connect(action, &QAction::changed, this, [this] { update(); });
    return action;
}

void OwnerDrawnTrayMenu::AddSeparator()
{
    Items.push_back({});
}

int OwnerDrawnTrayMenu::MeasureTextWidth() const
{
    // With no measure item the width is that of an empty caption, so longer captions are cut at
    // the item area's edge.
    const QString caption = MeasureItem != nullptr ? MeasureItem->text() : QString();
    return fontMetrics().horizontalAdvance(caption);
}

int OwnerDrawnTrayMenu::CommandHeight() const
{
    // The font's height plus 6, but at least 19: a font 12 high gives 18 and so 19, one 16 high
    // gives 22.
    return std::max(SmallestCommandHeight, fontMetrics().height() + 6);
}

int OwnerDrawnTrayMenu::SeparatorHeight() const
{
    return SeparatorItemHeight;
}

// Worked out afresh at each call, so the layout follows the present font and measured caption. The
// boxes run parallel to Items: box i belongs to item i.
std::vector<EdgeRect> OwnerDrawnTrayMenu::Boxes() const
{
    std::vector<TrayMenuItemKind> kinds;
    kinds.reserve(Items.size());
    for (const Item& item : Items)
        kinds.push_back(item.Action != nullptr ? TrayMenuItemKind::Command : TrayMenuItemKind::Separator);
    return TrayMenuItemBoxes(kinds, TrayMenuItemWidth(MeasureTextWidth()), CommandHeight(), SeparatorHeight());
}

QRect OwnerDrawnTrayMenu::ItemRect(int index) const
{
    return ToQRect(Boxes()[static_cast<std::size_t>(index)]).translated(Frame, Frame);
}

QSize OwnerDrawnTrayMenu::sizeHint() const
{
    const std::vector<EdgeRect> boxes = Boxes();
    // An empty menu keeps its usual width and is only the frame's 4 pixels high.
    const int width = boxes.empty() ? TrayMenuItemWidth(MeasureTextWidth()) : boxes.front().Width();
    const int height = boxes.empty() ? 0 : boxes.back().Bottom;
    return QSize(width + 2 * Frame, height + 2 * Frame);
}

void OwnerDrawnTrayMenu::Popup(const QPoint& globalPos)
{
    // Has to come before sizeHint, since listeners may change the caption that sets the width.
    emit AboutToShow();
    Selected = -1;
    const QSize size = sizeHint();
    QPoint place = globalPos;
    if (const QScreen* screen = QGuiApplication::screenAt(globalPos)) {
        // Opens upwards or leftwards where the screen ends, as menus do.
        const QRect area = screen->availableGeometry();
        // QRect::right() is the last pixel inside, hence the + 1. On an area 1920 wide starting at
        // 0, a menu 150 wide asked for at x 1800 would end at 1950, so it moves to 1650.
        if (place.x() + size.width() > area.right() + 1)
            place.rx() -= size.width();
        if (place.y() + size.height() > area.bottom() + 1)
            place.ry() -= size.height();
        // A flipped menu may now start before the area: one 300 high, asked for at y 200 on an
        // area 400 high, lands at -100 and is brought back to 0.
        place.rx() = std::max(place.x(), area.left());
        place.ry() = std::max(place.y(), area.top());
    }
    setGeometry(QRect(place, size));
    show();
    activateWindow();
    setFocus(Qt::PopupFocusReason);
}

void OwnerDrawnTrayMenu::SetSelectedIndex(int index)
{
    if (index == Selected)
        return;
    Selected = index;
    update();
}

int OwnerDrawnTrayMenu::ItemAt(const QPoint& widgetPos) const
{
    const std::vector<EdgeRect> boxes = Boxes();
    const QPoint inside = widgetPos - QPoint(Frame, Frame);
    // Points on the left or right frame belong to no item; the row is found from the height alone.
    if (inside.x() < 0 || boxes.empty() || inside.x() >= boxes.front().Right)
        return -1;
    return TrayMenuItemAt(boxes, inside.y());
}

void OwnerDrawnTrayMenu::mouseMoveEvent(QMouseEvent* event)
{
    const int index = ItemAt(event->position().toPoint());
    // Over a separator or outside the items the selection is cleared, even one made by the keys.
    SetSelectedIndex(index >= 0 && Items[static_cast<std::size_t>(index)].Action != nullptr ? index : -1);
}

void OwnerDrawnTrayMenu::mouseReleaseEvent(QMouseEvent* event)
{
    // The release point decides, not Selected or where the press began, and any mouse button will
    // do.
    const int index = ItemAt(event->position().toPoint());
    if (index >= 0 && Items[static_cast<std::size_t>(index)].Action != nullptr)
        TriggerItem(index);
}

void OwnerDrawnTrayMenu::leaveEvent(QEvent* event)
{
    SetSelectedIndex(-1);
    QWidget::leaveEvent(event);
}

void OwnerDrawnTrayMenu::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Up:
        MoveSelection(-1);
        break;
    case Qt::Key_Down:
        MoveSelection(1);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter with nothing selected leaves the menu open.
        if (Selected >= 0)
            TriggerItem(Selected);
        break;
    case Qt::Key_Escape:
        hide();
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void OwnerDrawnTrayMenu::hideEvent(QHideEvent* event)
{
    // Runs within the hide() in TriggerItem too, which therefore works from its own index and not
    // from Selected.
    Selected = -1;
    QWidget::hideEvent(event);
}

void OwnerDrawnTrayMenu::MoveSelection(int step)
{
    const int count = ItemCount();
    if (count == 0)
        return;
    int index = Selected;
    for (int tries = 0; tries < count; ++tries) {
        // With nothing selected, down starts at the first item and up at the last. Otherwise the
        // index wraps: in a menu of 4, up from 0 gives (0 - 1 + 4) % 4 = 3. Separators are stepped
        // over, and the bound on tries ends the loop in a menu that has nothing else, leaving the
        // selection alone.
        index = index < 0 ? (step > 0 ? 0 : count - 1) : (index + step + count) % count;
        if (Items[static_cast<std::size_t>(index)].Action != nullptr) {
            SetSelectedIndex(index);
            return;
        }
    }
}

void OwnerDrawnTrayMenu::TriggerItem(int index)
{
    // The index must be that of a command, as a separator's action is null.
    QAction* action = Items[static_cast<std::size_t>(index)].Action;
    hide();
    // The command may close the program; nothing of the menu runs after it.
    action->trigger();
}

void OwnerDrawnTrayMenu::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QPalette& colours = palette();
    // A raised frame around the item area.
    const QRect outer = rect();
    painter.fillRect(outer, ToQColor(clMenu, colours));
    painter.setPen(ToQColor(clBtnHighlight, colours));
    painter.drawLine(outer.topLeft(), outer.topRight());
    painter.drawLine(outer.topLeft(), outer.bottomLeft());
    // Drawn after the light lines, so the dark edge takes the two corners they share.
    painter.setPen(ToQColor(cl3DDkShadow, colours));
    painter.drawLine(outer.bottomLeft(), outer.bottomRight());
    painter.drawLine(outer.topRight(), outer.bottomRight());
    painter.setPen(ToQColor(clBtnShadow, colours));
    painter.drawLine(outer.left() + 1, outer.bottom() - 1, outer.right() - 1, outer.bottom() - 1);
    painter.drawLine(outer.right() - 1, outer.top() + 1, outer.right() - 1, outer.bottom() - 1);

    // Items draw in the coordinates of the item area, clipped to it.
    const std::vector<EdgeRect> boxes = Boxes();
    // From here the boxes are used as Boxes returns them, without the shift that ItemRect adds.
    painter.translate(Frame, Frame);
    // Captions are drawn into a rectangle 10000 wide without clipping of their own, so this clip
    // is what keeps them off the frame.
    if (!boxes.empty())
        painter.setClipRect(QRect(0, 0, boxes.front().Width(), boxes.back().Bottom));
    for (std::size_t index = 0; index < Items.size(); ++index) {
        const QAction* action = Items[index].Action;
        if (action == nullptr) {
            DrawSeparator(painter, boxes[index]);
            continue;
        }
        DrawCommand(painter, boxes[index], *action, static_cast<int>(index) == Selected);
        // The band goes on after the last item, over whatever lies left of it.
        if (index + 1 == Items.size())
            DrawSideBand(painter);
    }
}

void OwnerDrawnTrayMenu::DrawCommand(QPainter& painter, const EdgeRect& box, const QAction& action, bool selected) const
{
    const QPalette& colours = palette();
    // Starts at ItemFillLeft and not at the box's left edge, so the highlight stays clear of the
    // strip before it.
    const QRect fill(TrayMenuGeometry::ItemFillLeft, box.Top, box.Right - TrayMenuGeometry::ItemFillLeft, box.Height());
    painter.fillRect(fill, ToQColor(selected ? clHighlight : clMenu, colours));
    painter.setPen(ToQColor(selected ? clHighlightText : clMenuText, colours));
    painter.setFont(font());
    // One line, centred in the item's height, not clipped to the fill.
    const QRect text(TrayMenuGeometry::CaptionLeft, box.Top, 10000, box.Height());
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip, action.text());
}

void OwnerDrawnTrayMenu::DrawSeparator(QPainter& painter, const EdgeRect& box) const
{
    const QPalette& colours = palette();
    // The length follows the measured caption; a pair of lines with no width is left out.
    const SeparatorLines lines = TrayMenuSeparatorLines(box, MeasureTextWidth());
    if (lines.Right <= lines.Left)
        return;
    // Right lies just past the last pixel.
    painter.setPen(QPen(ToQColor(clBtnShadow, colours), 1));
    painter.drawLine(lines.Left, lines.ShadowY, lines.Right - 1, lines.ShadowY);
    painter.setPen(QPen(ToQColor(clBtnHighlight, colours), 1));
    painter.drawLine(lines.Left, lines.HighlightY, lines.Right - 1, lines.HighlightY);
}

void OwnerDrawnTrayMenu::DrawSideBand(QPainter& painter) const
{
    const QPalette& colours = palette();
    painter.fillRect(ToQRect(TrayMenuGeometry::SideBand), ToQColor(SystemColor(COLOR_ACTIVECAPTION), colours));
    QFont bandFont(QStringLiteral("Tahoma"));
    bandFont.setStyleHint(QFont::SansSerif);
    // QFontInfo gives the size in pixels even for a font set in points, for which
    // QFont::pixelSize() returns -1.
    bandFont.setPixelSize(QFontInfo(font()).pixelSize() + TrayMenuGeometry::SideBandFontGrowth);
    painter.setFont(bandFont);
    painter.setPen(ToQColor(SystemColor(COLOR_CAPTIONTEXT), colours));
    // The turn and shift must not outlast the band, so they are undone by the restore below.
    painter.save();
    // A quarter turn: the name runs upwards from the origin.
    painter.translate(TrayMenuGeometry::SideBandTextOrigin.X, TrayMenuGeometry::SideBandTextOrigin.Y);
    painter.rotate(-90);
    // WeekdayNumber counts from 1 and DayNames from 0. The day is read at each painting, so a new
    // day shows at the next repaint.
    const QString dayName =
        QString::fromStdString(CurrentLocale().DayNames[static_cast<std::size_t>(WeekdayNumber(Today()) - 1)]);
    painter.drawText(QRect(0, 0, 10000, 10000), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip,
                     dayName);
    painter.restore();
}
