#pragma once

enum class TMouseButton { mbLeft, mbRight, mbMiddle };

enum class TShiftFlag : unsigned {
    ssShift = 1,
    ssAlt = 2,
    ssCtrl = 4,
    ssLeft = 8,
    ssRight = 16,
    ssMiddle = 32,
    ssDouble = 64,
};

// The keys and buttons held during a mouse event, and whether a press is
// the second press of a double click.
class TShiftState {
public:
    constexpr TShiftState() = default;
    constexpr TShiftState(TShiftFlag flag)
        : Bits(static_cast<unsigned>(flag))
    {
    }
    constexpr bool Has(TShiftFlag flag) const { return (Bits & static_cast<unsigned>(flag)) != 0; }
    constexpr TShiftState With(TShiftFlag flag) const { return FromBits(Bits | static_cast<unsigned>(flag)); }
    constexpr bool operator==(const TShiftState&) const = default;

private:
    static constexpr TShiftState FromBits(unsigned bits)
    {
        TShiftState state;
        state.Bits = bits;
        return state;
    }
    unsigned Bits = 0;
};

constexpr TShiftState operator|(TShiftState state, TShiftFlag flag)
{
    return state.With(flag);
}
constexpr TShiftState operator|(TShiftFlag a, TShiftFlag b)
{
    return TShiftState(a).With(b);
}
