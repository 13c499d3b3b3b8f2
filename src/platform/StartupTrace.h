#pragma once

// A look at where the time of a start goes. With MIRAVEL_STARTUP_PHASES set,
// each phase's first mark prints one line to standard error: the phase, the
// milliseconds since the mark before, and the milliseconds since the process
// began. Set the variable to the launch time in nanoseconds since the epoch
// (`MIRAVEL_STARTUP_PHASES=$(date +%s%N) miravel`) to have the first line
// count from the launch; any other value counts from the moment the process
// was created, as the system reports it (to its clock tick). Without the
// variable a mark costs one check of a flag.
void MarkStartupPhase(const char* phase);
