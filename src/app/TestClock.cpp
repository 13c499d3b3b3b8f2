/*
 * Puts a date read from a file in place of the clock's and sets the pace of the day watch, both
 * through environment variables. The path is taken once at installation; the file is opened anew
 * on each call of the clock.
 */
#include "app/TestClock.h"

#include "commands/DayChangeTimer.h"
#include "date/Clock.h"
#include "date/DateTime.h"

#include <QDate>
#include <QFile>
#include <QString>

#include <algorithm>

namespace {

DateTime DateFromFile(const QString& path)
{
    const QDate systemToday = QDate::currentDate();
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        const QDate date = QDate::fromString(QString::fromLatin1(file.readAll()).trimmed(), Qt::ISODate);
        if (date.isValid() && date.year() >= 1 && date.year() <= 9999)
            return MakeDate(date.year(), date.month(), date.day());
    }
    return MakeDate(systemToday.year(), systemToday.month(), systemToday.day());
}

}  // namespace

bool InstallTestClockFromEnvironment()
{
    const QString path = qEnvironmentVariable("MIRAVEL_TEST_TODAY_FILE");
    if (path.isEmpty())
        return false;
    // The path is captured by value, since the clock outlives this call.
    SetClock([path] { return DateFromFile(path); });
    return true;
}

int TestClockDayWatchInterval()
{
    constexpr int Default = 1000;
    bool isNumber = false;
    const int asked = qEnvironmentVariableIntValue("MIRAVEL_TEST_DAY_WATCH_MS", &isNumber);
    if (!isNumber)
        return Default;
    // Too small a value gives RefreshRequestLimit + 1, too large a one DayWatchInterval.
    return std::clamp(asked, RefreshRequestLimit + 1, DayWatchInterval);
}
