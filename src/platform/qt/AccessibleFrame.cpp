/*
 * Marks a window with a dynamic property, by which the factory knows it and gives it the Window
 * role; for other objects the factory answers null, leaving them to other factories.
 */
#include "platform/qt/AccessibleFrame.h"

#include "platform/qt/AccessibleParts.h"

#include <QAccessibleWidget>

namespace {

constexpr const char* FrameProperty = "miravelAccessibleFrame";

QAccessibleInterface* FrameFactory(const QString&, QObject* object)
{
    if (object == nullptr || !object->isWidgetType() || !object->property(FrameProperty).toBool())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
}

}  // namespace

void ShowAsFrame(QWidget* window)
{
    InstallAccessibleFactoryOnce(FrameFactory);
    window->setProperty(FrameProperty, true);
}
