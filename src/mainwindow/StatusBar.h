#pragma once
#include <QString>
#include <QWidget>

#include <array>

// A status bar of two sunken text panels; the last one always runs to the
// right edge. Screen readers read the panels as named texts
// (StatusBarAccessible).
class StatusBar : public QWidget {
    Q_OBJECT
public:
    explicit StatusBar(QWidget* parent = nullptr);

    void SetPanelText(int panel, const QString& text);
    QString PanelText(int panel) const;
    void SetPanelWidth(int panel, int width);
    int PanelWidth(int panel) const;
    // Whether the panel shows the text whole.
    bool PanelHolds(int panel, const QString& text) const;
    // A panel's place in the bar.
    QRect PanelRect(int panel) const;

signals:
    void DoubleClicked();
    void Pressed(Qt::MouseButtons buttons);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    std::array<QString, 2> Texts;
    std::array<int, 2> Widths{126, 50};
};
