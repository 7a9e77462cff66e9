#pragma once

#include <string>

namespace kalvor {

// The leading significant digits of a positive finite value, rounded half away
// from zero on its exact decimal expansion, and the decimal exponent of the
// first digit: 2344.5777 with 7 digits gives "2344578" and 3.
struct SignificantDigits {
    std::string digits;
    int exponent = 0;
};

SignificantDigits RoundToSignificantDigits(double magnitude, int count);

// A positive finite value's integer digits and a fixed number of decimals,
// rounded half away from zero on its exact decimal expansion: 2.000125 with 4
// decimals gives "2" and "0001".
struct FixedDigits {
    std::string integerDigits;
    std::string decimals;
};

FixedDigits RoundToFixedDecimals(double magnitude, int decimals);

} // namespace kalvor
