#pragma once
#include <QImage>

// The pictures of the five fixed days, shown in the tray whatever the style.
enum class Holiday {
    NewYear,       // 1 January: a firework burst in the night sky
    SaintPatrick,  // 17 March: a shamrock
    Independence,  // 4 July: the flag of the United States
    Halloween,     // 31 October: a jack-o'-lantern
    Christmas,     // 25 December: a decorated tree
};

QImage DrawHolidayIcon(Holiday holiday, int size);
