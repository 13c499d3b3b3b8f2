#pragma once
#include "date/Errors.h"

// Why a holidays file could not be imported. Nothing of the file is taken
// when it is raised.
class HolidayImportError : public Exception {
public:
    explicit HolidayImportError(const std::string& message)
        : Exception(message)
    {
    }
};
