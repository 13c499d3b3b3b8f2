#pragma once

// What the right status panel says when a typed command fails: a text the
// input box does not understand, or a typed date that makes no date. Other
// front ends of the input box (the command line) tell failures by them.
inline constexpr const char* InputErrorMessage = "Input Error";
inline constexpr const char* ConvertErrorMessage = "Convert Error";
