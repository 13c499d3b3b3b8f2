#pragma once
#include "date/Errors.h"

#include <string>

// Which of the program's two errors a call raised, and its text.
enum class ErrorKind { None, ConvertError, GeneralException };

struct RaisedError {
    ErrorKind Kind = ErrorKind::None;
    std::string Message;
};

template <typename Call> RaisedError ErrorRaisedBy(Call call)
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
