#pragma once
#include "date/DateTime.h"

struct ProgramState;

// Whether a day does not count as a working day: a Saturday or Sunday the
// weekend bits exclude, or a day equal to one of the listed dates read by
// the short date picture (a missing year is the current year). A listed
// date that does not parse raises its error for any day the weekend bits
// leave to the list. The list is parsed once and reused until it, the
// picture or today's date changes.
bool IsExcludedDay(ProgramState& state, DateTime date);

// Why a day is excluded, for a reader of the calendar: the weekend bits
// come first, then the list. A list entry that does not parse leaves the
// list out of the answer instead of raising.
enum class DayExclusion { None, Weekend, ListedDate };
DayExclusion ExclusionOf(ProgramState& state, DateTime date);
