#pragma once
#include "date/Locale.h"

#include <QLocale>
#include <QString>

// A Qt date or time picture (M for months, m for minutes, quoted literals)
// in the picture language of DateText. dateSeparator and timeSeparator are
// the characters that "/" and ":" stand for; other literal characters that
// would read as elements are quoted.
std::string TranslateQtPicture(const QString& qtPicture, char dateSeparator, char timeSeparator);

// True when every pair of neighbouring day, month and year fields of a
// picture is separated by "-", "." or "/", so typed dates can be read by it.
bool FieldsSeparatedForTyping(const std::string& picture);

// The date and time conventions of a Qt locale. A short picture whose fields
// typed dates could not follow is replaced by "yyyy-mm-dd".
LocaleValues LocaleValuesFrom(const QLocale& locale);

// The user's locale, read once at start.
LocaleValues ReadSystemLocale();
