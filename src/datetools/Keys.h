#pragma once

// Characters the window's key handlers act on; every other character is
// passed on as it is. A handler that consumes a character sets it to
// NoChar.
inline constexpr char NoChar = 0;
inline constexpr char EnterChar = 13;
inline constexpr char EscapeChar = 27;

// The keys the window's key preview acts on before any character is made.
// A handler that consumes a key sets it to None.
enum class VirtualKey { None, Home, F1, F2, F10, Other };

// The mouse buttons held during a press.
struct MouseButtons {
    bool Left = false;
    bool Right = false;
    bool Middle = false;
};
