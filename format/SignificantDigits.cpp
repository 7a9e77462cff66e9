#include "format/SignificantDigits.h"

#include <array>
#include <bit>
#include <cfloat>
#include <charconv>
#include <cstdint>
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

// The shortest digits are trusted for rounding to at most this many digits,
// when the two digits after those read at most 37 or at least 62.
constexpr int kTrustedShortestCount = 15;
constexpr int kClearlyBelowHalf = 37;
constexpr int kClearlyAboveHalf = 62;

// A normal double times 10^places is its 53-bit integer times 5^places times
// a power of two. Up to 27 places 5^places fits in 64 bits, so the product
// fits in 128 and its integer part and its half are exact.
constexpr int kMostScaledPlaces = 27;

constexpr int kFractionBits = 52;

// Every count of digits the exact scaling gives is below 10^19.
constexpr int kMostScaledDigits = 18;

__extension__ using Uint128 = unsigned __int128;

template <std::size_t Count>
constexpr std::array<std::uint64_t, Count> PowersOf(std::uint64_t base)
{
    std::array<std::uint64_t, Count> powers{};
    powers[0] = 1;
    for (std::size_t i = 1; i < Count; ++i) {
        powers[i] = powers[i - 1] * base;
    }
    return powers;
}

constexpr auto kPowersOfFive = PowersOf<kMostScaledPlaces + 1>(5);
constexpr auto kPowersOfTen = PowersOf<kMostScaledDigits + 1>(10);

// The magnitude times 10^places, cut to its integer part, and whether what
// was cut is half a unit or more.
struct ScaledValue {
    Uint128 integer = 0;
    bool halfOrMore = false;
};

// A normal double as its 53-bit integer and power of two.
struct BinaryParts {
    std::uint64_t significand = 0;
    int exponent = 0;
};

BinaryParts BinaryPartsOf(double magnitude)
{
    constexpr int kBias = 1023;
    const auto bits = std::bit_cast<std::uint64_t>(magnitude);
    const int biased = static_cast<int>(bits >> kFractionBits);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << kFractionBits) - 1);
    return BinaryParts{fraction | (std::uint64_t{1} << kFractionBits), biased - kBias - kFractionBits};
}

// False when the places or the scaled value leave the exact range.
bool ScaleBy(const BinaryParts& parts, int places, ScaledValue& scaled)
{
    if (places < 0 || places > kMostScaledPlaces) {
        return false;
    }
    const Uint128 product = static_cast<Uint128>(parts.significand) * kPowersOfFive[places];
    // The product times 2^(exponent + places); the shift drops that many bits.
    const int shift = -(parts.exponent + places);
    if (shift < 1 || shift > 127) {
        return false;
    }
    const Uint128 half = static_cast<Uint128>(1) << (shift - 1);
    scaled.integer = product >> shift;
    scaled.halfOrMore = (product & (2 * half - 1)) >= half;
    return true;
}

// "00" to "99", for writing digits two at a time.
constexpr std::array<char, 200> kDigitPairs = [] {
    std::array<char, 200> pairs{};
    for (int i = 0; i < 100; ++i) {
        pairs[2 * i] = static_cast<char>('0' + i / 10);
        pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

// Writes exactly count digits of value, which has no more, ending at end.
void WriteLastDigits(char* end, int count, std::uint32_t value)
{
    for (; count >= 2; count -= 2) {
        const std::uint32_t pair = value % 100;
        value /= 100;
        end -= 2;
        end[0] = kDigitPairs[2 * pair];
        end[1] = kDigitPairs[2 * pair + 1];
    }
    if (count == 1) {
        end[-1] = static_cast<char>('0' + value);
    }
}

// Exactly count digits of a value below 10^count, in parts of at most eight
// digits, each of which fits in 32 bits.
void WriteFixedDigits(char* out, int count, std::uint64_t value)
{
    constexpr int kPartDigits = 8;
    constexpr std::uint64_t kPart = 100000000;
    for (; count > kPartDigits; count -= kPartDigits, value /= kPart) {
        WriteLastDigits(out + count, kPartDigits, static_cast<std::uint32_t>(value % kPart));
    }
    WriteLastDigits(out + count, count, static_cast<std::uint32_t>(value));
}

// The digits by exact integer arithmetic, where the value's decimal places
// for that many digits are few enough; false elsewhere.
bool ScaledDigits(double magnitude, int count, SignificantDigits& rounded)
{
    if (magnitude < DBL_MIN || count > kMostScaledDigits) {
        return false;
    }
    const BinaryParts parts = BinaryPartsOf(magnitude);
    const std::uint64_t lowest = kPowersOfTen[count - 1];
    const std::uint64_t beyond = kPowersOfTen[count];
    // floor(log10(2) * n) for the power of two n of the leading bit, which
    // leaves the decimal exponent of the first digit at most one away.
    int exponent = ((parts.exponent + kFractionBits) * 78913) >> 18;
    ScaledValue scaled;
    if (!ScaleBy(parts, count - 1 - exponent, scaled)) {
        return false;
    }
    if (scaled.integer >= beyond || scaled.integer < lowest) {
        exponent += scaled.integer >= beyond ? 1 : -1;
        if (!ScaleBy(parts, count - 1 - exponent, scaled) || scaled.integer >= beyond || scaled.integer < lowest) {
            return false;
        }
    }
    std::uint64_t digits = static_cast<std::uint64_t>(scaled.integer) + (scaled.halfOrMore ? 1 : 0);
    if (digits == beyond) {
        digits = lowest;
        ++exponent;
    }
    // Exactly count digits, from 10^(count-1) up to below 10^count.
    rounded.digits.resize(static_cast<std::size_t>(count));
    WriteFixedDigits(rounded.digits.data(), count, digits);
    rounded.exponent = exponent;
    return true;
}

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
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, count + 1);
    SignificantDigits expansion = SplitExponentForm(buffer, result.ptr);
    if (expansion.digits[count] != '5' || expansion.digits[count + 1] != '0') {
        return expansion;
    }
    static char exact[kExactDecimals + 16];
    const int length = std::snprintf(exact, sizeof exact, "%.*e", kExactDecimals, magnitude);
    return SplitExponentForm(exact, exact + length);
}

// Adds one in the last place of the digits, carrying; true when the carry
// ran out past the first digit (every digit was 9 and is now 0).
bool AddOneInLastPlace(std::string& digits)
{
    std::size_t i = digits.size();
    while (i > 0 && digits[i - 1] == '9') {
        digits[--i] = '0';
    }
    if (i == 0) {
        return true;
    }
    ++digits[i - 1];
    return false;
}

// Rounds the digits at the given count, half away from zero when roundUp;
// a carry out of the first digit moves the exponent.
void RoundAt(SignificantDigits& expansion, int count, bool roundUp)
{
    expansion.digits.resize(static_cast<std::size_t>(count), '0');
    if (roundUp && AddOneInLastPlace(expansion.digits)) {
        expansion.digits.insert(expansion.digits.begin(), '1');
        expansion.digits.pop_back();
        ++expansion.exponent;
    }
}

// The two digits after the first count of them, as a number from 0 to 99.
int TwoDigitTail(const std::string& digits, int count)
{
    const auto at = [&](int i) { return i < static_cast<int>(digits.size()) ? digits[i] - '0' : 0; };
    return 10 * at(count) + at(count + 1);
}

// The digits from the shortest round-trip text, where they are sure to
// round as the exact expansion does; false elsewhere.
bool ShortestDigits(double magnitude, int count, SignificantDigits& rounded)
{
    // A normal double and its shortest round-trip digits differ by at most
    // half a unit in its last bit, below 2^-53 of the value: less than 0.112
    // of a unit in the 15th significant digit. So where those digits end by
    // the wanted count, or go on clearly away from a half, they round as the
    // exact expansion does.
    if (magnitude < DBL_MIN || count > kTrustedShortestCount) {
        return false;
    }
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific);
    rounded = SplitExponentForm(buffer, result.ptr);
    if (static_cast<int>(rounded.digits.size()) <= count) {
        RoundAt(rounded, count, false);
        return true;
    }
    const int tail = TwoDigitTail(rounded.digits, count);
    if (tail <= kClearlyBelowHalf || tail >= kClearlyAboveHalf) {
        RoundAt(rounded, count, tail >= kClearlyAboveHalf);
        return true;
    }
    return false;
}

// The integer and decimal digits together, by exact integer arithmetic,
// where the value in units of the last decimal stays below 10^18; at least
// one digit before the decimals. False elsewhere.
bool ScaledFixedDigits(double magnitude, int decimals, std::string& digits)
{
    ScaledValue scaled;
    if (magnitude != 0 && (magnitude < DBL_MIN || !ScaleBy(BinaryPartsOf(magnitude), decimals, scaled))) {
        return false;
    }
    if (scaled.integer >= kPowersOfTen[kMostScaledDigits]) {
        return false;
    }
    const std::uint64_t units = static_cast<std::uint64_t>(scaled.integer) + (scaled.halfOrMore ? 1 : 0);
    char text[24];
    digits.assign(text, std::to_chars(text, text + sizeof text, units).ptr);
    const std::size_t least = static_cast<std::size_t>(decimals) + 1;
    if (digits.size() < least) {
        digits.insert(0, least - digits.size(), '0');
    }
    return true;
}

// The same from the whole exact expansion, for any finite value.
std::string ExpandedFixedDigits(double magnitude, int decimals)
{
    static char exact[kExactFixedDecimals + 330];
    std::snprintf(exact, sizeof exact, "%.*f", kExactFixedDecimals, magnitude);
    const std::string_view expansion(exact);
    const std::size_t point = expansion.find('.');
    const bool roundUp = expansion[point + decimals + 1] >= '5';
    std::string digits(expansion.substr(0, point));
    digits += expansion.substr(point + 1, decimals);
    if (roundUp && AddOneInLastPlace(digits)) {
        digits.insert(digits.begin(), '1');
    }
    return digits;
}

} // namespace

SignificantDigits RoundToSignificantDigits(double magnitude, int count)
{
    SignificantDigits rounded;
    if (!ScaledDigits(magnitude, count, rounded) && !ShortestDigits(magnitude, count, rounded)) {
        rounded = ExpansionFor(magnitude, count);
        RoundAt(rounded, count, rounded.digits[count] >= '5');
    }
    return rounded;
}

FixedDigits RoundToFixedDecimals(double magnitude, int decimals)
{
    std::string digits;
    if (!ScaledFixedDigits(magnitude, decimals, digits)) {
        digits = ExpandedFixedDigits(magnitude, decimals);
    }
    const std::size_t integerLength = digits.size() - static_cast<std::size_t>(decimals);
    return FixedDigits{digits.substr(0, integerLength), digits.substr(integerLength)};
}

} // namespace kalvor
