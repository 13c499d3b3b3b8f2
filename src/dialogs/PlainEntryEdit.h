#pragma once
#include <QFocusEvent>
#include <QLineEdit>

// A one-line box that keeps its text unselected when the focus enters it by
// the keyboard; Qt's own box selects everything then.
class PlainEntryEdit : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;

protected:
    void focusInEvent(QFocusEvent* event) override
    {
        QFocusEvent plain(event->type(), Qt::OtherFocusReason);
        QLineEdit::focusInEvent(&plain);
    }
};
