#pragma once
#include <optional>

// "--help" and "--version" as the first argument: printed on standard
// output without a display. Returns the exit status then, or nothing when
// the program starts as usual ("/T" and every other argument keep their
// meaning).
std::optional<int> AnswerInformationRequest(int argc, char** argv);
