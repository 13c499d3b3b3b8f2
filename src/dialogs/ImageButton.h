#pragma once
#include "platform/qt/QtCanvas.h"

#include <QWidget>

#include <string>

// A picture the program paints as a button (DrawImageButton). It keeps what
// was painted until the next paint into it, and reports presses and
// releases of any mouse button and left-button clicks.
class TImageButton : public QWidget {
    Q_OBJECT
public:
    TImageButton(const QString& caption, QRect place, QWidget* parent);

    // Paints the caption in one of the looks of ImageButtonLook.
    void DrawImageButton(int look);
    std::string Caption() const { return CaptionText; }
    // What the picture holds now.
    const QImage& Picture() { return Surface.Image(); }

signals:
    void Pressed(Qt::MouseButton button);
    void Released(Qt::MouseButton button);
    void Clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::string CaptionText;
    QtImageCanvas Surface;
};
