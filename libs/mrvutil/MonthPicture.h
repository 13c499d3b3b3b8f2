#pragma once
#include "mrvutil/MonthPage.h"

#include <QRectF>
#include <QString>

#include <array>
#include <vector>

class QPainter;

struct MonthPictureTexts {
    QString Title;                    // "December 2002"
    std::array<QString, 7> DayNames;  // in column order
    QString WeekHeading;
};

// Where each part of the picture goes inside an area.
struct MonthPictureLayout {
    QRectF Title;
    QRectF WeekHeading;
    std::array<QRectF, 7> DayNameCells;
    std::vector<QRectF> WeekCells;                // one per week row
    std::vector<std::array<QRectF, 7>> DayCells;  // [row][column]
};

MonthPictureLayout LayOutMonthPicture(const QRectF& area, int weekCount);

// The one picture of a month, for the printed page and the bitmap alike:
// title, day names, week numbers and the day grid, weekend columns tinted
// and today framed. Sizes follow the area, so any resolution works.
void DrawMonthPicture(QPainter& painter, const QRectF& area, const MonthPage& page, const MonthPictureTexts& texts);

// The colours a test or a caller may look for.
namespace MonthPictureColors {
inline constexpr unsigned Paper = 0xFFFFFF;
inline constexpr unsigned WeekendPaper = 0xFCEDED;
inline constexpr unsigned OutsideMonthPaper = 0xF4F5F7;
inline constexpr unsigned TodayMark = 0x1565C0;
}  // namespace MonthPictureColors
