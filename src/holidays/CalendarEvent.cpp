#include "holidays/CalendarEvent.h"

#include "holidays/HolidayImportError.h"
#include "holidays/IcsHolidays.h"
#include "holidays/IcsLines.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <memory>
#include <set>
#include <string_view>
#include <utility>

namespace {

constexpr int64_t SecondsPerDay = 86'400;

// A checked time of an event: the day it falls on and the seconds into
// that day (0 for a date).
struct EventTime {
    int64_t Day = 0;
    int64_t Seconds = 0;
    bool IsDate = true;
};

std::string TimeText(const icaltimetype& time)
{
    char text[48];
    if (time.is_date)
        std::snprintf(text, sizeof text, "%04d-%02d-%02d", time.year, time.month, time.day);
    else
        std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", time.year, time.month, time.day, time.hour,
                      time.minute, time.second);
    return text;
}

// The library takes month 13 or 30 February as it stands; such a date
// names no day, so it is refused here.
EventTime CheckedTime(const icaltimetype& time)
{
    const bool dateExists = time.year >= FirstHolidayYear && time.year <= LastHolidayYear && time.month >= 1 &&
                            time.month <= 12 && time.day >= 1 && time.day <= MonthDays(time.year, time.month);
    const bool clockExists = time.is_date || (time.hour >= 0 && time.hour <= 23 && time.minute >= 0 &&
                                              time.minute <= 59 && time.second >= 0 && time.second <= 60);
    if (!dateExists || !clockExists)
        throw EventUnreadable("has a date that does not exist: " + TimeText(time));
    const int64_t seconds = time.is_date ? 0 : (time.hour * 60 + time.minute) * 60 + std::min(time.second, 59);
    return {WholeDays(MakeDate(time.year, time.month, time.day)), seconds, time.is_date != 0};
}

// The clock reading of a time as one comparable number.
int64_t ClockKey(const icaltimetype& time)
{
    return ((((int64_t{time.year} * 13 + time.month) * 32 + time.day) * 24 + time.hour) * 60 + time.minute) * 61 +
           time.second;
}

// Whether an occurrence starts after a rule's UNTIL. A date is compared by
// its day; a UTC UNTIL against the start's zone, converted to UTC, when the
// start has one; otherwise floating times against each other, as the clock
// reads them.
bool StartsAfter(icaltimetype start, const icaltimetype& until)
{
    if (start.is_date || until.is_date) {
        const auto day = [](icaltimetype time) {
            time.hour = time.minute = time.second = 0;
            return ClockKey(time);
        };
        return day(start) > day(until);
    }
    if (icaltime_is_utc(until) && start.zone != nullptr && !icaltime_is_utc(start))
        start = icaltime_convert_to_zone(start, icaltimezone_get_utc_timezone());
    return ClockKey(start) > ClockKey(until);
}

icaltimetype WithDay(icaltimetype time, int64_t day)
{
    const YearMonthDay date = BreakDate(static_cast<DateTime>(day));
    time.year = date.Year;
    time.month = date.Month;
    time.day = date.Day;
    return time;
}

[[noreturn]] void RaiseEndsBeforeStart()
{
    throw EventUnreadable("ends before it starts");
}

// How long each occurrence lasts, in seconds: from DTEND or DURATION, none
// when the event has neither.
int64_t EventLength(icalcomponent* event, const EventTime& start)
{
    if (icalproperty* end = icalcomponent_get_first_property(event, ICAL_DTEND_PROPERTY)) {
        const EventTime until = CheckedTime(icalproperty_get_dtend(end));
        const int64_t length = (until.Day - start.Day) * SecondsPerDay + until.Seconds - start.Seconds;
        if (length < 0)
            RaiseEndsBeforeStart();
        return length;
    }
    if (icalproperty* duration = icalcomponent_get_first_property(event, ICAL_DURATION_PROPERTY)) {
        const icaldurationtype d = icalproperty_get_duration(duration);
        const int64_t length =
            ((static_cast<int64_t>(d.weeks) * 7 + d.days) * 24 + d.hours) * 3600 + int64_t{d.minutes} * 60 + d.seconds;
        if (d.is_neg && length > 0)
            RaiseEndsBeforeStart();
        return length;
    }
    return 0;
}

// The last day an occurrence covers. An all-day event covers at least its
// own day and ends before its end date; a timed event covers every day it
// touches, and an end at midnight does not touch the next day.
int64_t LastDay(const EventTime& start, int64_t length)
{
    if (start.IsDate)
        return start.Day + std::max<int64_t>(1, (length + SecondsPerDay - 1) / SecondsPerDay) - 1;
    return length > 0 ? start.Day + (start.Seconds + length - 1) / SecondsPerDay : start.Day;
}

// The occurrences an event leaves out (EXDATE) or that other events
// replace (RECURRENCE-ID), looked up without a pass over the list. A date
// leaves out every occurrence on its day; a date-time the occurrence at
// that time, or an all-day occurrence on its day.
class LeftOutOccurrences {
public:
    void Add(const EventTime& time)
    {
        AnyOnDay.insert(time.Day);
        if (time.IsDate)
            WholeDays.insert(time.Day);
        else
            Instants.emplace(time.Day, time.Seconds);
    }

    bool Holds(const EventTime& time) const
    {
        if (time.IsDate)
            return AnyOnDay.count(time.Day) > 0;
        return WholeDays.count(time.Day) > 0 || Instants.count({time.Day, time.Seconds}) > 0;
    }

private:
    std::set<int64_t> AnyOnDay;
    std::set<int64_t> WholeDays;
    std::set<std::pair<int64_t, int64_t>> Instants;
};

struct IteratorDeleter {
    void operator()(icalrecur_iterator* iterator) const { icalrecur_iterator_free(iterator); }
};
using RuleIterator = std::unique_ptr<icalrecur_iterator, IteratorDeleter>;

// The occurrences of one event, gathered by start time.
class Occurrences {
public:
    Occurrences(icalcomponent* event, const std::vector<icaltimetype>& replaced, HolidayDays& days,
                RecurrenceBudget& budget)
        : Event(event)
        , Days(days)
        , Budget(budget)
    {
        const icaltimetype start = icalcomponent_get_dtstart(event);
        if (icaltime_is_null_time(start))
            throw EventUnreadable("has no start date");
        Start = start;
        StartTime = CheckedTime(start);
        Length = EventLength(event, StartTime);
        SpanDays = LastDay(StartTime, Length) - StartTime.Day;
        for (icalproperty* p = icalcomponent_get_first_property(event, ICAL_EXDATE_PROPERTY); p;
             p = icalcomponent_get_next_property(event, ICAL_EXDATE_PROPERTY))
            LeftOut.Add(CheckedTime(icalproperty_get_exdate(p)));
        for (const icaltimetype& time : replaced)
            LeftOut.Add(CheckedTime(time));
    }

    void AddAll()
    {
        // A rule whose INTERVAL does not read leaves the event unread, in
        // any years, as every other damaged rule does.
        for (icalproperty* p = icalcomponent_get_first_property(Event, ICAL_RRULE_PROPERTY); p;
             p = icalcomponent_get_next_property(Event, ICAL_RRULE_PROPERTY)) {
            if (LongInterval(p) == UnreadableRule)
                RaiseRule("its RRULE line does not read");
        }
        // Rules only repeat forward from the start.
        if (StartTime.Day > Days.LastDay())
            return;
        Add(Start);
        for (icalproperty* p = icalcomponent_get_first_property(Event, ICAL_RDATE_PROPERTY); p;
             p = icalcomponent_get_next_property(Event, ICAL_RDATE_PROPERTY)) {
            const icaldatetimeperiodtype extra = icalproperty_get_rdate(p);
            Add(icaltime_is_null_time(extra.time) ? extra.period.start : extra.time);
        }
        for (icalproperty* p = icalcomponent_get_first_property(Event, ICAL_RRULE_PROPERTY); p;
             p = icalcomponent_get_next_property(Event, ICAL_RRULE_PROPERTY))
            Expand(icalproperty_get_rrule(p), LongInterval(p));
    }

private:
    void Add(const icaltimetype& start)
    {
        const EventTime time = CheckedTime(start);
        if (!LeftOut.Holds(time))
            Days.Add(time.Day, LastDay(time, Length));
    }

    [[noreturn]] static void RaiseRule(const std::string& why) { throw EventUnreadable(why); }

    void Expand(icalrecurrencetype rule, int64_t longInterval)
    {
        switch (rule.freq) {
        case ICAL_SECONDLY_RECURRENCE:
        case ICAL_MINUTELY_RECURRENCE:
        case ICAL_HOURLY_RECURRENCE:
            // The library may spend minutes inside one step of such a rule,
            // so it is refused before it is expanded.
            RaiseRule("repeats more often than daily; holidays repeat by days, weeks, months or years");
        case ICAL_NO_RECURRENCE:
            RaiseRule("has a recurrence rule that cannot be expanded");
        default:
            break;
        }
        const int64_t horizon = WholeDays(MakeDate(LastExpandableYear, 12, 31));
        if (StartTime.Day > horizon)
            RaiseHorizon();
        const icaltimetype until = rule.until;
        const bool endless = icaltime_is_null_time(until);
        // An UNTIL with a time may be read in another zone than the start,
        // so its day is a bound with a day to spare; the occurrences past
        // it are stopped below, each compared with UNTIL itself.
        int64_t ruleEnd = endless ? Days.LastDay() : CheckedTime(until).Day + (until.is_date ? 0 : 1);
        if (longInterval > 0)
            ruleEnd = std::min(ruleEnd, FirstPeriodEnd(rule.freq, longInterval));
        const bool needsBeyondHorizon = Days.LastDay() > horizon && ruleEnd > horizon;
        // A rule that ends before the chosen years, or before it starts,
        // adds nothing.
        if (rule.count == 0 && ruleEnd < Days.FirstDay() - SpanDays)
            return;

        // The rule is cut at the last wanted day, so the library never
        // searches past it. A count is kept here instead, because the
        // library takes no end date beside a count.
        const int count = rule.count;
        rule.count = 0;
        const int64_t lastWanted = std::min({Days.LastDay(), horizon, ruleEnd});
        if (lastWanted < StartTime.Day)
            return;
        // A day to spare, since the library may read the end in another
        // time zone than the start; later occurrences are stopped below.
        rule.until = WithDay(Start, lastWanted + 1);
        if (!Start.is_date) {
            rule.until.hour = 23;
            rule.until.minute = 59;
            rule.until.second = 59;
        }

        RuleIterator iterator(icalrecur_iterator_new(rule, Start));
        if (!iterator)
            RaiseRule("has a recurrence rule that cannot be expanded");
        // Without a count the occurrences before the chosen years need not
        // be visited; an occurrence that starts before them may still
        // reach into them.
        const int64_t skipTo = Days.FirstDay() - SpanDays;
        if (count == 0 && skipTo > StartTime.Day &&
            !icalrecur_iterator_set_start(iterator.get(), WithDay(Start, skipTo))) {
            iterator.reset(icalrecur_iterator_new(rule, Start));
            if (!iterator)
                RaiseRule("has a recurrence rule that cannot be expanded");
        }
        int generated = 0;
        for (;;) {
            Budget.Step(Event);
            const icaltimetype next = icalrecur_iterator_next(iterator.get());
            if (icaltime_is_null_time(next))
                break;
            ++generated;
            if (CheckedTime(next).Day > lastWanted || (!endless && StartsAfter(next, until)))
                break;
            Add(next);
            if (count > 0 && generated >= count)
                break;
        }
        if (needsBeyondHorizon && !(count > 0 && generated >= count))
            RaiseHorizon();
    }

    // A rule whose INTERVAL was too large for the parser repeats within its
    // first period only, unless the next period could reach the chosen
    // years; then it cannot be expanded. Returns the first period's last day.
    int64_t FirstPeriodEnd(icalrecurrencetype_frequency frequency, int64_t interval) const
    {
        // The fewest days from the start to the next period, and the last
        // day of the start's own period.
        int64_t gap = 0;
        int64_t periodEnd = StartTime.Day;
        const YearMonthDay start = BreakDate(static_cast<DateTime>(StartTime.Day));
        switch (frequency) {
        case ICAL_DAILY_RECURRENCE:
            gap = interval;
            break;
        case ICAL_WEEKLY_RECURRENCE:
            gap = 7 * interval - 6;
            periodEnd = StartTime.Day + 6;
            break;
        case ICAL_MONTHLY_RECURRENCE:
            gap = 28 * interval - 30;
            periodEnd = WholeDays(MakeDate(start.Year, start.Month, MonthDays(start.Year, start.Month)));
            break;
        default:
            gap = 365 * interval - 365;
            periodEnd = WholeDays(MakeDate(start.Year, 12, 31));
            break;
        }
        if (StartTime.Day + gap <= Days.LastDay())
            RaiseRule("repeats at an interval of " + std::to_string(interval) + ", too long to expand");
        return periodEnd;
    }

    // The interval that PrepareIcsText moved out of the rule: 0 when it
    // moved none, UnreadableRule when the rule's INTERVAL does not read.
    static constexpr int64_t UnreadableRule = -1;
    static int64_t LongInterval(icalproperty* rule)
    {
        for (icalparameter* p = icalproperty_get_first_parameter(rule, ICAL_X_PARAMETER); p;
             p = icalproperty_get_next_parameter(rule, ICAL_X_PARAMETER)) {
            const char* name = icalparameter_get_xname(p);
            const char* value = icalparameter_get_xvalue(p);
            if (name != nullptr && value != nullptr && std::string_view(name) == LongIntervalParameter) {
                // Read with a cap far beyond any year, so no text overflows.
                int64_t interval = 0;
                for (const char* c = value; *c != '\0'; ++c) {
                    if (*c < '0' || *c > '9')
                        return UnreadableRule;
                    interval = std::min<int64_t>(interval * 10 + (*c - '0'), 1'000'000'000'000);
                }
                return interval;
            }
        }
        return 0;
    }

    [[noreturn]] void RaiseHorizon() const
    {
        throw HolidayImportError(EventLabel(Event) + " repeats past the year " + std::to_string(LastExpandableYear) +
                                 ", beyond which recurring events cannot be expanded; choose years up to " +
                                 std::to_string(LastExpandableYear) + ".");
    }

    icalcomponent* Event;
    HolidayDays& Days;
    RecurrenceBudget& Budget;
    icaltimetype Start{};
    EventTime StartTime;
    int64_t Length = 0;
    int64_t SpanDays = 0;
    LeftOutOccurrences LeftOut;
};

// A label in the middle of a sentence.
std::string Lowered(std::string label)
{
    if (!label.empty())
        label[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(label[0])));
    return label;
}

}  // namespace

std::string ShownText(const std::string& text, size_t limit)
{
    std::string shown = text;
    for (char& c : shown) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            c = ' ';
    }
    if (shown.size() <= limit)
        return shown;
    // Cut on a character boundary of UTF-8.
    size_t cut = limit;
    while (cut > 0 && (static_cast<unsigned char>(shown[cut]) & 0xC0) == 0x80)
        --cut;
    return shown.substr(0, cut) + "...";
}

std::string EventLabel(icalcomponent* event)
{
    const char* summary = icalcomponent_get_summary(event);
    if (summary != nullptr && *summary != '\0')
        return "The event \"" + ShownText(summary, 60) + "\"";
    const char* uid = icalcomponent_get_uid(event);
    if (uid != nullptr && *uid != '\0')
        return "The event with UID \"" + ShownText(uid, 60) + "\"";
    return "An event without a summary";
}

std::string SkippedEventName(icalcomponent* event)
{
    std::string name;
    const char* summary = icalcomponent_get_summary(event);
    const char* uid = icalcomponent_get_uid(event);
    // Appended rather than prefixed: GCC 12 warns, wrongly, of an overlapping
    // copy in the inlined insert that a prefix makes at -O2.
    if (summary != nullptr && *summary != '\0')
        name.append("\"").append(ShownText(summary, 60)).append("\"");
    else if (uid != nullptr && *uid != '\0')
        name.append("UID \"").append(ShownText(uid, 60)).append("\"");
    else
        name = "an event without a summary";
    const icaltimetype start = icalcomponent_get_dtstart(event);
    return name + (icaltime_is_null_time(start) ? " (no start date)" : " (" + TimeText(start) + ")");
}

void RecurrenceBudget::Step(icalcomponent* event)
{
    if (++Steps <= MaxRecurrenceSteps)
        return;
    throw HolidayImportError("Expanding the recurring events takes more than " + std::to_string(MaxRecurrenceSteps) +
                             " steps in the years " + std::to_string(Years.First) + " to " +
                             std::to_string(Years.Last) + " (stopped at " + Lowered(EventLabel(event)) +
                             "); choose fewer years.");
}

void AddEventDays(icalcomponent* event, const std::vector<icaltimetype>& replaced, HolidayDays& days,
                  RecurrenceBudget& budget)
{
    // Gathered aside, so a skipped event adds no day at all.
    HolidayDays own(days.Years());
    Occurrences(event, replaced, own, budget).AddAll();
    days.Take(own);
}
