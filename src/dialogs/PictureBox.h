#pragma once
#include <QPixmap>
#include <QWidget>

// A small picture that shows a pixmap stretched to its size, or, when
// asked, an empty picture with a one-pixel frame in the highlight colour.
// Reports left-button clicks and the release of any mouse button.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    PictureBox(QRect place, QWidget* parent);

    void SetPicture(const QPixmap& picture);
    // No picture; with frame, the highlight-coloured edge marks the place.
    void Clear(bool frame);
    const QPixmap& Picture() const { return Shown; }
    bool Framed() const { return Frame; }
    // The chosen one of a group of pictures, told to screen readers.
    void SetChecked(bool checked);
    bool Checked() const { return CheckedValue; }
    // Space, or a screen reader's press: a left click.
    Q_INVOKABLE void PressByKeyboard();

signals:
    void Clicked();
    void Released(Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QPixmap Shown;
    bool Frame = false;
    bool CheckedValue = false;
};
