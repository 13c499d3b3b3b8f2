#pragma once
#include <QObject>
#include <QWidget>

// Holds a window's outer width, frame included. The frame is known only
// once the window is on screen (and may change when a window manager takes
// the window), so the client width is made again whenever the window is
// shown or moved.
class OuterWidth : public QObject {
public:
    explicit OuterWidth(QWidget& window);

    void Keep(int outerWidth);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Apply();

    QWidget& Window;
    int Wanted = 0;
};
