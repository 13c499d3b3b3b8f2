#pragma once
#include <QList>
#include <QObject>

class QRadioButton;

// The keyboard in a group of radio buttons: Tab stops only at the group's
// checked button (at its first while none is checked), and the arrow keys
// move the check to the previous or next button of the group, which takes
// the focus and runs its click handler as a click would.
class RadioGroupKeys : public QObject {
    Q_OBJECT
public:
    // The buttons in the order the arrows walk them.
    RadioGroupKeys(const QList<QRadioButton*>& buttons, QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void UpdateTabStops();
    void MoveCheck(QRadioButton* from, int step);

    QList<QRadioButton*> Buttons;
};
