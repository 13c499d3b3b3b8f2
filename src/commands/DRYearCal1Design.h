#pragma once

class TDRYearCal;

// The annual window's year calendar as it was designed: three columns of
// month blocks in "Tahoma" on white, today's month and day in blue.
void ApplyDRYearCal1Design(TDRYearCal& calendar);
