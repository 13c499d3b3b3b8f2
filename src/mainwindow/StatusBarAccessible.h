#pragma once
#include <QAccessibleWidget>

#include <array>

class TStatusBar;

// The painted status bar as assistive technology sees it: each panel a
// named, read-only text ("Selected date", "Day and week") whose changes are
// announced.
class StatusBarAccessible : public QAccessibleWidget {
public:
    explicit StatusBarAccessible(TStatusBar* bar);
    ~StatusBarAccessible() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

    TStatusBar* Bar() const;
    // Tells assistive technology that a panel's text changed.
    void AnnounceText(int panel, const QString& oldText, const QString& newText) const;

    // Puts the factory for the status bar in place; once per program is enough.
    static void Install();

private:
    // Registered with Qt's accessibility cache, and deleted through it.
    mutable std::array<QAccessibleInterface*, 2> Panels{};
};
