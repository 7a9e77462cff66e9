#pragma once

#include <string_view>

namespace kalvor {

// The built-in unit data stream, exactly as data/UnitStream.txt holds it.
std::string_view UnitStreamText();

} // namespace kalvor
