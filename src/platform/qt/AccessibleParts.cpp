/*
 * Looks up, announces and finally deletes the part interfaces of a painted control; the parts come
 * from child(), and those made through CachedPart stay in Parts until the destructor.
 */
#include "platform/qt/AccessibleParts.h"

#include <set>

void InstallAccessibleFactoryOnce(QAccessible::InterfaceFactory factory)
{
    static std::set<QAccessible::InterfaceFactory> installed;
    // insert reports true in second only for a factory not yet in the set, so Qt's list never gets
    // it twice from here.
    if (installed.insert(factory).second)
        QAccessible::installFactory(factory);
}

AccessibleWithParts::~AccessibleWithParts()
{
    // Parts holds bare pointers; deleting by id also clears the part's entry in Qt's cache.
    for (const auto& [key, part] : Parts)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(part));
}

int AccessibleWithParts::indexOfChild(const QAccessibleInterface* part) const
{
    for (int index = 0; index < childCount(); ++index)
        if (child(index) == part)
            return index;
    return -1;
}

QAccessibleInterface* AccessibleWithParts::childAt(int x, int y) const
{
    for (int index = 0; index < childCount(); ++index) {
        QAccessibleInterface* part = child(index);
        if (part != nullptr && part->rect().contains(x, y))
            return part;
    }
    return nullptr;
}

void AccessibleWithParts::AnnounceSelected(QAccessibleInterface* part, bool focused) const
{
    // In this event a set bit means that the state changed, not its new value.
    QAccessible::State selected;
    selected.selected = true;
    QAccessibleStateChangeEvent selectionChanged(part, selected);
    QAccessible::updateAccessibility(&selectionChanged);
    if (focused) {
        QAccessibleEvent focus(part, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}
