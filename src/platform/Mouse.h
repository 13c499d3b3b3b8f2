#pragma once

enum class MouseButton { Left, Right, Middle };

enum class ShiftFlag : unsigned {
    Shift = 1,
    Alt = 2,
    Ctrl = 4,
    Left = 8,
    Right = 16,
    Middle = 32,
    Double = 64,
};

// The keys and buttons held during a mouse event, and whether a press is
// the second press of a double click.
class ShiftState {
public:
    constexpr ShiftState() = default;
    constexpr ShiftState(ShiftFlag flag)
        : Bits(static_cast<unsigned>(flag))
    {
    }
    constexpr bool Has(ShiftFlag flag) const { return (Bits & static_cast<unsigned>(flag)) != 0; }
    constexpr ShiftState With(ShiftFlag flag) const { return FromBits(Bits | static_cast<unsigned>(flag)); }
    constexpr bool operator==(const ShiftState&) const = default;

private:
    static constexpr ShiftState FromBits(unsigned bits)
    {
        ShiftState state;
        state.Bits = bits;
        return state;
    }
    unsigned Bits = 0;
};

constexpr ShiftState operator|(ShiftState state, ShiftFlag flag)
{
    return state.With(flag);
}
constexpr ShiftState operator|(ShiftFlag a, ShiftFlag b)
{
    return ShiftState(a).With(b);
}
