/*
 * Presents the painted bar to assistive technology as a small tree: the bar, its two panels as
 * read-only texts, and a notification for spoken results. The factory makes the bar's object when
 * Qt asks for it, and child() supplies the parts by index. The parts keep no text of their own:
 * they read it from the bar through their owner on each query, so the bar must be updated before
 * an announcement is sent. Text changes and spoken results go out as separate events on the part
 * concerned.
 */
#include "mainwindow/StatusBarAccessible.h"

#include "mainwindow/StatusBar.h"
#include "platform/qt/AccessibleParts.h"

#include <array>

namespace {

// Indexed by panel number, so the order must match the bar's panels.
constexpr std::array<const char*, 2> PanelNames = {"Selected date", "Day and week"};

// One panel: a label whose text can be read as text.
class PanelAccessible : public QAccessibleInterface, public QAccessibleTextInterface {
public:
    PanelAccessible(StatusBarAccessible& owner, int panel)
        : Owner(owner)
        , Panel(panel)
    {
    }

    // A part has no QObject of its own, so it lives and dies with the bar's validity; the methods
    // that reach for the bar check this first.
    bool isValid() const override { return Owner.isValid(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return Owner.window(); }
    QAccessibleInterface* parent() const override { return &Owner; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override {}
    QString text(QAccessible::Text t) const override
    {
        // Named by its text, as a label is, so that reading the bar reads
        // what it shows.
        if (t == QAccessible::Name || t == QAccessible::Value)
            return Text();
        if (t == QAccessible::Description)
            return QString::fromLatin1(PanelNames.at(static_cast<std::size_t>(Panel)));
        return {};
    }
    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect area = Owner.Bar()->PanelRect(Panel);
        // PanelRect counts from the bar's corner, while accessibility rectangles are in screen
        // coordinates.
        return QRect(Owner.Bar()->mapToGlobal(area.topLeft()), area.size());
    }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.readOnly = true;
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast matters: the text interface is a second base class at another address than this
        // object, and the caller gets an untyped pointer. Other interface types get null, meaning
        // not supported.
        return type == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this) : nullptr;
    }

    // As a read-only text with nothing selected.
    void selection(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override
    {
        // The end offset is exclusive: offsets 2 and 5 give the three characters at 2, 3 and 4.
        return Text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(Text().size()); }
    // No geometry is given for single characters, which matches offsetAtPoint finding none at any
    // point.
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    // Reports the whole text as one run without attributes, whatever offset is asked for.
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    // Gives an empty text once the bar is invalid, so names, substrings and the character count
    // need no check of their own.
    QString Text() const { return isValid() ? Owner.Bar()->PanelText(Panel) : QString(); }

    StatusBarAccessible& Owner;
    int Panel;
};

// The bar's spoken results: a notification inside the status bar, named by
// the last result. Screen readers say a status bar's notification when it
// shows; between results it is hidden.
class NotificationAccessible : public QAccessibleInterface {
public:
    explicit NotificationAccessible(StatusBarAccessible& owner)
        : Owner(owner)
    {
    }

    bool isValid() const override { return Owner.isValid(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return Owner.window(); }
    QAccessibleInterface* parent() const override { return &Owner; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override {}
    QString text(QAccessible::Text t) const override
    {
        // Read at query time, so the bar must have stored the new result before AnnounceResult
        // sends its event.
        if (t == QAccessible::Name && isValid())
            return Owner.Bar()->Spoken();
        return {};
    }
    QRect rect() const override { return Owner.rect(); }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.readOnly = true;
        // Stays set at all times: AnnounceResult sends a show event but does not change this
        // state.
        state.invisible = true;
        return state;
    }

private:
    StatusBarAccessible& Owner;
};

QAccessibleInterface* StatusBarFactory(const QString& className, QObject* object)
{
    // Qt offers factories objects of many classes. The class name is what makes the cast below
    // valid, and null leaves other objects to other factories.
    if (className == QLatin1String("StatusBar") && object != nullptr && object->isWidgetType())
        return new StatusBarAccessible(static_cast<StatusBar*>(object));
    return nullptr;
}

}  // namespace

StatusBarAccessible::StatusBarAccessible(StatusBar* bar)
    : AccessibleWithParts(bar, QAccessible::StatusBar)
{
}

void StatusBarAccessible::Install()
{
    // Runs from the StatusBar constructor, so a program with several bars comes here several
    // times.
    InstallAccessibleFactoryOnce(StatusBarFactory);
}

StatusBar* StatusBarAccessible::Bar() const
{
    // The constructor accepts nothing but a StatusBar, which makes this cast valid. Callers check
    // isValid() first, as the widget may be gone.
    return static_cast<StatusBar*>(widget());
}

int StatusBarAccessible::childCount() const
{
    // Indexes 0 and 1 are the panels and 2 is the notification, three children in all.
    return PanelCount + 1;
}

QAccessibleInterface* StatusBarAccessible::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    // The const_cast is needed because child() is const, while a part must return its owner as a
    // non-const parent.
    if (index == NotificationIndex)
        return CachedPart(index,
                          [this] { return new NotificationAccessible(const_cast<StatusBarAccessible&>(*this)); });
    return CachedPart(index,
                      [this, index] { return new PanelAccessible(const_cast<StatusBarAccessible&>(*this), index); });
}

void StatusBarAccessible::AnnounceText(int panel, const QString& oldText, const QString& newText) const
{
    // child() checks the range, so a panel number outside it ends in null here and not in a wrong
    // part.
    QAccessibleInterface* part = child(panel);
    if (part == nullptr)
        return;
    // Reported as a replacement of the whole text from offset 0; no attempt is made to find the
    // part that differs.
    QAccessibleTextUpdateEvent changed(part, 0, oldText, newText);
    QAccessible::updateAccessibility(&changed);
}

void StatusBarAccessible::AnnounceResult() const
{
    QAccessibleInterface* part = child(NotificationIndex);
    if (part == nullptr)
        return;
    // The event names the notification, not the bar, so a listener asks that part for its name and
    // gets the last spoken text.
    QAccessibleEvent shown(part, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}
