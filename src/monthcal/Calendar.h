#pragma once
#include "monthcal/CustomCalendar.h"

// The month calendar as windows place it.
class TmxCalendar : public TmxCustomCalendar {
public:
    using TmxCustomCalendar::TmxCustomCalendar;
};
