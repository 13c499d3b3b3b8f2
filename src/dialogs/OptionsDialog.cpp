/*
 * Builds the options dialog at fixed pixel positions and carries values between its controls and
 * Rules, which holds the decisions. Construction makes the controls, connects their handlers and
 * then fills them from the state Rules gives for opening. Icon style, ISO week, status form,
 * colours, fonts and excluded dates reach Rules as the user works, while the remaining values are
 * read from the controls when the dialog closes or when TakeBackValues is called before that. Box
 * is the working copy of the excluded date list, and the combo box is rebuilt from it after each
 * change. LabelFonts likewise keeps the fonts shown, as the starting point for the next font
 * choice.
 */
#include "dialogs/OptionsDialog.h"

#include "platform/qt/IconPictures.h"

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
#include "platform/qt/AccessibleLineEdit.h"
#include "platform/qt/ErrorGuard.h"
#include "platform/qt/IconPictures.h"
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
        // A pen of width 0 is cosmetic in Qt: it stays one pixel wide whatever scaling the painter
        // applies.
        painter.setPen(QPen(palette().color(QPalette::ButtonText), 0));
        // A one pixel outline reaches one pixel past the rectangle's width and height. Drawing 19
        // by 19 in the 20 by 20 widget therefore covers pixels 0 to 19, and without the adjustment
        // the right and bottom edges would be cut off.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

// The size comes from the control's size hint, which depends on the font it inherits, so the
// parent must have its final font by now. Returning the control in its own type lets a caller
// create, place and store it in one expression.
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
    // The height is only ever reduced: a button that wants 22 pixels gets 17, and one that wants
    // 15 keeps 15. The width stays as the caption needs it.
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
    return new GroupFrame(caption, place, parent);
}

QRect PreviewRect(IconPreview preview)
{
    const Point corner = PreviewPlace(preview);
    return QRect(corner.X, corner.Y, PreviewSize, PreviewSize);
}

// Carries over the year, month and day alone, so a time of day in the value does not reach the
// picker.
QDate ToQDate(DateTime date)
{
    const YearMonthDay day = BreakDate(date);
    return QDate(day.Year, day.Month, day.Day);
}

// The position of a style in CalendarStyles, which is also its place in LabelFonts. The style must
// be listed there: for one that is not, the search ends at the array's size, one past the last
// valid index.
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

// With no pickers given, Rules is built from *OwnPickers, so OwnPickers must be initialised first.
// C++ initialises members in the order of their declaration, not of this list, so OwnPickers has
// to stay declared before Rules.
OptionsDialog::OptionsDialog(ProgramState& state, OptionsHost& host, OptionsPickers* pickers, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , OwnPickers(pickers != nullptr ? nullptr : std::make_unique<QtOptionsPickers>(this))
    , Rules(state, host, pickers != nullptr ? *pickers : *OwnPickers)
{
    // Before any of its boxes is read by assistive technology.
    AccessibleLineEdit::Install();
    setWindowTitle(QStringLiteral("Options"));
    QFont design(DesignFace(), 8);
    // Tells Qt what kind of face to substitute where the named one is not installed.
    design.setStyleHint(QFont::SansSerif);
    // Set before CreateControls, because the controls inherit this font and Place sizes them by it
    // as they are made.
    setFont(design);
    // The controls stand at absolute positions with no layout, so nothing would move or grow with
    // a larger window.
    setFixedSize(DesignClientWidth, DesignClientHeight);
    setWindowModality(Qt::WindowModal);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - QPoint(DesignClientWidth / 2, DesignClientHeight / 2));
    MoveWhollyOnScreen(*this);
    // This order matters. ConnectHandlers dereferences the controls, and Initialise can safely
    // follow it because the check boxes and radio buttons are connected through clicked, which Qt
    // does not emit for setChecked. Filling them in is therefore not passed to Rules as a choice
    // by the user.
    CreateControls();
    ConnectHandlers();
    RunGuarded(this, [this] { Initialise(); });
}

OptionsDialog::~OptionsDialog() = default;

// Qt's Tab order follows the order in which widgets are made, so moving a control up or down here
// also changes when Tab reaches it. CreateExclusionControls sets its own order where the two
// differ.
void OptionsDialog::CreateControls()
{
    TrayIconStyleLabel = MakeLabel(QStringLiteral("Tray Icon Style:"), 6, 8, this);
    Style0Preview = new PictureBox(PreviewRect(IconPreview::Style0Preview), this);
    Style1Preview = new PictureBox(PreviewRect(IconPreview::Style1Preview), this);
    Style2Preview = new PictureBox(PreviewRect(IconPreview::Style2Preview), this);
    UserIconPreview = new PictureBox(PreviewRect(IconPreview::UserIconPreview), this);
    Style0Preview->setAccessibleName(QStringLiteral("Tray icon style 1"));
    Style1Preview->setAccessibleName(QStringLiteral("Tray icon style 2"));
    Style2Preview->setAccessibleName(QStringLiteral("Tray icon style 3"));
    UserIconPreview->setAccessibleName(QStringLiteral("Tray icons from your folder"));
    UserIconPreview->setToolTip(QStringLiteral("Right click to set directory of user icons"));
    IconChoiceMark = new IconIndicatorSquare(this);
    // Needs the square and all four previews to exist, as it moves the one and sets the checked
    // state of each of the others.
    MoveIndicator(IconPreview::Style0Preview);

    IsoWeekBox = MakeCheckBox(QStringLiteral("ISO Week"), 8, 48, this);
    IsoWeekBox->setToolTip(QStringLiteral("System for Status bar week number"));
    // A starting value like the other setChecked calls in this method; Initialise replaces it with
    // the program's own setting.
    IsoWeekBox->setChecked(true);

    // The two buttons lie in their frame, at 133,24 and 133,43 of the
    // dialog. Qt takes every radio button below a button's parent for one
    // group when it decides which of them Tab stops at, so buttons on the
    // dialog itself would take the Tab stop from the status buttons.
    FirstDayGroup = MakeGroupBox(QStringLiteral("First Day of Week"), QRect(130, 8, 134, 57), this);
    SundayFirstButton = MakeRadioButton(QStringLiteral("Sunday"), 3, 16, FirstDayGroup);
    MondayFirstButton = MakeRadioButton(QStringLiteral("Monday"), 3, 35, FirstDayGroup);

    WeekNumbersPanel = new QFrame(this);
    WeekNumbersPanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    WeekNumbersPanel->setGeometry(130, 67, 134, 25);
    WeekNumbersPanel->setToolTip(QStringLiteral("Show or hide these on the calendar"));
    ShowWeekNumbersBox = MakeCheckBox(QStringLiteral("Show Week N\u00BAs"), 2, 4, WeekNumbersPanel);
    ShowWeekNumbersBox->setChecked(true);

    StatusFormGroup = MakeGroupBox(QStringLiteral("Status Date Display"), QRect(4, 72, 113, 129), this);
    ShortDateButton = MakeRadioButton(QStringLiteral("Short Date"), 4, 16, StatusFormGroup);
    ShortDateButton->setChecked(true);
    LongDateButton = MakeRadioButton(QStringLiteral("Long Date"), 4, 33, StatusFormGroup);
    // Has no caption because the line edit beside it stands where the caption would be. That is
    // also why both get an accessible name.
    OwnPictureButton = MakeRadioButton(QString(), 4, 50, StatusFormGroup);
    OwnPictureBox = new QLineEdit(QStringLiteral("yyyy-mm-dd"), StatusFormGroup);
    // Positions count from the frame's corner, not the dialog's: 21,49 in a frame at 4,72 is
    // 25,121 of the dialog.
    OwnPictureBox->setGeometry(21, 49, 90, 17);
    OwnPictureBox->setAccessibleName(QStringLiteral("Own date picture"));
    OwnPictureButton->setAccessibleName(QStringLiteral("Own picture"));
    JulianDateButton = MakeRadioButton(QStringLiteral("Julian Date"), 4, 67, StatusFormGroup);
    JulianDayButton = MakeRadioButton(QStringLiteral("Julian Day"), 4, 84, StatusFormGroup);
    DayCountButton = MakeRadioButton(QStringLiteral("TDateTime"), 4, 101, StatusFormGroup);
    new RadioGroupKeys(
        {ShortDateButton, LongDateButton, OwnPictureButton, JulianDateButton, JulianDayButton, DayCountButton}, this);
    new RadioGroupKeys({SundayFirstButton, MondayFirstButton}, this);

    CreateExclusionControls();
    CreateVisualControls();
    DoneButton = new ImageButton(QStringLiteral("Done"), QRect(218, 297, 49, 17), this);
    // Widgets made later lie above earlier ones, so the square is lifted over everything once all
    // are made. It can lie over the previews because it lets the mouse through.
    IconChoiceMark->raise();
}

void OptionsDialog::CreateExclusionControls()
{
    ExclusionsGroup = MakeGroupBox(QStringLiteral("Exclusions"), QRect(130, 96, 134, 157), this);
    SaturdayButton = new ImageButton(QStringLiteral("Sat"), QRect(6, 15, 49, 17), ExclusionsGroup);
    SundayButton = new ImageButton(QStringLiteral("Sun"), QRect(71, 15, 49, 17), ExclusionsGroup);
    SaturdayButton->SetToggle(true);
    SundayButton->SetToggle(true);
    IndividualDaysLabel = MakeLabel(QStringLiteral("Individual Days:"), 6, 36, ExclusionsGroup);

    ExcludedDatePicker = new QDateEdit(ExclusionsGroup);
    ExcludedDatePicker->setGeometry(5, 54, 80, 21);
    ExcludedDatePicker->setCalendarPopup(true);
    const LocaleValues& locale = CurrentLocale();
    const QString format = DateEditFormat(locale.ShortDatePicture, locale.DateSeparatorChar);
    // An empty format falls back to year, month, day. This is Qt's notation, where MM is the month
    // and mm would be minutes.
    ExcludedDatePicker->setDisplayFormat(format.isEmpty() ? QStringLiteral("yyyy-MM-dd") : format);

    AddDateButton = new ImageButton(QStringLiteral("Add"), QRect(87, 55, 40, 17), ExclusionsGroup);
    RemoveDateButton = new ImageButton(QStringLiteral("Rmv"), QRect(87, 80, 40, 17), ExclusionsGroup);

    ExcludedDatesBox = new QComboBox(ExclusionsGroup);
    ExcludedDatesBox->setGeometry(5, 78, 80, 21);
    ExcludedDatesBox->setEditable(true);
    // The box only shows the list; what is typed into it adds nothing.
    ExcludedDatesBox->setInsertPolicy(QComboBox::NoInsert);
    ExcludedDatesBox->setAccessibleName(QStringLiteral("Excluded dates"));
    // The label has no shortcut letter, so the link serves to name the picker for assistive
    // technology.
    IndividualDaysLabel->setBuddy(ExcludedDatePicker);

    // Both boxes need their width for a short date.
    auto* compact = new CompactDropDownStyle;
    // QWidget::setStyle does not take ownership of the style. As the dialog's child, the one
    // object stays alive for both boxes and is freed with the dialog.
    compact->setParent(this);
    ExcludedDatePicker->setStyle(compact);
    ExcludedDatesBox->setStyle(compact);

    ExcludeWhenLabel = MakeLabel(QStringLiteral("Exclude these when:"), 6, 102, ExclusionsGroup);
    SkipWhenSteppingBox = MakeCheckBox(QStringLiteral("Adding wks/days"), 6, 116, ExclusionsGroup);
    SkipWhenMeasuringBox = MakeCheckBox(QStringLiteral("Measuring btw dates"), 6, 134, ExclusionsGroup);

    // Tab takes the group as it reads, row by row: the date and "Add",
    // then the list and "Rmv".
    setTabOrder(SundayButton, ExcludedDatePicker);
    setTabOrder(ExcludedDatePicker, AddDateButton);
    // "Rmv" is made before the list, so by creation order Tab would reach the button first. Each
    // call places its second widget after its first, which is why the chain is built from front to
    // back.
    setTabOrder(AddDateButton, ExcludedDatesBox);
    setTabOrder(ExcludedDatesBox, RemoveDateButton);
    setTabOrder(RemoveDateButton, SkipWhenSteppingBox);
    setTabOrder(SkipWhenSteppingBox, SkipWhenMeasuringBox);
}

void OptionsDialog::CreateVisualControls()
{
    VisualGroup = MakeGroupBox(QStringLiteral("Visual"), QRect(4, 206, 113, 114), this);
    VisualGroup->setToolTip(QStringLiteral("Left Click - Color, Right Click Font"));
    TodayLabel = new VisualLabel(QStringLiteral("Today"), QPoint(12, 15), VisualGroup);
    WeekNumbersLabel = new VisualLabel(QStringLiteral("Week numbers"), QPoint(12, 31), VisualGroup);
    DayNamesLabel = new VisualLabel(QStringLiteral("Day names"), QPoint(12, 47), VisualGroup);
    WeekdaysLabel = new VisualLabel(QStringLiteral("Weekdays"), QPoint(12, 63), VisualGroup);
    WeekendsLabel = new VisualLabel(QStringLiteral("Weekends"), QPoint(12, 79), VisualGroup);
    OtherMonthLabel = new VisualLabel(QStringLiteral("Indirect"), QPoint(12, 95), VisualGroup);
}

// The return after the switch answers a value outside the enumeration, so callers can use the
// result without a null check once CreateVisualControls has run. A new style needs its own case,
// or it would share the label for today.
VisualLabel* OptionsDialog::LabelFor(CalendarStyle style) const
{
    switch (style) {
    case CalendarStyle::Today:
        return TodayLabel;
    case CalendarStyle::WeekNumbers:
        return WeekNumbersLabel;
    case CalendarStyle::DayNames:
        return DayNamesLabel;
    case CalendarStyle::Weekdays:
        return WeekdaysLabel;
    case CalendarStyle::Weekends:
        return WeekendsLabel;
    case CalendarStyle::Indirect:
        return OtherMonthLabel;
    }
    return TodayLabel;
}

// Gives null for an unknown tag, and the callers do not test for it. Every number from TagDayCount
// to TagOwnPicture must therefore have a button, since two loops walk that range, and so must any
// tag that Rules hands back.
QRadioButton* OptionsDialog::StatusButton(int tag) const
{
    switch (tag) {
    case TagDayCount:
        return DayCountButton;
    case TagShortDate:
        return ShortDateButton;
    case TagJulianDay:
        return JulianDayButton;
    case TagJulianDate:
        return JulianDateButton;
    case TagLongDate:
        return LongDateButton;
    case TagOwnPicture:
        return OwnPictureButton;
    default:
        return nullptr;
    }
}

// The first day buttons, ShowWeekNumbersBox and SkipWhenMeasuringBox are not connected here: their
// values are read by ControlsToTakeBack. A new control needs either a handler here or a line
// there, or its value never reaches Rules.
void OptionsDialog::ConnectHandlers()
{
    for (int tag = TagDayCount; tag <= TagOwnPicture; ++tag)
        connect(StatusButton(tag), &QRadioButton::clicked, this,
                Guarded(this, [this, tag] { Rules.ChooseStatusForm(tag); }));
    connect(OwnPictureBox, &QLineEdit::returnPressed, this, Guarded(this, [this] { OwnPictureEntered(); }));
    connect(IsoWeekBox, &QCheckBox::clicked, this, Guarded(this, [this](bool on) { Rules.SetIsoWeek(on); }));
    connect(SkipWhenSteppingBox, &QCheckBox::clicked, this,
            Guarded(this, [this](bool on) { Rules.SetSkipWhenStepping(on); }));

    // The dialog keeps no flag for the day: Rules switches it and returns the look that the button
    // then draws. SundayButton works the same way.
    connect(SaturdayButton, &ImageButton::Clicked, this,
            Guarded(this, [this] { SaturdayButton->DrawImageButton(Rules.ToggleSaturday()); }));
    connect(SundayButton, &ImageButton::Clicked, this,
            Guarded(this, [this] { SundayButton->DrawImageButton(Rules.ToggleSunday()); }));
    // The command buttons show a press and let go of it.
    for (ImageButton* button : {DoneButton, AddDateButton, RemoveDateButton}) {
        connect(button, &ImageButton::Pressed, this, [button] { button->DrawImageButton(Marked); });
        connect(button, &ImageButton::Released, this, [button] { button->DrawImageButton(Released); });
    }
    connect(DoneButton, &ImageButton::Clicked, this, Guarded(this, [this] { close(); }));
    connect(AddDateButton, &ImageButton::Clicked, this, Guarded(this, [this] {
                const QDate picked = ExcludedDatePicker->date();
                // Rules works on Box, not on the combo box, so the combo box has to be rebuilt
                // afterwards to show the result. Removing a date follows the same two steps.
                Rules.AddPickedDate(MakeDate(picked.year(), picked.month(), picked.day()), Box);
                ShowExclusionBox();
            }));
    connect(RemoveDateButton, &ImageButton::Clicked, this, Guarded(this, [this] {
                Rules.RemoveChosenDate(Box);
                ShowExclusionBox();
            }));
    // Keeps the index in Box in step with what the user picks, so that "Rmv" acts on the date
    // shown. The index is -1 when nothing is selected.
    connect(ExcludedDatesBox, &QComboBox::currentIndexChanged, this, [this](int index) { Box.ItemIndex = index; });

    for (CalendarStyle style : CalendarStyles) {
        VisualLabel* label = LabelFor(style);
        // A label has two signals with separate uses: Clicked leads to the colour, while Pressed
        // carries the mouse buttons held so that ChooseLabelFont can act on the right one alone.
        connect(label, &VisualLabel::Clicked, this, Guarded(this, [this, style] { ChooseLabelColour(style); }));
        connect(label, &VisualLabel::Pressed, this,
                Guarded(this, [this, style](Qt::MouseButtons held) { ChooseLabelFont(style, held); }));
    }

    // The last branch stands for the user's icon, so a further preview added to IconPreviews would
    // end up connected to UserIconPreview unless it gets a branch of its own.
    for (IconPreview preview : IconPreviews) {
        PictureBox* picture = preview == IconPreview::Style0Preview   ? Style0Preview
                              : preview == IconPreview::Style1Preview ? Style1Preview
                              : preview == IconPreview::Style2Preview ? Style2Preview
                                                                      : UserIconPreview;
        connect(picture, &PictureBox::Clicked, this, Guarded(this, [this, preview] {
                    Rules.ChooseIconStyle(preview);
                    MoveIndicator(preview);
                }));
    }
    // This comes in addition to the Clicked handler connected in the loop: one chooses the user's
    // icons as the style, the other asks for their folder.
    connect(UserIconPreview, &PictureBox::Released, this,
            Guarded(this, [this](Qt::MouseButton button) { ChooseUserIconFolder(button); }));
}

void OptionsDialog::Initialise()
{
    const OptionsControls controls = Rules.OpeningState();
    MoveIndicator(controls.ChosenIcon);
    DoneButton->DrawImageButton(Normal);
    SaturdayButton->DrawImageButton(controls.SatLook);
    SundayButton->DrawImageButton(controls.SunLook);
    AddDateButton->DrawImageButton(Normal);
    RemoveDateButton->DrawImageButton(Normal);
    ExcludedDatePicker->setDate(ToQDate(controls.PickerDate));
    // Has to come before ShowExclusionBox, which reads the list and the index from Box.
    Box = controls.ExcludedDatesBox;
    ShowExclusionBox();
    StatusButton(controls.StatusButton)->setChecked(true);
    OwnPictureBox->setText(QString::fromStdString(controls.OwnPictureText));
    IsoWeekBox->setChecked(controls.IsoWeek);
    (controls.SundayFirst ? SundayFirstButton : MondayFirstButton)->setChecked(true);
    ShowWeekNumbersBox->setChecked(controls.ShowWeekNumbers);
    SkipWhenMeasuringBox->setChecked(controls.SkipWhenMeasuring);
    SkipWhenSteppingBox->setChecked(controls.SkipWhenStepping);
    // LabelColors and LabelFonts run parallel to CalendarStyles: entry 0 of each belongs to the
    // first style listed there. SetLabelFont also fills the dialog's own LabelFonts, so every
    // style has a font before the user can ask to change one.
    for (std::size_t index = 0; index < CalendarStyles.size(); ++index) {
        LabelFor(CalendarStyles[index])->SetColor(ToQColor(controls.LabelColors[index], palette()));
        SetLabelFont(CalendarStyles[index], controls.LabelFonts[index]);
    }
    ShowIconPreviews(controls);
}

// The Done button, the title bar's close button and Escape all arrive here, as QDialog turns each
// into a reject. The flag is set before Closing runs, so a second call, even one made during
// Closing, does not take the values back twice. Closing comes before QDialog::done, so the
// settings are taken back before the modal run ends and its caller goes on to use them.
void OptionsDialog::done(int result)
{
    if (!Closed) {
        Closed = true;
        RunGuarded(this, [this] { Closing(); });
    }
    QDialog::done(result);
}

void OptionsDialog::Closing()
{
    Rules.Closing(ControlsToTakeBack());
}

// Hands over the same values as Closing but leaves the Closed flag alone, so the dialog stays
// usable and its later close takes the values again.
void OptionsDialog::TakeBackValues()
{
    Rules.TakeBack(ControlsToTakeBack());
}

// Fills five fields and leaves the rest at what a new OptionsControls holds. Those others must not
// be read as the user's choices: icon style, ISO week, status form, dates, colours and fonts have
// already gone to Rules through their handlers.
OptionsControls OptionsDialog::ControlsToTakeBack() const
{
    OptionsControls controls;
    controls.OwnPictureText = OwnPictureBox->text().toStdString();
    controls.SundayFirst = SundayFirstButton->isChecked();
    controls.SkipWhenStepping = SkipWhenSteppingBox->isChecked();
    controls.SkipWhenMeasuring = SkipWhenMeasuringBox->isChecked();
    controls.ShowWeekNumbers = ShowWeekNumbersBox->isChecked();
    return controls;
}

void OptionsDialog::ShowExclusionBox()
{
    // Clearing the box and adding the first item both change its current index. Unblocked, with
    // index 2 stored, the handler would write -1 and then 0 into Box.ItemIndex, and the
    // setCurrentIndex below would select the first date instead of the third.
    const QSignalBlocker quiet(ExcludedDatesBox);
    ExcludedDatesBox->clear();
    for (const std::string& text : Box.Items)
        ExcludedDatesBox->addItem(QString::fromStdString(text));
    ExcludedDatesBox->setCurrentIndex(Box.ItemIndex);
    // A negative index means no date is chosen, so the edit field is emptied too and no text typed
    // earlier looks like a choice.
    if (Box.ItemIndex < 0)
        ExcludedDatesBox->setEditText(QString());
}

void OptionsDialog::ShowIconPreviews(const OptionsControls& controls)
{
    const ResourceLibrary library;
    PictureBox* const previews[] = {Style0Preview, Style1Preview, Style2Preview};
    // Stops the build if the number of icon numbers and of preview boxes ever differ, since one
    // index runs over both.
    static_assert(std::size(previews) == std::tuple_size_v<decltype(controls.IconNumbers)>);
    for (std::size_t index = 0; index < std::size(previews); ++index) {
        const QIcon icon = library.Icon(controls.IconNumbers[index]);
        // An icon the library cannot supply leaves its box as it was made; the loop goes on with
        // the next.
        if (!icon.isNull())
            previews[index]->SetPicture(icon.pixmap(PreviewSize, PreviewSize));
    }
    const QIcon user(QString::fromStdString(controls.UserIcon.string()));
    // An empty path and a file that yields no picture both end as a null pixmap, so the one test
    // below covers the two cases.
    const QPixmap userPicture = controls.UserIcon.empty() ? QPixmap() : user.pixmap(PreviewSize, PreviewSize);
    if (userPicture.isNull())
        UserIconPreview->Clear(true);
    else
        UserIconPreview->SetPicture(userPicture);
}

// Changes the display alone and tells Rules nothing, which lets Initialise use it to show the
// stored choice. Exactly one of the four previews is left checked, in step with the square.
void OptionsDialog::MoveIndicator(IconPreview preview)
{
    const Point corner = IndicatorPlace(preview);
    IconChoiceMark->move(corner.X, corner.Y);
    Style0Preview->SetChecked(preview == IconPreview::Style0Preview);
    Style1Preview->SetChecked(preview == IconPreview::Style1Preview);
    Style2Preview->SetChecked(preview == IconPreview::Style2Preview);
    UserIconPreview->SetChecked(preview == IconPreview::UserIconPreview);
}

// Stores the font as well as showing it, because ChooseLabelFont offers the stored one next time.
// The program's Font carries a text colour, which a QFont cannot, so the colour is set separately.
// The label is then resized, as its text may need more or less room in the new font.
void OptionsDialog::SetLabelFont(CalendarStyle style, const Font& font)
{
    VisualLabel* label = LabelFor(style);
    LabelFonts[StyleIndex(style)] = font;
    label->setFont(ToQFont(font));
    label->SetTextColor(ToQColor(font.Color(), palette()));
    label->adjustSize();
}

void OptionsDialog::OwnPictureEntered()
{
    // Stands if no button is checked. The buttons exclude each other, so the loop finds one match
    // at most.
    int selected = TagShortDate;
    for (int tag = TagDayCount; tag <= TagOwnPicture; ++tag) {
        if (StatusButton(tag)->isChecked())
            selected = tag;
    }
    // Rules gets the text and the form selected so far, and answers with the tag of the button to
    // select. Checking that button here emits no clicked signal, so ChooseStatusForm does not run
    // as well.
    QRadioButton* chosen = StatusButton(Rules.ApplyOwnPicture(OwnPictureBox->text().toStdString(), selected));
    chosen->setFocus();
    chosen->setChecked(true);
}

void OptionsDialog::ChooseLabelColour(CalendarStyle style)
{
    // No colour returned means there is nothing to change, and the label keeps the one it has. The
    // text colour is not touched here; it belongs to the font.
    if (const std::optional<ColorNumber> colour = Rules.ChooseColour(style))
        LabelFor(style)->SetColor(ToQColor(*colour, palette()));
}

void OptionsDialog::ChooseLabelFont(CalendarStyle style, Qt::MouseButtons held)
{
    // This is a set of buttons, so the test is for the right one among them: right alone passes,
    // and so does left and right together. A left press stops here.
    if (!(held & Qt::RightButton))
        return;
    if (const std::optional<Font> font = Rules.ChooseFont(style, LabelFonts[StyleIndex(style)]))
        SetLabelFont(style, *font);
}

void OptionsDialog::ChooseUserIconFolder(Qt::MouseButton button)
{
    // Here the argument is the single button let go, not a set of those held, so a plain
    // comparison is enough.
    if (button != Qt::RightButton)
        return;
    // Without a file the preview stays as it is. With one, its picture is shown, or the box is
    // cleared if the file yields none.
    if (const std::optional<std::filesystem::path> file = Rules.ChooseUserIconFolder()) {
        const QPixmap picture = IconFromFile(*file).pixmap(PreviewSize, PreviewSize);
        if (picture.isNull())
            UserIconPreview->Clear(false);
        else
            UserIconPreview->SetPicture(picture);
    }
}
