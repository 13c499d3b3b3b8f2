#pragma once
#include "mrvutil/LocaleMonth.h"

#include <QSize>
#include <QString>

class QWidget;

// The size of the saved picture.
inline constexpr QSize MonthBitmapSize(1000, 750);

// "Miravel YYYY-MM.bmp" in folder.
QString ProposedBitmapPath(const MonthPage& page, const QString& folder);

// Writes the month picture as a .bmp file, whole or not at all. False when
// it could not be written.
bool SaveMonthBitmap(const QString& path, const LocaleMonth& month);

// Proposes a file in the user's pictures folder in a save dialog and saves
// there; cancelling saves nothing, and a failed save is told in a message
// box.
void SaveMonthBitmapWithDialog(const LocaleMonth& month, QWidget* parent);
