#pragma once
#include "platform/qt/AccessibleParts.h"

class MonthCalendarView;

// The painted month calendar as assistive technology sees it: the
// header's buttons and caption, and a table of the day cells under the
// weekday headers, with the week-number column when it is shown. The
// parts are made on first request and live as long as the view's
// interface.
class CalendarViewAccessible : public AccessibleWithParts {
public:
    explicit CalendarViewAccessible(MonthCalendarView* view);

    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    QAccessibleInterface* focusChild() const override;

    MonthCalendarView* View() const;
    // The table of day cells, and one of its parts by key (see the source).
    QAccessibleInterface* Table() const;
    QAccessibleInterface* Part(int key) const;

    // Tells assistive technology that the calendar's date is now that of
    // its cell (the focus moved there) and the header may read otherwise.
    void AnnounceDate() const;

    // Puts the factory for the view in place; once per program is enough.
    static void Install();
};
