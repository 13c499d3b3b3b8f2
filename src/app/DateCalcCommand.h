#pragma once
#include <optional>

// "miravel --calc ..." and "miravel --span FROM TO": the input box's date
// arithmetic and the span measurement from the shell, on the settings file
// the window reads (never written), without a display. Returns the exit
// status, or none when the command line asks for something else.
std::optional<int> RunDateCalcCommand(int argc, char** argv);
