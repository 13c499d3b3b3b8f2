#pragma once
#include <functional>

// A settings object that can take the settings of another of its kind.
class TPersistent {
public:
    virtual ~TPersistent() = default;
    // Copies from an object of a class this one understands; raises
    // EConvertError "Cannot assign a <source> to a <this>" otherwise.
    virtual void Assign(const TPersistent* source);
    virtual const char* ClassName() const = 0;

protected:
    [[noreturn]] void AssignError(const TPersistent* source) const;
};

using TChangeEvent = std::function<void(TPersistent& sender)>;
