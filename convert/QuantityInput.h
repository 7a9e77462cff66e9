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

enum class QuantityOutcome { Accepted, RefusedMinus, RefusedZero };

// The number stage of a CONVERT WHAT line: refuses a leading minus, a
// number part that is not one expression, a value of 0 and one that the
// usual order of operations would change (a refusal of the number part sets
// repeatMark); evaluates the number part into quantityValue and leaves the
// unit part in the line.
QuantityOutcome ReadQuantityNumber(std::string& line, double& quantityValue, bool& repeatMark);

} // namespace kalvor
