/*
 * Reads the Qt calendar view the way a screen reader does, through QAccessible interfaces, and
 * checks names, roles, states and actions. The view is a group whose children are the header's
 * buttons, the caption and a table with one row per week. Within the table, column 0 holds the
 * week numbers and columns 1 to 7 the days. The tests reach cells through the fixture's Table(),
 * then compare them with the fixed month or drive the view with keys and the press action.
 */
#include "date/Clock.h"
#include "date/DateTime.h"
#include "date/Locale.h"
#include "monthcal/qt/CalendarView.h"

#include <QAccessible>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A shown, focused view on December 2002 (weeks from Sunday, week column
// shown), today fixed at 14 December 2002, the 25th a listed date.
class CalendarAccessible : public ::testing::Test {
protected:
    // Locale and clock come first, so the view is made with the fixed today and English names.
    CalendarAccessible()
    {
        InstallLocale(EnglishUnitedStates());
        SetClock([] { return MakeDate(2002, 12, 14); });
        View = std::make_unique<MonthCalendarView>();
        View->resize(250, 181);
        MonthCalendar& calendar = View->Calendar();
        calendar.SetFirstDayOfWeek(FirstDayOfWeek::Sunday);
        calendar.SetOptions(calendar.Options().With(coShowWeeks));
        calendar.SetDate(MakeDate(2002, 12, 14));
        View->SetExclusionLookup(
            [](DateTime day) { return day == MakeDate(2002, 12, 25) ? DayExclusion::ListedDate : DayExclusion::None; });
        View->setFocusPolicy(Qt::StrongFocus);
        View->show();
        // Waits until the window is on screen, since keyboard focus can only go to a shown window.
        // EXPECT is used because ASSERT returns from the function, which a constructor does not
        // allow.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(View.get()));
        View->activateWindow();
        View->setFocus();
        // Lets the activation and focus events arrive before a test asks which cell is focused.
        QCoreApplication::processEvents();
    }
    ~CalendarAccessible() override
    {
        // The view goes before the clock is reset, so it never runs with a clock other than the
        // fixed one.
        View.reset();
        SetClock({});
    }

    // Finds the table by its role, so the tests do not depend on how many children stand before
    // it. There is no reference to return when none is found, so the helper records a failure and
    // leaves by an exception.
    QAccessibleTableInterface& Table()
    {
        QAccessibleInterface* view = QAccessible::queryAccessibleInterface(View.get());
        for (int index = 0; index < view->childCount(); ++index)
            if (view->child(index)->role() == QAccessible::Table)
                return *view->child(index)->tableInterface();
        ADD_FAILURE() << "no table";
        throw std::runtime_error("no table");
    }

    std::unique_ptr<MonthCalendarView> View;
};

TEST_F(CalendarAccessible, ViewIsAGroupOfHeaderButtonsCaptionAndATableOfWeeks)
{
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(View.get());
    ASSERT_NE(view, nullptr);
    std::vector<std::pair<QAccessible::Role, QString>> children;
    for (int index = 0; index < view->childCount(); ++index) {
        children.emplace_back(view->child(index)->role(), view->child(index)->text(QAccessible::Name));
        // Parent and child have to agree in both directions, because screen readers walk the tree
        // both ways.
        EXPECT_EQ(view->indexOfChild(view->child(index)), index);
        EXPECT_EQ(view->child(index)->parent(), view);
    }
    // The lines below index up to 5; further children after the table are allowed.
    ASSERT_GE(children.size(), 6u);
    // A button is named by what it does; its face describes it.
    EXPECT_EQ(children[0].first, QAccessible::Button);
    EXPECT_FALSE(children[0].second.isEmpty());
    EXPECT_EQ(view->child(0)->text(QAccessible::Description), "<<");
    EXPECT_EQ(view->child(4)->text(QAccessible::Description), ">>");
    EXPECT_EQ(children[2].first, QAccessible::StaticText);
    EXPECT_TRUE(children[2].second.contains("2002")) << children[2].second.toStdString();
    EXPECT_EQ(children[5].first, QAccessible::Table);

    QAccessibleTableInterface& table = Table();
    // Only the six weeks count as rows. The day names are no row of their own and are read through
    // columnDescription, so row 0 is the first week.
    EXPECT_EQ(table.rowCount(), 6);
    EXPECT_EQ(table.columnCount(), 8);
    EXPECT_EQ(table.columnDescription(0), "Week");
    EXPECT_EQ(table.columnDescription(1), "Sunday");
    EXPECT_EQ(table.columnDescription(7), "Saturday");
    EXPECT_EQ(table.cellAt(0, 0)->role(), QAccessible::RowHeader);
    // Weeks start on Sunday here: 1 to 7 December 2002 has 4 December as its fourth day and is
    // week 49.
    EXPECT_EQ(table.cellAt(0, 0)->text(QAccessible::Name), "Week 49");
}

TEST_F(CalendarAccessible, CellsCarryTheirDateStatesAndHeaders)
{
    QAccessibleTableInterface& table = Table();
    struct Case {
        int Row;
        int Column;
        const char* Name;
        const char* Description;
        bool Today;
        bool Focused;
    };
    // 1 December 2002 is a Sunday, so it stands in row 0, column 1, and a cell's day is 1 + row *
    // 7 + column - 1. Row 3, column 4 gives 25; row 4, column 4 gives 32, which is 1 January. The
    // 14th is both today and the displayed date, and the focus follows the displayed date.
    const Case cases[] = {
        {0, 1, "Sunday, December 1, 2002", "", false, false},
        {1, 7, "Saturday, December 14, 2002", "Today", true, true},
        {3, 4, "Wednesday, December 25, 2002", "Excluded: listed date", false, false},
        {4, 4, "Wednesday, January 1, 2003", "Another month", false, false},
    };
    for (const Case& c : cases) {
        QAccessibleInterface* cell = table.cellAt(c.Row, c.Column);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->role(), QAccessible::Cell) << c.Name;
        EXPECT_EQ(cell->text(QAccessible::Name), c.Name);
        EXPECT_EQ(cell->text(QAccessible::Description), c.Description) << c.Name;
        // Today is exposed as the default-button state. The state fields are bit-fields, so they
        // are turned into bool before they are compared.
        EXPECT_EQ(bool(cell->state().defaultButton), c.Today) << c.Name;
        EXPECT_EQ(bool(cell->state().focused), c.Focused) << c.Name;
        QAccessibleTableCellInterface* asCell = cell->tableCellInterface();
        ASSERT_NE(asCell, nullptr);
        EXPECT_EQ(asCell->rowIndex(), c.Row);
        EXPECT_EQ(asCell->columnIndex(), c.Column);
        // A day's row header is the week cell in column 0 of its row, and its column header bears
        // the full day name.
        EXPECT_EQ(asCell->rowHeaderCells().value(0)->text(QAccessible::Name),
                  table.cellAt(c.Row, 0)->text(QAccessible::Name));
        EXPECT_EQ(asCell->columnHeaderCells().value(0)->text(QAccessible::Name), table.columnDescription(c.Column));
    }
}

// The announcements need a platform with accessibility, which the
// offscreen one lacks; the end-to-end test hears them on the real bus.
TEST_F(CalendarAccessible, KeysAndThePressActionSelectADayAndMoveTheFocusedCell)
{
    struct Case {
        int Key;
        DateTime Expected;
        const char* Name;
    };
    // The cases build on each other, each key starting from the date the one before left: +1 day,
    // +7 days, +1 month, -7 days, -1 month, -1 day. The last returns to 14 December, so December
    // is on show again for the press below, and a reordered case would break those after it.
    const Case cases[] = {
        {Qt::Key_Right, MakeDate(2002, 12, 15), "Sunday, December 15, 2002"},
        {Qt::Key_Down, MakeDate(2002, 12, 22), "Sunday, December 22, 2002"},
        {Qt::Key_PageDown, MakeDate(2003, 1, 22), "Wednesday, January 22, 2003"},
        {Qt::Key_Up, MakeDate(2003, 1, 15), "Wednesday, January 15, 2003"},
        {Qt::Key_PageUp, MakeDate(2002, 12, 15), "Sunday, December 15, 2002"},
        {Qt::Key_Left, MakeDate(2002, 12, 14), "Saturday, December 14, 2002"},
    };
    for (const Case& c : cases) {
        QTest::keyClick(View.get(), static_cast<Qt::Key>(c.Key));
        QCoreApplication::processEvents();
        EXPECT_EQ(View->Calendar().GetDate(), c.Expected) << c.Name;
        // Moving by key also selects the day, so the displayed date and the selection start stay
        // equal.
        EXPECT_EQ(View->Calendar().SelectionStart(), c.Expected) << c.Name;
        // Asked anew after each key, since the focused cell changes and the page may show another
        // month.
        QAccessibleInterface* focused = QAccessible::queryAccessibleInterface(View.get())->focusChild();
        ASSERT_NE(focused, nullptr) << c.Name;
        EXPECT_EQ(focused->text(QAccessible::Name), c.Name);
        EXPECT_TRUE(focused->state().focused) << c.Name;
        EXPECT_TRUE(focused->state().selected) << c.Name;
    }

    // A screen reader's press on a cell picks its day as a click would.
    QAccessibleInterface* cell = Table().cellAt(3, 4);
    cell->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // The 25th is the listed exclusion, and the press selects it all the same.
    EXPECT_EQ(View->Calendar().SelectionStart(), MakeDate(2002, 12, 25));
    EXPECT_TRUE(cell->state().selected);
}

}  // namespace
