#pragma once

#include <string>
#include <string_view>

namespace kalvor {

// The characters a number part may hold.
inline constexpr std::string_view kNumberCharacters = "{[(0123456789.dDeE^*/\\+-)]}?";

// Keeps, in front of the first blank, only the allowed characters; from the
// first blank on the text is unchanged. The text is filtered in place.
void FilterNumberPart(std::string& text, std::string_view allowed);

// True when every comma in front of the first blank separates thousands: a
// digit before it, then exactly three digits and a comma, a point, a blank or
// the end. Such commas the filter drops; any other would change the number.
bool CommasSeparateThousands(std::string_view line);

// True when the filter would drop nothing from the number part but commas
// that separate thousands: any other dropped character ("1O", "5x3", "&H10",
// "5%") would leave a number that was not typed.
bool FilterDropsOnlyThousandsCommas(std::string_view line);

// How the number stage ended. A refused number part is a malformed one, 0,
// or one the usual order of operations would read otherwise; unpaired
// brackets are refused with a line of their own before the same message.
enum class QuantityOutcome { Accepted, RefusedMinus, RefusedNumberPart, RefusedUnpaired };

// The number stage of a CONVERT WHAT line: refuses a leading minus and a
// number part that is not one paired expression of a value other than 0,
// and writes nothing; evaluates the number part into quantityValue and
// leaves the unit part in the line.
QuantityOutcome ReadQuantityNumber(std::string& line, double& quantityValue);

// The line for a leading minus sign.
std::string_view MinusRefusalLine();

} // namespace kalvor
