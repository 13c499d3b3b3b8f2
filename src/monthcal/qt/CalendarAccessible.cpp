/*
 * Exposes a month calendar to assistive technology as a tree of accessible parts. CalendarFactory
 * makes a CalendarViewAccessible for the view; its children are the shown buttons, the caption and
 * the table, and the table's children are column headers and cells. An integer key identifies each
 * part, and Part turns a key into its object through CachedPart. Parts store no calendar data but
 * build a reader when queried, so answers follow the calendar's present state. Presses go back
 * through the view, and AnnounceDate tells listeners about the current date.
 */
#include "monthcal/qt/CalendarAccessible.h"

#include "monthcal/CalendarAccessibility.h"
#include "monthcal/qt/CalendarView.h"

#include <QPointer>

#include <array>
#include <vector>

namespace {

constexpr const char* CalendarName = "Month calendar";
constexpr const char* DaysName = "Days";

// The keys of the parts: the six buttons, the caption, the table, the
// column headers (by table column) and the cells (by row and table column).
enum PartKey : int {
    YearMinusKey,
    MonthMinusKey,
    MonthPlusKey,
    YearPlusKey,
    TodayKey,
    ClearKey,
    CaptionKey,
    TableKey,
    // The ranges must not overlap, because Part picks the class by comparing a key with these
    // bases: single parts stay below 100, headers take 100 plus the column, and cells start at
    // 1000.
    HeaderKeyBase = 100,
    CellKeyBase = 1000,
};
// Columns per row in a cell key: seven weekdays and the week-number column. It stays 8 even when
// the table shows fewer, so row and column can be recovered from a key without asking the
// calendar.
constexpr int KeyColumns = 8;

// Packs row and column into one number, which CellPart unpacks by division and remainder: row 2,
// column 3 gives 1000 + 2 * 8 + 3 = 1019, and 19 / 8 = 2 with 3 left over. tableColumn must stay
// below 8, or the key would name a cell in the next row.
int CellKey(int row, int tableColumn)
{
    return CellKeyBase + row * KeyColumns + tableColumn;
}

QString ToQString(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A part of the calendar with no object of its own.
class CalendarPart : public QAccessibleInterface {
public:
    CalendarPart(CalendarViewAccessible& owner, int key)
        : Owner(owner)
        , Key(key)
    {
    }

    // Validity follows the owner, since a part has no object whose destruction would mark it
    // invalid.
    bool isValid() const override { return Owner.isValid(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return Owner.window(); }
    void setText(QAccessible::Text, const QString&) override {}
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    // Parts hang directly under the view unless they override this; headers and cells name the
    // table instead.
    QAccessibleInterface* parent() const override { return &Owner; }

protected:
    // This and Calendar dereference the view unchecked, so they need a valid owner.
    MonthCalendarView& View() const { return *Owner.View(); }
    MonthCalendar& Calendar() const { return Owner.View()->Calendar(); }
    // Panel rectangles are relative to the calendar's root while accessibility clients expect
    // screen positions, so the corner is mapped to global coordinates and the size is kept.
    QRect ScreenRect(const Panel& panel) const
    {
        const Rect area = panel.RectInRoot();
        return QRect(View().mapToGlobal(QPoint(area.Left, area.Top)), QSize(area.Width, area.Height));
    }
    // Built afresh for each query with the view's exclusion lookup, so no answer is left over from
    // an earlier month.
    CalendarAccessibility Reader() const { return CalendarAccessibility(Calendar(), View().ExclusionLookup()); }

    CalendarViewAccessible& Owner;
    int Key;
};

// Presses a part the way a click would.
class PressablePart : public CalendarPart, public QAccessibleActionInterface {
public:
    using CalendarPart::CalendarPart;
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast matters because the result travels as void*: with two base classes the action
        // interface sits at a different address from the part itself, and the caller would
        // otherwise read the wrong base.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
    void doAction(const QString& name) override
    {
        if (name == pressAction() && isValid())
            Press();
    }

protected:
    virtual void Press() = 0;
};

// A header or footer button, or the caption.
class PanelPart : public PressablePart {
public:
    using PressablePart::PressablePart;

    Panel& TargetPanel() const
    {
        switch (Key) {
        case YearMinusKey:
            return Calendar().BtnYearMinus();
        case MonthMinusKey:
            return Calendar().BtnMonthMinus();
        case MonthPlusKey:
            return Calendar().BtnMonthPlus();
        case YearPlusKey:
            return Calendar().BtnYearPlus();
        case TodayKey:
            return Calendar().BtnToday();
        case ClearKey:
            return Calendar().BtnClear();
        default:
            return Calendar().HeaderPanel();
        }
    }
    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return {};
        const Panel& panel = TargetPanel();
        // The caption is answered before the cast below, which holds only for the six buttons.
        if (Key == CaptionKey)
            return t == QAccessible::Name ? ToQString(Reader().CaptionText()) : QString();
        // A button is named by what it does; its face ("<<") describes it.
        const auto& button = static_cast<const CalendarButton&>(panel);
        if (t == QAccessible::Name)
            return ToQString(panel.Hint().empty() ? button.DefaultCaption() : panel.Hint());
        if (t == QAccessible::Description)
            return ToQString(button.DefaultCaption());
        return {};
    }
    QRect rect() const override { return isValid() ? ScreenRect(TargetPanel()) : QRect(); }
    QAccessible::Role role() const override
    {
        return Key == CaptionKey ? QAccessible::StaticText : QAccessible::Button;
    }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.readOnly = Key == CaptionKey;
        // The key test comes first so that the cast is made for buttons alone.
        state.pressed = Key != CaptionKey && isValid() && static_cast<SpeedButton&>(TargetPanel()).Down();
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // Hides the action interface that the caption inherits, so clients see it as plain text
        // with nothing to press.
        return Key == CaptionKey ? nullptr : PressablePart::interface_cast(type);
    }

protected:
    void Press() override { View().ClickPanel(TargetPanel()); }
};

// A column header: a weekday, or the week-number column.
class HeaderPart : public CalendarPart {
public:
    HeaderPart(CalendarViewAccessible& owner, int key)
        : CalendarPart(owner, key)
        , Column(key - HeaderKeyBase)
    {
    }
    // The column count is read anew, so a header kept from a wider table turns invalid once its
    // column falls outside: column 7 is invalid when the table has 7 columns.
    bool isValid() const override { return CalendarPart::isValid() && Column < Reader().ColumnCount(); }
    QAccessibleInterface* parent() const override { return Owner.Table(); }
    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name || !isValid())
            return {};
        const CalendarAccessibility reader = Reader();
        const std::optional<int> weekday = reader.WeekdayColumnOf(Column);
        return ToQString(weekday ? reader.ColumnHeader(*weekday) : CalendarAccessibility::WeekColumnHeader());
    }
    QRect rect() const override { return isValid() ? ScreenRect(Calendar().Cell(0, PanelColumn())) : QRect(); }
    QAccessible::Role role() const override { return QAccessible::ColumnHeader; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.readOnly = true;
        return state;
    }

private:
    // Converts to the panel grid, where column 0 belongs to week numbers and weekdays start at 1:
    // weekday 2 is panel column 3. Table columns cannot be used directly, as they shift with the
    // week column.
    int PanelColumn() const
    {
        const std::optional<int> weekday = Reader().WeekdayColumnOf(Column);
        return weekday ? *weekday + 1 : 0;
    }
    int Column;
};

// A day cell, or a week number in the week column.
class CellPart : public PressablePart, public QAccessibleTableCellInterface {
public:
    // Undoes CellKey: key 1019 gives row 2, column 3.
    CellPart(CalendarViewAccessible& owner, int key)
        : PressablePart(owner, key)
        , Row((key - CellKeyBase) / KeyColumns)
        , Column((key - CellKeyBase) % KeyColumns)
    {
    }
    bool isValid() const override { return CalendarPart::isValid() && Column < Reader().ColumnCount(); }
    QAccessibleInterface* parent() const override { return Owner.Table(); }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface*>(this);
        // Week numbers offer no press action but still count as table cells.
        return IsDay() ? PressablePart::interface_cast(type) : nullptr;
    }

    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return {};
        const CalendarAccessibility reader = Reader();
        const std::optional<int> weekday = reader.WeekdayColumnOf(Column);
        if (!weekday) {
            if (t != QAccessible::Name)
                return {};
            return ToQString(reader.WeekCellName(Row));
        }
        const AccessibleDayCell cell = reader.DayCell({Row, *weekday});
        if (t == QAccessible::Name)
            return ToQString(cell.Name);
        if (t == QAccessible::Description)
            return ToQString(cell.Description);
        return {};
    }
    // Panel row 0 holds the headers, hence Row + 1.
    QRect rect() const override { return isValid() ? ScreenRect(Calendar().Cell(Row + 1, PanelColumn())) : QRect(); }
    QAccessible::Role role() const override { return IsDay() ? QAccessible::Cell : QAccessible::RowHeader; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.readOnly = true;
        const CalendarAccessibility reader = Reader();
        const std::optional<int> weekday = reader.WeekdayColumnOf(Column);
        // Week numbers leave here with readOnly alone, which also keeps them out of selectedCells.
        if (!isValid() || !weekday)
            return state;
        const AccessibleDayCell cell = reader.DayCell({Row, *weekday});
        state.selectable = true;
        state.focusable = true;
        state.selected = cell.Selected;
        // The current day counts as focused only while the view has the keyboard focus, the same
        // condition focusChild applies.
        state.focused = cell.Current && View().hasFocus();
        // Today is the day the calendar's Today button goes to.
        state.defaultButton = cell.Today;
        return state;
    }

    // As a table cell.
    bool isSelected() const override { return state().selected; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {Owner.Part(HeaderKeyBase + Column)}; }
    // The row header is the week number in table column 0, so there is one only when the week
    // column is shown; a week number itself gets none.
    QList<QAccessibleInterface*> rowHeaderCells() const override
    {
        if (!Reader().HasWeekColumn() || !IsDay())
            return {};
        return {Owner.Part(CellKey(Row, 0))};
    }
    int columnIndex() const override { return Column; }
    int rowIndex() const override { return Row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return Owner.Table(); }

protected:
    // Selects by date through the view; a week number has no weekday and is left alone, even when
    // doAction is called directly.
    void Press() override
    {
        const std::optional<int> weekday = Reader().WeekdayColumnOf(Column);
        if (weekday)
            View().SelectDay(Reader().DateAt({Row, *weekday}));
    }

private:
    bool IsDay() const { return Reader().WeekdayColumnOf(Column).has_value(); }
    int PanelColumn() const
    {
        const std::optional<int> weekday = Reader().WeekdayColumnOf(Column);
        return weekday ? *weekday + 1 : 0;
    }
    int Row;
    int Column;
};

// The grid: column headers first, then the cells row by row.
class TablePart : public CalendarPart, public QAccessibleTableInterface {
public:
    using CalendarPart::CalendarPart;
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::TableInterface ? static_cast<QAccessibleTableInterface*>(this) : nullptr;
    }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? QString::fromLatin1(DaysName) : QString();
    }
    QRect rect() const override { return isValid() ? ScreenRect(Calendar().BodyPanel()) : QRect(); }
    QAccessible::Role role() const override { return QAccessible::Table; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.readOnly = true;
        return state;
    }
    // The header row counts as children too, so 8 columns and 6 rows would give 8 * (1 + 6) = 56;
    // rowCount leaves the headers out.
    int childCount() const override { return isValid() ? columnCount() * (1 + rowCount()) : 0; }
    QAccessibleInterface* child(int index) const override
    {
        const int columns = columnCount();
        if (index < 0 || index >= childCount())
            return nullptr;
        // Headers take the first indexes. With 8 columns, index 21 becomes 13 once they are
        // subtracted, which is row 1, column 5.
        if (index < columns)
            return Owner.Part(HeaderKeyBase + index);
        index -= columns;
        return cellAt(index / columns, index % columns);
    }
    // Compares addresses, so it depends on Part returning the same object for a key each time.
    int indexOfChild(const QAccessibleInterface* part) const override
    {
        for (int index = 0; index < childCount(); ++index)
            if (child(index) == part)
                return index;
        return -1;
    }
    // Tests each part's screen rectangle in turn, so x and y must be screen coordinates; the first
    // hit wins, and a point outside all of them gives null.
    QAccessibleInterface* childAt(int x, int y) const override
    {
        for (int index = 0; index < childCount(); ++index) {
            QAccessibleInterface* part = child(index);
            if (part->rect().contains(x, y))
                return part;
        }
        return nullptr;
    }

    // As a table.
    QAccessibleInterface* caption() const override { return Owner.Part(CaptionKey); }
    QAccessibleInterface* summary() const override { return nullptr; }
    // Out-of-range positions give null here, before CellKey can turn them into the key of some
    // other cell.
    QAccessibleInterface* cellAt(int row, int column) const override
    {
        if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
            return nullptr;
        return Owner.Part(CellKey(row, column));
    }
    int selectedCellCount() const override { return static_cast<int>(selectedCells().size()); }
    QList<QAccessibleInterface*> selectedCells() const override
    {
        QList<QAccessibleInterface*> cells;
        for (int row = 0; row < rowCount(); ++row)
            for (int column = 0; column < columnCount(); ++column)
                if (cellAt(row, column)->state().selected)
                    cells.append(cellAt(row, column));
        return cells;
    }
    QString columnDescription(int column) const override
    {
        QAccessibleInterface* header = Owner.Part(HeaderKeyBase + column);
        return header->text(QAccessible::Name);
    }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return Reader().ColumnCount(); }
    int rowCount() const override { return CalendarAccessibility::WeekRows; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}
};

// Null tells Qt to try another factory. Qt also asks with base class names, so a class derived
// from the view can get this interface too. The cast relies on the name and the widget test
// together.
QAccessibleInterface* CalendarFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("MonthCalendarView") && object != nullptr && object->isWidgetType())
        return new CalendarViewAccessible(static_cast<MonthCalendarView*>(object));
    return nullptr;
}

// The view's children in reading order: the header's buttons around the
// caption, the table, the footer's buttons; hidden ones are left out.
std::vector<int> VisibleChildKeys(MonthCalendar& calendar)
{
    std::vector<int> keys;
    // A panel can be visible itself inside a hidden one, so the whole parent chain is checked.
    const auto shown = [](const Panel& panel) {
        for (const Panel* p = &panel; p != nullptr; p = p->Parent())
            if (!p->Visible())
                return false;
        return true;
    };
    // This order sets the child indexes, counted over shown parts alone: with only the first
    // button hidden, index 0 is BtnMonthMinus.
    const std::array<std::pair<int, const Panel*>, 8> order = {{
        {YearMinusKey, &calendar.BtnYearMinus()},
        {MonthMinusKey, &calendar.BtnMonthMinus()},
        {CaptionKey, &calendar.HeaderPanel()},
        {MonthPlusKey, &calendar.BtnMonthPlus()},
        {YearPlusKey, &calendar.BtnYearPlus()},
        {TableKey, &calendar.BodyPanel()},
        {TodayKey, &calendar.BtnToday()},
        {ClearKey, &calendar.BtnClear()},
    }};
    for (const auto& [key, panel] : order)
        if (shown(*panel))
            keys.push_back(key);
    return keys;
}

}  // namespace

CalendarViewAccessible::CalendarViewAccessible(MonthCalendarView* view)
    : AccessibleWithParts(view, QAccessible::Grouping)
{
}

void CalendarViewAccessible::Install()
{
    InstallAccessibleFactoryOnce(CalendarFactory);
}

MonthCalendarView* CalendarViewAccessible::View() const
{
    // Rests on the constructor, which accepts only a MonthCalendarView; the result is null once
    // the widget is gone.
    return static_cast<MonthCalendarView*>(widget());
}

QString CalendarViewAccessible::text(QAccessible::Text t) const
{
    QString own = QAccessibleWidget::text(t);
    if (t == QAccessible::Name && own.isEmpty())
        return QString::fromLatin1(CalendarName);
    return own;
}

QAccessibleInterface* CalendarViewAccessible::Part(int key) const
{
    auto& self = const_cast<CalendarViewAccessible&>(*this);
    return CachedPart(key, [&self, key]() -> QAccessibleInterface* {
        // The table is singled out first, because its key would otherwise reach PanelPart. The
        // bases are then tested from the highest down, since a cell key would pass the header test
        // as well.
        if (key == TableKey)
            return new TablePart(self, key);
        if (key >= CellKeyBase)
            return new CellPart(self, key);
        if (key >= HeaderKeyBase)
            return new HeaderPart(self, key);
        return new PanelPart(self, key);
    });
}

QAccessibleInterface* CalendarViewAccessible::Table() const
{
    return Part(TableKey);
}

int CalendarViewAccessible::childCount() const
{
    return isValid() ? static_cast<int>(VisibleChildKeys(View()->Calendar()).size()) : 0;
}

QAccessibleInterface* CalendarViewAccessible::child(int index) const
{
    if (!isValid())
        return nullptr;
    // The list is rebuilt on each call, so an index holds only until some panel is shown or
    // hidden.
    const std::vector<int> keys = VisibleChildKeys(View()->Calendar());
    if (index < 0 || index >= static_cast<int>(keys.size()))
        return nullptr;
    return Part(keys[static_cast<std::size_t>(index)]);
}

QAccessibleInterface* CalendarViewAccessible::focusChild() const
{
    if (!isValid() || !View()->hasFocus())
        return nullptr;
    const CalendarAccessibility reader(View()->Calendar());
    const std::optional<GridCell> at = reader.PositionOf(View()->Calendar().GetDate());
    // PositionOf counts weekdays while cell keys count table columns, so the column is converted
    // first. A date outside the grid yields no focused child.
    return at ? Part(CellKey(at->Row, reader.TableColumnOf(at->Column))) : nullptr;
}

// Call this after the calendar's date has changed, since it reads the date from there. The
// caption's name change goes out even if the date has no cell in the grid; otherwise the cell's
// announcement follows, told whether the view has focus.
void CalendarViewAccessible::AnnounceDate() const
{
    if (!isValid())
        return;
    const CalendarAccessibility reader(View()->Calendar());
    QAccessibleEvent captionChanged(Part(CaptionKey), QAccessible::NameChanged);
    QAccessible::updateAccessibility(&captionChanged);
    const std::optional<GridCell> at = reader.PositionOf(View()->Calendar().GetDate());
    if (!at)
        return;
    AnnounceSelected(Part(CellKey(at->Row, reader.TableColumnOf(at->Column))), View()->hasFocus());
}
