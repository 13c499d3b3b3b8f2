/*
 * Drives the annual calendar window through real Qt mouse and key events and checks it against the
 * main calendar, the shared State and the status bar. The first command makes the window; later
 * commands hide and show that same object, which keeps its year. Clicks in the year control reach
 * the main calendar only while linked, by the menu item or by Shift for one click, whereas double
 * clicks measure a span without a link. The fixture turns a month and day into a pixel position,
 * so the tests can name dates instead of coordinates.
 */
#include "DialogsFixture.h"

#include "dialogs/MainWindowCommands.h"
#include "outside/ResourceLibrary.h"

#include <QAction>
#include <QTemporaryDir>

namespace {

// Tests start with the main calendar on 15 June 2005, which is where the year 2005 and the
// untouched main date in the checks come from.
class AnnualWindowTest : public DialogsTest {
protected:
    // The folders are a parameter so that a derived fixture can run the same window without the
    // resource library.
    explicit AnnualWindowTest(QStringList libraryFolders = PluginFolders())
        : DialogsTest(std::move(libraryFolders))
    {
    }

    // The Annual Calendar command as the context menu gives it.
    void Command() { Windows->AnnualCalendarCommand(&ContextItem); }

    // Runs the command once, so it suits only a window that is not showing: a second call would
    // hide it. The wait for exposure comes before any test sends events or reads positions.
    AnnualWindow& Open()
    {
        Command();
        AnnualWindow* window = Windows->MadeAnnualWindow();
        EXPECT_NE(window, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        return *window;
    }

    static YearCalendar& YearCal(AnnualWindow& window) { return window.YearView->Control(); }

    // The middle of a day's number in the year control.
    static QPoint DayCell(AnnualWindow& window, int month, int day)
    {
        const YearCalendar& calendar = YearCal(window);
        // The column, counted from 1, in which the first of the month falls. With weeks starting
        // on Monday, a month that begins on a Sunday gives 0, which stands for the last column, 7.
        int column = WeekdayNumber(MakeDate(calendar.Year(), month, 1)) - static_cast<int>(calendar.StartingDay());
        if (column == 0)
            column = 7;
        // Cells from the grid's top left corner to the day, counted from 0. For 9 March 2005 with
        // Sunday first, the 1st is a Tuesday in column 3, so k is 8 + 2 = 10: column 3, second
        // week.
        const int k = day - 1 + column - 1;
        const int w = calendar.DigitWidth();
        const int h = calendar.DigitHeight();
        const Point origin = calendar.MonthOrigin(month);
        // A cell is two digits wide plus the gap, so adding one digit width hits the middle of the
        // number. The weeks start two lines below the month's origin, hence the 2, and half a line
        // more centres the point vertically.
        return {origin.X + (k % 7) * (2 * w + calendar.HorzDayGap()) + w, origin.Y + (k / 7 + 2) * h + h / 2};
    }

    // The point is relative to YearView, so the event must go to that widget and not to the
    // window.
    static void Click(AnnualWindow& window, int month, int day, Qt::KeyboardModifiers keys = {})
    {
        QTest::mouseClick(window.YearView, Qt::LeftButton, keys, DayCell(window, month, day));
    }

    // A double click as Qt delivers it: press, release, double click, release.
    static void DoubleClick(AnnualWindow& window, int month, int day)
    {
        const QPoint at = DayCell(window, month, day);
        QTest::mousePress(window.YearView, Qt::LeftButton, {}, at);
        QTest::mouseRelease(window.YearView, Qt::LeftButton, {}, at);
        QTest::mouseDClick(window.YearView, Qt::LeftButton, {}, at);
        QTest::mouseRelease(window.YearView, Qt::LeftButton, {}, at);
    }

    // Types key by key, so the box's own key handling takes part. Without enter the text stays in
    // the box uncommitted, which lets a test press an arrow on it.
    static void TypeYear(AnnualWindow& window, const QString& text, bool enter)
    {
        window.YearBox->clear();
        QTest::keyClicks(window.YearBox, text);
        if (enter)
            QTest::keyClick(window.YearBox, Qt::Key_Return);
    }

    // Passed to the command, which rewrites its caption to match whether the window is showing.
    QAction ContextItem{QStringLiteral("Annual Calendar")};
};

TEST_F(AnnualWindowTest, FirstCommandOpensTheMainCalendarsYearAtTheDesignedPlace)
{
    // Nothing is made until the first command asks for it.
    EXPECT_EQ(Windows->MadeAnnualWindow(), nullptr);
    AnnualWindow& window = Open();
    EXPECT_TRUE(window.IsWindowVisible());
    EXPECT_TRUE(State.AnnualWindowShown);
    EXPECT_EQ(window.windowTitle(), "2005 Annual Calendar");
    EXPECT_EQ(window.YearBox->text(), "2005");
    EXPECT_EQ(YearCal(window).Year(), 2005);
    EXPECT_EQ(ContextItem.text(), "Hide Annual Calendar");
    EXPECT_EQ(window.pos(), QPoint(132, 112));
    EXPECT_EQ(window.YearView->pos(), QPoint(0, 0));
    EXPECT_EQ(window.focusWidget(), window.PreviousYearButton);
    // The design's width, or more when the year control needs it; the
    // height is the control's and the strip's.
    EXPECT_EQ(window.width(), std::max(426, window.YearView->width()));
    EXPECT_EQ(window.height(), window.YearView->height() + 36);
}

// The sizes go up and then below the start, so the window must shrink with the control as well as
// grow. A control 500 wide would give a window of 500 with the strip at x = 37; one narrower than
// 426 is itself centred over the strip.
TEST_F(AnnualWindowTest, TheWindowHoldsTheWholeYearControlWithTheStripCentredBelow)
{
    AnnualWindow& window = Open();
    for (int points : {8, 12, 5}) {
        SCOPED_TRACE(points);
        YearCal(window).Font().SetSize(points);
        // Lets queued resize and layout events run before the geometry is read.
        QCoreApplication::processEvents();
        const QSize control = window.YearView->size();
        EXPECT_EQ(window.width(), std::max(426, control.width()));
        EXPECT_EQ(window.height(), control.height() + 36);
        EXPECT_EQ(window.YearView->pos(), QPoint((window.width() - control.width()) / 2, 0));
        // The strip and the controls on it keep their places relative to
        // each other, the strip centred and right under the control.
        const QPoint strip = window.StripPicture->pos();
        EXPECT_EQ(strip, QPoint((window.width() - 426) / 2, control.height()));
        EXPECT_EQ(window.PreviousYearButton->geometry(), QRect(strip + QPoint(86, 9), QSize(60, 19)));
        EXPECT_EQ(window.YearBox->geometry(), QRect(strip + QPoint(189, 5), QSize(48, 24)));
        EXPECT_EQ(window.NextYearButton->geometry(), QRect(strip + QPoint(279, 9), QSize(60, 19)));
    }
}

TEST_F(AnnualWindowTest, TheDesignFacesGiveTheYearControlItsDesignedWidth)
{
    AnnualWindow& window = Open();
    EXPECT_EQ(window.YearView->width(), 426);
    EXPECT_EQ(window.width(), 426);
}

TEST_F(AnnualWindowTest, TheStripShowsTheTopLeftOfTheLibrarysPicture)
{
    AnnualWindow& window = Open();
    const QPixmap strip = window.StripPicture->pixmap();
    ASSERT_FALSE(strip.isNull());
    EXPECT_EQ(strip.size(), QSize(425, 36));
    const QImage picture = ResourceLibrary().Picture("BITMAP_0").toImage();
    // Stops here on a wrong size, since the comparison below cuts a 425 by 36 piece out of this
    // picture.
    ASSERT_EQ(picture.size(), QSize(435, 64));
    // Both sides are brought to one pixel format, so only the colours are compared and not how
    // each image stores them.
    EXPECT_EQ(strip.toImage().convertToFormat(QImage::Format_RGB32),
              picture.copy(0, 0, 425, 36).convertToFormat(QImage::Format_RGB32));
}

TEST_F(AnnualWindowTest, ArrowsStepTheYearAndEnterSetsIt)
{
    AnnualWindow& window = Open();
    QTest::mouseClick(window.NextYearButton, Qt::LeftButton);
    EXPECT_EQ(window.windowTitle(), "2006 Annual Calendar");
    EXPECT_EQ(window.YearBox->text(), "2006");
    EXPECT_EQ(YearCal(window).Year(), 2006);
    QTest::mouseClick(window.PreviousYearButton, Qt::LeftButton);
    QTest::mouseClick(window.PreviousYearButton, Qt::LeftButton);
    EXPECT_EQ(window.windowTitle(), "2004 Annual Calendar");
    EXPECT_EQ(YearCal(window).Year(), 2004);

    // A leading blank does not keep the year from being read, and the box is rewritten without it.
    TypeYear(window, QStringLiteral(" 1999"), true);
    EXPECT_EQ(YearCal(window).Year(), 1999);
    EXPECT_EQ(window.windowTitle(), "1999 Annual Calendar");
    EXPECT_EQ(window.YearBox->text(), "1999");  // Enter is used up, not typed

    // Junk moves nothing, and the caption keeps naming the year shown.
    TypeYear(window, QStringLiteral("19x9"), false);
    QTest::mouseClick(window.NextYearButton, Qt::LeftButton);
    EXPECT_EQ(window.YearBox->text(), "19x9");
    EXPECT_EQ(window.windowTitle(), "1999 Annual Calendar");
    QTest::keyClick(window.YearBox, Qt::Key_Return);
    EXPECT_EQ(YearCal(window).Year(), 1999);
    EXPECT_EQ(window.windowTitle(), "1999 Annual Calendar");
}

// The caption, the year box and the control agree on one year, and that
// year always has dates.
TEST_F(AnnualWindowTest, TheWindowNamesTheYearItShowsWithinTheYearsWithDates)
{
    AnnualWindow& window = Open();
    struct Case {
        QString Typed;
        int Year;  // the year shown after Enter
        QString BoxAfterEnter;
        QPushButton* Arrow;
        int AfterArrow;
    };
    // The rows share one window and depend on their order: the last one still shows 100 because
    // the row before left it there. Years of one or two digits land in the 1900s, and the arrows
    // stop at 100 and 9999. In the last row the arrow counts from the text in the box, 10000 - 1 =
    // 9999, not from the year shown.
    const Case cases[] = {
        {QStringLiteral("1"), 1901, QStringLiteral("1901"), window.NextYearButton, 1902},
        {QStringLiteral("99"), 1999, QStringLiteral("1999"), window.PreviousYearButton, 1998},
        {QStringLiteral("9999"), 9999, QStringLiteral("9999"), window.NextYearButton, 9999},
        {QStringLiteral("100"), 100, QStringLiteral("100"), window.PreviousYearButton, 100},
        {QStringLiteral("10000"), 100, QStringLiteral("10000"), window.PreviousYearButton,
         9999},  // Enter refuses it, "<" steps down from it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Typed.toStdString());
        TypeYear(window, c.Typed, true);
        EXPECT_EQ(YearCal(window).Year(), c.Year);
        EXPECT_EQ(window.windowTitle(), QStringLiteral("%1 Annual Calendar").arg(c.Year));
        EXPECT_EQ(window.YearBox->text(), c.BoxAfterEnter);
        QTest::mouseClick(c.Arrow, Qt::LeftButton);
        EXPECT_EQ(YearCal(window).Year(), c.AfterArrow);
        EXPECT_EQ(window.windowTitle(), QStringLiteral("%1 Annual Calendar").arg(c.AfterArrow));
        EXPECT_EQ(window.YearBox->text(), QString::number(c.AfterArrow));
    }
}

TEST_F(AnnualWindowTest, TabbingIntoTheYearBoxLeavesItsTextUnselected)
{
    AnnualWindow& window = Open();
    // QApplication::focusWidget reports a widget only in the active window, so the Tab check needs
    // the window active first.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.PreviousYearButton->setFocus();
    QTest::keyClick(window.PreviousYearButton, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), window.YearBox);
    // A QLineEdit normally selects all its text when Tab brings the focus in, and the next key
    // typed would then replace the year.
    EXPECT_EQ(window.YearBox->selectedText(), "");
    EXPECT_EQ(window.YearBox->text(), "2005");
}

TEST_F(AnnualWindowTest, TheCommandHidesAndShowsTheWindowWithTheYearItWasLeftAt)
{
    AnnualWindow& window = Open();
    QTest::mouseClick(window.NextYearButton, Qt::LeftButton);

    Command();
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(State.AnnualWindowShown);
    EXPECT_FALSE(window.IsWindowVisible());
    Command();
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(State.AnnualWindowShown);
    EXPECT_EQ(Windows->MadeAnnualWindow(), &window);

    // The close box only hides it; the command brings back the same year.
    window.close();
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(State.AnnualWindowShown);
    EXPECT_EQ(Windows->MadeAnnualWindow(), &window);
    // Moves the main calendar to another year while the window is hidden. Showing it again must
    // still give 2006, since the main year is taken only when the window is first made.
    Form->MonthView->Calendar().SetDate(MakeDate(2010, 1, 1));
    Command();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(YearCal(window).Year(), 2006);
    EXPECT_EQ(window.windowTitle(), "2006 Annual Calendar");
}

TEST_F(AnnualWindowTest, TheFirstDayOfTheWeekIsTakenEachTimeTheWindowIsShown)
{
    AnnualWindow& window = Open();
    EXPECT_EQ(YearCal(window).StartingDay(), FirstDayOfWeek::Sunday);
    State.Settings.FirstDay = 2;
    EXPECT_EQ(YearCal(window).StartingDay(), FirstDayOfWeek::Sunday);
    // The first command hides the window and the second shows it, which is when the changed
    // setting is picked up.
    Command();
    Command();
    EXPECT_EQ(YearCal(window).StartingDay(), FirstDayOfWeek::Monday);
}

TEST_F(AnnualWindowTest, TheLinkTiesClicksToTheMainCalendar)
{
    AnnualWindow& window = Open();
    const DateTime today = MakeDate(2005, 6, 15);
    // Without a link, a click in the year control leaves both the main date and the status bar
    // alone.
    Click(window, 3, 9);
    EXPECT_EQ(MainDate(), today);
    EXPECT_EQ(Left(), "6/15/2005");

    // Shift links the next click only.
    Click(window, 3, 9, Qt::ShiftModifier);
    EXPECT_EQ(MainDate(), MakeDate(2005, 3, 9));
    EXPECT_EQ(Left(), "3/9/2005");
    // The Shift link was used up by the click before, so this one does not move the main date.
    Click(window, 4, 1);
    EXPECT_EQ(MainDate(), MakeDate(2005, 3, 9));

    // A right press with Shift arms it too.
    QTest::mousePress(window.YearView, Qt::RightButton, Qt::ShiftModifier, DayCell(window, 5, 5));
    QTest::mouseRelease(window.YearView, Qt::RightButton, Qt::ShiftModifier, DayCell(window, 5, 5));
    // No Shift on this click: the link comes from the right press, and the date taken is the one
    // clicked now, not the one under that press.
    Click(window, 4, 1);
    EXPECT_EQ(MainDate(), MakeDate(2005, 4, 1));

    window.LinkItem->trigger();
    EXPECT_TRUE(window.LinkItem->isChecked());
    Click(window, 12, 24);
    EXPECT_EQ(MainDate(), MakeDate(2005, 12, 24));
    // A linked click moves the main calendar's selection along with its date.
    EXPECT_EQ(Form->MonthView->Calendar().SelectionStart(), MakeDate(2005, 12, 24));
    Click(window, 1, 2);
    EXPECT_EQ(MainDate(), MakeDate(2005, 1, 2));

    window.LinkItem->trigger();
    EXPECT_FALSE(window.LinkItem->isChecked());
    Click(window, 2, 2);
    EXPECT_EQ(MainDate(), MakeDate(2005, 1, 2));
}

TEST_F(AnnualWindowTest, ALinkedClickRefreshesTheWholeStatusBar)
{
    AnnualWindow& window = Open();
    window.LinkItem->trigger();
    Click(window, 8, 20);
    EXPECT_EQ(Left(), "8/20/2005");
    // 20 August 2005 is day 232, the 212 days to the end of July plus 20, and lies in week 33.
    EXPECT_EQ(Right(), QString::fromStdString(Form->FormatDayWeekPanel("232", "33")));
}

TEST_F(AnnualWindowTest, AShiftDoubleClickDoesNotLinkTheNextClick)
{
    AnnualWindow& window = Open();
    const QPoint at = DayCell(window, 3, 1);
    QTest::mousePress(window.YearView, Qt::LeftButton, Qt::ShiftModifier, at);
    QTest::mouseRelease(window.YearView, Qt::LeftButton, Qt::ShiftModifier, at);
    // The first press has already linked and moved the main date to 1 March. This second press
    // also carries Shift but must not arm another link, or the plain click on 1 April would move
    // the main date.
    QTest::mouseDClick(window.YearView, Qt::LeftButton, Qt::ShiftModifier, at);
    QTest::mouseRelease(window.YearView, Qt::LeftButton, Qt::ShiftModifier, at);
    ASSERT_TRUE(State.SpanSelecting);
    EXPECT_EQ(MainDate(), MakeDate(2005, 3, 1));
    Click(window, 4, 1);
    EXPECT_EQ(MainDate(), MakeDate(2005, 3, 1));
    EXPECT_EQ(Left(), "Start: 3/1/2005");
}

TEST_F(AnnualWindowTest, DoubleClicksMeasureASpanLikeTheMainCalendars)
{
    AnnualWindow& window = Open();
    DoubleClick(window, 3, 1);
    EXPECT_TRUE(State.SpanSelecting);
    EXPECT_EQ(Left(), "Start: 3/1/2005");
    EXPECT_EQ(Right(), "Select End Date");
    DoubleClick(window, 3, 9);
    EXPECT_FALSE(State.SpanSelecting);
    EXPECT_EQ(Left(), "3/1/2005 to 3/9/2005");
    // From 1 to 9 March is 8 days, the start day not counted, and 8 / 7 = 1.14 shows as 1.1 weeks.
    EXPECT_EQ(Right(), "8 days or 1.1 wks");
    EXPECT_EQ(MainDate(), MakeDate(2005, 6, 15));
}

TEST_F(AnnualWindowTest, TheFirstCommandLeavesAWaitingSpanAlone)
{
    QTest::mouseClick(Form->SpanButton, Qt::LeftButton);  // "Span" starts at the shown date
    ASSERT_TRUE(State.SpanSelecting);
    const DateTime start = State.SpanStart;
    // Moves the main date off the span's start, so a span restarted by opening the window would
    // show up as a different SpanStart.
    Form->MonthView->Calendar().SetDate(MakeDate(2005, 6, 20));
    Open();
    EXPECT_TRUE(State.SpanSelecting);
    EXPECT_EQ(State.SpanStart, start);
}

TEST_F(AnnualWindowTest, TheMenusRunTheCommandsAndTheirCaptionsFollowTheWindow)
{
    MainWindowCommands& commands = *Form->Commands;
    commands.WindowAnnualItem->trigger();
    AnnualWindow* window = commands.Windows().MadeAnnualWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "2005 Annual Calendar");
    EXPECT_EQ(commands.WindowAnnualItem->text(), "Hide Annual Calendar");
    EXPECT_EQ(commands.AnnualWindowOrNull(), window);
    // The command ran from the window menu's item, so the tray item's caption is refreshed before
    // it is read.
    commands.RefreshTrayCaptions();
    EXPECT_EQ(commands.TrayAnnualItem->text(), "Hide Annual Calendar");

    // The tray menu's item runs the same command.
    commands.TrayAnnualItem->trigger();
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(State.AnnualWindowShown);
    commands.RefreshWindowCaptions();
    EXPECT_EQ(commands.WindowAnnualItem->text(), "Annual Calendar");

    commands.DayNumberItem->trigger();
    DayNumberWindow* days = commands.Windows().MadeDayNumberWindow();
    ASSERT_NE(days, nullptr);
    EXPECT_TRUE(days->isVisible());
    // 15 June is day 166 of 2005: 151 days to the end of May plus 15.
    EXPECT_EQ(days->DayOfYearBox->text(), "166");
    EXPECT_EQ(days->YearBox->text(), "2005");
}

// Without the resource library the strip stays blank.
class AnnualWindowWithoutLibrary : public AnnualWindowTest {
protected:
    AnnualWindowWithoutLibrary()
        : AnnualWindowTest(QStringList{Empty.path()})
    {
    }
    // Static because its path is an argument to the base class constructor, which runs before any
    // ordinary member of this class exists.
    static inline QTemporaryDir Empty;
};

TEST_F(AnnualWindowWithoutLibrary, LeavesTheStripBlank)
{
    AnnualWindow& window = Open();
    EXPECT_TRUE(window.StripPicture->pixmap().isNull());
    // The missing picture costs only the strip; the window still opens on the main calendar's
    // year.
    EXPECT_EQ(window.windowTitle(), "2005 Annual Calendar");
}

}  // namespace
