#pragma once
#include "mrvutil/MonthPage.h"
#include "mrvutil/MonthPicture.h"

#include <QLocale>

// The month of a date as a locale shows it: weeks begin on the locale's
// first day of the week, its non-working days are the weekend, and the title
// and day names are in its language.
struct LocaleMonth {
    MonthPage Page;
    MonthPictureTexts Texts;
};

LocaleMonth MonthForLocale(DateTime date, DateTime today, const QLocale& locale);
