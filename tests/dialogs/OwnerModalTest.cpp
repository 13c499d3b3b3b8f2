#include "dialogs/OptionsDialogFixture.h"

#include "dialogs/FontColourDialog.h"
#include "dialogs/OptionsCommand.h"
#include "dialogs/QtOptionsPickers.h"
#include "platform/qt/ErrorGuard.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <functional>

namespace {

// Counts the times a window is told that a modal dialog blocks it.
class BlockWatch : public QObject {
public:
    explicit BlockWatch(QWidget& window) { window.installEventFilter(this); }
    int Blocked = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::WindowBlocked)
            ++Blocked;
        return false;
    }
};

// Runs the steps inside the modal dialog once it is up; a dialog the steps
// leave open (a failed check) is cancelled, so the test goes on.
void WhenADialogRuns(const std::function<void(QDialog&)>& steps)
{
    QTimer::singleShot(0, [steps] {
        QPointer<QDialog> dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_FALSE(dialog.isNull()) << "no modal dialog is up";
        steps(*dialog);
        if (!dialog.isNull() && dialog->isVisible())
            dialog->reject();
    });
}

struct DialogCase {
    const char* Name;
    std::function<void(QWidget& owner)> Open;
};

// Every dialog the program runs over a window keeps only that window
// waiting: a window of the program outside it (the tray icon's is one) is
// never blocked, so the tray answers while the dialog is up.
TEST_F(OptionsDialogTest, DialogsBlockOnlyTheWindowTheyBelongTo)
{
    const DialogCase cases[] = {
        {"options", [this](QWidget& owner) { RunOptionsCommand(&owner, State, Host, &Pickers); }},
        {"error message", [](QWidget& owner) { ShowErrorMessage(&owner, QStringLiteral("x")); }},
        {"colour", [](QWidget& owner) { QtOptionsPickers(&owner).ChooseColour(clRed); }},
        {"font", [](QWidget& owner) { QtOptionsPickers(&owner).ChooseFont(Font("Tahoma", 8)); }},
        {"folder", [](QWidget& owner) { QtOptionsPickers(&owner).ChooseFolder("Icons"); }},
    };
    for (const DialogCase& c : cases) {
        SCOPED_TRACE(c.Name);
        QWidget owner;
        QWidget outside;  // stands for the tray icon's window
        owner.show();
        outside.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&outside));
        const BlockWatch ownerWatch(owner);
        const BlockWatch outsideWatch(outside);
        bool ran = false;
        WhenADialogRuns([&](QDialog& dialog) {
            ran = true;
            EXPECT_EQ(ownerWatch.Blocked, 1);
            EXPECT_EQ(outsideWatch.Blocked, 0);
            dialog.reject();
        });
        c.Open(owner);
        EXPECT_TRUE(ran);
    }
}

// The font choice carries the text colour: the colour list starts at the
// font's colour and hands back the one picked; Cancel changes nothing.
TEST_F(OptionsDialogTest, TheFontChoiceOffersTheColourAndCancelKeepsBoth)
{
    QWidget owner;
    const Font start("Tahoma", 8, RGBColor(255, 255, 255), FontStyles().With(FontStyle::Bold));
    struct ColourCase {
        const char* Pick;  // the colour list's entry chosen, or nothing
        bool Confirm;
        std::optional<ColorNumber> Result;  // none: the choice was cancelled
    };
    const ColourCase cases[] = {
        {"Maroon", true, RGBColor(128, 0, 0)},
        {"Navy", false, std::nullopt},
        {nullptr, true, RGBColor(255, 255, 255)},
    };
    for (const ColourCase& c : cases) {
        SCOPED_TRACE(c.Pick != nullptr ? c.Pick : "no pick");
        WhenADialogRuns([&](QDialog& dialog) {
            auto* colour = dialog.findChild<QComboBox*>(QStringLiteral("Colour"));
            ASSERT_NE(colour, nullptr) << "the font choice has no colour list";
            EXPECT_EQ(colour->currentText(), "White");
            if (c.Pick != nullptr) {
                const int index = colour->findText(QString::fromLatin1(c.Pick));
                ASSERT_GE(index, 0);
                colour->setCurrentIndex(index);
                emit colour->activated(index);
            }
            auto* buttons = dialog.findChild<QDialogButtonBox*>();
            ASSERT_NE(buttons, nullptr);
            buttons->button(c.Confirm ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
        });
        const std::optional<Font> chosen = QtOptionsPickers(&owner).ChooseFont(start);
        ASSERT_EQ(chosen.has_value(), c.Result.has_value());
        if (chosen) {
            EXPECT_EQ(chosen->Color(), *c.Result);
            EXPECT_EQ(chosen->Name(), "Tahoma");
            EXPECT_EQ(chosen->Size(), 8);
            EXPECT_TRUE(chosen->Style().Has(FontStyle::Bold));
        }
    }
}

// A colour the sixteen basic ones lack, a system colour among them, is
// kept as the custom entry and comes back unchanged.
TEST_F(OptionsDialogTest, TheFontChoiceKeepsAColourOfItsOwn)
{
    QWidget owner;
    for (const ColorNumber colour : {clWindowText, RGBColor(1, 2, 3)}) {
        const FontColourDialog dialog(Font("Tahoma", 8, colour), &owner);
        EXPECT_EQ(dialog.Colour->currentText(), "Custom");
        EXPECT_EQ(dialog.Chosen().Color(), colour);
    }
}

}  // namespace
