#include "format/SignificantDigits.h"

#include <charconv>
#include <cstdio>
#include <string_view>

namespace kalvor {

namespace {

// Every double has at most 767 significant digits, so this many decimals in
// the exponent form give its exact expansion, with no rounding by printf.
constexpr int kExactDecimals = 770;

// Every double below 1 has at most 1074 decimals, so the fixed form with this
// many gives its exact expansion too.
constexpr int kExactFixedDecimals = 1100;

// Digits and exponent of a text in the exponent form "d.ddde+x".
SignificantDigits SplitExponentForm(const char* text, const char* end)
{
    SignificantDigits split;
    const char* e = text;
    while (e != end && *e != 'e') {
        ++e;
    }
    split.digits.assign(1, text[0]);
    if (e - text > 2) {
        split.digits.append(text + 2, e);
    }
    const char* exponent = e + 1;
    if (exponent != end && *exponent == '+') {
        ++exponent;
    }
    std::from_chars(exponent, end, split.exponent);
    return split;
}

// Two digits more than wanted, correctly rounded; when those two read "50"
// the exact value may lie on either side of the half, so the exact expansion
// decides. Anything else rounds the same as the exact value would.
SignificantDigits ExpansionFor(double magnitude, int count)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                      std::chars_format::scientific, count + 1);
    SignificantDigits expansion = SplitExponentForm(buffer, result.ptr);
    if (expansion.digits[count] != '5' || expansion.digits[count + 1] != '0') {
        return expansion;
    }
    static char exact[kExactDecimals + 16];
    const int length = std::snprintf(exact, sizeof exact, "%.*e", kExactDecimals, magnitude);
    return SplitExponentForm(exact, exact + length);
}

} // namespace

SignificantDigits RoundToSignificantDigits(double magnitude, int count)
{
    SignificantDigits rounded = ExpansionFor(magnitude, count);
    const bool roundUp = rounded.digits[count] >= '5';
    rounded.digits.resize(count);
    if (roundUp) {
        int i = count - 1;
        while (i >= 0 && rounded.digits[i] == '9') {
            rounded.digits[i--] = '0';
        }
        if (i >= 0) {
            ++rounded.digits[i];
        } else {
            rounded.digits.insert(rounded.digits.begin(), '1');
            rounded.digits.pop_back();
            ++rounded.exponent;
        }
    }
    return rounded;
}

FixedDigits RoundToFixedDecimals(double magnitude, int decimals)
{
    static char exact[kExactFixedDecimals + 330];
    std::snprintf(exact, sizeof exact, "%.*f", kExactFixedDecimals, magnitude);
    const std::string_view expansion(exact);
    const std::size_t point = expansion.find('.');
    const bool roundUp = expansion[point + decimals + 1] >= '5';
    std::string digits(expansion.substr(0, point));
    digits += expansion.substr(point + 1, decimals);
    if (roundUp) {
        std::size_t i = digits.size();
        while (i > 0 && digits[i - 1] == '9') {
            digits[--i] = '0';
        }
        if (i == 0) {
            digits.insert(digits.begin(), '1');
        } else {
            ++digits[i - 1];
        }
    }
    const std::size_t integerLength = digits.size() - static_cast<std::size_t>(decimals);
    return FixedDigits{digits.substr(0, integerLength), digits.substr(integerLength)};
}

} // namespace kalvor
