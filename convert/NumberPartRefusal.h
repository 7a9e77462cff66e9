#pragma once

#include <span>
#include <string>

namespace kalvor {

// The three lines for a number part that is 0, holds no number or cannot be
// read as one (code page 437).
std::span<const std::string> NumberPartRefusalLines();

} // namespace kalvor
