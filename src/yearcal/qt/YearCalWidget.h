#pragma once
#include "platform/qt/QtCanvas.h"
#include "yearcal/YearCalendar.h"

#include <QWidget>

// Shows a YearCalendar: the control paints into an image this widget puts on
// screen, its size follows the control's content, and presses, clicks and
// double clicks reach the control the way it expects them. The keyboard
// moves a day of its own (arrows, Page Up/Down, Home/End), shown by a
// focus frame; Enter or Space on it does what a click there does. Screen
// readers see the months as lists of days (YearCalAccessible).
class YearCalWidget : public QWidget {
    Q_OBJECT
public:
    explicit YearCalWidget(QWidget* parent = nullptr);

    YearCalendar& Control() { return Calendar; }
    const YearCalendar& Control() const { return Calendar; }
    // What is on screen now, highlight box included.
    const QImage& Picture() { return Surface.Image(); }
    // The keyboard's day; 0 until a key or a press gives it one.
    DateTime KeyDay() const { return KeyDayValue; }
    // What a left click on a day does.
    void ClickDay(DateTime day);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void Resized(int width, int height);
    void MoveKeyDay(DateTime day);

    QtImageCanvas Surface;  // declared first: the control draws on it
    YearCalendar Calendar;
    // A left press that a release inside the control turns into a click.
    bool ClickPending = false;
    DateTime KeyDayValue = 0;
};
