#pragma once
#include "monthcal/Persistent.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

// The calendar's seven hint texts. Each is shown on the control the
// comment names; the month and year hints sit on the buttons that go the
// other way from their names.
class CalendarHints : public Persistent {
public:
    static constexpr int MonthMinusButton = 0;  // on "<" (one month back)
    static constexpr int MonthPlusButton = 1;   // on ">" (one month forward)
    static constexpr int YearMinusButton = 2;   // on "<<"
    static constexpr int YearPlusButton = 3;    // on ">>"
    static constexpr int TodayButton = 4;       // on "T"
    static constexpr int Today = 5;             // on today's day cell
    static constexpr int ClearButton = 6;       // on "C"
    static constexpr int Count = 7;

    CalendarHints();

    const std::string& GetHint(int index) const;
    // Stores a text that differs from the stored one and reports the change.
    void SetHint(int index, std::string_view text);
    virtual void Changed();
    // From another CalendarHints: the seven texts, without a change report.
    void Assign(const Persistent* source) override;
    const char* ClassName() const override { return "TmxHints"; }

    ChangeEvent OnChange;

private:
    std::array<std::string, Count> Texts;
};

// The calendar's texts: the week column's caption, the day names (Sunday
// first) and the month names, and the hints.
class CalendarMessages : public Persistent {
public:
    static constexpr int Week = 0;
    static constexpr int Sunday = 1;
    static constexpr int Saturday = 7;

    // Day names and month names from the locale in force.
    CalendarMessages();

    // Index 0 is the week caption, 1..7 Sunday..Saturday.
    const std::string& GetDayText(int index) const;
    void SetDayText(int index, std::string_view text);
    // Months 1..12.
    const std::string& GetMonthText(int month) const;
    void SetMonthText(int month, std::string_view text);

    CalendarHints& Hints() { return *HintsValue; }
    const CalendarHints& Hints() const { return *HintsValue; }

    virtual void Changed();
    // The handler hears the changes of these texts and of the hints.
    void SetOnChange(ChangeEvent handler);
    const ChangeEvent& OnChange() const { return OnChangeValue; }

    // From another CalendarMessages: the 8 day texts, the 12 month names and the
    // hints, without a change report.
    void Assign(const Persistent* source) override;
    const char* ClassName() const override { return "TmxMessages"; }

private:
    std::array<std::string, 8> DayTexts;
    std::array<std::string, 12> MonthTexts;
    std::unique_ptr<CalendarHints> HintsValue;
    ChangeEvent OnChangeValue;
};

// The longest text the calendar keeps, in bytes; longer ones are cut.
inline constexpr std::size_t MaxCalendarTextLength = 255;
