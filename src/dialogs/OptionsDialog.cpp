#include "dialogs/OptionsDialog.h"

#include "date/Locale.h"
#include "dialogs/CompactDropDownStyle.h"
#include "dialogs/DatePickerFormat.h"
#include "dialogs/GroupFrame.h"
#include "dialogs/ImageButton.h"
#include "dialogs/PictureBox.h"
#include "dialogs/QtOptionsPickers.h"
#include "dialogs/RadioGroupKeys.h"
#include "dialogs/VisualLabel.h"
#include "outside/ResourceLibrary.h"
#include "platform/qt/ErrorGuard.h"
#include "platform/qt/QtColors.h"
#include "platform/qt/WindowPlacement.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QScreen>

#include <algorithm>

namespace {

constexpr int PreviewSize = 16;
constexpr int IndicatorSize = 20;
constexpr int ButtonHeight = 17;

// The square drawn around the chosen icon style. Clicks pass through it to
// the preview inside.
class IconIndicatorSquare : public QWidget {
public:
    explicit IconIndicatorSquare(QWidget* parent)
        : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        resize(IndicatorSize, IndicatorSize);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setPen(QPen(palette().color(QPalette::ButtonText), 0));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

template <typename Control> Control* Place(Control* control, int x, int y)
{
    control->move(x, y);
    control->adjustSize();
    return control;
}

// Check boxes and radio buttons stand 17 pixels apart in the design, so
// they are that high at most.
template <typename Button> Button* MakeButton(const QString& caption, int x, int y, QWidget* parent)
{
    auto* button = Place(new Button(caption, parent), x, y);
    button->resize(button->width(), std::min(button->height(), ButtonHeight));
    return button;
}

QCheckBox* MakeCheckBox(const QString& caption, int x, int y, QWidget* parent)
{
    return MakeButton<QCheckBox>(caption, x, y, parent);
}

QRadioButton* MakeRadioButton(const QString& caption, int x, int y, QWidget* parent)
{
    return MakeButton<QRadioButton>(caption, x, y, parent);
}

QLabel* MakeLabel(const QString& caption, int x, int y, QWidget* parent)
{
    return Place(new QLabel(caption, parent), x, y);
}

QGroupBox* MakeGroupBox(const QString& caption, QRect place, QWidget* parent)
{
    return new TGroupFrame(caption, place, parent);
}

QRect PreviewRect(IconPreview preview)
{
    const TPoint corner = PreviewPlace(preview);
    return QRect(corner.X, corner.Y, PreviewSize, PreviewSize);
}

QDate ToQDate(TDateTime date)
{
    const YearMonthDay day = BreakDate(date);
    return QDate(day.Year, day.Month, day.Day);
}

std::size_t StyleIndex(CalendarStyle style)
{
    return static_cast<std::size_t>(std::find(CalendarStyles.begin(), CalendarStyles.end(), style) -
                                    CalendarStyles.begin());
}

QString DesignFace()
{
    return QStringLiteral("MS Sans Serif");
}

}  // namespace

TForm5::TForm5(ProgramState& state, OptionsHost& host, OptionsPickers* pickers, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , OwnPickers(pickers != nullptr ? nullptr : std::make_unique<QtOptionsPickers>(this))
    , Rules(state, host, pickers != nullptr ? *pickers : *OwnPickers)
{
    setWindowTitle(QStringLiteral("Options"));
    QFont design(DesignFace(), 8);
    design.setStyleHint(QFont::SansSerif);
    setFont(design);
    setFixedSize(DesignClientWidth, DesignClientHeight);
    setWindowModality(Qt::WindowModal);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - QPoint(DesignClientWidth / 2, DesignClientHeight / 2));
    MoveWhollyOnScreen(*this);
    CreateControls();
    ConnectHandlers();
    RunGuarded(this, [this] { FormCreate(); });
}

TForm5::~TForm5() = default;

void TForm5::CreateControls()
{
    Label2 = MakeLabel(QStringLiteral("Tray Icon Style:"), 6, 8, this);
    Ico1 = new TPictureBox(PreviewRect(IconPreview::Ico1), this);
    Ico2 = new TPictureBox(PreviewRect(IconPreview::Ico2), this);
    Ico3 = new TPictureBox(PreviewRect(IconPreview::Ico3), this);
    UDIco = new TPictureBox(PreviewRect(IconPreview::UDIco), this);
    Ico1->setAccessibleName(QStringLiteral("Tray icon style 1"));
    Ico2->setAccessibleName(QStringLiteral("Tray icon style 2"));
    Ico3->setAccessibleName(QStringLiteral("Tray icon style 3"));
    UDIco->setAccessibleName(QStringLiteral("Tray icons from your folder"));
    UDIco->setToolTip(QStringLiteral("Right click to set directory of user icons"));
    IcoIndicator = new IconIndicatorSquare(this);
    MoveIndicator(IconPreview::Ico1);

    iso_week = MakeCheckBox(QStringLiteral("ISO Week"), 8, 48, this);
    iso_week->setToolTip(QStringLiteral("System for Status bar week number"));
    iso_week->setChecked(true);

    // The two buttons lie in their frame, at 133,24 and 133,43 of the
    // dialog. Qt takes every radio button below a button's parent for one
    // group when it decides which of them Tab stops at, so buttons on the
    // dialog itself would take the Tab stop from the status buttons.
    FdowRG = MakeGroupBox(QStringLiteral("First Day of Week"), QRect(130, 8, 134, 57), this);
    RadioButton1 = MakeRadioButton(QStringLiteral("Sunday"), 3, 16, FdowRG);
    RadioButton2 = MakeRadioButton(QStringLiteral("Monday"), 3, 35, FdowRG);

    Panel1 = new QFrame(this);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setGeometry(130, 67, 134, 25);
    Panel1->setToolTip(QStringLiteral("Show or hide these on the calendar"));
    CalWkNo = MakeCheckBox(QStringLiteral("Show Week N\u00BAs"), 2, 4, Panel1);
    CalWkNo->setChecked(true);

    GroupBox1 = MakeGroupBox(QStringLiteral("Status Date Display"), QRect(4, 72, 113, 129), this);
    SD = MakeRadioButton(QStringLiteral("Short Date"), 4, 16, GroupBox1);
    SD->setChecked(true);
    LD = MakeRadioButton(QStringLiteral("Long Date"), 4, 33, GroupBox1);
    UDFDF = MakeRadioButton(QString(), 4, 50, GroupBox1);
    UDF = new QLineEdit(QStringLiteral("yyyy-mm-dd"), GroupBox1);
    UDF->setGeometry(21, 49, 90, 17);
    JulDate = MakeRadioButton(QStringLiteral("Julian Date"), 4, 67, GroupBox1);
    JulDay = MakeRadioButton(QStringLiteral("Julian Day"), 4, 84, GroupBox1);
    TDT = MakeRadioButton(QStringLiteral("TDateTime"), 4, 101, GroupBox1);
    new RadioGroupKeys({SD, LD, UDFDF, JulDate, JulDay, TDT}, this);
    new RadioGroupKeys({RadioButton1, RadioButton2}, this);

    CreateExclusionControls();
    CreateVisualControls();
    ODone = new TImageButton(QStringLiteral("Done"), QRect(218, 297, 49, 17), this);
    IcoIndicator->raise();
}

void TForm5::CreateExclusionControls()
{
    GroupBox2 = MakeGroupBox(QStringLiteral("Exclusions"), QRect(130, 96, 134, 157), this);
    Sat = new TImageButton(QStringLiteral("Sat"), QRect(6, 15, 49, 17), GroupBox2);
    Sun = new TImageButton(QStringLiteral("Sun"), QRect(71, 15, 49, 17), GroupBox2);
    StaticText3 = MakeLabel(QStringLiteral("Individual Days:"), 6, 36, GroupBox2);

    DateTimePicker1 = new QDateEdit(GroupBox2);
    DateTimePicker1->setGeometry(5, 54, 80, 21);
    DateTimePicker1->setCalendarPopup(true);
    DateTimePicker1->setFocusPolicy(Qt::ClickFocus);
    const LocaleValues& locale = CurrentLocale();
    const QString format = DateEditFormat(locale.ShortDatePicture, locale.DateSeparatorChar);
    DateTimePicker1->setDisplayFormat(format.isEmpty() ? QStringLiteral("yyyy-MM-dd") : format);

    AddExD = new TImageButton(QStringLiteral("Add"), QRect(87, 55, 40, 17), GroupBox2);
    RmvExD = new TImageButton(QStringLiteral("Rmv"), QRect(87, 80, 40, 17), GroupBox2);

    ExDates = new QComboBox(GroupBox2);
    ExDates->setGeometry(5, 78, 80, 21);
    ExDates->setEditable(true);
    // The box only shows the list; what is typed into it adds nothing.
    ExDates->setInsertPolicy(QComboBox::NoInsert);
    ExDates->setFocusPolicy(Qt::ClickFocus);

    // Both boxes need their width for a short date.
    auto* compact = new TCompactDropDownStyle;
    compact->setParent(this);
    DateTimePicker1->setStyle(compact);
    ExDates->setStyle(compact);

    Label1 = MakeLabel(QStringLiteral("Exclude these when:"), 6, 102, GroupBox2);
    CheckBox1 = MakeCheckBox(QStringLiteral("Adding wks/days"), 6, 116, GroupBox2);
    CheckBox1->setFocusPolicy(Qt::ClickFocus);
    CheckBox2 = MakeCheckBox(QStringLiteral("Measuring btw dates"), 6, 134, GroupBox2);
    CheckBox2->setFocusPolicy(Qt::ClickFocus);
}

void TForm5::CreateVisualControls()
{
    GroupBox3 = MakeGroupBox(QStringLiteral("Visual"), QRect(4, 206, 113, 114), this);
    GroupBox3->setToolTip(QStringLiteral("Left Click - Color, Right Click Font"));
    TodayP = new TVisualLabel(QStringLiteral("Today"), QPoint(12, 15), GroupBox3);
    WknoP = new TVisualLabel(QStringLiteral("Week numbers"), QPoint(12, 31), GroupBox3);
    DayNoP = new TVisualLabel(QStringLiteral("Day names"), QPoint(12, 47), GroupBox3);
    WkdP = new TVisualLabel(QStringLiteral("Weekdays"), QPoint(12, 63), GroupBox3);
    WkEP = new TVisualLabel(QStringLiteral("Weekends"), QPoint(12, 79), GroupBox3);
    IndP = new TVisualLabel(QStringLiteral("Indirect"), QPoint(12, 95), GroupBox3);
}

TVisualLabel* TForm5::VisualLabel(CalendarStyle style) const
{
    switch (style) {
    case CalendarStyle::Today:
        return TodayP;
    case CalendarStyle::WeekNumbers:
        return WknoP;
    case CalendarStyle::DayNames:
        return DayNoP;
    case CalendarStyle::Weekdays:
        return WkdP;
    case CalendarStyle::Weekends:
        return WkEP;
    case CalendarStyle::Indirect:
        return IndP;
    }
    return TodayP;
}

QRadioButton* TForm5::StatusButton(int tag) const
{
    switch (tag) {
    case TagTDT:
        return TDT;
    case TagSD:
        return SD;
    case TagJulDay:
        return JulDay;
    case TagJulDate:
        return JulDate;
    case TagLD:
        return LD;
    case TagUDFDF:
        return UDFDF;
    default:
        return nullptr;
    }
}

void TForm5::ConnectHandlers()
{
    for (int tag = TagTDT; tag <= TagUDFDF; ++tag)
        connect(StatusButton(tag), &QRadioButton::clicked, this, Guarded(this, [this, tag] { Rules.SDClick(tag); }));
    connect(UDF, &QLineEdit::returnPressed, this, Guarded(this, [this] { UDFKeyPress(); }));
    connect(iso_week, &QCheckBox::clicked, this, Guarded(this, [this](bool on) { Rules.IsoWeekClick(on); }));
    connect(CheckBox1, &QCheckBox::clicked, this, Guarded(this, [this](bool on) { Rules.CheckBox1Click(on); }));

    connect(Sat, &TImageButton::Clicked, this, Guarded(this, [this] { Sat->DrawImageButton(Rules.SatClick()); }));
    connect(Sun, &TImageButton::Clicked, this, Guarded(this, [this] { Sun->DrawImageButton(Rules.SunClick()); }));
    // The command buttons show a press and let go of it.
    for (TImageButton* button : {ODone, AddExD, RmvExD}) {
        connect(button, &TImageButton::Pressed, this, [button] { button->DrawImageButton(Marked); });
        connect(button, &TImageButton::Released, this, [button] { button->DrawImageButton(Released); });
    }
    connect(ODone, &TImageButton::Clicked, this, Guarded(this, [this] { close(); }));
    connect(AddExD, &TImageButton::Clicked, this, Guarded(this, [this] {
                const QDate picked = DateTimePicker1->date();
                Rules.AddExDClick(MakeDate(picked.year(), picked.month(), picked.day()), Box);
                ShowExclusionBox();
            }));
    connect(RmvExD, &TImageButton::Clicked, this, Guarded(this, [this] {
                Rules.RmvExDClick(Box);
                ShowExclusionBox();
            }));
    connect(ExDates, &QComboBox::currentIndexChanged, this, [this](int index) { Box.ItemIndex = index; });

    for (CalendarStyle style : CalendarStyles) {
        TVisualLabel* label = VisualLabel(style);
        connect(label, &TVisualLabel::Clicked, this, Guarded(this, [this, style] { ChooseLabelColour(style); }));
        connect(label, &TVisualLabel::Pressed, this,
                Guarded(this, [this, style](Qt::MouseButtons held) { ChooseLabelFont(style, held); }));
    }

    for (IconPreview preview : IconPreviews) {
        TPictureBox* picture = preview == IconPreview::Ico1   ? Ico1
                               : preview == IconPreview::Ico2 ? Ico2
                               : preview == IconPreview::Ico3 ? Ico3
                                                              : UDIco;
        connect(picture, &TPictureBox::Clicked, this, Guarded(this, [this, preview] {
                    Rules.IconClick(preview);
                    MoveIndicator(preview);
                }));
    }
    connect(UDIco, &TPictureBox::Released, this,
            Guarded(this, [this](Qt::MouseButton button) { ChooseUserIconFolder(button); }));
}

void TForm5::FormCreate()
{
    const OptionsControls controls = Rules.FormCreate();
    MoveIndicator(controls.ChosenIcon);
    ODone->DrawImageButton(Normal);
    Sat->DrawImageButton(controls.SatLook);
    Sun->DrawImageButton(controls.SunLook);
    AddExD->DrawImageButton(Normal);
    RmvExD->DrawImageButton(Normal);
    DateTimePicker1->setDate(ToQDate(controls.PickerDate));
    Box = controls.ExDates;
    ShowExclusionBox();
    StatusButton(controls.StatusButton)->setChecked(true);
    UDF->setText(QString::fromStdString(controls.UdfText));
    iso_week->setChecked(controls.IsoWeek);
    (controls.SundayFirst ? RadioButton1 : RadioButton2)->setChecked(true);
    CalWkNo->setChecked(controls.ShowWeekNumbers);
    CheckBox2->setChecked(controls.SpanExclude);
    CheckBox1->setChecked(controls.AddExclude);
    for (std::size_t index = 0; index < CalendarStyles.size(); ++index) {
        VisualLabel(CalendarStyles[index])->SetColor(ToQColor(controls.LabelColors[index], palette()));
        SetLabelFont(CalendarStyles[index], controls.LabelFonts[index]);
    }
    ShowIconPreviews(controls);
}

void TForm5::done(int result)
{
    if (!Closed) {
        Closed = true;
        RunGuarded(this, [this] { FormClose(); });
    }
    QDialog::done(result);
}

void TForm5::FormClose()
{
    Rules.FormClose(ControlsToTakeBack());
}

void TForm5::TakeBackValues()
{
    Rules.TakeBack(ControlsToTakeBack());
}

OptionsControls TForm5::ControlsToTakeBack() const
{
    OptionsControls controls;
    controls.UdfText = UDF->text().toStdString();
    controls.SundayFirst = RadioButton1->isChecked();
    controls.AddExclude = CheckBox1->isChecked();
    controls.SpanExclude = CheckBox2->isChecked();
    controls.ShowWeekNumbers = CalWkNo->isChecked();
    return controls;
}

void TForm5::ShowExclusionBox()
{
    const QSignalBlocker quiet(ExDates);
    ExDates->clear();
    for (const std::string& text : Box.Items)
        ExDates->addItem(QString::fromStdString(text));
    ExDates->setCurrentIndex(Box.ItemIndex);
    if (Box.ItemIndex < 0)
        ExDates->setEditText(QString());
}

void TForm5::ShowIconPreviews(const OptionsControls& controls)
{
    const ResourceLibrary library;
    TPictureBox* const previews[] = {Ico1, Ico2, Ico3};
    static_assert(std::size(previews) == std::tuple_size_v<decltype(controls.IconNumbers)>);
    for (std::size_t index = 0; index < std::size(previews); ++index) {
        const QIcon icon = library.Icon(controls.IconNumbers[index]);
        if (!icon.isNull())
            previews[index]->SetPicture(icon.pixmap(PreviewSize, PreviewSize));
    }
    const QIcon user(QString::fromStdString(controls.UserIcon.string()));
    const QPixmap userPicture = controls.UserIcon.empty() ? QPixmap() : user.pixmap(PreviewSize, PreviewSize);
    if (userPicture.isNull())
        UDIco->Clear(true);
    else
        UDIco->SetPicture(userPicture);
}

void TForm5::MoveIndicator(IconPreview preview)
{
    const TPoint corner = IndicatorPlace(preview);
    IcoIndicator->move(corner.X, corner.Y);
    Ico1->SetChecked(preview == IconPreview::Ico1);
    Ico2->SetChecked(preview == IconPreview::Ico2);
    Ico3->SetChecked(preview == IconPreview::Ico3);
    UDIco->SetChecked(preview == IconPreview::UDIco);
}

void TForm5::SetLabelFont(CalendarStyle style, const Font& font)
{
    TVisualLabel* label = VisualLabel(style);
    LabelFonts[StyleIndex(style)] = font;
    label->setFont(ToQFont(font));
    label->SetTextColor(ToQColor(font.Color(), palette()));
    label->adjustSize();
}

void TForm5::UDFKeyPress()
{
    int selected = TagSD;
    for (int tag = TagTDT; tag <= TagUDFDF; ++tag) {
        if (StatusButton(tag)->isChecked())
            selected = tag;
    }
    QRadioButton* chosen = StatusButton(Rules.UDFEnter(UDF->text().toStdString(), selected));
    chosen->setFocus();
    chosen->setChecked(true);
}

void TForm5::ChooseLabelColour(CalendarStyle style)
{
    if (const std::optional<TColor> colour = Rules.ChooseColour(style))
        VisualLabel(style)->SetColor(ToQColor(*colour, palette()));
}

void TForm5::ChooseLabelFont(CalendarStyle style, Qt::MouseButtons held)
{
    if (!(held & Qt::RightButton))
        return;
    if (const std::optional<Font> font = Rules.ChooseFont(style, LabelFonts[StyleIndex(style)]))
        SetLabelFont(style, *font);
}

void TForm5::ChooseUserIconFolder(Qt::MouseButton button)
{
    if (button != Qt::RightButton)
        return;
    if (const std::optional<std::filesystem::path> file = Rules.ChooseUserIconFolder()) {
        const QPixmap picture = QIcon(QString::fromStdString(file->string())).pixmap(PreviewSize, PreviewSize);
        if (picture.isNull())
            UDIco->Clear(false);
        else
            UDIco->SetPicture(picture);
    }
}
