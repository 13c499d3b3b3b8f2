#pragma once
#include <QFocusEvent>
#include <QLineEdit>

#include "platform/qt/AccessibleLineEdit.h"

// A one-line box that keeps its text unselected when the focus enters it by
// the keyboard; Qt's own box selects everything then.
class PlainEntryEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit PlainEntryEdit(QWidget* parent = nullptr)
        : QLineEdit(parent)
    {
        setProperty(KeepsTextUnselected, true);
    }
    explicit PlainEntryEdit(const QString& text, QWidget* parent = nullptr)
        : QLineEdit(text, parent)
    {
        setProperty(KeepsTextUnselected, true);
    }

protected:
    void focusInEvent(QFocusEvent* event) override
    {
        QFocusEvent plain(event->type(), Qt::OtherFocusReason);
        QLineEdit::focusInEvent(&plain);
    }
};
