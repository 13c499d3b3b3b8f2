#pragma once
#include <QString>

#include <string>

// A date picture of DateText's language as a display format of Qt's date
// editor, so the picker shows dates the way the status bar and the list of
// excluded dates write them. Pictures with elements the editor cannot show
// (day names, eras, times) give the empty text.
QString DateEditFormat(const std::string& picture, char dateSeparator);
