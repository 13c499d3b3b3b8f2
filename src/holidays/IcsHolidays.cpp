#include "holidays/IcsHolidays.h"

#include "holidays/CalendarEvent.h"
#include "holidays/HolidayImportError.h"
#include "holidays/IcsLines.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

namespace {

struct ComponentDeleter {
    void operator()(icalcomponent* component) const { icalcomponent_free(component); }
};
using Component = std::unique_ptr<icalcomponent, ComponentDeleter>;

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view CalendarBegin = "BEGIN:VCALENDAR";

bool BeginsCalendar(std::string_view text)
{
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    return text.size() >= CalendarBegin.size() &&
           std::equal(CalendarBegin.begin(), CalendarBegin.end(), text.begin(),
                      [](char a, char b) { return a == std::toupper(static_cast<unsigned char>(b)); });
}

[[noreturn]] void RaiseNotCalendar()
{
    throw HolidayImportError("Not an iCalendar (.ics) file.");
}

// The calendars of the parsed text: one, or several side by side.
std::vector<icalcomponent*> Calendars(icalcomponent* root)
{
    if (icalcomponent_isa(root) == ICAL_VCALENDAR_COMPONENT)
        return {root};
    std::vector<icalcomponent*> calendars;
    if (icalcomponent_isa(root) == ICAL_XROOT_COMPONENT) {
        for (icalcomponent* c = icalcomponent_get_first_component(root, ICAL_VCALENDAR_COMPONENT); c;
             c = icalcomponent_get_next_component(root, ICAL_VCALENDAR_COMPONENT))
            calendars.push_back(c);
    }
    if (calendars.empty())
        RaiseNotCalendar();
    return calendars;
}

// The lines whose values the import reads. Damage that the parser notes in
// any other line of an event (DTSTAMP;VALUE=DATE, an empty DESCRIPTION, a
// broken CREATED) is left alone.
constexpr std::array<std::string_view, 9> UsedProperties = {"DTSTART", "DTEND",  "DURATION",      "RRULE", "RDATE",
                                                            "EXDATE",  "STATUS", "RECURRENCE-ID", "UID"};

// The first line the import reads that the parser found damaged.
std::optional<std::string_view> DamagedUsedLine(icalcomponent* event)
{
    for (icalproperty* error = icalcomponent_get_first_property(event, ICAL_XLICERROR_PROPERTY); error;
         error = icalcomponent_get_next_property(event, ICAL_XLICERROR_PROPERTY)) {
        const char* text = icalproperty_get_xlicerror(error);
        if (text == nullptr)
            continue;
        // The note names the property before any quoted value.
        std::string_view note(text);
        note = note.substr(0, note.find("Removing"));
        size_t start = 0;
        while (start < note.size()) {
            const size_t end = std::min(note.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ-", start), note.size());
            const std::string_view word = note.substr(start, end - start);
            const auto used = std::find(UsedProperties.begin(), UsedProperties.end(), word);
            if (used != UsedProperties.end())
                return *used;
            start = end + 1;
        }
    }
    return std::nullopt;
}

// The events of the calendars, wherever the file put them.
void CollectEvents(icalcomponent* component, std::vector<icalcomponent*>& events)
{
    for (icalcomponent* c = icalcomponent_get_first_component(component, ICAL_ANY_COMPONENT); c;
         c = icalcomponent_get_next_component(component, ICAL_ANY_COMPONENT)) {
        const icalcomponent_kind kind = icalcomponent_isa(c);
        if (kind == ICAL_VEVENT_COMPONENT)
            events.push_back(c);
        else if (kind == ICAL_VCALENDAR_COMPONENT || kind == ICAL_XROOT_COMPONENT)
            CollectEvents(c, events);
    }
}

std::string StrayLinesNote(const std::string& name, size_t count)
{
    return std::to_string(count) + " stray END:" + ShownText(name, 40) + (count == 1 ? " line" : " lines");
}

// The notes of stray END lines, one for each component name, in the order
// they first came.
std::vector<std::string> StrayLineNotes(const std::vector<std::string>& strayEnds)
{
    std::vector<std::pair<std::string, size_t>> counted;
    for (const std::string& name : strayEnds) {
        const auto found = std::find_if(counted.begin(), counted.end(), [&](const auto& c) { return c.first == name; });
        if (found != counted.end())
            ++found->second;
        else
            counted.emplace_back(name, 1);
    }
    std::vector<std::string> notes;
    notes.reserve(counted.size());
    for (const auto& [name, count] : counted)
        notes.push_back(StrayLinesNote(name, count));
    return notes;
}

std::string Uid(icalcomponent* event)
{
    const char* uid = icalcomponent_get_uid(event);
    return uid != nullptr ? uid : "";
}

bool Replaces(icalcomponent* event)
{
    return icalcomponent_get_first_property(event, ICAL_RECURRENCEID_PROPERTY) != nullptr;
}

}  // namespace

HolidayReading HolidayDatesFromText(std::string_view text, const HolidayYears& years)
{
    if (text.substr(0, ByteOrderMark.size()) == ByteOrderMark)
        text.remove_prefix(ByteOrderMark.size());
    // The parser reads a C string; a NUL byte means a binary file anyway.
    if (text.find('\0') != std::string_view::npos)
        RaiseNotCalendar();
    const PreparedIcsText prepared = PrepareIcsText(text);
    const Component root(icalparser_parse_string(prepared.Text.c_str()));
    if (!root) {
        if (BeginsCalendar(text))
            throw HolidayImportError("The calendar ends before it is closed; the file may have been cut short.");
        RaiseNotCalendar();
    }

    // The parser does not stop at a line it cannot read: it notes the fault
    // in the component and reads on. An event is skipped only when a line
    // the import reads is damaged.
    HolidayReading reading;
    reading.Skipped = StrayLineNotes(prepared.StrayEnds);
    std::vector<icalcomponent*> found;
    bool damaged = false;
    for (icalcomponent* calendar : Calendars(root.get())) {
        CollectEvents(calendar, found);
        damaged = damaged || icalcomponent_get_first_property(calendar, ICAL_XLICERROR_PROPERTY) != nullptr;
    }
    if (found.empty() && damaged)
        throw HolidayImportError("The calendar holds no event, and some of its lines do not read.");
    // An event with a RECURRENCE-ID stands in for one occurrence of the
    // recurring event with its UID, which then leaves that occurrence out.
    std::map<std::string, std::vector<icaltimetype>> replaced;
    for (icalcomponent* event : found) {
        if (Replaces(event) && !DamagedUsedLine(event))
            replaced[Uid(event)].push_back(icalcomponent_get_recurrenceid(event));
    }
    HolidayDays days(years);
    RecurrenceBudget budget(years);
    const std::vector<icaltimetype> none;
    size_t read = 0;
    for (icalcomponent* event : found) {
        if (const auto line = DamagedUsedLine(event)) {
            reading.Skipped.push_back(SkippedEventName(event) + ": its " + std::string(*line) + " line does not read");
            continue;
        }
        if (icalcomponent_get_status(event) == ICAL_STATUS_CANCELLED) {
            ++read;
            continue;
        }
        const auto replacing = Replaces(event) ? replaced.end() : replaced.find(Uid(event));
        try {
            AddEventDays(event, replacing != replaced.end() ? replacing->second : none, days, budget);
            ++read;
            const int year = icalcomponent_get_dtstart(event).year;
            reading.FirstStartYear = reading.FirstStartYear == 0 ? year : std::min(reading.FirstStartYear, year);
            reading.LastStartYear = std::max(reading.LastStartYear, year);
        } catch (const EventUnreadable& why) {
            reading.Skipped.push_back(SkippedEventName(event) + ": " + why.what());
        }
    }
    if (read == 0 && !found.empty()) {
        throw HolidayImportError("No event of the file can be read: " + reading.Skipped.front() +
                                 (reading.Skipped.size() > 1 ? "; and more." : "."));
    }
    reading.Dates = days.Dates();
    return reading;
}

HolidayReading ReadHolidayFile(const std::filesystem::path& file, const HolidayYears& years)
{
    CheckHolidayYears(years);
    const std::string name = ShownText(file.string(), 200);
    std::error_code error;
    if (std::filesystem::is_directory(file, error))
        throw HolidayImportError("Cannot read " + name + ": it is a folder.");
    errno = 0;
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw HolidayImportError("Cannot read " + name + ": " + std::strerror(errno != 0 ? errno : ENOENT) + ".");
    // One byte past the limit tells a file that is too large.
    std::string text(static_cast<size_t>(MaxHolidayFileBytes) + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (in.bad())
        throw HolidayImportError("Cannot read " + name + ".");
    text.resize(static_cast<size_t>(in.gcount()));
    if (text.size() > MaxHolidayFileBytes) {
        throw HolidayImportError(name + " is larger than " + std::to_string(MaxHolidayFileBytes / (1024 * 1024)) +
                                 " MB; a holidays calendar is far smaller, so it is not read.");
    }
    try {
        return HolidayDatesFromText(text, years);
    } catch (const HolidayImportError& failure) {
        throw HolidayImportError(name + ": " + failure.what());
    }
}
