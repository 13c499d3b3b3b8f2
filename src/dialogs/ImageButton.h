#pragma once
#include "commands/ImageButtonDrawing.h"
#include "platform/qt/QtCanvas.h"

#include <QWidget>

#include <array>
#include <string>

// A picture the program paints as a button (DrawImageButton). It keeps what
// was painted until the next paint into it, and reports presses and
// releases of any mouse button and left-button clicks.
class ImageButton : public QWidget {
    Q_OBJECT
public:
    ImageButton(const QString& caption, QRect place, QWidget* parent);

    // Paints the caption in one of the looks of ImageButtonLook.
    void DrawImageButton(int look);
    std::string Caption() const { return CaptionText; }
    // What the picture holds now.
    const QImage& Picture() { return Surface.Image(); }
    // Drawn in the marked look: held down, or switched on (Sat, Sun).
    bool Down() const { return LastLook == Marked; }
    // A button that stays switched on or off between presses (Sat, Sun)
    // reads as a toggle button, checked while marked.
    void SetToggle(bool toggle) { Toggle = toggle; }
    bool IsToggle() const { return Toggle; }
    // Space, or a screen reader's press: a left click.
    Q_INVOKABLE void PressByKeyboard();

signals:
    void Pressed(Qt::MouseButton button);
    void Released(Qt::MouseButton button);
    void Clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // Space, Enter and the keypad's Enter press the focused button as a
    // left click does.
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    static constexpr int NoLook = -1;

    std::string CaptionText;
    QtImageCanvas Surface;
    int LastLook = Normal;
    bool Toggle = false;
    // The last two looks painted, the older first.
    std::array<int, 2> Looks{NoLook, NoLook};
};
