#pragma once
// Keys arrive as the old desktop's virtual-key codes.
namespace iv::vk {
inline constexpr int Back = 8, Tab = 9, Return = 13, Shift = 16, Control = 17, Menu = 18, Escape = 27, Space = 32;
inline constexpr int Prior = 33, Next = 34, End = 35, Home = 36;
inline constexpr int Left = 37, Up = 38, Right = 39, Down = 40;
inline constexpr int Insert = 45, Delete = 46;
inline constexpr int Digit0 = 48;  // '0'..'9' are 48..57
inline constexpr int A = 65;       // 'A'..'Z' are 65..90
inline constexpr int X = 88, Z = 90;
inline constexpr int Numpad0 = 96;  // keypad 96..111
inline constexpr int F1 = 112, F2 = 113, F3 = 114, F12 = 123;
}  // namespace iv::vk
