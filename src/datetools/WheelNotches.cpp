#include "datetools/WheelNotches.h"

int WheelNotches::Add(int angleDelta)
{
    const long long total = Remainder + angleDelta;
    const long long notches = total / NotchAngle;  // toward zero: the part of a notch stays
    Remainder = total - notches * NotchAngle;
    return static_cast<int>(notches);
}
