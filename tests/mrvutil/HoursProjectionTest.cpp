#include "mrvutil/HoursProjection.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

struct ProjectionCase {
    double Hours;
    double HoursPerDay;
    double HoursDone;
    double Days;
};

constexpr double Infinity = std::numeric_limits<double>::infinity();
constexpr double NotANumber = std::numeric_limits<double>::quiet_NaN();

const ProjectionCase Cases[] = {
    {40, 8, 0, 5},                           // "40'8'0": a working week
    {40, 8, 8, 4},                           // one day's hours already done
    {10, 4, 0, 2.5},                         // fractions pass through
    {7.5, 7.5, 0, 1},       {8, 8, 16, -1},  // more done than planned: a day back
    {0, 8, 0, 0},                            // "0'8": nothing to do
    {40, 0, 0, 0},                           // "40": no hours per day typed
    {40, -8, 0, 0},                          // a negative day length makes no projection
    {40, NotANumber, 0, 0}, {NotANumber, 8, 0, 0},
    {40, 8, Infinity, 0},   {1e308, 1e-308, 0, 0},  // a result too large to be a number of days
};

TEST(HoursProjection, DaysTheRemainingHoursTake)
{
    for (const ProjectionCase& c : Cases)
        EXPECT_DOUBLE_EQ(HoursProjection(c.Hours, c.HoursPerDay, c.HoursDone), c.Days)
            << c.Hours << "'" << c.HoursPerDay << "'" << c.HoursDone;
}

}  // namespace
