#include "dialogs/AnnualWindow.h"

#include "commands/MenuCaptions.h"
#include "commands/YearViewDesign.h"
#include "datetools/ProgramState.h"
#include "dialogs/PlainEntryEdit.h"
#include "outside/ResourceLibrary.h"
#include "platform/qt/AccessibleFrame.h"
#include "platform/qt/AccessibleLineEdit.h"
#include "platform/qt/ErrorGuard.h"
#include "platform/qt/WindowPlacement.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QShortcut>

#include <algorithm>

namespace {

// The strip and what lies on it, relative to the strip's top-left corner.
constexpr QSize StripSize(425, 36);
constexpr QRect PreviousYearButtonPlace(86, 9, 60, 19);
constexpr QRect YearBoxPlace(189, 5, 48, 24);
constexpr QRect NextYearButtonPlace(279, 9, 60, 19);
// The resource library's picture, of which the strip shows the top-left part.
constexpr const char* StripPictureName = "BITMAP_0";
constexpr QSize StripPictureSize(435, 64);

QFont BoldFont(QFont font)
{
    font.setBold(true);
    return font;
}

QFont YearBoxFont()
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(16);
    font.setBold(true);
    return font;
}

}  // namespace

AnnualWindow::AnnualWindow(ProgramState& state, DateToolsHost& mainWindow, QWidget* owner,
                           const QStringList& libraryFolders)
    : QWidget(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , State(state)
    , Clicks(state, mainWindow)
{
    // Before assistive technology reads anything of it: a titled frame
    // whose text boxes answer every question.
    AccessibleLineEdit::Install();
    ShowAsFrame(this);
    // Escape closes the window, as it closes a dialog.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    setWindowTitle(QString::fromLatin1(MenuCaption::AnnualCalendar));
    QFont font(QStringLiteral("MS Sans Serif"), 8);
    font.setStyleHint(QFont::SansSerif);
    setFont(font);
    move(DesignLeft, DesignTop);
    setFixedSize(DesignClientWidth, DesignClientHeight);
    CreateControls();
    ConnectControls();
    RunGuarded(this, [&] { Initialise(libraryFolders); });
}

void AnnualWindow::CreateControls()
{
    YearView = new YearCalWidget(this);
    ApplyYearViewDesign(YearView->Control());

    StripPicture = new QLabel(this);
    StripPicture->setFixedSize(StripSize);
    StripPicture->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // The buttons and the year box lie on the strip.
    PreviousYearButton = new QPushButton(QStringLiteral("<"), this);
    PreviousYearButton->setFont(BoldFont(font()));
    PreviousYearButton->resize(PreviousYearButtonPlace.size());
    YearBox = new PlainEntryEdit(this);
    YearBox->setFont(YearBoxFont());
    YearBox->resize(YearBoxPlace.size());
    NextYearButton = new QPushButton(QStringLiteral(">"), this);
    NextYearButton->setFont(BoldFont(font()));
    NextYearButton->resize(NextYearButtonPlace.size());
    PreviousYearButton->setAccessibleName(QStringLiteral("Previous year"));
    YearBox->setAccessibleName(QStringLiteral("Year"));
    NextYearButton->setAccessibleName(QStringLiteral("Next year"));
    // The year calendar is a tab stop of its own: its days take the keys.
    setTabOrder(YearView, PreviousYearButton);
    // Enter presses the focused button, as Space does.
    PreviousYearButton->setAutoDefault(true);
    NextYearButton->setAutoDefault(true);
    setTabOrder(PreviousYearButton, YearBox);
    setTabOrder(YearBox, NextYearButton);
    PreviousYearButton->setFocus();

    LinkMenu = new QMenu(this);
    LinkItem = LinkMenu->addAction(QStringLiteral("Link to Main Calendar"));
    LinkItem->setCheckable(true);
    LinkItem->setChecked(Clicks.Linked());
    setContextMenuPolicy(Qt::CustomContextMenu);

    ArrangeUnderYearCal();
    YearView->installEventFilter(this);
}

void AnnualWindow::ConnectControls()
{
    connect(PreviousYearButton, &QPushButton::clicked, this, Guarded(this, [this] { ShowPreviousYear(); }));
    connect(NextYearButton, &QPushButton::clicked, this, Guarded(this, [this] { ShowNextYear(); }));
    connect(LinkItem, &QAction::triggered, this, Guarded(this, [this] { ToggleLink(); }));
    connect(this, &QWidget::customContextMenuRequested, this, [this](QPoint at) { LinkMenu->popup(mapToGlobal(at)); });
    YearBox->installEventFilter(this);

    // The year control guards its own events.
    YearCalendar& calendar = YearView->Control();
    calendar.OnMouseDown = [this](YearCalendar&, MouseButton, ShiftState shift, int, int, DateTime) {
        Clicks.MouseDown(shift);
    };
    calendar.OnClick = [this](YearCalendar&, DateTime selectedDate) { Clicks.Click(selectedDate); };
    calendar.OnDblClick = [this](YearCalendar&, DateTime selectedDate) { Clicks.DblClick(selectedDate); };
}

void AnnualWindow::Initialise(const QStringList& libraryFolders)
{
    // Without the library the strip stays blank.
    QPixmap picture = ResourceLibrary(libraryFolders).Picture(StripPictureName);
    if (picture.isNull())
        return;
    if (picture.size() != StripPictureSize)
        picture = picture.scaled(StripPictureSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    StripPicture->setPixmap(picture.copy(QRect(QPoint(0, 0), StripSize)));
}

void AnnualWindow::ArrangeUnderYearCal()
{
    // With the designed face the control is 426 x 448 and the window its
    // designed 426 x 484. Other faces draw it larger or smaller: the strip
    // follows right under it, and the window never gets narrower than the
    // strip's controls need.
    const int width = std::max(DesignClientWidth, YearView->width());
    const int stripTop = YearView->height();
    YearView->move((width - YearView->width()) / 2, 0);
    const QPoint strip((width - DesignClientWidth) / 2, stripTop);
    StripPicture->move(strip);
    PreviousYearButton->move(strip + PreviousYearButtonPlace.topLeft());
    YearBox->move(strip + YearBoxPlace.topLeft());
    NextYearButton->move(strip + NextYearButtonPlace.topLeft());
    setFixedSize(width, stripTop + StripSize.height());
}

void AnnualWindow::ShowYear(int32_t year, const std::string& yearText, const std::string& caption)
{
    YearView->Control().SetYear(year);
    YearBox->setText(QString::fromStdString(yearText));
    setWindowTitle(QString::fromStdString(caption));
}

bool AnnualWindow::IsWindowVisible() const
{
    return isVisible();
}

void AnnualWindow::ShowWindow()
{
    show();
    raise();
}

void AnnualWindow::HideWindow()
{
    hide();
}

void AnnualWindow::showEvent(QShowEvent* event)
{
    // The designed place may leave part of the window off a small screen
    // (or one at a large scale); the whole window goes on it.
    MoveWhollyOnScreen(*this);
    QWidget::showEvent(event);
    RunGuarded(this, [this] { Shown(); });
}

void AnnualWindow::Shown()
{
    YearView->Control().SetStartingDay(StartingDayFor(State.Settings));
}

void AnnualWindow::closeEvent(QCloseEvent* event)
{
    RunGuarded(this, [this] { Closing(); });
    event->accept();  // a close only hides the window
}

void AnnualWindow::Closing()
{
    State.AnnualWindowShown = false;
}

void AnnualWindow::ShowPreviousYear()
{
    StepYearBy(-1);
}

void AnnualWindow::ShowNextYear()
{
    StepYearBy(+1);
}

void AnnualWindow::StepYearBy(int step)
{
    const std::optional<AnnualYear> year = StepYear(YearBox->text().toStdString(), step);
    if (year)
        ShowYear(year->Year, year->Text, AnnualCaption(year->Text));
}

void AnnualWindow::ShowTypedYear()
{
    const std::optional<AnnualYear> year = EnterYear(YearBox->text().toStdString());
    if (year)
        ShowYear(year->Year, year->Text, AnnualCaption(year->Text));
}

void AnnualWindow::ToggleLink()
{
    Clicks.ToggleLink();
    LinkItem->setChecked(Clicks.Linked());
}

bool AnnualWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == YearView && event->type() == QEvent::Resize) {
        ArrangeUnderYearCal();
    } else if (watched == YearBox && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            RunGuarded(this, [this] { ShowTypedYear(); });
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
