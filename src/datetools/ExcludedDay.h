#pragma once
#include "date/DateTime.h"

struct ProgramState;

// Whether a day does not count as a working day: a Saturday or Sunday the
// weekend bits exclude, or a day equal to one of the listed dates
// (date/ListedDate.h: ISO or the short date picture, a missing year is the
// current year). Lines of the list that hold no readable date exclude
// nothing. The list is parsed once and reused until it, the picture or
// today's date changes.
bool IsExcludedDay(ProgramState& state, DateTime date);

// Why a day is excluded, for a reader of the calendar: the weekend bits
// come first, then the list.
enum class DayExclusion { None, Weekend, ListedDate };
DayExclusion ExclusionOf(ProgramState& state, DateTime date);
