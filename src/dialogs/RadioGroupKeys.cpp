/*
 * Makes a list of radio buttons act as one group for the keyboard, with a single tab stop and
 * arrow keys that move the check in list order. Arrow presses caught by the event filter go to
 * MoveCheck, which clicks the next usable button. The toggled signals then run UpdateTabStops, so
 * the tab stop follows the check however it was moved.
 */
#include "dialogs/RadioGroupKeys.h"

#include <QKeyEvent>
#include <QRadioButton>

#include <algorithm>

RadioGroupKeys::RadioGroupKeys(const QList<QRadioButton*>& buttons, QObject* parent)
    : QObject(parent)
    , Buttons(buttons)
{
    for (QRadioButton* button : Buttons) {
        button->installEventFilter(this);
        connect(button, &QRadioButton::toggled, this, [this] { UpdateTabStops(); });
    }
    UpdateTabStops();
}

void RadioGroupKeys::UpdateTabStops()
{
    const auto checked = std::find_if(Buttons.begin(), Buttons.end(), [](QRadioButton* b) { return b->isChecked(); });
    // With nothing checked the first button is the stop; for an empty list value(0) gives null and
    // the loop does nothing.
    QRadioButton* stop = checked != Buttons.end() ? *checked : Buttons.value(0);
    // The others still take the focus from a click.
    for (QRadioButton* button : Buttons)
        button->setFocusPolicy(button == stop ? Qt::StrongFocus : Qt::ClickFocus);
}

void RadioGroupKeys::MoveCheck(QRadioButton* from, int step)
{
    const auto count = Buttons.size();
    qsizetype index = Buttons.indexOf(from);
    // Disabled and hidden buttons are stepped over.
    for (qsizetype tries = 1; tries < count; ++tries) {
        // Adding count keeps the index from going negative: with three buttons, a step of -1 from
        // 0 gives (0 - 1 + 3) % 3 = 2.
        index = (index + step + count) % count;
        QRadioButton* next = Buttons.at(index);
        if (next->isEnabled() && next->isVisible()) {
            next->setFocus(Qt::OtherFocusReason);
            next->click();
            return;
        }
    }
}

bool RadioGroupKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* button = qobject_cast<QRadioButton*>(watched);
    const auto* key = static_cast<QKeyEvent*>(event);
    // Keypad arrows carry KeypadModifier, so it is ignored; with Shift, Ctrl or Alt the key goes
    // on to the button.
    if (button == nullptr || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    switch (key->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
        MoveCheck(button, -1);
        // True keeps the press from the button, whose own arrow handling would otherwise run too.
        return true;
    case Qt::Key_Down:
    case Qt::Key_Right:
        MoveCheck(button, +1);
        return true;
    default:
        return false;
    }
}
