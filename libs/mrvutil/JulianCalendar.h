#pragma once
#include "date/DateTime.h"

// The day of a date written in the Julian calendar, as a date whose year,
// month and day are the Julian ones; the time of day is kept.
//
// A Julian 29 February falls in a year without one in the dates' own
// calendar whenever the year is a multiple of 100 but not of 400 (Gregorian
// 13 March 1900 is Julian 29 February 1900). No date holds that day, so it is
// answered with 28 February of the same year: the year and month stay right
// and the answer is one day early for that single day.
//
// A value outside the years 1 to 9999, or no number at all, comes back
// unchanged.
DateTime JulianCalendarDate(DateTime date);
