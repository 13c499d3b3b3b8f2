#pragma once

// End-to-end tests drive the day change through the environment:
// MIRAVEL_TEST_TODAY_FILE names a file holding today's date as yyyy-mm-dd,
// read again at every look at the clock (the system's date while the file
// is missing or unreadable). Gives whether such a clock was installed; the
// program then watches for the day's change every second instead of every
// minute, so a test need not wait.
bool InstallTestClockFromEnvironment();

// How often the day is watched under the test clock, in milliseconds: every
// second, or as MIRAVEL_TEST_DAY_WATCH_MS says (a benchmark that runs through
// years of days asks for less). Kept above the intervals that ask for a
// refresh, so a tick on an unchanged day stays a mere look at the clock.
int TestClockDayWatchInterval();
