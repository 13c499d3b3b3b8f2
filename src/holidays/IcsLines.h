#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// An iCalendar text made ready for the parser, and what was taken out of it.
struct PreparedIcsText {
    // The lines unfolded, each ending in CR LF.
    std::string Text;
    // The component names of END lines that close nothing open ("VEVENT"
    // for a stray "END:VEVENT"), in file order. They are left out of Text,
    // so they cannot close the calendar around the events that follow.
    std::vector<std::string> StrayEnds;
};

// The parameter that carries a rule's INTERVAL when the parser would not
// hold it as written: the number when it is too large, since the parser
// would wrap it round into a smaller one, or UnreadableInterval when the
// INTERVAL is negative or given more than once. The rule keeps INTERVAL=1
// so that the parser reads it.
inline constexpr const char* LongIntervalParameter = "X-MIRAVEL-LONG-INTERVAL";
inline constexpr const char* UnreadableInterval = "UNREADABLE";
// The largest INTERVAL the parser holds as it stands.
inline constexpr long LargestParsedInterval = 32767;

// The deepest nesting of components handed on: a calendar, a time zone or an
// event, its parts and their alarms take four levels. A component begun
// deeper is left out with all it holds, so no depth of the input reaches
// the parser, which builds and frees components by recursion.
inline constexpr std::size_t LargestIcsNesting = 8;

// Unfolds the lines, leaves out stray END lines, components nested too deep
// and empty rules ("RRULE:" with no value, which repeat nothing), writes the
// END lines of components left open inside one that ends, and moves an
// RRULE's INTERVAL that the parser would not hold into LongIntervalParameter.
PreparedIcsText PrepareIcsText(std::string_view text);
