#pragma once
#include "platform/qt/QtCanvas.h"
#include "yearcal/TDRYearCal.h"

#include <QWidget>

// Shows a TDRYearCal: the control paints into an image this widget puts on
// screen, its size follows the control's content, and presses, clicks and
// double clicks reach the control the way it expects them.
class YearCalWidget : public QWidget {
    Q_OBJECT
public:
    explicit YearCalWidget(QWidget* parent = nullptr);

    TDRYearCal& Control() { return Calendar; }
    const TDRYearCal& Control() const { return Calendar; }
    // What is on screen now, highlight box included.
    const QImage& Picture() { return Surface.Image(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void Resized(int width, int height);

    QtImageCanvas Surface;  // declared first: the control draws on it
    TDRYearCal Calendar;
    // A left press that a release inside the control turns into a click.
    bool ClickPending = false;
};
