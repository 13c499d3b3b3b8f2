#pragma once
#include <cstddef>
#include <string_view>

// One element of a date picture, as DateText reads them from left to right.
enum class ElementKind {
    Literal,          // any other character, written as it stands
    Quoted,           // text in single or double quotes
    DateSeparator,    // "/"
    TimeSeparator,    // ":"
    Day,              // d .. dddddd
    Month,            // m .. mmmm (minutes right after an hour element)
    Year,             // y .. yyyy
    Hour,             // h, hh
    Minute,           // n, nn
    Second,           // s, ss
    Millisecond,      // z .. zzz
    Time,             // t, tt
    DateAndTime,      // c
    AmPmFromPicture,  // am/pm, a/p: the picture's own letters
    AmPmFromLocale,   // ampm: the locale's texts
    DayName,          // aaa, aaaa
    EraYear,          // e
    EraName,          // g
};

struct PictureElement {
    ElementKind Kind;
    std::size_t Length;     // characters of the picture it takes
    int Count;              // letters in the run, for letter elements
    std::string_view Text;  // Literal: the character; Quoted: the text inside
                            // the quotes; AmPmFromPicture: "am/pm" or "a/p"
                            // as written
};

// The element that starts at position (which must be inside the picture).
PictureElement ReadPictureElement(std::string_view picture, std::size_t position);

// Letter elements take part in the rule that m right after h means minutes.
bool IsLetterElement(ElementKind kind);
