#pragma once
#include <QLabel>

// A caption on a coloured ground that reports left-button clicks and every
// mouse-button press with the buttons then held.
class VisualLabel : public QLabel {
    Q_OBJECT
public:
    VisualLabel(const QString& caption, QPoint place, QWidget* parent);

    // The ground colour behind the caption.
    void SetColor(const QColor& color);
    QColor Color() const;
    // The caption's colour, drawn so that it reads on the ground.
    void SetTextColor(const QColor& color);
    QColor TextColor() const { return Text; }
    // Space, or a screen reader's press: a left click (the colour).
    Q_INVOKABLE void PressByKeyboard();

signals:
    void Clicked();
    void Pressed(Qt::MouseButtons held);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void ApplyColors();

    QColor Ground;
    QColor Text;
};
