#pragma once
#include <QProxyStyle>

// Drop-down boxes with a narrow arrow button and a thin frame, as the small
// boxes of the dialogs were laid out for: an 80-pixel box keeps room for a
// short date with a four-digit year. Everything else is drawn by the
// application's style.
class CompactDropDownStyle : public QProxyStyle {
    Q_OBJECT
public:
    CompactDropDownStyle();

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget = nullptr) const override;
};
