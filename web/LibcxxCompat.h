#pragma once

// Debian's Emscripten (3.1.6) comes with the C++ library of LLVM 14, which
// lacks a few C++20 parts that the program uses: std::bit_cast, the range
// algorithms, and the double forms of to_chars and from_chars. The browser
// build includes this header first in every file (and no other build does);
// it adds them on the C library, whose printf and strtod round correctly,
// with the results the standard asks for. Each part steps aside once the
// library has its own.

#include <version>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

namespace std {

#if !defined(__cpp_lib_bit_cast)
template <class To, class From>
constexpr To bit_cast(const From& from) noexcept
{
    return __builtin_bit_cast(To, from);
}
#endif

#if !defined(__cpp_lib_ranges)
namespace ranges {

template <class Range, class Predicate>
constexpr bool all_of(Range&& range, Predicate predicate)
{
    return std::all_of(std::begin(range), std::end(range), predicate);
}

template <class Range, class Predicate>
constexpr bool any_of(Range&& range, Predicate predicate)
{
    return std::any_of(std::begin(range), std::end(range), predicate);
}

template <class Range, class Predicate>
constexpr bool none_of(Range&& range, Predicate predicate)
{
    return std::none_of(std::begin(range), std::end(range), predicate);
}

template <class Range, class Value>
constexpr auto find(Range&& range, const Value& value)
{
    return std::find(std::begin(range), std::end(range), value);
}

template <class Range, class Predicate>
constexpr auto find_if(Range&& range, Predicate predicate)
{
    return std::find_if(std::begin(range), std::end(range), predicate);
}

} // namespace ranges
#endif

#if !defined(__cpp_lib_to_chars)
namespace kalvor_compat {

inline to_chars_result CopyOut(char* first, char* last, const char* text, int length)
{
    if (length < 0 || length > last - first) {
        return {last, errc::value_too_large};
    }
    std::memcpy(first, text, static_cast<std::size_t>(length));
    return {first + length, errc{}};
}

// The shortest digits that read back as the value, in the form of printf's
// %e: of that length the nearest, which only fails to read back where the
// spacing of doubles changes (a power of two), and then the next one up does.
inline int ShortestScientific(double value, char (&text)[64])
{
    for (int decimals = 0; decimals < 17; ++decimals) {
        int length = std::snprintf(text, sizeof text, "%.*e", decimals, value);
        if (std::strtod(text, nullptr) == value) {
            return length;
        }
        char above[64];
        std::memcpy(above, text, sizeof text);
        char* exponent = std::strchr(above, 'e');
        char* digit = exponent - 1;
        for (; digit >= above; --digit) {
            if (*digit == '.' || *digit == '-') {
                continue;
            }
            if (*digit != '9') {
                ++*digit;
                break;
            }
            *digit = '0';
        }
        if (digit >= above && std::fabs(std::strtod(text, nullptr)) < std::fabs(value) &&
            std::strtod(above, nullptr) == value) {
            std::memcpy(text, above, sizeof text);
            return length;
        }
    }
    return std::snprintf(text, sizeof text, "%.16e", value);
}

} // namespace kalvor_compat

inline to_chars_result to_chars(char* first, char* last, double value, chars_format format, int precision)
{
    if (format != chars_format::scientific) {
        return {last, errc::invalid_argument};
    }
    char text[400];
    const int length = std::snprintf(text, sizeof text, "%.*e", precision, value);
    return kalvor_compat::CopyOut(first, last, text, length);
}

inline to_chars_result to_chars(char* first, char* last, double value, chars_format format)
{
    if (format != chars_format::scientific) {
        return {last, errc::invalid_argument};
    }
    char text[64];
    const int length = kalvor_compat::ShortestScientific(value, text);
    return kalvor_compat::CopyOut(first, last, text, length);
}

// The general format: an optional minus sign, digits with an optional point
// and decimals, an optional exponent; no plus sign, blanks or hexadecimal,
// which strtod alone would take. Infinity and NaN are refused too, where
// the standard takes them: the program refuses a number that does not begin
// with a digit or a point before it asks.
inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format = chars_format::general)
{
    const char* at = first;
    if (at != last && *at == '-') {
        ++at;
    }
    const char* digits = at;
    while (at != last && *at >= '0' && *at <= '9') {
        ++at;
    }
    bool anyDigit = at != digits;
    if (at != last && *at == '.') {
        const char* decimals = ++at;
        while (at != last && *at >= '0' && *at <= '9') {
            ++at;
        }
        anyDigit = anyDigit || at != decimals;
    }
    if (!anyDigit) {
        return {first, errc::invalid_argument};
    }
    if (at != last && (*at == 'e' || *at == 'E')) {
        const char* exponent = at + 1;
        if (exponent != last && (*exponent == '+' || *exponent == '-')) {
            ++exponent;
        }
        const char* exponentDigits = exponent;
        while (exponent != last && *exponent >= '0' && *exponent <= '9') {
            ++exponent;
        }
        if (exponent != exponentDigits) {
            at = exponent;
        }
    }
    const std::string text(first, at);
    errno = 0;
    const double read = std::strtod(text.c_str(), nullptr);
    // The C library also reports a result among the subnormals, which is in range.
    if (errno == ERANGE && (std::isinf(read) || read == 0)) {
        return {at, errc::result_out_of_range};
    }
    value = read;
    return {at, errc{}};
}

#endif

} // namespace std
