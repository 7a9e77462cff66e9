#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kalvor {

// The index of the unit row whose name equals the whole word, ignoring case.
std::optional<int> LookupUnit(std::string_view word);

// The index of the first prefix row whose name begins the word, ignoring case.
std::optional<int> LookupPrefix(std::string_view word);

// Prints the undefined prefix or unit message for the working word and the
// rest of the specification not yet read.
void ReportUndefinedUnit(std::string_view word, std::string_view rest);

} // namespace kalvor
