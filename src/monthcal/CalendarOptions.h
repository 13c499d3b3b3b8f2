/*
 * Packs the calendar's on/off switches into one 32-bit mask that is cheap to copy and compare. An
 * enumerator's position is its bit number, and the class turns it into a mask for each test or
 * change. With and Without return a new set and leave the original as it was.
 */
#pragma once
#include "date/FirstDayOfWeek.h"

#include <cstdint>
#include <initializer_list>

// The switches of the month calendar; bit n of the stored mask is value n.
enum CalendarOption {
    // The order is part of the stored value: inserting a switch shifts the later bits and changes
    // what the default mask below means.
    coClearButtonVisible,
    coFlatButtons,
    csFlatDays,
    coFlatHeaders,
    coMonthButtonVisible,
    csSelectionEnabled,
    csSetTodayOnStartup,
    coShowDateLabel,
    coShowFooter,
    coShowNextMonth,
    coShowPreviousMonth,
    coShowHeader,
    coShowWeekDays,
    coShowWeeks,
    coTransparentButtons,
    coTodayButtonVisible,
    csUseWeekEndColor,
    csUseWeekEndFont,
    coYearButtonVisible,
};

class CalendarOptions {
public:
    constexpr CalendarOptions() = default;
    constexpr explicit CalendarOptions(uint32_t bits)
        : BitsValue(bits & AllBits)
    {
    }
    constexpr CalendarOptions(std::initializer_list<CalendarOption> options)
    {
        for (CalendarOption option : options)
            BitsValue |= Bit(option);
    }

    constexpr bool Has(CalendarOption option) const { return (BitsValue & Bit(option)) != 0; }
    constexpr CalendarOptions With(CalendarOption option) const { return CalendarOptions(BitsValue | Bit(option)); }
    constexpr CalendarOptions Without(CalendarOption option) const { return CalendarOptions(BitsValue & ~Bit(option)); }
    constexpr uint32_t Bits() const { return BitsValue; }
    constexpr bool operator==(const CalendarOptions&) const = default;

private:
    // Derived from the last enumerator, bit 18, which gives 0x7FFFF. A switch added after it needs
    // this line changed, or the constructor from bits drops it.
    static constexpr uint32_t AllBits = (1u << (coYearButtonVisible + 1)) - 1;
    static constexpr uint32_t Bit(CalendarOption option) { return 1u << static_cast<unsigned>(option); }
    uint32_t BitsValue = 0;
};

// Every switch but the clear button, flat days and headers, range selection
// and moving to today after loading.
inline constexpr CalendarOptions DefaultCalendarOptions{0x7FF92u};

enum HeaderCaptionFormat : uint8_t { hfMMMMYYYY, hfYYYYMMMM, hfMMYYYY, hfYYYYMM };
