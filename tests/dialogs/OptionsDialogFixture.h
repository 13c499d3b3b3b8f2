#pragma once
#include "commands/OptionsFixture.h"
#include "dialogs/ImageButton.h"
#include "dialogs/OptionsDialog.h"
#include "platform/qt/DesignFaces.h"

#include <QMouseEvent>
#include <QTest>
#include <QWidget>

#include <memory>

// The options dialog over a stand-in main window, with pickers the test
// answers, in the design face the program runs with (Debian's stand-in for
// "MS Sans Serif" where the system lacks it). Fixed English (United States)
// dates and today, Sunday 15 December 2002.
class OptionsDialogTest : public OptionsTest {
protected:
    OptionsDialogTest() { RegisterMissingFaces(); }

    OptionsDialog& Open()
    {
        Dialog = std::make_unique<OptionsDialog>(State, Host, &Pickers);
        return *Dialog;
    }

    static void Click(QWidget* widget, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(widget, button, {}, QPoint(widget->width() / 2, widget->height() / 2));
    }

    // A press with only that button held, and no release.
    static void Press(QWidget* widget, Qt::MouseButton button)
    {
        QTest::mousePress(widget, button, {}, QPoint(widget->width() / 2, widget->height() / 2));
    }

    std::unique_ptr<OptionsDialog> Dialog;
};
