/*
 * Keeps the calendar's hint, day and month texts and tells a handler when a setter changes one. A
 * setter finds its slot with a range check, stores the text cut to the length limit, and calls
 * Changed only if the stored text became different. CalendarMessages owns its hints object and
 * gives it the same handler, so both report to one place. Assign copies texts silently and leaves
 * the target's handlers as they were.
 */
#include "monthcal/CalendarMessages.h"

#include "date/Locale.h"

#include <stdexcept>

namespace {

// Cut to the longest length, never inside a UTF-8 sequence.
std::string_view CutText(std::string_view text)
{
    if (text.size() <= MaxCalendarTextLength)
        return text;
    std::size_t end = MaxCalendarTextLength;
    // The byte at end is the first one dropped. If a three-byte character fills bytes 254 to 256,
    // byte 255 is a continuation byte, so end steps back to 254 and the whole character goes.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return text.substr(0, end);
}

// Stores a text that differs; true when it did.
bool StoreText(std::string& stored, std::string_view text)
{
    const std::string_view cut = CutText(text);
    if (cut == stored)
        return false;
    stored.assign(cut);
    return true;
}

template <typename Texts> auto& At(Texts& texts, int index, int first)
{
    // Months count from 1, so month 12 becomes place 11 and month 0 becomes -1, which throws.
    const int place = index - first;
    if (place < 0 || place >= static_cast<int>(texts.size()))
        throw std::out_of_range("calendar text index out of range");
    return texts[static_cast<std::size_t>(place)];
}

}  // namespace

CalendarHints::CalendarHints()
    : Texts{"Go to next month",  "Go to previous month", "Go to next year",     "Go to previous year",
            "Set date to today", "This date is today",   "Clear date selection"}
{
}

const std::string& CalendarHints::GetHint(int index) const
{
    return At(Texts, index, 0);
}

void CalendarHints::SetHint(int index, std::string_view text)
{
    if (StoreText(At(Texts, index, 0), text))
        Changed();
}

void CalendarHints::Changed()
{
    if (OnChange)
        OnChange(*this);
}

void CalendarHints::Assign(const Persistent* source)
{
    const auto* hints = dynamic_cast<const CalendarHints*>(source);
    if (!hints)
        AssignError(source);
    Texts = hints->Texts;
}

CalendarMessages::CalendarMessages()
    : HintsValue(std::make_unique<CalendarHints>())
{
    const LocaleValues& locale = CurrentLocale();
    DayTexts[Week] = "CW";
    // Day indexes start at 1 for Sunday, the locale's array at 0.
    for (int day = Sunday; day <= Saturday; ++day)
        DayTexts[static_cast<std::size_t>(day)] = CutText(locale.DayAbbreviations[static_cast<std::size_t>(day - 1)]);
    for (std::size_t month = 0; month < MonthTexts.size(); ++month)
        MonthTexts[month] = CutText(locale.MonthNames[month]);
}

const std::string& CalendarMessages::GetDayText(int index) const
{
    return At(DayTexts, index, 0);
}

void CalendarMessages::SetDayText(int index, std::string_view text)
{
    if (StoreText(At(DayTexts, index, 0), text))
        Changed();
}

const std::string& CalendarMessages::GetMonthText(int month) const
{
    return At(MonthTexts, month, 1);
}

void CalendarMessages::SetMonthText(int month, std::string_view text)
{
    if (StoreText(At(MonthTexts, month, 1), text))
        Changed();
}

void CalendarMessages::Changed()
{
    if (OnChangeValue)
        OnChangeValue(*this);
}

void CalendarMessages::SetOnChange(ChangeEvent handler)
{
    // The hints take their copy first, since the move below may leave handler empty.
    HintsValue->OnChange = handler;
    OnChangeValue = std::move(handler);
}

void CalendarMessages::Assign(const Persistent* source)
{
    const auto* messages = dynamic_cast<const CalendarMessages*>(source);
    if (!messages)
        AssignError(source);
    DayTexts = messages->DayTexts;
    MonthTexts = messages->MonthTexts;
    // Copies the texts into this object's own hints; the pointer is not shared.
    HintsValue->Assign(messages->HintsValue.get());
}
