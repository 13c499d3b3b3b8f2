#include "dialogs/AnnualWindow.h"

#include "commands/DRYearCal1Design.h"
#include "commands/MenuCaptions.h"
#include "dialogs/PlainEntryEdit.h"
#include "outside/ResourceLibrary.h"
#include "platform/qt/ErrorGuard.h"
#include "platform/qt/WindowPlacement.h"
#include "settings/ProgramState.h"

#include <QCloseEvent>
#include <QKeyEvent>

#include <algorithm>

namespace {

// The strip and what lies on it, relative to the strip's top-left corner.
constexpr QSize StripSize(425, 36);
constexpr QRect Button1Place(86, 9, 60, 19);
constexpr QRect Edit1Place(189, 5, 48, 24);
constexpr QRect Button2Place(279, 9, 60, 19);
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

TForm2::TForm2(ProgramState& state, DateToolsHost& mainWindow, QWidget* owner, const QStringList& libraryFolders)
    : QWidget(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , State(state)
    , Clicks(state, mainWindow)
{
    setWindowTitle(QString::fromLatin1(MenuCaption::AnnualCalendar));
    QFont font(QStringLiteral("MS Sans Serif"), 8);
    font.setStyleHint(QFont::SansSerif);
    setFont(font);
    move(DesignLeft, DesignTop);
    setFixedSize(DesignClientWidth, DesignClientHeight);
    CreateControls();
    ConnectControls();
    RunGuarded(this, [&] { FormCreate(libraryFolders); });
}

void TForm2::CreateControls()
{
    DRYearCal1 = new YearCalWidget(this);
    ApplyDRYearCal1Design(DRYearCal1->Control());

    AnnCalBack = new QLabel(this);
    AnnCalBack->setFixedSize(StripSize);
    AnnCalBack->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // The buttons and the year box lie on the strip.
    Button1 = new QPushButton(QStringLiteral("<"), this);
    Button1->setFont(BoldFont(font()));
    Button1->resize(Button1Place.size());
    Edit1 = new PlainEntryEdit(this);
    Edit1->setFont(YearBoxFont());
    Edit1->resize(Edit1Place.size());
    Button2 = new QPushButton(QStringLiteral(">"), this);
    Button2->setFont(BoldFont(font()));
    Button2->resize(Button2Place.size());
    Button1->setAccessibleName(QStringLiteral("Previous year"));
    Edit1->setAccessibleName(QStringLiteral("Year"));
    Button2->setAccessibleName(QStringLiteral("Next year"));
    // The year calendar is a tab stop of its own: its days take the keys.
    setTabOrder(DRYearCal1, Button1);
    // Enter presses the focused button, as Space does.
    Button1->setAutoDefault(true);
    Button2->setAutoDefault(true);
    setTabOrder(Button1, Edit1);
    setTabOrder(Edit1, Button2);
    Button1->setFocus();

    PopupMenu1 = new QMenu(this);
    LinktoMainCalendar1 = PopupMenu1->addAction(QStringLiteral("Link to Main Calendar"));
    LinktoMainCalendar1->setCheckable(true);
    LinktoMainCalendar1->setChecked(Clicks.Linked());
    setContextMenuPolicy(Qt::CustomContextMenu);

    ArrangeUnderYearCal();
    DRYearCal1->installEventFilter(this);
}

void TForm2::ConnectControls()
{
    connect(Button1, &QPushButton::clicked, this, Guarded(this, [this] { Button1Click(); }));
    connect(Button2, &QPushButton::clicked, this, Guarded(this, [this] { Button2Click(); }));
    connect(LinktoMainCalendar1, &QAction::triggered, this, Guarded(this, [this] { LinktoMainCalendar1Click(); }));
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](QPoint at) { PopupMenu1->popup(mapToGlobal(at)); });
    Edit1->installEventFilter(this);

    // The year control guards its own events.
    TDRYearCal& calendar = DRYearCal1->Control();
    calendar.OnMouseDown = [this](TDRYearCal&, TMouseButton, TShiftState shift, int, int, TDateTime) {
        Clicks.MouseDown(shift);
    };
    calendar.OnClick = [this](TDRYearCal&, TDateTime selectedDate) { Clicks.Click(selectedDate); };
    calendar.OnDblClick = [this](TDRYearCal&, TDateTime selectedDate) { Clicks.DblClick(selectedDate); };
}

void TForm2::FormCreate(const QStringList& libraryFolders)
{
    // Without the library the strip stays blank.
    QPixmap picture = ResourceLibrary(libraryFolders).Picture(StripPictureName);
    if (picture.isNull())
        return;
    if (picture.size() != StripPictureSize)
        picture = picture.scaled(StripPictureSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    AnnCalBack->setPixmap(picture.copy(QRect(QPoint(0, 0), StripSize)));
}

void TForm2::ArrangeUnderYearCal()
{
    // With the designed face the control is 426 x 448 and the window its
    // designed 426 x 484. Other faces draw it larger or smaller: the strip
    // follows right under it, and the window never gets narrower than the
    // strip's controls need.
    const int width = std::max(DesignClientWidth, DRYearCal1->width());
    const int stripTop = DRYearCal1->height();
    DRYearCal1->move((width - DRYearCal1->width()) / 2, 0);
    const QPoint strip((width - DesignClientWidth) / 2, stripTop);
    AnnCalBack->move(strip);
    Button1->move(strip + Button1Place.topLeft());
    Edit1->move(strip + Edit1Place.topLeft());
    Button2->move(strip + Button2Place.topLeft());
    setFixedSize(width, stripTop + StripSize.height());
}

void TForm2::ShowYear(int32_t year, const std::string& yearText, const std::string& caption)
{
    DRYearCal1->Control().SetYear(year);
    Edit1->setText(QString::fromStdString(yearText));
    setWindowTitle(QString::fromStdString(caption));
}

bool TForm2::IsWindowVisible() const
{
    return isVisible();
}

void TForm2::ShowWindow()
{
    show();
    raise();
}

void TForm2::HideWindow()
{
    hide();
}

void TForm2::showEvent(QShowEvent* event)
{
    // The designed place may leave part of the window off a small screen
    // (or one at a large scale); the whole window goes on it.
    MoveWhollyOnScreen(*this);
    QWidget::showEvent(event);
    RunGuarded(this, [this] { FormShow(); });
}

void TForm2::FormShow()
{
    DRYearCal1->Control().SetStartingDay(StartingDayFor(State.Settings));
}

void TForm2::closeEvent(QCloseEvent* event)
{
    RunGuarded(this, [this] { FormClose(); });
    event->accept();  // a close only hides the window
}

void TForm2::FormClose()
{
    State.AnnualWindowShown = false;
}

void TForm2::Button1Click()
{
    StepYearBy(-1);
}

void TForm2::Button2Click()
{
    StepYearBy(+1);
}

void TForm2::StepYearBy(int step)
{
    const std::optional<AnnualYear> year = StepYear(Edit1->text().toStdString(), step);
    if (year)
        ShowYear(year->Year, year->Text, AnnualCaption(year->Text));
}

void TForm2::Edit1KeyPress()
{
    const std::optional<AnnualYear> year = EnterYear(Edit1->text().toStdString());
    if (year)
        ShowYear(year->Year, year->Text, AnnualCaption(year->Text));
}

void TForm2::LinktoMainCalendar1Click()
{
    Clicks.ToggleLink();
    LinktoMainCalendar1->setChecked(Clicks.Linked());
}

bool TForm2::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == DRYearCal1 && event->type() == QEvent::Resize) {
        ArrangeUnderYearCal();
    } else if (watched == Edit1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            RunGuarded(this, [this] { Edit1KeyPress(); });
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
