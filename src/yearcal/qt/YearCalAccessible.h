#pragma once
#include "platform/qt/AccessibleParts.h"

class YearCalWidget;

// The painted year calendar as assistive technology sees it: twelve lists,
// one a month, each of the days of that month named by their full date,
// with the keyboard's day focused and today marked. The parts are made on
// first request and live as long as the widget's interface.
class YearCalAccessible : public AccessibleWithParts {
public:
    explicit YearCalAccessible(YearCalWidget* widget);

    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    QAccessibleInterface* focusChild() const override;

    YearCalWidget* Widget() const;
    // A month's list (key 1..12) or a day of it (100 x month + day).
    QAccessibleInterface* Part(int key) const;
    // Tells assistive technology where the keyboard's day now is.
    void AnnounceKeyDay() const;

    // Puts the factory for the widget in place; once per program is enough.
    static void Install();
};
