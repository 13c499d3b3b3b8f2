#pragma once
#include <cstdint>
#include <initializer_list>

// The switches of the month calendar; bit n of the stored mask is value n.
enum TmxCalendarOption {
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

class TmxCalendarOptions {
public:
    constexpr TmxCalendarOptions() = default;
    constexpr explicit TmxCalendarOptions(uint32_t bits)
        : BitsValue(bits & AllBits)
    {
    }
    constexpr TmxCalendarOptions(std::initializer_list<TmxCalendarOption> options)
    {
        for (TmxCalendarOption option : options)
            BitsValue |= Bit(option);
    }

    constexpr bool Has(TmxCalendarOption option) const { return (BitsValue & Bit(option)) != 0; }
    constexpr TmxCalendarOptions With(TmxCalendarOption option) const
    {
        return TmxCalendarOptions(BitsValue | Bit(option));
    }
    constexpr TmxCalendarOptions Without(TmxCalendarOption option) const
    {
        return TmxCalendarOptions(BitsValue & ~Bit(option));
    }
    constexpr uint32_t Bits() const { return BitsValue; }
    constexpr bool operator==(const TmxCalendarOptions&) const = default;

private:
    static constexpr uint32_t AllBits = (1u << (coYearButtonVisible + 1)) - 1;
    static constexpr uint32_t Bit(TmxCalendarOption option) { return 1u << static_cast<unsigned>(option); }
    uint32_t BitsValue = 0;
};

// Every switch but the clear button, flat days and headers, range selection
// and moving to today after loading.
inline constexpr TmxCalendarOptions DefaultCalendarOptions{0x7FF92u};

enum TmxHeaderFormat : uint8_t { hfMMMMYYYY, hfYYYYMMMM, hfMMYYYY, hfYYYYMM };
enum TmxFirstDayOfWeek : uint8_t { fdSunday, fdMonday };
