#pragma once
#include "commands/ImageButtonDrawing.h"
#include "date/DateTime.h"

#include <string>
#include <vector>

// The options dialog's box of excluded dates: the texts sorted as text (not
// by date), and the selected entry (-1 for none). The program's list of
// excluded dates keeps the order of adding; the box only shows it.
struct ExclusionBox {
    std::vector<std::string> Items;
    int ItemIndex = -1;

    // The selected text, or the empty text when none is selected.
    std::string SelectedText() const;
    // Puts a text at its sorted place, after any equal ones; returns where.
    int Insert(const std::string& text);
};

// The box as the dialog opens: every listed date, the first selected.
// Empty entries (blank lines of the settings file) are not shown: they mean
// no date and are dropped when the dialog closes.
ExclusionBox FillExclusionBox(const std::vector<std::string>& dates);

// Adds a date as the list writes it (date/ListedDate.h: the short date
// picture with a four-digit year), unless the box already shows an entry
// that reads as that date; either way the entry of that date ends up
// selected.
void AddExcludedDate(DateTime date, ExclusionBox& box, std::vector<std::string>& dates);

// Removes the selected entry from the box and the last list entry with the
// same text, then selects the first entry left. With nothing selected the
// list stays as it is.
void RemoveSelectedDate(ExclusionBox& box, std::vector<std::string>& dates);

// The look of a weekend button: Marked while that day (ExcludeSaturday or
// ExcludeSunday) is excluded.
ImageButtonLook WeekendButtonLook(int weekendExclusion, int day);
// Turns one weekend day's exclusion over; returns the button's new look.
ImageButtonLook ToggleWeekendDay(int& weekendExclusion, int day);
