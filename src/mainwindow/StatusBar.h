#pragma once
#include <QString>
#include <QTimer>
#include <QWidget>

#include <array>
#include <functional>

// A status bar of two sunken text panels; the last one always runs to the
// right edge. Screen readers read the panels as texts and hear the results
// the bar is told to speak (StatusBarAccessible).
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

    // Has screen readers say the panel's text, with that of any other panel
    // told in the same turn of the event loop, once the turn ends; unless
    // the bar is quiet then.
    void Speak(int panel);
    // When the bar is quiet; never by default.
    void SetQuietWhen(std::function<bool()> quiet);
    // Nothing told to be spoken in this turn of the event loop is (the
    // control that changes the bar speaks for itself).
    void HushThisTurn();
    // The last text spoken.
    QString Spoken() const;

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
    std::array<bool, 2> ToSpeak{false, false};
    std::function<bool()> Quiet;
    bool Hushed = false;
    QTimer SpeakTurnEnd;
    QTimer HushEnd;
    QString LastSpoken;
    void SpeakNow();
};
