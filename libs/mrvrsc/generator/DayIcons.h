#pragma once
#include <QImage>

// The three looks of the day-number icons. Each is told apart from the
// others by its shape at a glance, and its Sunday form by its colour.
enum class DayIconStyle {
    Page,  // a tear-off calendar page with a red band; Sundays in red digits
    Tile,  // a solid blue square with white digits; Sundays a red square
    Disc,  // an amber disc with dark digits; Sundays a red disc
};

// Day 1..31 at size x size pixels on a transparent background.
QImage DrawDayIcon(int day, DayIconStyle style, bool sunday, int size);
