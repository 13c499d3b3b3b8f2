#pragma once
#include "date/DateTime.h"

#include <string>
#include <string_view>

// The single excluded dates as the settings file lists them: one date a
// line, in the locale's short date picture with its year always written in
// four digits, so that no two years share a text and the file keeps its
// meaning across centuries.

// The short date picture with a year of fewer digits widened to four
// ("dd.MM.yy" becomes "dd.MM.yyyy"); order and separators stay.
std::string ListedDatePicture(const std::string& shortPicture);

// A date as the list writes it, by the current locale.
std::string ListedDateText(DateTime date);

// Four digits, "-", one or two digits, "-", one or two digits.
bool IsIsoDateText(std::string_view text);

// What one line of the list holds. Blanks around the text do not count. An
// empty line and a comment (";" or "#" first) hold no date; a line in ISO
// form (yyyy-mm-dd) or in the locale's short picture (any year width; a
// missing year is the current one) holds that date; anything else cannot
// be read.
struct ListedDateReading {
    enum class Kind { NoDate, Date, Unreadable };
    Kind Result = Kind::NoDate;
    DateTime Date = 0;
};
ListedDateReading ReadListedDate(std::string_view line);
