/*
 * Converts a typed temperature between four scales and writes it with its three equivalents.
 * ShowTemperature checks the text first, then the value against absolute zero, and only then draws
 * the screen, so a refusal writes nothing and its message comes from TemperatureRefusalLines. The
 * screen and TemperatureIn both get their numbers from ValuesOf, which takes fixed constants at
 * absolute zero and the formulas elsewhere. Texts are held as UTF-8 and converted to code page 437
 * for the console.
 */
#include "convert/Temperature.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "console/Console.h"
#include "console/Cp437.h"
#include "convert/NumberPartRefusal.h"
#include "format/ArithmeticFault.h"
#include "format/NumberText.h"
#include "format/SignificantDigits.h"

namespace kalvor {

namespace {

constexpr double kKelvinAtZeroCelsius = 273.15;
constexpr double kDegreesPerKelvin = 1.8;
constexpr double kFahrenheitAtZeroCelsius = 32;

constexpr int kDecimals = 4;
// One sign, 17 integer positions, the point and 4 decimals make 23.
constexpr std::size_t kSignedWidth = 23;
constexpr std::size_t kIntegerPositions = 17; // 13 digits and their commas

struct TemperatureValues {
    double kelvin = 0;
    double celsius = 0;
    double fahrenheit = 0;
    double rankine = 0;
};

// Held as constants because the formulas, worked in doubles, can leave a tiny remainder where
// Kelvin and Rankine must be exactly 0.
const TemperatureValues kAbsoluteZero{0, -273.15, -459.67, 0};

// Each formula uses the values worked out before it, in the order shown.
TemperatureValues DerivedValues(TemperatureScale scale, double typed)
{
    TemperatureValues v;
    switch (scale) {
    case TemperatureScale::Kelvin:
        v.kelvin = typed;
        v.celsius = v.kelvin - kKelvinAtZeroCelsius;
        v.fahrenheit = v.celsius * kDegreesPerKelvin + kFahrenheitAtZeroCelsius;
        v.rankine = v.kelvin * kDegreesPerKelvin;
        break;
    case TemperatureScale::Celsius:
        v.celsius = typed;
        v.fahrenheit = v.celsius * kDegreesPerKelvin + kFahrenheitAtZeroCelsius;
        v.kelvin = v.celsius + kKelvinAtZeroCelsius;
        v.rankine = v.kelvin * kDegreesPerKelvin;
        break;
    // 212 gives (212 - 32) / 1.8 = 100 Celsius, then 373.15 Kelvin, then 671.67 Rankine.
    case TemperatureScale::Fahrenheit:
        v.fahrenheit = typed;
        v.celsius = (v.fahrenheit - kFahrenheitAtZeroCelsius) / kDegreesPerKelvin;
        v.kelvin = v.celsius + kKelvinAtZeroCelsius;
        v.rankine = v.kelvin * kDegreesPerKelvin;
        break;
    // Kelvin comes last here, back from Celsius: 671.67 / 1.8 - 273.15 = 100, and 100 + 273.15 =
    // 373.15.
    case TemperatureScale::Rankine:
        v.rankine = typed;
        v.celsius = v.rankine / kDegreesPerKelvin - kKelvinAtZeroCelsius;
        v.fahrenheit = v.celsius * kDegreesPerKelvin + kFahrenheitAtZeroCelsius;
        v.kelvin = v.celsius + kKelvinAtZeroCelsius;
        break;
    }
    // The calls are made only for the fault they raise, so their results are dropped: a typed
    // value near the limit of a double overflows when multiplied by 1.8.
    CheckedResult(v.kelvin);
    CheckedResult(v.celsius);
    CheckedResult(v.fahrenheit);
    CheckedResult(v.rankine);
    return v;
}

std::string GroupedWithCommas(const std::string& digits)
{
    // The string has its full grouped size before the write, because the writer gets a bare
    // pointer and cannot make it longer.
    std::string grouped(GroupedSize(digits.size()), ',');
    WriteGroupedWithCommas(digits, grouped.data());
    return grouped;
}

// "+################,.####": the sign in front of the first digit, right
// aligned; a value with more integer digits than fit is marked with %.
std::string SignedPattern(double value)
{
    // The magnitude is rounded but the sign is taken from the unrounded value, so a tiny negative
    // that rounds to zero still shows its minus.
    const FixedDigits rounded = RoundToFixedDecimals(std::fabs(value), kDecimals);
    const std::string integerPart = GroupedWithCommas(rounded.integerDigits);
    const std::string text = (value < 0 ? "-" : "+") + integerPart + "." + rounded.decimals;
    // 13 digits take 4 commas and just fit; 14 digits make 18 characters. Returning here also
    // keeps the subtraction below from wrapping around, as its operands are unsigned.
    if (integerPart.size() > kIntegerPositions) {
        return "%" + text;
    }
    return std::string(kSignedWidth - text.size(), ' ') + text;
}

// "################,.####", used only for an exact 0.
std::string UnsignedZero()
{
    // 16 blanks and 6 characters make 22, one less than kSignedWidth, as there is no place for a
    // sign.
    return std::string(16, ' ') + "0.0000";
}

// Kelvin and Rankine write an exact 0 unsigned; Celsius and Fahrenheit never do.
std::string ValueText(double value, bool unsignedWhenZero)
{
    return (unsignedWhenZero && value == 0) ? UnsignedZero() : SignedPattern(value);
}

struct ScaleLine {
    TemperatureScale scale;
    const char* unitText;
};

// The lines are the three scales other than the typed one, in the order they are written.
struct ScreenLayout {
    const char* heading;
    ScaleLine lines[3];
};

// The layouts are static, so the returned reference outlives the call. Rankine is the default
// branch here and in ValueOf: a new scale without a case of its own would silently be treated as
// Rankine.
const ScreenLayout& LayoutOf(TemperatureScale scale)
{
    static const ScreenLayout kKelvin{"  KELVIN(s):",
                                      {{TemperatureScale::Celsius, " °C, (degree(s) CELSIUS),"},
                                       {TemperatureScale::Fahrenheit, " °F, (degree(s) FAHRENHEIT),"},
                                       {TemperatureScale::Rankine, " RANKINE(s)."}}};
    static const ScreenLayout kCelsius{" °C, (degree(s) CELSIUS):",
                                       {{TemperatureScale::Fahrenheit, " °F, (degree(s) FAHRENHEIT),"},
                                        {TemperatureScale::Kelvin, " KELVIN(s),"},
                                        {TemperatureScale::Rankine, " RANKINE(s)."}}};
    static const ScreenLayout kFahrenheit{" °F, (degree(s) FAHRENHEIT):",
                                          {{TemperatureScale::Celsius, " °C, (degree(s) CELSIUS),"},
                                           {TemperatureScale::Kelvin, " KELVIN(s),"},
                                           {TemperatureScale::Rankine, " RANKINE(s)."}}};
    static const ScreenLayout kRankine{"  RANKINE(s):",
                                       {{TemperatureScale::Celsius, " °C, (degree(s) CELSIUS),"},
                                        {TemperatureScale::Fahrenheit, " °F, (degree(s) FAHRENHEIT),"},
                                        {TemperatureScale::Kelvin, " KELVIN(s)."}}};
    // clang-format off
    switch (scale) {
    case TemperatureScale::Kelvin: return kKelvin;
    case TemperatureScale::Celsius: return kCelsius;
    case TemperatureScale::Fahrenheit: return kFahrenheit;
    default: return kRankine;
    }
    // clang-format on
}

double ValueOf(const TemperatureValues& values, TemperatureScale scale)
{
    // clang-format off
    switch (scale) {
    case TemperatureScale::Kelvin: return values.kelvin;
    case TemperatureScale::Celsius: return values.celsius;
    case TemperatureScale::Fahrenheit: return values.fahrenheit;
    default: return values.rankine;
    }
    // clang-format on
}

double AbsoluteZeroOf(TemperatureScale scale)
{
    return ValueOf(kAbsoluteZero, scale);
}

bool IsAbsoluteScale(TemperatureScale scale)
{
    return scale == TemperatureScale::Kelvin || scale == TemperatureScale::Rankine;
}

TemperatureValues ValuesOf(TemperatureScale scale, double typed)
{
    return typed == AbsoluteZeroOf(scale) ? kAbsoluteZero : DerivedValues(scale, typed);
}

void ShowScreen(TemperatureScale scale, double typed)
{
    const bool atAbsoluteZero = typed == AbsoluteZeroOf(scale);
    const TemperatureValues values = ValuesOf(scale, typed);
    const ScreenLayout& layout = LayoutOf(scale);
    ConsoleWrite("A TEMPERATURE of  ");
    // The typed value may be an unsigned 0 on every scale, while a Celsius or Fahrenheit 0 worked
    // out below carries a sign.
    ConsoleWrite(ValueText(typed, true));
    ConsoleWriteLine(Cp437FromUtf8(layout.heading));
    for (const ScaleLine& line : layout.lines) {
        const bool withoutEquals = scale == TemperatureScale::Kelvin && line.scale == TemperatureScale::Rankine;
        // Either lead-in is 18 characters, as long as the text in front of the typed value, so the
        // value fields start in the same column.
        const std::string leadIn = withoutEquals ? std::string(18, ' ') : std::string(17, ' ') + "=";
        // Values at absolute zero are constants, not results of the formulas, so they go without
        // the mark.
        const std::string mark = atAbsoluteZero ? "" : Cp437FromUtf8("±");
        ConsoleWrite(leadIn);
        ConsoleWrite(ValueText(ValueOf(values, line.scale), IsAbsoluteScale(line.scale)));
        ConsoleWrite(mark);
        ConsoleWriteLine(Cp437FromUtf8(line.unitText));
    }
    if (atAbsoluteZero) {
        ConsoleWriteLine(std::string(32, ' ') + "THIS IS ABSOLUTE `0'");
    }
}

bool IsNumberStart(char c)
{
    return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
}

// The text after the number part goes on as a number would ("- 40 C",
// "1 000 C", "1 E3 C"): no unit word stands between it and the scale.
bool NumberGoesOnPastTheBlank(std::string_view rest)
{
    // With nothing but blanks left the search gives npos, and the minimum keeps the removal within
    // the text.
    rest.remove_prefix(std::min(rest.size(), rest.find_first_not_of(' ')));
    if (rest.empty()) {
        return false;
    }
    const char first = rest.front();
    const bool exponentLetter = first == 'd' || first == 'D' || first == 'e' || first == 'E';
    // " E3 C" counts as a number going on because a digit follows the E. A point after the letter
    // does not count, so text such as "D.C" is left as a unit.
    return IsNumberStart(first) || (exponentLetter && rest.size() > 1 && IsNumberStart(rest[1]) && rest[1] != '.');
}

} // namespace

// Values below absolute zero are converted like any others; a caller that must refuse them has to
// test for that itself.
double TemperatureIn(TemperatureScale scale, double typed, TemperatureScale target)
{
    return ValueOf(ValuesOf(scale, typed), target);
}

std::span<const std::string> TemperatureRefusalLines(TemperatureShown refusal)
{
    static const std::array<std::string, 4> belowAbsoluteZero = {
        Cp437FromUtf8("BELOW ABSOLUTE 0, (i.e., Which is  -273.15 °C, exactly),"),
        Cp437FromUtf8("                  (                -459.67 °F, exactly),"),
        "                  (                 0       Kelvin).",
        "                  (                 0       Rankine).",
    };
    // Every argument other than BelowAbsoluteZero gives the number part lines, Screen included, so
    // ask only after a refusal. Both sets of lines are static and the span stays valid.
    return refusal == TemperatureShown::BelowAbsoluteZero ? belowAbsoluteZero : NumberPartRefusalLines();
}

TemperatureShown ShowTemperature(std::string_view line, TemperatureScale scale)
{
    // The value ends at the blank that ends the number part. A number part
    // that is not one number as a whole ("2*3", "(1-300)"), or a number that
    // goes on after that blank, is refused rather than read as its first part.
    const std::size_t blank = std::min(line.size(), line.find(' '));
    // With no blank, the position is the line's size, so the later substr from it gives an empty
    // rest instead of throwing.
    const std::string_view numberPart = line.substr(0, blank);
    // Its length first: a refused number part is never read as a value, whose overflow would trap.
    const std::size_t numberLength = NumericPrefixLength(numberPart);
    // For "2*3" the prefix is 1 character long out of 3, so the line is refused; for "25 C" it
    // covers both digits and the rest begins with a letter that starts no number.
    if (numberLength == 0 || numberLength < numberPart.size() || NumberGoesOnPastTheBlank(line.substr(blank))) {
        return TemperatureShown::NumberRefused;
    }
    const double typed = NumericPrefixValue(numberPart);
    // Only values strictly below are refused; absolute zero itself goes on to its own form of the
    // screen.
    if (typed < AbsoluteZeroOf(scale)) {
        return TemperatureShown::BelowAbsoluteZero;
    }
    ShowScreen(scale, typed);
    return TemperatureShown::Screen;
}

} // namespace kalvor
