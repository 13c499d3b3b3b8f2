/*
 * Checks how Qt's locale data becomes the program's own date and time pictures and names.
 * TranslateQtPicture rewrites a single format, FieldsSeparatedForTyping judges whether a date can
 * be typed in it, and LocaleValuesFrom gathers a whole locale, which InstallLocale then makes
 * current for functions such as ShortDateText.
 */
#include "platform/qt/SystemLocale.h"
#include "date/DateText.h"
#include "date/DateTime.h"
#include "date/Locale.h"

#include <gtest/gtest.h>

namespace {

TEST(SystemLocale, QtPicturesTranslateIntoThePictureLanguage)
{
    struct Case {
        const char* qt;
        const char* expected;
    };
    // Months take over the lower-case m, so minutes become n: "HH:mm" turns into "hh:nn". Literal
    // text moves from single to double quotes, and the time zone t is dropped while the blank
    // before it stays.
    const Case cases[] = {
        {"M/d/yy", "m/d/yy"},
        {"dd.MM.yyyy", "dd.mm.yyyy"},
        {"dddd, MMMM d, yyyy", "dddd, mmmm d, yyyy"},
        {"h:mm AP", "h:nn ampm"},
        {"HH:mm:ss", "hh:nn:ss"},
        {"h:mm:ss ap t", "h:nn:ss ampm "},
        {"d 'de' MMMM 'de' yyyy", "d\" de \"mmmm\" de \"yyyy"},
        {"yyyy'年'M'月'd'日'", "yyyy年m月d日"},
        {"''d''", "\"'\"d\"'\""},
        {"d. MMMM yyyy", "d. mmmm yyyy"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TranslateQtPicture(QString::fromUtf8(c.qt), '/', ':'), c.expected) << c.qt;
}

TEST(SystemLocale, SlashAndColonAreQuotedWhenTheLocaleUsesOtherSeparators)
{
    EXPECT_EQ(TranslateQtPicture(QStringLiteral("dd/MM"), '.', ':'), "dd\"/\"mm");
    EXPECT_EQ(TranslateQtPicture(QStringLiteral("HH:mm"), '/', '.'), "hh\":\"nn");
}

TEST(SystemLocale, TypingNeedsSeparatedFields)
{
    // A dot followed by a blank still separates, but blanks alone, no separator, or letters
    // between the fields do not.
    EXPECT_TRUE(FieldsSeparatedForTyping("m/d/yyyy"));
    EXPECT_TRUE(FieldsSeparatedForTyping("dd.mm.yyyy"));
    EXPECT_TRUE(FieldsSeparatedForTyping("yyyy-mm-dd"));
    EXPECT_TRUE(FieldsSeparatedForTyping("d. m. yyyy"));
    EXPECT_FALSE(FieldsSeparatedForTyping("d mmm yyyy"));
    EXPECT_FALSE(FieldsSeparatedForTyping("yyyymmdd"));
    EXPECT_FALSE(FieldsSeparatedForTyping("yyyy年m月d日"));
}

TEST(SystemLocale, GermanLocaleKeepsItsDotsAndNames)
{
    const LocaleValues values = LocaleValuesFrom(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(values.DateSeparatorChar, '.');
    EXPECT_EQ(values.ShortDatePicture, "dd.mm.yy");
    EXPECT_EQ(values.MonthNames[2], "März");
    EXPECT_EQ(values.DayNames[0], "Sonntag") << "day names start with Sunday";
    EXPECT_EQ(values.DayNames[1], "Montag");
}

TEST(SystemLocale, UnitedStatesLocaleGivesEnglishNames)
{
    const LocaleValues values = LocaleValuesFrom(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(values.DateSeparatorChar, '/');
    // The arrays count from zero: 11 is December and 6 is Saturday.
    EXPECT_EQ(values.MonthAbbreviations[11], "Dec");
    EXPECT_EQ(values.DayAbbreviations[6], "Sat");
    EXPECT_EQ(values.TimeAmText, "AM");
}

TEST(SystemLocale, BlankSeparatedShortPictureFallsBackToIsoOrder)
{
    // The C locale writes its short date with blanks between the fields.
    const LocaleValues values = LocaleValuesFrom(QLocale::c());
    EXPECT_EQ(values.ShortDatePicture, "yyyy-mm-dd");
    EXPECT_EQ(values.DateSeparatorChar, '-');
    InstallLocale(values);
    EXPECT_EQ(ShortDateText(MakeDate(2002, 12, 14)), "2002-12-14");
    // The installed locale outlives the test, so English is put back for those that run after it.
    InstallLocale(EnglishUnitedStates());
}

}  // namespace
