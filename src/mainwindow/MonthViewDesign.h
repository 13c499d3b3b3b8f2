#pragma once

class MonthCalendar;

// The main window's month calendar as designed: its options, first day,
// date picture, frame, colours, fonts, texts and the date it is drawn on.
// Start-up replaces the first day, the week column and the date.
void ApplyMonthViewDesign(MonthCalendar& calendar);
