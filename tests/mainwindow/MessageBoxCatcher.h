#pragma once
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <functional>

// Waits for the next message box to appear, notes its text and answers it
// (by default it accepts it), so a test can go through code that shows an
// error or asks a question.
class MessageBoxCatcher {
public:
    using Answer = std::function<void(QMessageBox&)>;

    explicit MessageBoxCatcher(Answer answer = [](QMessageBox& box) { box.accept(); })
        : Respond(std::move(answer))
    {
        Timer.setInterval(5);
        QObject::connect(&Timer, &QTimer::timeout, [this] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(widget);
                if (box != nullptr && box->isVisible()) {
                    Text = box->text();
                    for (const QAbstractButton* button : box->buttons())
                        Buttons << button->text();
                    Timer.stop();
                    Respond(*box);
                    return;
                }
            }
        });
        Timer.start();
    }

    // Answers by a click on the button with that caption.
    static Answer Click(const QString& caption)
    {
        return [caption](QMessageBox& box) {
            for (QAbstractButton* button : box.buttons()) {
                if (button->text() == caption) {
                    button->click();
                    return;
                }
            }
            box.reject();
        };
    }

    QString Text;
    QStringList Buttons;

private:
    Answer Respond;
    QTimer Timer;
};
