#pragma once
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

// Waits for the next message box to appear, notes its text and closes it,
// so a test can go through code that shows an error.
class MessageBoxCatcher {
public:
    MessageBoxCatcher()
    {
        Timer.setInterval(5);
        QObject::connect(&Timer, &QTimer::timeout, [this] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(widget);
                if (box != nullptr && box->isVisible()) {
                    Text = box->text();
                    Timer.stop();
                    box->accept();
                    return;
                }
            }
        });
        Timer.start();
    }

    QString Text;

private:
    QTimer Timer;
};
