#include "dialogs/DayNumberWindow.h"

#include "commands/DayNumberRules.h"
#include "datetools/DateToolsHost.h"
#include "dialogs/PlainEntryEdit.h"
#include "platform/qt/ErrorGuard.h"
#include "platform/qt/WindowPlacement.h"

#include <QKeyEvent>

namespace {

constexpr int InitialYear = 2002;

}  // namespace

TForm4::TForm4(ProgramState& state, DateToolsHost& host, QWidget& mainWindow)
    : QWidget(&mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , State(state)
    , Host(host)
    , MainWindow(mainWindow)
{
    setWindowTitle(QStringLiteral("Day No. to Date"));
    QFont font(QStringLiteral("MS Sans Serif"), 8);
    font.setStyleHint(QFont::SansSerif);
    setFont(font);
    setFixedSize(DesignClientWidth, DesignClientHeight);
    CreateControls();
    connect(Button1, &QPushButton::clicked, this, Guarded(this, [this] { Button1Click(); }));
    Edit1->installEventFilter(this);
}

void TForm4::CreateControls()
{
    Bevel1 = new QFrame(this);
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Bevel1->setGeometry(0, 0, 181, 25);
    Edit1 = new PlainEntryEdit(QStringLiteral("001"), this);
    Edit1->setGeometry(2, 2, 41, 21);
    Edit2 = new QLineEdit(QString::number(InitialYear), this);
    Edit2->setGeometry(48, 2, 41, 21);
    UpDown1 = new UpDownButtons(Edit2, InitialYear, this);
    UpDown1->setGeometry(89, 2, 13, 21);
    Button1 = new QPushButton(QStringLiteral("Convert"), this);
    Button1->setGeometry(104, 2, 75, 21);
    Button1->setAutoDefault(true);  // Enter presses it when it has the focus, as Space does
}

void TForm4::showEvent(QShowEvent* event)
{
    // Wherever the main window has gone since, the window opens over it.
    CentreOverMainWindow();
    MoveWhollyOnScreen(*this);
    QWidget::showEvent(event);
}

void TForm4::CentreOverMainWindow()
{
    const QRect main = MainWindow.frameGeometry();
    const QSize outer = frameGeometry().size();
    move(main.left() + (main.width() - outer.width()) / 2, main.top() + (main.height() - outer.height()) / 2);
}

void TForm4::Button1Click()
{
    Conversion(true);
}

bool TForm4::Edit1KeyPress()
{
    return Conversion(false);
}

bool TForm4::Conversion(bool focusCalendar)
{
    const DayNumberOutcome outcome =
        ConvertDayNumber(State, Host, Edit1->text().toStdString(), Edit2->text().toStdString());
    if (outcome == DayNumberOutcome::Unchanged)
        return false;
    if (outcome == DayNumberOutcome::Moved) {
        // "Convert" hands the focus to the main calendar, Enter to the main window.
        MainWindow.activateWindow();
        if (focusCalendar)
            Host.FocusCalendar();
    }
    hide();
    return true;
}

bool TForm4::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Edit1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            bool used = false;
            RunGuarded(this, [&] { used = Edit1KeyPress(); });
            return used;
        }
    }
    return QWidget::eventFilter(watched, event);
}
