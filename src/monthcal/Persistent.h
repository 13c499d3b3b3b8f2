#pragma once
#include <functional>

// A settings object that can take the settings of another of its kind.
class Persistent {
public:
    virtual ~Persistent() = default;
    // Copies from an object of a class this one understands; raises
    // EConvertError "Cannot assign a <source> to a <this>" otherwise.
    virtual void Assign(const Persistent* source);
    virtual const char* ClassName() const = 0;

protected:
    [[noreturn]] void AssignError(const Persistent* source) const;
};

using ChangeEvent = std::function<void(Persistent& sender)>;
