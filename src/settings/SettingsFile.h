#pragma once
#include "platform/Color.h"
#include "platform/Font.h"
#include "settings/SavedSettings.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

// The settings file's name; settings/SettingsLocation.h says in which folder.
inline constexpr const char* SettingsFileName = "mv.ini";

// The six looks of the month grid that the file keeps, in its key order.
enum class CalendarStyle { Today, WeekNumbers, DayNames, Weekdays, Weekends, Indirect };
inline constexpr std::array<CalendarStyle, 6> CalendarStyles = {CalendarStyle::Today,    CalendarStyle::WeekNumbers,
                                                                CalendarStyle::DayNames, CalendarStyle::Weekdays,
                                                                CalendarStyle::Weekends, CalendarStyle::Indirect};

// What the file keeps beside the program state: the main window's place
// and the month grid's colours and fonts.
class SettingsFileTarget {
public:
    virtual ~SettingsFileTarget() = default;
    virtual int WindowLeft() const = 0;
    virtual int WindowTop() const = 0;
    virtual void SetWindowLeft(int left) = 0;
    virtual void SetWindowTop(int top) = 0;
    virtual ColorNumber CalendarColor(CalendarStyle style) const = 0;
    virtual void SetCalendarColor(CalendarStyle style, ColorNumber color) = 0;
    virtual Font& CalendarFont(CalendarStyle style) = 0;
    virtual const Font& CalendarFont(CalendarStyle style) const = 0;
};

// The file itself is read and written by settings/qt/SettingsFileDisk.h.

// A line of the excluded dates that does not read as a date.
struct UnreadableListLine {
    size_t Number = 0;  // counted from 1
    std::string Text;
    bool operator==(const UnreadableListLine&) const = default;
};

// Which sections a settings text held, and the lines of its list of
// excluded dates that hold text but no date the program reads.
struct SettingsTextReading {
    bool SettingsFound = false;
    bool ExclusionsFound = false;
    std::vector<UnreadableListLine> UnreadableDates;
};

// Applies a settings file's text: what reads is applied, the rest skipped.
// A byte-order mark, blank and comment lines before the first section,
// blanks around a section line and its name in another case are read as
// what they plainly are. Every section line ends the section before it:
// the excluded dates are the lines of [Exclusions] (all kept as they
// stand, see date/ListedDate.h for what they mean), settings may follow
// them, and sections the program does not know are kept whole for writing
// back. Reading dates depends on the installed locale.
SettingsTextReading ReadSettingsText(const std::string& text, SavedSettings& state, SettingsFileTarget& target);

// True for a text that holds something other than blanks but no section
// the reader knows: written over, whatever it held would be lost.
bool HoldsTextButNoSection(const std::string& text);

// True for a text with a section the reader knows. A text without one,
// blank or not, reads as nothing the program knows.
bool HoldsKnownSection(const std::string& text);
// The whole file as the program writes it, lines ending in CR LF.
std::string SettingsText(const SavedSettings& state, const SettingsFileTarget& target);

// The file's form of a real number: sign or blank, 15 significant digits,
// a four-digit exponent (" 9.90000000000000E+0001").
std::string FloatText(long double value);
