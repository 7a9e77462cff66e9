#pragma once

namespace kalvor {

// The colours of the program's screens, as console colour numbers.
inline constexpr int kBlue = 1; // the background of every text
inline constexpr int kGrey = 7;
inline constexpr int kCyan = 11;        // the status row's background (shown as 3)
inline constexpr int kYellow = 14;      // normal text
inline constexpr int kBrightWhite = 15; // emphasis, questions, command names
inline constexpr int kBlinking = 16;
inline constexpr int kBlinkingYellow = kYellow + kBlinking;
inline constexpr int kBlinkingBrightWhite = kBrightWhite + kBlinking;

} // namespace kalvor
