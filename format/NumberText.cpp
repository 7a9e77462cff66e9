#include "format/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "format/ArithmeticFault.h"
#include "format/AsciiCase.h"
#include "format/SignificantDigits.h"

namespace kalvor {

namespace {

constexpr int kSignificantDigits = 15;

// Every integer up to 2^53 is a double, and so is every power of ten up to
// 1E22: one multiplication or division of the two is then correctly rounded,
// as strtod would round the decimal text.
constexpr std::uint64_t kLargestExactInteger = std::uint64_t{1} << 53;
constexpr double kExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int kLargestExactPower = 22;

// At most this many digits are gathered into the integer of the fast reading.
constexpr int kGatheredDigits = 19;
// An exponent beyond this is left to strtod, whatever its digits.
constexpr int kLargestGatheredExponent = 100000;

// Integers below this have at most 15 digits, all of them exact.
constexpr double kLargestShortInteger = 1e15;

bool IsSkipped(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A text read one kept character at a time, the skipped ones passed over.
// NUL stands for the end, where no number goes on either.
struct KeptReader {
    std::string_view text;
    std::size_t at = 0;
};

void SkipSkipped(KeptReader& reader)
{
    while (reader.at < reader.text.size() && IsSkipped(reader.text[reader.at])) {
        ++reader.at;
    }
}

char Peek(const KeptReader& reader)
{
    return reader.at < reader.text.size() ? reader.text[reader.at] : '\0';
}

void Advance(KeptReader& reader)
{
    ++reader.at;
    SkipSkipped(reader);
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
    const char u = UpperLetter(c);
    if (IsDigit(u)) {
        return u - '0';
    }
    if (u >= 'A' && u <= 'F') {
        return u - 'A' + 10;
    }
    return 99;
}

double RadixValue(KeptReader& reader, int radix)
{
    double value = 0;
    for (; DigitValue(Peek(reader)) < radix; Advance(reader)) {
        value = value * radix + DigitValue(Peek(reader));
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
    if (i < text.size() && (UpperLetter(text[i]) == 'D' || UpperLetter(text[i]) == 'E')) {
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

// The decimal number as an integer of its digits and a power of ten, while
// both are small enough for one exact operation.
struct GatheredDecimal {
    bool negative = false;
    bool seenDigit = false;
    bool fits = true;
    std::uint64_t digits = 0;
    int scale = 0;
};

// Reads the exponent after its letter; a sign without digits is no exponent.
int GatheredExponent(KeptReader& reader, bool& fits)
{
    const char sign = Peek(reader);
    if (sign == '+' || sign == '-') {
        Advance(reader);
    }
    int exponent = 0;
    for (; IsDigit(Peek(reader)); Advance(reader)) {
        if (exponent > kLargestGatheredExponent) {
            fits = false;
        } else {
            exponent = exponent * 10 + (Peek(reader) - '0');
        }
    }
    return sign == '-' ? -exponent : exponent;
}

GatheredDecimal GatherDecimal(KeptReader& reader)
{
    GatheredDecimal number;
    if (Peek(reader) == '+' || Peek(reader) == '-') {
        number.negative = Peek(reader) == '-';
        Advance(reader);
    }
    // The digits and the point run on over the skipped characters. This loop
    // is the hot one: it takes the text a run of digits at a time and keeps
    // its counts local.
    const std::string_view text = reader.text;
    std::size_t at = reader.at;
    std::uint64_t digits = 0;
    int digitCount = 0;
    int scale = 0;
    bool seenDigit = false;
    bool seenPoint = false;
    for (;;) {
        const std::size_t runStart = at;
        // Leading zeros add no digit, only their place after the point.
        if (digitCount == 0) {
            while (at < text.size() && text[at] == '0') {
                ++at;
            }
        }
        // Beyond the gathered digits the integer wraps, even to 0, but every
        // digit from the first non-zero one still counts.
        const std::size_t significantStart = at;
        for (; at < text.size() && IsDigit(text[at]); ++at) {
            digits = digits * 10 + static_cast<std::uint64_t>(text[at] - '0');
        }
        digitCount += static_cast<int>(at - significantStart);
        const int runLength = static_cast<int>(at - runStart);
        seenDigit = seenDigit || runLength != 0;
        scale -= seenPoint ? runLength : 0;
        if (at == text.size() || !((text[at] == '.' && !seenPoint) || IsSkipped(text[at]))) {
            break;
        }
        seenPoint = seenPoint || text[at] == '.';
        ++at;
    }
    reader.at = at;
    bool fits = digitCount <= kGatheredDigits;
    if (seenDigit && (UpperLetter(Peek(reader)) == 'D' || UpperLetter(Peek(reader)) == 'E')) {
        Advance(reader);
        scale += GatheredExponent(reader, fits);
    }
    number.seenDigit = seenDigit;
    number.digits = digits;
    number.scale = scale;
    number.fits = fits && digits <= kLargestExactInteger && std::abs(scale) <= kLargestExactPower;
    return number;
}

// Writes the exponent form's "D", sign and at least two digits of magnitude.
char* WriteExponent(char* out, char letter, int exponent)
{
    *out++ = letter;
    *out++ = exponent < 0 ? '-' : '+';
    const int magnitude = std::abs(exponent);
    if (magnitude < 10) {
        *out++ = '0';
    }
    return std::to_chars(out, out + 4, magnitude).ptr;
}

char* WriteZeros(char* out, int count)
{
    for (int i = 0; i < count; ++i) {
        *out++ = '0';
    }
    return out;
}

char* WriteFixedForm(char* out, std::string_view digits, int lastExponent)
{
    const int count = static_cast<int>(digits.size());
    if (lastExponent >= 0) {
        out = std::copy(digits.begin(), digits.end(), out);
        return WriteZeros(out, lastExponent);
    }
    const int integerDigits = count + lastExponent;
    if (integerDigits <= 0) {
        *out++ = '.';
        out = WriteZeros(out, -integerDigits);
        return std::copy(digits.begin(), digits.end(), out);
    }
    out = std::copy(digits.begin(), digits.begin() + integerDigits, out);
    *out++ = '.';
    return std::copy(digits.begin() + integerDigits, digits.end(), out);
}

char* WriteExponentForm(char* out, std::string_view digits, int firstExponent)
{
    *out++ = digits[0];
    if (digits.size() > 1) {
        *out++ = '.';
        out = std::copy(digits.begin() + 1, digits.end(), out);
    }
    return WriteExponent(out, 'D', firstExponent);
}

} // namespace

NumericPrefix ReadNumericPrefix(std::string_view text)
{
    KeptReader reader{text};
    SkipSkipped(reader);
    if (Peek(reader) == '&') {
        Advance(reader);
        const char radix = UpperLetter(Peek(reader));
        if (radix != 'H' && radix != 'O') {
            return {};
        }
        Advance(reader);
        const std::size_t digitsStart = reader.at;
        const double value = RadixValue(reader, radix == 'H' ? 16 : 8);
        return {value, reader.at > digitsStart ? reader.at : 0};
    }
    const GatheredDecimal number = GatherDecimal(reader);
    if (!number.seenDigit) {
        return {};
    }
    if (!number.fits) {
        return {DecimalValue(Compacted(text)), reader.at};
    }
    const double digits = static_cast<double>(number.digits);
    const double value =
        number.scale >= 0 ? digits * kExactPowersOfTen[number.scale] : digits / kExactPowersOfTen[-number.scale];
    return {number.negative ? -value : value, reader.at};
}

double NumericPrefixValue(std::string_view text)
{
    return ReadNumericPrefix(text).value;
}

std::size_t NumericPrefixLength(std::string_view text)
{
    KeptReader reader{text};
    SkipSkipped(reader);
    if (Peek(reader) == '&') {
        Advance(reader);
        const char radix = UpperLetter(Peek(reader));
        if (radix != 'H' && radix != 'O') {
            return 0;
        }
        Advance(reader);
        const std::size_t digitsStart = reader.at;
        RadixValue(reader, radix == 'H' ? 16 : 8);
        return reader.at > digitsStart ? reader.at : 0;
    }
    return GatherDecimal(reader).seenDigit ? reader.at : 0;
}

ReadNumberText NumberTextWithValue(double value)
{
    CheckedResult(value);
    ReadNumberText number;
    NumberChars& text = number.text;
    char* const start = text.chars;
    start[0] = value < 0 ? '-' : ' ';
    if (value == 0) {
        start[1] = '0';
        text.size = 2;
        number.readsAs = 0; // -0 too
        return number;
    }
    const double magnitude = std::fabs(value);
    if (magnitude < kLargestShortInteger && magnitude == std::floor(magnitude)) {
        const char* end =
            std::to_chars(start + 1, start + sizeof text.chars, static_cast<std::uint64_t>(magnitude)).ptr;
        text.size = static_cast<std::size_t>(end - start);
        number.readsAs = value;
        return number;
    }
    const SignificantDigits rounded = RoundToSignificantDigits(magnitude, kSignificantDigits);
    std::string_view digits = rounded.digits;
    while (digits.size() > 1 && digits.back() == '0') {
        digits.remove_suffix(1);
    }
    const int count = static_cast<int>(digits.size());
    const int lastExponent = rounded.exponent - (count - 1);
    const bool fixed = lastExponent >= -kSignificantDigits && lastExponent <= kSignificantDigits &&
                       lastExponent + count <= kSignificantDigits;
    const char* end = fixed ? WriteFixedForm(start + 1, digits, lastExponent)
                            : WriteExponentForm(start + 1, digits, rounded.exponent);
    text.size = static_cast<std::size_t>(end - start);
    // The digits times a power of ten, as the reading works it out.
    if (std::abs(lastExponent) <= kLargestExactPower) {
        std::uint64_t integer = 0;
        for (const char digit : digits) {
            integer = integer * 10 + static_cast<std::uint64_t>(digit - '0');
        }
        const double exact = static_cast<double>(integer);
        const double read =
            lastExponent >= 0 ? exact * kExactPowersOfTen[lastExponent] : exact / kExactPowersOfTen[-lastExponent];
        number.readsAs = value < 0 ? -read : read;
    }
    return number;
}

NumberChars NumberText(double value)
{
    return NumberTextWithValue(value).text;
}

char* WriteGroupedWithCommas(std::string_view digits, char* out)
{
    if (digits.empty()) {
        return out;
    }
    // The first group takes what is left over from groups of three.
    std::size_t groupEnd = digits.size() - (digits.size() - 1) / 3 * 3;
    out = std::copy_n(digits.begin(), groupEnd, out);
    for (; groupEnd < digits.size(); groupEnd += 3) {
        *out++ = ',';
        out = std::copy_n(digits.begin() + static_cast<std::ptrdiff_t>(groupEnd), 3, out);
    }
    return out;
}

} // namespace kalvor
