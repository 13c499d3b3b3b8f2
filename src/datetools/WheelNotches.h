#pragma once

// Adds up a mouse wheel's turns and hands them out as whole notches. Turns
// come in eighths of a degree, 120 to the notch of a classic wheel; a
// touchpad or a fine-step wheel sends smaller pieces, which wait here until
// they make a notch.
class WheelNotches {
public:
    static constexpr int NotchAngle = 120;

    // Adds a turn (positive away from the user) and returns the whole
    // notches it completes, with their sign; the rest is kept.
    int Add(int angleDelta);

private:
    long long Remainder = 0;
};
