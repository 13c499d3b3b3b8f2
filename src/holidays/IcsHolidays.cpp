#include "holidays/IcsHolidays.h"

#include "holidays/CalendarEvent.h"
#include "holidays/HolidayImportError.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>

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

[[noreturn]] void RaiseDamaged(icalcomponent* component, const std::string& label)
{
    std::string why = "a part of it does not read";
    if (icalproperty* error = icalcomponent_get_first_property(component, ICAL_XLICERROR_PROPERTY)) {
        if (const char* text = icalproperty_get_xlicerror(error))
            why = ShownText(text, 120);
    }
    throw HolidayImportError(label + " is damaged: " + why + ".");
}

std::vector<icalcomponent*> Events(icalcomponent* calendar)
{
    std::vector<icalcomponent*> events;
    for (icalcomponent* e = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT); e;
         e = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT))
        events.push_back(e);
    return events;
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

std::vector<TDateTime> HolidayDatesFromText(std::string_view text, const HolidayYears& years)
{
    if (text.substr(0, ByteOrderMark.size()) == ByteOrderMark)
        text.remove_prefix(ByteOrderMark.size());
    // The parser reads a C string; a NUL byte means a binary file anyway.
    if (text.find('\0') != std::string_view::npos)
        RaiseNotCalendar();
    const std::string terminated(text);
    const Component root(icalparser_parse_string(terminated.c_str()));
    if (!root) {
        if (BeginsCalendar(text))
            throw HolidayImportError("The calendar ends before it is closed; the file may have been cut short.");
        RaiseNotCalendar();
    }

    // The parser does not stop at a line it cannot read: it notes the fault
    // in the component and reads on. A fault in the calendar's own lines or
    // in an event makes the file unusable; faults in parts the import does
    // not read (time zones, to-dos) are left alone.
    std::vector<icalcomponent*> events;
    for (icalcomponent* calendar : Calendars(root.get())) {
        if (icalcomponent_get_first_property(calendar, ICAL_XLICERROR_PROPERTY) != nullptr)
            RaiseDamaged(calendar, "The calendar");
        for (icalcomponent* event : Events(calendar)) {
            if (icalcomponent_count_errors(event) > 0)
                RaiseDamaged(event, EventLabel(event));
            events.push_back(event);
        }
    }

    // An event with a RECURRENCE-ID stands in for one occurrence of the
    // recurring event with its UID, which then leaves that occurrence out.
    std::map<std::string, std::vector<icaltimetype>> replaced;
    for (icalcomponent* event : events) {
        if (Replaces(event))
            replaced[Uid(event)].push_back(icalcomponent_get_recurrenceid(event));
    }
    HolidayDays days(years);
    RecurrenceBudget budget(years);
    const std::vector<icaltimetype> none;
    for (icalcomponent* event : events) {
        if (icalcomponent_get_status(event) == ICAL_STATUS_CANCELLED)
            continue;
        const auto found = Replaces(event) ? replaced.end() : replaced.find(Uid(event));
        AddEventDays(event, found != replaced.end() ? found->second : none, days, budget);
    }
    return days.Dates();
}

std::vector<TDateTime> ReadHolidayFile(const std::filesystem::path& file, const HolidayYears& years)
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
