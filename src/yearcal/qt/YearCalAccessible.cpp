/*
 * Presents the painted calendar to Qt's accessibility layer as a tree: the widget, its twelve
 * months, and the days of each month. The parts hold no dates, only an integer key and a reference
 * to their owner, and work out text, state and position from the live calendar on each request.
 * Part turns a key into a cached object, and children, parents and the focus child are all reached
 * through it. Because keys leave out the year, a part stays in use when the year changes, and a
 * day part has to check that its day still exists.
 */
#include "yearcal/qt/YearCalAccessible.h"

#include "date/Clock.h"
#include "date/Locale.h"
#include "monthcal/CalendarAccessibility.h"
#include "yearcal/qt/YearCalWidget.h"

namespace {

constexpr const char* YearText = "Year ";
constexpr const char* TodayText = "Today";
// A day's key is month x 100 + day, so 29 February is 229; division gives back month 2 and the
// remainder day 29. Day keys start at 101, well clear of the month keys 1 to 12.
constexpr int DayKeyFactor = 100;

QString ToQString(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

class YearPart : public QAccessibleInterface {
public:
    YearPart(YearCalAccessible& owner, int key)
        : Owner(owner)
        , Key(key)
    {
    }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return Owner.window(); }
    void setText(QAccessible::Text, const QString&) override {}

protected:
    YearCalendar& Calendar() const { return Owner.Widget()->Control(); }
    // Only the corner is mapped to the screen; the size carries over unchanged.
    QRect ScreenRect(QRect local) const { return QRect(Owner.Widget()->mapToGlobal(local.topLeft()), local.size()); }

    // A plain reference, so a part must not be used after its owner is gone.
    YearCalAccessible& Owner;
    int Key;
};

// One day of a month.
class DayPart : public YearPart, public QAccessibleActionInterface {
public:
    using YearPart::YearPart;
    int Month() const { return Key / DayKeyFactor; }
    int Day() const { return Key % DayKeyFactor; }
    // Call this only after isValid: a key such as 229 names no real date in a year like 1998.
    DateTime Date() const { return MakeDate(Calendar().Year(), Month(), Day()); }

    bool isValid() const override
    {
        // The part for 29 February is valid in 2004, invalid in 1998 and valid again in 2000. Only
        // the upper limit needs a test, since keys are built from day 1 upwards.
        return Owner.isValid() && Calendar().YearHasDates() && Day() <= MonthDays(Calendar().Year(), Month());
    }
    QAccessibleInterface* parent() const override { return Owner.Part(Month()); }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return {};
        if (t == QAccessible::Name)
            return ToQString(CalendarAccessibility::SpokenDate(Date()));
        if (t == QAccessible::Description && IsToday())
            return QString::fromLatin1(TodayText);
        return {};
    }
    QRect rect() const override
    {
        const std::optional<EdgeRect> box = isValid() ? Calendar().DayBox(Date()) : std::nullopt;
        if (!box)
            return {};
        // A QRect made from two points includes both corners, so Left 10 and Right 20 give a width
        // of 11.
        return ScreenRect(QRect(QPoint(box->Left, box->Top), QPoint(box->Right, box->Bottom)));
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.readOnly = true;
        // Leaves before Date is called, so a day the year lacks is reported as read-only and
        // nothing more.
        if (!isValid())
            return state;
        state.selectable = true;
        state.focusable = true;
        const bool keyDay = Owner.Widget()->KeyDay() == Date();
        // The keyboard's day stays selected when the widget loses focus; only the focused flag
        // goes.
        state.selected = keyDay;
        state.focused = keyDay && Owner.Widget()->hasFocus();
        state.defaultButton = IsToday();
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast moves the pointer to the action base. The result travels as void*, so returning
        // plain this would give the caller the wrong address.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
    void doAction(const QString& name) override
    {
        if (name == pressAction() && isValid())
            Owner.Widget()->ClickDay(Date());
    }

private:
    // Worked out from the clock on each request, not from the today values of the last paint.
    bool IsToday() const { return WholeDays(Date()) == WholeDays(Today()); }
};

// One month: the list of its days.
class MonthPart : public YearPart {
public:
    using YearPart::YearPart;
    bool isValid() const override { return Owner.isValid(); }
    QAccessibleInterface* parent() const override { return &Owner; }
    int childCount() const override
    {
        // A year without dates, such as 10000, leaves the month in the tree with no days; February
        // 1998 gives 28.
        return isValid() && Calendar().YearHasDates() ? MonthDays(Calendar().Year(), Key) : 0;
    }
    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        // Indexes start at 0 and days at 1: index 28 of month 2 gives 200 + 28 + 1 = 229.
        return Owner.Part(Key * DayKeyFactor + index + 1);
    }
    int indexOfChild(const QAccessibleInterface* part) const override
    {
        for (int index = 0; index < childCount(); ++index)
            if (child(index) == part)
                return index;
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        // Takes screen coordinates, as rect returns them. A point in the month but outside every
        // day's box finds nothing.
        for (int index = 0; index < childCount(); ++index)
            if (child(index)->rect().contains(x, y))
                return child(index);
        return nullptr;
    }
    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name || !isValid())
            return {};
        // Key runs from 1 and the names from 0, so month 1 reads entry 0.
        return ToQString(CurrentLocale().MonthNames.at(static_cast<std::size_t>(Key - 1))) + QLatin1Char(' ') +
               QString::number(Calendar().Year());
    }
    QRect rect() const override
    {
        if (!isValid())
            return {};
        const Point origin = Calendar().MonthOrigin(Key);
        return ScreenRect(QRect(origin.X, origin.Y, Calendar().MonthWidth(), Calendar().MonthHeight()));
    }
    QAccessible::Role role() const override { return QAccessible::List; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.readOnly = true;
        return state;
    }
};

QAccessibleInterface* YearCalFactory(const QString& className, QObject* object)
{
    // The class name is checked before the cast because static_cast does no check of its own.
    // Returning null tells Qt that this factory does not handle the object.
    if (className == QLatin1String("YearCalWidget") && object != nullptr && object->isWidgetType())
        return new YearCalAccessible(static_cast<YearCalWidget*>(object));
    return nullptr;
}

}  // namespace

YearCalAccessible::YearCalAccessible(YearCalWidget* widget)
    : AccessibleWithParts(widget, QAccessible::Grouping)
{
}

void YearCalAccessible::Install()
{
    InstallAccessibleFactoryOnce(YearCalFactory);
}

YearCalWidget* YearCalAccessible::Widget() const
{
    return static_cast<YearCalWidget*>(widget());
}

QString YearCalAccessible::text(QAccessible::Text t) const
{
    QString own = QAccessibleWidget::text(t);
    // A name the base class already supplies wins; otherwise a calendar for 1998 is called "Year
    // 1998".
    if (t == QAccessible::Name && own.isEmpty() && isValid())
        return QString::fromLatin1(YearText) + QString::number(Widget()->Control().Year());
    return own;
}

QAccessibleInterface* YearCalAccessible::Part(int key) const
{
    // Parts keep a non-const owner, while Qt asks for children through const methods.
    auto& self = const_cast<YearCalAccessible&>(*this);
    return CachedPart(key, [&self, key]() -> QAccessibleInterface* {
        // The key is not checked here, so callers must pass a real month or day key.
        if (key >= DayKeyFactor)
            return new DayPart(self, key);
        return new MonthPart(self, key);
    });
}

int YearCalAccessible::childCount() const
{
    return isValid() ? 12 : 0;
}

QAccessibleInterface* YearCalAccessible::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    return Part(index + 1);
}

QAccessibleInterface* YearCalAccessible::focusChild() const
{
    // Validity comes first, since the later tests use the widget. A keyboard day left over from
    // another year has no box and so gives no focus child.
    if (!isValid() || !Widget()->hasFocus() || !Widget()->Control().DayBox(Widget()->KeyDay()))
        return nullptr;
    const YearMonthDay day = BreakDate(Widget()->KeyDay());
    return Part(day.Month * DayKeyFactor + day.Day);
}

void YearCalAccessible::AnnounceKeyDay() const
{
    // The widget calls this after storing the new day, so the part announced is the one moved to.
    if (!isValid() || !Widget()->Control().DayBox(Widget()->KeyDay()))
        return;
    const YearMonthDay day = BreakDate(Widget()->KeyDay());
    AnnounceSelected(Part(day.Month * DayKeyFactor + day.Day), Widget()->hasFocus());
}
