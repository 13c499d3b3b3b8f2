#pragma once
#include <QAccessible>
#include <QAccessibleWidget>

#include <map>

// Puts an interface factory in place the first time it is named; later
// calls with the same factory do nothing.
void InstallAccessibleFactoryOnce(QAccessible::InterfaceFactory factory);

// A painted control as assistive technology sees it, whose parts (buttons,
// cells, days) are interfaces of their own: made on first request,
// registered with Qt's accessibility cache, deleted through it with this
// interface.
class AccessibleWithParts : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;
    ~AccessibleWithParts() override;
    AccessibleWithParts(const AccessibleWithParts&) = delete;
    AccessibleWithParts& operator=(const AccessibleWithParts&) = delete;

    // Both look through child(), which each control defines.
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

protected:
    // The part of the key, made by make() on the first request.
    template <typename Make> QAccessibleInterface* CachedPart(int key, Make make) const
    {
        const auto found = Parts.find(key);
        if (found != Parts.end())
            return found->second;
        QAccessibleInterface* part = make();
        Parts.emplace(key, part);
        QAccessible::registerAccessibleInterface(part);
        return part;
    }

    // Tells assistive technology that the part is now selected, and that
    // it has the focus when the control has it.
    void AnnounceSelected(QAccessibleInterface* part, bool focused) const;

private:
    mutable std::map<int, QAccessibleInterface*> Parts;
};
