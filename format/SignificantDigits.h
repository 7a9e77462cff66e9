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

} // namespace kalvor
