/*
 * Narrows the arrow button and frame of combo boxes by answering Qt's geometry queries, and leaves
 * everything else to a base style of the application's kind.
 */
#include "dialogs/CompactDropDownStyle.h"

#include <QApplication>
#include <QStyleFactory>
#include <QStyleOption>

namespace {

constexpr int ArrowWidth = 14;
constexpr int FrameWidth = 2;

}  // namespace

// A fresh instance is created because the proxy takes ownership of its base style and must not own
// the application's.
CompactDropDownStyle::CompactDropDownStyle()
    : QProxyStyle(QStyleFactory::create(QApplication::style()->name()))
{
}

QRect CompactDropDownStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                                           const QWidget* widget) const
{
    if (control != CC_ComboBox)
        return QProxyStyle::subControlRect(control, option, part, widget);
    const QRect whole = option->rect;
    switch (part) {
    // For an 80-pixel box at 0, right() is 79, so the arrow starts at 79 - 2 - 14 + 1 = 64 and the
    // text field covers 2 to 63; visualRect mirrors both for right-to-left.
    case SC_ComboBoxArrow:
        return visualRect(option->direction, whole,
                          QRect(whole.right() - FrameWidth - ArrowWidth + 1, whole.top() + FrameWidth, ArrowWidth,
                                whole.height() - 2 * FrameWidth));
    case SC_ComboBoxEditField:
        return visualRect(option->direction, whole,
                          QRect(whole.left() + FrameWidth, whole.top() + FrameWidth,
                                whole.width() - ArrowWidth - 2 * FrameWidth, whole.height() - 2 * FrameWidth));
    default:
        return QProxyStyle::subControlRect(control, option, part, widget);
    }
}
