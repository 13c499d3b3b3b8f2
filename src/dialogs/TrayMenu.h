#pragma once
#include "commands/TrayMenuGeometry.h"

#include <QAction>
#include <QWidget>

#include <vector>

// The tray's pop-up menu, drawn by the program: a band in the active-caption
// colour with today's day name down its left edge, each item's fill and
// caption to the right of it, and two-tone separators. Its items are
// actions; a click or Enter on one hides the menu and triggers it.
class OwnerDrawnTrayMenu : public QWidget {
    Q_OBJECT
public:
    explicit OwnerDrawnTrayMenu(QWidget* parent = nullptr);

    QAction* AddItem(const QString& caption);
    void AddSeparator();
    // The item whose caption sets the menu's width and the separators' length.
    void SetMeasureItem(QAction* item) { MeasureItem = item; }

    // Asks for the captions (AboutToShow), then opens with its top-left
    // corner at the point, kept on the screen.
    void Popup(const QPoint& globalPos);

    int ItemCount() const { return static_cast<int>(Items.size()); }
    QAction* ItemAction(int index) const { return Items[static_cast<std::size_t>(index)].Action; }
    int SelectedIndex() const { return Selected; }
    void SetSelectedIndex(int index);
    // Rectangle of an item in widget pixels.
    QRect ItemRect(int index) const;
    // The frame around the item area.
    static constexpr int Frame = 2;

    QSize sizeHint() const override;

signals:
    void AboutToShow();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    struct Item {
        QAction* Action = nullptr;  // null for a separator
    };

    std::vector<EdgeRect> Boxes() const;
    int MeasureTextWidth() const;
    int CommandHeight() const;
    int SeparatorHeight() const;
    int ItemAt(const QPoint& widgetPos) const;
    void MoveSelection(int step);
    void TriggerItem(int index);
    void DrawCommand(QPainter& painter, const EdgeRect& box, const QAction& action, bool selected) const;
    void DrawSeparator(QPainter& painter, const EdgeRect& box) const;
    void DrawSideBand(QPainter& painter) const;

    std::vector<Item> Items;
    QAction* MeasureItem = nullptr;
    int Selected = -1;
};
