#pragma once

// The days that the hours still to do will take at hoursPerDay a day:
// (hours - hoursDone) / hoursPerDay, negative when more is done than was
// planned. 0 when hoursPerDay is not positive, and 0 when any value or the
// result is not a finite number, so the caller always steps by a real count.
double HoursProjection(double hours, double hoursPerDay, double hoursDone);
