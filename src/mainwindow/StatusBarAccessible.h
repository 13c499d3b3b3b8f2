#pragma once
#include "platform/qt/AccessibleParts.h"

class StatusBar;

// The painted status bar as assistive technology sees it: each panel a
// named, read-only text ("Selected date", "Day and week") whose changes are
// announced.
class StatusBarAccessible : public AccessibleWithParts {
public:
    explicit StatusBarAccessible(StatusBar* bar);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;

    StatusBar* Bar() const;
    // Tells assistive technology that a panel's text changed.
    void AnnounceText(int panel, const QString& oldText, const QString& newText) const;

    // Puts the factory for the status bar in place; once per program is enough.
    static void Install();

private:
    static constexpr int PanelCount = 2;
};
