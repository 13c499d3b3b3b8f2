#pragma once
#include "date/DateTime.h"

#include <string>

// Reads a date by a picture's order of day, month and year fields; "-", "."
// and "/" end a field. Raises EConvertError when the numbers make no date,
// Exception "FmtStrToDate:Error" when they do but the text was malformed.
DateTime FmtStrToDate(const std::string& picture, const std::string& text);
