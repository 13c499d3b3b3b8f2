#pragma once
#include <QLineEdit>
#include <QToolButton>
#include <QWidget>

// Up and down arrows bound to a year box: each step takes up the year typed
// into the box when it is in range, moves one year, stops at the range's
// ends and writes the year back. The box's arrow keys step too.
class UpDownButtons : public QWidget {
    Q_OBJECT
public:
    UpDownButtons(QLineEdit* buddy, int position, QWidget* parent);

    int Position() const { return PositionValue; }
    void Step(int step);

    QToolButton* Up = nullptr;
    QToolButton* Down = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* Buddy;
    int PositionValue;
};
