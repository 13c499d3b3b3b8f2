#pragma once
#include <QGroupBox>

// A group box drawn the way the dialogs were laid out for: the etched frame
// runs through the middle of the caption, which sits on the frame's top
// edge near the left. Qt's own styles put the frame below the caption, where
// it would cut through controls placed just under the caption.
class GroupFrame : public QGroupBox {
    Q_OBJECT
public:
    GroupFrame(const QString& caption, QRect place, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};
