// The five exports of "MRVUTIL.DLL". Each one is a thin door: nothing may
// escape it as an exception, and the three with windows use the calling
// program's QApplication rather than making one of their own.
#include "mrvutil/UtilityExports.h"

#include "date/Clock.h"
#include "mrvutil/AboutBox.h"
#include "mrvutil/HoursProjection.h"
#include "mrvutil/JulianCalendar.h"
#include "mrvutil/LocaleMonth.h"
#include "mrvutil/MonthBitmap.h"
#include "mrvutil/MonthPrinting.h"

#include <QApplication>
#include <QLocale>

namespace {

// Dialogs need the caller's widget application; without one there is nowhere
// to show them.
bool WidgetApplicationRunning()
{
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

LocaleMonth MonthOf(double date)
{
    return MonthForLocale(date, Today(), QLocale());
}

}  // namespace

extern "C" {

MRVUTIL_API double MRVUTIL_CALL JulianDate(double date)
{
    try {
        return JulianCalendarDate(date);
    } catch (...) {
        return date;
    }
}

MRVUTIL_API double MRVUTIL_CALL HrsProj(double hours, double hoursPerDay, double hoursDone)
{
    return HoursProjection(hours, hoursPerDay, hoursDone);
}

MRVUTIL_API void MRVUTIL_CALL PrintMonthCalendar(double date)
{
    if (!WidgetApplicationRunning())
        return;
    try {
        PrintMonthWithDialog(MonthOf(date), QApplication::activeWindow());
    } catch (...) {
    }
}

MRVUTIL_API void MRVUTIL_CALL MakeCalBmp(double date)
{
    if (!WidgetApplicationRunning())
        return;
    try {
        SaveMonthBitmapWithDialog(MonthOf(date), QApplication::activeWindow());
    } catch (...) {
    }
}

MRVUTIL_API void MRVUTIL_CALL ShowAboutBox(void)
{
    if (!WidgetApplicationRunning())
        return;
    try {
        ShowAbout(QApplication::activeWindow());
    } catch (...) {
    }
}

}  // extern "C"
