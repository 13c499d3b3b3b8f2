/*
 * Paints a bar of two text panels and gathers what should be spoken into one announcement per turn
 * of the event loop. A text change repaints the bar and, while accessibility is active, is
 * reported at once. Speech takes a slower path: Speak only marks a panel and starts a zero-length
 * timer, and its timeout joins the marked texts, stores them and has the accessible object
 * announce them. Both timers need a running event loop.
 */
#include "mainwindow/StatusBar.h"

#include "mainwindow/StatusBarAccessible.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>
#include <QStringList>
#include <QTimer>
#include <qdrawutil.h>

#include <utility>

namespace {
constexpr int PanelGap = 2;
constexpr int TextIndent = 3;
}  // namespace

StatusBar::StatusBar(QWidget* parent)
    : QWidget(parent)
{
    StatusBarAccessible::Install();
    // Both run once the present turn of the event loop is over.
    for (QTimer* turnEnd : {&SpeakTurnEnd, &HushEnd}) {
        turnEnd->setSingleShot(true);
        turnEnd->setInterval(0);
    }
    connect(&SpeakTurnEnd, &QTimer::timeout, this, [this] { SpeakNow(); });
    connect(&HushEnd, &QTimer::timeout, this, [this] { Hushed = false; });
}

void StatusBar::SetPanelText(int panel, const QString& text)
{
    if (Texts.at(static_cast<size_t>(panel)) == text)
        return;
    // Copied before the overwrite because the update event below needs both the old and the new
    // text.
    const QString old = Texts.at(static_cast<size_t>(panel));
    Texts.at(static_cast<size_t>(panel)) = text;
    update();
    if (QAccessible::isActive()) {
        if (auto* accessible = dynamic_cast<StatusBarAccessible*>(QAccessible::queryAccessibleInterface(this)))
            accessible->AnnounceText(panel, old, text);
    }
}

void StatusBar::HushThisTurn()
{
    Hushed = true;
    HushEnd.start();
}

void StatusBar::Speak(int panel)
{
    if (Hushed)
        return;
    // The first mark starts the timer; later marks in the same turn join that announcement.
    const bool waiting = ToSpeak[0] || ToSpeak[1];
    ToSpeak.at(static_cast<size_t>(panel)) = true;
    if (!waiting)
        SpeakTurnEnd.start();
}

void StatusBar::SetQuietWhen(std::function<bool()> quiet)
{
    Quiet = std::move(quiet);
}

QString StatusBar::Spoken() const
{
    return LastSpoken;
}

void StatusBar::SpeakNow()
{
    QStringList said;
    for (size_t panel = 0; panel < ToSpeak.size(); ++panel) {
        if (ToSpeak[panel] && !Texts[panel].isEmpty())
            said << Texts[panel];
        // Cleared even when the text is empty or the bar turns out to be quiet. A mark left
        // standing would make Speak believe the timer is already running and never start it again.
        ToSpeak[panel] = false;
    }
    // Quiet is asked now, not when Speak was called, and a quiet bar keeps its former LastSpoken.
    if (said.isEmpty() || (Quiet && Quiet()))
        return;
    // Stored before the announcement, since the notification takes its name from Spoken().
    LastSpoken = said.join(QStringLiteral(", "));
    if (auto* accessible = dynamic_cast<StatusBarAccessible*>(QAccessible::queryAccessibleInterface(this)))
        accessible->AnnounceResult();
}

QString StatusBar::PanelText(int panel) const
{
    return Texts.at(static_cast<size_t>(panel));
}

void StatusBar::SetPanelWidth(int panel, int width)
{
    Widths.at(static_cast<size_t>(panel)) = width;
    update();
}

int StatusBar::PanelWidth(int panel) const
{
    return Widths.at(static_cast<size_t>(panel));
}

bool StatusBar::PanelHolds(int panel, const QString& text) const
{
    // Uses the same insets as paintEvent: the left panel's default 126 pixels, less 3 on the left
    // and 1 on the right, leave 122 for text.
    return fontMetrics().horizontalAdvance(text) <= PanelRect(panel).adjusted(TextIndent, 0, -1, 0).width();
}

QRect StatusBar::PanelRect(int panel) const
{
    const int top = PanelGap;
    const int height = this->height() - PanelGap;
    if (panel == 0)
        return QRect(0, top, Widths[0], height);
    // With the default width the second panel starts at 126 + 2 = 128, so a bar 400 wide gives it
    // 272. Its own entry in Widths plays no part here, and a bar narrower than 128 gives it width
    // 0.
    const int left = Widths[0] + PanelGap;
    return QRect(left, top, std::max(0, width() - left), height);
}

void StatusBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    for (int panel = 0; panel < 2; ++panel) {
        const QRect box = PanelRect(panel);
        qDrawShadePanel(&painter, box, palette(), true, 1);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(box.adjusted(TextIndent, 0, -1, 0), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
                         Texts[static_cast<size_t>(panel)]);
    }
}

void StatusBar::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit DoubleClicked();
}

void StatusBar::mousePressEvent(QMouseEvent* event)
{
    emit Pressed(event->buttons());
}
