#pragma once

#include <span>
#include <string_view>

namespace kalvor {

// The abbreviated and alternative spellings that the unit name normalization
// is meant to accept, as the pseudo units pages of help list them.
inline constexpr int kPseudoUnitsPages = 3;

// The entries of page 1 to kPseudoUnitsPages in printing order, as UTF-8: one
// or more spellings, some followed by what they stand for in brackets; the
// last entry ends in the end marker "■".
std::span<const std::string_view> PseudoUnitsPageEntries(int page);

} // namespace kalvor
