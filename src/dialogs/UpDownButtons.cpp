/*
 * Keeps a year in step with a text box, moved by two arrow buttons or by the box's own Up and Down
 * keys, which an event filter catches. Each of these ends in Step, which writes the result back to
 * the box.
 */
#include "dialogs/UpDownButtons.h"

#include "commands/DayNumberRules.h"

#include <QKeyEvent>

namespace {

QToolButton* MakeArrow(Qt::ArrowType arrow, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setArrowType(arrow);
    button->setAutoRepeat(true);
    // Clicking an arrow leaves the focus in the box, so typing can go on.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

}  // namespace

UpDownButtons::UpDownButtons(QLineEdit* buddy, int position, QWidget* parent)
    : QWidget(parent)
    , Up(MakeArrow(Qt::UpArrow, this))
    , Down(MakeArrow(Qt::DownArrow, this))
    , Buddy(buddy)
    , PositionValue(position)
{
    connect(Up, &QToolButton::clicked, this, [this] { Step(+1); });
    connect(Down, &QToolButton::clicked, this, [this] { Step(-1); });
    Buddy->installEventFilter(this);
}

void UpDownButtons::Step(int step)
{
    // The typed text goes in beside the last position: with 2024 held and 2030 typed, a step up
    // gives 2031.
    PositionValue = StepUpDown(PositionValue, Buddy->text().toStdString(), step);
    Buddy->setText(QString::number(PositionValue));
}

void UpDownButtons::resizeEvent(QResizeEvent*)
{
    // The lower button takes the odd pixel: a height of 21 splits into 10 and 11.
    const int upper = height() / 2;
    Up->setGeometry(0, 0, width(), upper);
    Down->setGeometry(0, upper, width(), height() - upper);
}

bool UpDownButtons::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Buddy && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            Step(key == Qt::Key_Up ? +1 : -1);
            // Swallows the key, so the line edit does not act on it as well.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
