/*
 * Divides the hours left by the daily rate and turns unusable input into 0.
 */
#include "mrvutil/HoursProjection.h"

#include <cmath>

double HoursProjection(double hours, double hoursPerDay, double hoursDone)
{
    // Written as a negation so that NaN, which fails every comparison, ends here too.
    if (!(hoursPerDay > 0))
        return 0;
    const double days = (hours - hoursDone) / hoursPerDay;
    return std::isfinite(days) ? days : 0;
}
