#include "format/NumberText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "format/ArithmeticFault.h"
#include "format/SignificantDigits.h"

namespace kalvor {

namespace {

constexpr int kSignificantDigits = 15;

bool IsSkipped(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

char Upper(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// The characters of the text with the skipped ones left out.
std::string Compacted(std::string_view text)
{
    std::string kept;
    for (char c : text) {
        if (!IsSkipped(c)) {
            kept += c;
        }
    }
    return kept;
}

int DigitValue(char c)
{
    const char u = Upper(c);
    if (IsDigit(u)) {
        return u - '0';
    }
    if (u >= 'A' && u <= 'F') {
        return u - 'A' + 10;
    }
    return 99;
}

double RadixValue(const std::string& text, std::size_t start, int radix)
{
    double value = 0;
    for (std::size_t i = start; i < text.size() && DigitValue(text[i]) < radix; ++i) {
        value = value * radix + DigitValue(text[i]);
    }
    return CheckedResult(value);
}

// The decimal number at the start of the text, rewritten for strtod.
double DecimalValue(const std::string& text)
{
    std::size_t i = 0;
    std::string number;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        number += text[i++];
    }
    bool seenDigit = false;
    bool seenPoint = false;
    for (; i < text.size(); ++i) {
        if (IsDigit(text[i])) {
            seenDigit = true;
        } else if (text[i] == '.' && !seenPoint) {
            seenPoint = true;
        } else {
            break;
        }
        number += text[i];
    }
    if (!seenDigit) {
        return 0;
    }
    if (i < text.size() && (Upper(text[i]) == 'D' || Upper(text[i]) == 'E')) {
        std::string exponent;
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
            exponent += text[j++];
        }
        bool exponentDigits = false;
        for (; j < text.size() && IsDigit(text[j]); ++j) {
            exponent += text[j];
            exponentDigits = true;
        }
        if (exponentDigits) {
            number += 'e' + exponent;
        }
    }
    return CheckedResult(std::strtod(number.c_str(), nullptr));
}

std::string FixedForm(const std::string& digits, int lastExponent)
{
    const int count = static_cast<int>(digits.size());
    if (lastExponent >= 0) {
        return digits + std::string(lastExponent, '0');
    }
    const int integerDigits = count + lastExponent;
    if (integerDigits <= 0) {
        return "." + std::string(-integerDigits, '0') + digits;
    }
    return digits.substr(0, integerDigits) + "." + digits.substr(integerDigits);
}

std::string ExponentForm(const std::string& digits, int firstExponent)
{
    std::string text = digits.substr(0, 1);
    if (digits.size() > 1) {
        text += "." + digits.substr(1);
    }
    char exponent[16];
    std::snprintf(exponent, sizeof exponent, "D%c%02d", firstExponent < 0 ? '-' : '+',
                  std::abs(firstExponent));
    return text + exponent;
}

} // namespace

double NumericPrefixValue(std::string_view text)
{
    const std::string kept = Compacted(text);
    if (kept.size() >= 2 && kept[0] == '&' && Upper(kept[1]) == 'H') {
        return RadixValue(kept, 2, 16);
    }
    if (kept.size() >= 2 && kept[0] == '&' && Upper(kept[1]) == 'O') {
        return RadixValue(kept, 2, 8);
    }
    return DecimalValue(kept);
}

std::string NumberText(double value)
{
    CheckedResult(value);
    if (value == 0) {
        return " 0";
    }
    SignificantDigits rounded = RoundToSignificantDigits(std::fabs(value), kSignificantDigits);
    while (rounded.digits.size() > 1 && rounded.digits.back() == '0') {
        rounded.digits.pop_back();
    }
    const int count = static_cast<int>(rounded.digits.size());
    const int lastExponent = rounded.exponent - (count - 1);
    const bool fixed = lastExponent >= -kSignificantDigits && lastExponent <= kSignificantDigits &&
                       lastExponent + count <= kSignificantDigits;
    const std::string sign = value < 0 ? "-" : " ";
    return sign + (fixed ? FixedForm(rounded.digits, lastExponent)
                         : ExponentForm(rounded.digits, rounded.exponent));
}

double RoundToInteger(double value)
{
    return std::nearbyint(value);
}

} // namespace kalvor
