/*
 * Turns a typed day number and year into a move of the main calendar through ConvertDayNumber. The
 * button and the Enter key in the day box both end in Conversion, and differ only in whether the
 * calendar gets the focus. An outcome of Unchanged leaves the window open; otherwise it hides,
 * keeping the text of its boxes for the next showing, when it is centred again.
 */
#include "dialogs/DayNumberWindow.h"

#include "commands/DayNumberRules.h"
#include "datetools/DateToolsHost.h"
#include "dialogs/PlainEntryEdit.h"
#include "platform/qt/AccessibleFrame.h"
#include "platform/qt/AccessibleLineEdit.h"
#include "platform/qt/ErrorGuard.h"
#include "platform/qt/WindowPlacement.h"

#include <QKeyEvent>
#include <QShortcut>

namespace {

constexpr int InitialYear = 2002;

}  // namespace

DayNumberWindow::DayNumberWindow(ProgramState& state, DateToolsHost& host, QWidget& mainWindow)
    : QWidget(&mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , State(state)
    , Host(host)
    , MainWindow(mainWindow)
{
    // Before assistive technology reads anything of it: a titled frame
    // whose text boxes answer every question.
    AccessibleLineEdit::Install();
    ShowAsFrame(this);
    // Escape closes the window, as it closes a dialog.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    setWindowTitle(QStringLiteral("Day No. to Date"));
    QFont font(QStringLiteral("MS Sans Serif"), 8);
    font.setStyleHint(QFont::SansSerif);
    setFont(font);
    setFixedSize(DesignClientWidth, DesignClientHeight);
    CreateControls();
    connect(ConvertButton, &QPushButton::clicked, this, Guarded(this, [this] { Convert(); }));
    // Only the day box is watched, so Enter in the year box does not convert by this route.
    DayOfYearBox->installEventFilter(this);
}

void DayNumberWindow::CreateControls()
{
    // The frame is created first so that the later siblings stack above it.
    Frame = new QFrame(this);
    Frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Frame->setGeometry(0, 0, 181, 25);
    DayOfYearBox = new PlainEntryEdit(QStringLiteral("001"), this);
    DayOfYearBox->setGeometry(2, 2, 41, 21);
    YearBox = new QLineEdit(QString::number(InitialYear), this);
    YearBox->setGeometry(48, 2, 41, 21);
    DayOfYearBox->setAccessibleName(QStringLiteral("Day of the year"));
    YearBox->setAccessibleName(QStringLiteral("Year"));
    // Box and stepper are given the same InitialYear so that they start in step. The stepper's
    // left edge, 48 + 41 = 89, touches the year box.
    YearStepper = new UpDownButtons(YearBox, InitialYear, this);
    YearStepper->setGeometry(89, 2, 13, 21);
    ConvertButton = new QPushButton(QStringLiteral("Convert"), this);
    ConvertButton->setGeometry(104, 2, 75, 21);
    ConvertButton->setAutoDefault(true);  // Enter presses it when it has the focus, as Space does
}

void DayNumberWindow::showEvent(QShowEvent* event)
{
    // Wherever the main window has gone since, the window opens over it.
    CentreOverMainWindow();
    // Centring over a main window near a screen edge can put part of this window outside the
    // screen, so this step has to follow it.
    MoveWhollyOnScreen(*this);
    QWidget::showEvent(event);
}

void DayNumberWindow::CentreOverMainWindow()
{
    // Frame geometry counts title bar and borders, so whole windows are centred on each other: a
    // 200-pixel window over an 800-pixel one at 100 lands at 100 + 300 = 400.
    const QRect main = MainWindow.frameGeometry();
    const QSize outer = frameGeometry().size();
    move(main.left() + (main.width() - outer.width()) / 2, main.top() + (main.height() - outer.height()) / 2);
}

void DayNumberWindow::Convert()
{
    Conversion(true);
}

bool DayNumberWindow::ConvertOnEnter()
{
    return Conversion(false);
}

bool DayNumberWindow::Conversion(bool focusCalendar)
{
    const DayNumberOutcome outcome =
        ConvertDayNumber(State, Host, DayOfYearBox->text().toStdString(), YearBox->text().toStdString());
    if (outcome == DayNumberOutcome::Unchanged)
        return false;
    // An outcome that is neither Unchanged nor Moved hides the window without touching the focus.
    if (outcome == DayNumberOutcome::Moved) {
        // "Convert" hands the focus to the main calendar, Enter to the main window.
        MainWindow.activateWindow();
        if (focusCalendar)
            Host.FocusCalendar();
    }
    hide();
    return true;
}

bool DayNumberWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == DayOfYearBox && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Stays false unless the conversion went through; the key then goes on to the text box
            // as usual.
            bool used = false;
            RunGuarded(this, [&] { used = ConvertOnEnter(); });
            return used;
        }
    }
    return QWidget::eventFilter(watched, event);
}
