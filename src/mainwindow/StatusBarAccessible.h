#pragma once
#include "platform/qt/AccessibleParts.h"

class StatusBar;

// The painted status bar as assistive technology sees it: each panel a
// read-only text named by what it shows and described by what it is
// ("Selected date", "Day and week"), whose changes are announced; and a
// notification that shows the results the bar speaks, which screen readers
// say when it shows.
class StatusBarAccessible : public AccessibleWithParts {
public:
    explicit StatusBarAccessible(StatusBar* bar);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;

    StatusBar* Bar() const;
    // Tells assistive technology that a panel's text changed.
    void AnnounceText(int panel, const QString& oldText, const QString& newText) const;
    // Shows the notification with the bar's last spoken text.
    void AnnounceResult() const;

    // Puts the factory for the status bar in place; once per program is enough.
    static void Install();

private:
    static constexpr int PanelCount = 2;
    static constexpr int NotificationIndex = PanelCount;
};
