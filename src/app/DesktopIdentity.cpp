/*
 * Gives Qt MIRAVEL_APP_ID, fixed at compile time, as desktop file name.
 */
#include "app/DesktopIdentity.h"

#include <QGuiApplication>

void ApplyDesktopIdentity()
{
    QGuiApplication::setDesktopFileName(QStringLiteral(MIRAVEL_APP_ID));
}
