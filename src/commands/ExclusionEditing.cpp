/*
 * Keeps two records of the excluded dates in step: a sorted box of texts for display and the
 * program's list in the order of adding. Only the text links them, so adding puts the same text
 * into both, and removing looks the box's text up in the list. The weekend functions work
 * separately, on a bit mask the caller holds.
 */
#include "commands/ExclusionEditing.h"

#include "date/ListedDate.h"

#include <algorithm>

std::string ExclusionBox::SelectedText() const
{
    if (ItemIndex < 0 || static_cast<std::size_t>(ItemIndex) >= Items.size())
        return {};
    return Items[static_cast<std::size_t>(ItemIndex)];
}

int ExclusionBox::Insert(const std::string& text)
{
    // Taken as a number, since inserting can invalidate iterators. ItemIndex is not adjusted here;
    // the caller sets it.
    const auto index = std::upper_bound(Items.begin(), Items.end(), text) - Items.begin();
    Items.insert(Items.begin() + index, text);
    return static_cast<int>(index);
}

ExclusionBox FillExclusionBox(const std::vector<std::string>& dates)
{
    ExclusionBox box;
    for (const std::string& date : dates) {
        if (!date.empty())
            box.Insert(date);
    }
    if (!box.Items.empty())
        box.ItemIndex = 0;
    return box;
}

void AddExcludedDate(DateTime date, ExclusionBox& box, std::vector<std::string>& dates)
{
    // A date listed already, in whatever form the list holds it, is only
    // selected.
    const auto shown = std::find_if(box.Items.begin(), box.Items.end(), [date](const std::string& item) {
        const ListedDateReading reading = ReadListedDate(item);
        return reading.Result == ListedDateReading::Kind::Date && reading.Date == date;
    });
    if (shown != box.Items.end()) {
        box.ItemIndex = static_cast<int>(shown - box.Items.begin());
        return;
    }
    const std::string text = ListedDateText(date);
    box.ItemIndex = box.Insert(text);
    dates.push_back(text);
}

void RemoveSelectedDate(ExclusionBox& box, std::vector<std::string>& dates)
{
    const bool selected = box.ItemIndex >= 0 && static_cast<std::size_t>(box.ItemIndex) < box.Items.size();
    if (selected) {
        const std::string text = box.SelectedText();
        // Searched from the back: with A, B, A listed and A selected, the second A goes. A reverse
        // iterator's base() lies one element further on, hence the step first.
        const auto last = std::find(dates.rbegin(), dates.rend(), text);
        if (last != dates.rend())
            dates.erase(std::next(last).base());
        box.Items.erase(box.Items.begin() + box.ItemIndex);
    }
    box.ItemIndex = box.Items.empty() ? -1 : 0;
}

ImageButtonLook WeekendButtonLook(int weekendExclusion, int day)
{
    return (weekendExclusion & day) != 0 ? Marked : Normal;
}

ImageButtonLook ToggleWeekendDay(int& weekendExclusion, int day)
{
    // Flips the bits of day and leaves the rest of the mask alone.
    weekendExclusion ^= day;
    return WeekendButtonLook(weekendExclusion, day);
}
