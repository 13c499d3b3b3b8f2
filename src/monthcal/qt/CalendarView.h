#pragma once
#include "monthcal/Calendar.h"
#include "monthcal/qt/PanelPainter.h"
#include "monthcal/qt/QtTextMeasurer.h"

#include <QWidget>

// The month calendar on screen: one widget that paints the calendar's
// panels and hands the mouse and hover hints to it. Every paint rebuilds
// the calendar first, so the screen always shows the current state (and
// today's cell moves on by itself after midnight).
class TmxCalendarView : public QWidget {
    Q_OBJECT
public:
    explicit TmxCalendarView(QWidget* parent = nullptr);
    ~TmxCalendarView() override;

    TmxCalendar& Calendar() { return Model; }
    const TmxCalendar& Calendar() const { return Model; }

    // Rebuilds the calendar and paints it with its top-left corner at (0, 0).
    void PaintCalendar(QPainter& painter);

    QSize sizeHint() const override;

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

private:
    void Press(QMouseEvent* event, bool secondOfDouble);
    bool ShowHint(QEvent* event);

    TQtTextMeasurer Measurer;
    TmxCalendar Model;
    TPanelPainter Painter;
    bool Painting = false;
};
