#pragma once
#include <QStringList>

#include <optional>

// The exit status of a command line that the program does not take.
inline constexpr int UnknownArgumentsStatus = 2;

// "--help" and "--version" as the first argument: printed on standard
// output without a display. Returns the exit status then, or nothing when
// the program starts as usual ("/T" and every other argument keep their
// meaning).
std::optional<int> AnswerInformationRequest(int argc, char** argv);

// The arguments left once Qt has taken its own: nothing or "/T" start the
// program; anything else ("-h", "--bogus", "/T" twice) prints the usage on
// standard error, and the exit status is returned.
std::optional<int> RefuseUnknownArguments(const QStringList& arguments);
