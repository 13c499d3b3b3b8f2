#pragma once
#include "date/Clock.h"
#include "date/DateTime.h"
#include "date/Errors.h"
#include "date/Locale.h"

#include <gtest/gtest.h>

#include <string>

// Fixes today and the locale for one test and puts both back afterwards,
// so no test leaks its clock or locale into the next.
class DateCoreTest : public ::testing::Test {
protected:
    void SetUp() override { InstallLocale(EnglishUnitedStates()); }

    void TearDown() override
    {
        SetClock({});
        InstallLocale(EnglishUnitedStates());
    }

    static void SetToday(TDateTime today)
    {
        SetClock([today] { return today; });
    }

    // Installs the English locale with some values changed.
    template <typename Change>
    static void ChangeLocale(Change change)
    {
        LocaleValues locale = EnglishUnitedStates();
        change(locale);
        InstallLocale(locale);
    }
};

// Which of the program's two errors a call raised, and its text.
enum class ErrorKind { None, ConvertError, GeneralException };

struct RaisedError {
    ErrorKind Kind = ErrorKind::None;
    std::string Message;
};

template <typename Call>
RaisedError ErrorRaisedBy(Call call)
{
    try {
        call();
    } catch (const EConvertError& error) {
        return {ErrorKind::ConvertError, error.what()};
    } catch (const Exception& error) {
        return {ErrorKind::GeneralException, error.what()};
    }
    return {};
}
