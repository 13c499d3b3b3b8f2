#pragma once

class YearCalendar;

// The annual window's year calendar as it was designed: three columns of
// month blocks in "Tahoma" on white, today's month and day in blue.
void ApplyYearViewDesign(YearCalendar& calendar);
