#pragma once

enum TMouseButton { mbLeft, mbRight, mbMiddle };

enum TShiftFlag : unsigned {
    ssShift = 1,
    ssAlt = 2,
    ssCtrl = 4,
    ssLeft = 8,
    ssRight = 16,
    ssMiddle = 32,
    ssDouble = 64,  // the press that completes a double click
};

// The keys and buttons held when a mouse event happens.
class TShiftState {
public:
    constexpr TShiftState() = default;
    constexpr TShiftState(TShiftFlag flag) : Bits(flag) {}
    constexpr bool Has(TShiftFlag flag) const { return (Bits & flag) != 0; }
    constexpr TShiftState With(TShiftFlag flag) const { return FromBits(Bits | flag); }
    constexpr bool operator==(const TShiftState&) const = default;

private:
    static constexpr TShiftState FromBits(unsigned bits) { TShiftState s; s.Bits = bits; return s; }
    unsigned Bits = 0;
};
