#pragma once
#include <QAccessibleWidget>

class QPainter;

// The options dialog's painted buttons, icon pictures and colour labels as
// assistive technology sees them: buttons (pressed while drawn marked),
// toggle buttons (Sat and Sun, checked while their day is excluded; read
// as check boxes) and
// radio buttons (the chosen icon style checked) that a press action clicks.
class PaintedButtonAccessible : public QAccessibleWidget {
public:
    explicit PaintedButtonAccessible(QWidget* widget);

    QString text(QAccessible::Text t) const override;
    // Asked each time: a button becomes a toggle after it is made.
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

    // Puts the factory for the three kinds in place; once per program is enough.
    static void Install();
};

// Tells assistive technology that a painted button's pressed state or a
// toggle button's or picture's checked state may have changed.
void NotifyPressedState(QWidget* button);
void NotifyCheckedState(QWidget* picture);

// The dotted frame that shows which painted control has the keyboard.
void DrawFocusFrame(QPainter& painter, QWidget& widget);
