/*
 * Refuses assignment by default: Assign ends in an exception, so a class becomes assignable by
 * overriding it.
 */
#include "monthcal/Persistent.h"

#include "date/Errors.h"

#include <string>

void Persistent::Assign(const Persistent* source)
{
    AssignError(source);
}

void Persistent::AssignError(const Persistent* source) const
{
    const std::string sourceName = source ? source->ClassName() : "nil";
    throw EConvertError("Cannot assign a " + sourceName + " to a " + ClassName());
}
