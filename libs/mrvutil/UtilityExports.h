#pragma once
/*
 * The five services of the utility library "MRVUTIL.DLL", found by their
 * export names. The program loads the library for each use, looks a name up,
 * calls it through one of the pointer types below and frees the library.
 *
 * A date is a DateTime: a double counting days from 30 December 1899, the
 * fraction being the time of day.
 *
 * Calling convention: stdcall where the platform has one (32-bit Windows),
 * the platform's plain C convention everywhere else. Callers declare their
 * pointers with MRVUTIL_CALL so both sides always agree.
 *
 * None of the functions reports an error, and none lets an exception out.
 */

#if defined(_WIN32) && !defined(_WIN64)
#define MRVUTIL_CALL __stdcall
#else
#define MRVUTIL_CALL
#endif

#if defined(MRVUTIL_BUILDING)
#if defined(_WIN32)
#define MRVUTIL_API __declspec(dllexport)
#else
#define MRVUTIL_API __attribute__((visibility("default")))
#endif
#else
#define MRVUTIL_API
#endif

#define MRVUTIL_FILE_NAME "MRVUTIL.DLL"

#ifdef __cplusplus
extern "C" {
#endif

/*
 * "JulianDate": the same day written in the Julian calendar, returned as a
 * date whose year, month and day are the Julian ones (14 December 2002 gives
 * 1 December 2002); the time of day is kept. A Julian 29 February in a year
 * that has no 29 February of its own (13 March 1900 is Julian 29 February
 * 1900) cannot be held by a date, and is answered with 28 February of that
 * year. A value that is no date of the years 1 to 9999 comes back unchanged.
 */
typedef double(MRVUTIL_CALL* JulianDateFunction)(double date);
MRVUTIL_API double MRVUTIL_CALL JulianDate(double date);

/*
 * "HrsProj": the days the hours still to do will take,
 * (hours - hoursDone) / hoursPerDay. 0 when hoursPerDay is not positive, and
 * 0 when any value or the result is not a finite number. The input box hands
 * over the three numbers typed in "40'8'0" as doubles, in that order; the
 * result is a count of days to step by.
 */
typedef double(MRVUTIL_CALL* HrsProjFunction)(double hours, double hoursPerDay, double hoursDone);
MRVUTIL_API double MRVUTIL_CALL HrsProj(double hours, double hoursPerDay, double hoursDone);

/*
 * "PrintMonthCalendar": the month of the date as a printed page, through the
 * print dialog (printing to a PDF file included).
 * "MakeCalBmp": the same picture of the month saved as a .bmp file the user
 * names in a save dialog; cancelling saves nothing.
 * "ShowAboutBox": the program's about box.
 * These three need the calling program's QApplication; without one they do
 * nothing.
 */
typedef void(MRVUTIL_CALL* PrintMonthCalendarFunction)(double date);
typedef void(MRVUTIL_CALL* MakeCalBmpFunction)(double date);
typedef void(MRVUTIL_CALL* ShowAboutBoxFunction)(void);
MRVUTIL_API void MRVUTIL_CALL PrintMonthCalendar(double date);
MRVUTIL_API void MRVUTIL_CALL MakeCalBmp(double date);
MRVUTIL_API void MRVUTIL_CALL ShowAboutBox(void);

#ifdef __cplusplus
}
#endif
