#pragma once
#include "monthcal/CalendarAccessibility.h"
#include "monthcal/MonthCalendar.h"
#include "monthcal/qt/PanelPainter.h"
#include "monthcal/qt/QtTextMeasurer.h"

#include <QTimer>
#include <QWidget>

// The month calendar on screen: one widget that paints the calendar's
// panels and hands the mouse and hover hints to it. Every paint rebuilds
// the calendar first, so the screen always shows the current state (and
// today's cell moves on by itself after midnight). The arrow keys move
// the selected day by days and weeks, Page Up and Page Down by months.
// Assistive technology sees it as a table of days (CalendarAccessible).
class MonthCalendarView : public QWidget {
    Q_OBJECT
public:
    explicit MonthCalendarView(QWidget* parent = nullptr);
    ~MonthCalendarView() override;

    MonthCalendar& Calendar() { return Model; }
    const MonthCalendar& Calendar() const { return Model; }

    // Rebuilds the calendar and paints it with its top-left corner at (0, 0).
    void PaintCalendar(QPainter& painter);

    QSize sizeHint() const override;

    // How a day counts for the exclusion rule, told to screen readers.
    void SetExclusionLookup(DayExclusionLookup lookup) { Exclusion = std::move(lookup); }
    const DayExclusionLookup& ExclusionLookup() const { return Exclusion; }
    // What a left click on the panel's middle would do.
    void ClickPanel(const Panel& panel);
    // Selects the day as a click on its cell would.
    void SelectDay(DateTime day);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void Press(QMouseEvent* event, bool secondOfDouble);
    bool ShowHint(QEvent* event);
    // After a change: a date other than the one last told is announced
    // once control returns to the event loop, when the model is settled.
    void NoteChange();
    void AnnounceDate();

    QtTextMeasurer Measurer;
    MonthCalendar Model;
    PanelPainter Painter;
    bool Painting = false;
    DayExclusionLookup Exclusion;
    int64_t AnnouncedDay = 0;
    QTimer AnnounceTimer;
};
