#include "format/ResultFormatting.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <optional>
#include <span>
#include <string_view>

#include "console/Console.h"
#include "console/Cp437.h"
#include "format/ArithmeticFault.h"
#include "format/NumberText.h"
#include "format/SignificantDigits.h"

namespace kalvor {

namespace {

// A result whose 15-digit text is this short is exact as it stands.
constexpr std::size_t kShortText = 9;
constexpr int kGroupCount = 7;

// The pieces of the result's text that the layout puts together. Of the
// integer part's text only its length counts, for the grouped layout's width.
struct ResultParts {
    std::size_t integerPartSize = 0;
    double integerPartValue = 0;
    NumberChars fractionText;
    bool exponentForm = false;
};

// The RESULT line worked out from the magnitude's text: its parts, the
// magnitude as the repair leaves it (a fraction of zeros or nines rounds it
// to an integer), and whether the line is marked exact.
struct ResultLine {
    ResultParts parts;
    double magnitude = 0;
    bool negative = false;
    bool exact = false;
    bool grouped = false;
};

// A copy of a piece of a number text, which always fits in the room.
NumberChars CharsOf(std::string_view text)
{
    NumberChars chars;
    chars.size = std::min(text.size(), sizeof chars.chars);
    std::copy_n(text.begin(), chars.size, chars.chars);
    return chars;
}

std::string_view WithoutOuterBlanks(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string_view WithoutLeadingBlanks(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string_view() : text.substr(first);
}

bool IsExponentLetter(char c)
{
    return c == 'D' || c == 'd' || c == 'E' || c == 'e';
}

bool IsExponentForm(std::string_view s)
{
    const std::size_t n = s.size();
    return n > 4 && (s[n - 4] == 'D' || s[n - 4] == 'd' || s[n - 5] == 'D' || s[n - 5] == 'd');
}

// Cuts trailing runs of zeros and nines from the third decimal on. True,
// marking the fraction exact, when a run was cut or nothing but such a run
// (or at most two decimals) was there.
bool CutTrailingRuns(NumberChars& fraction)
{
    bool cut = false;
    std::size_t k = fraction.size;
    while (k >= 4) {
        const char digit = fraction.chars[k - 1];
        if (digit >= '1' && digit <= '8') {
            return cut;
        }
        if (fraction.chars[k - 2] == digit) {
            fraction.size = k - 1;
            cut = true;
        }
        --k;
    }
    return true;
}

// Half a unit in the seventh significant digit of a positive value: the
// precision the Single Precision line shows, within which a repaired line
// still shows the result.
double HalfUnitOfSeventhDigit(double magnitude)
{
    int exponent = static_cast<int>(std::floor(std::log10(magnitude)));
    // log10 may land one off next to a power of ten.
    if (std::pow(10.0, exponent) > magnitude) {
        --exponent;
    } else if (std::pow(10.0, exponent + 1) <= magnitude) {
        ++exponent;
    }
    return 0.5 * std::pow(10.0, exponent - 6);
}

// The fraction rounded to four decimals, as NumberText writes it.
NumberChars MoneyFraction(std::string_view fraction)
{
    const double tenThousandths = RoundToInteger(NumericPrefixValue(fraction) * 10000);
    const NumberChars text = NumberText(tenThousandths / 10000);
    return CharsOf(WithoutOuterBlanks(TextOf(text)));
}

// Rules a to f for a fraction in fixed form. A rule is taken only where the
// number it leaves is the result to the seventh significant digit; else the
// next is tried, down to the fraction as it stands.
void RepairFraction(ResultLine& line, bool isCurrency)
{
    ResultParts& parts = line.parts;
    const std::string_view fraction = TextOf(parts.fractionText);
    const double integer = std::floor(line.magnitude);
    const double result = line.magnitude;
    // Worked out only for a rule whose test holds: most fractions need none.
    double half = -1;
    const auto showsResult = [&](double shown) {
        if (half < 0) {
            half = HalfUnitOfSeventhDigit(result);
        }
        return std::fabs(shown - result) <= half;
    };
    const auto repairToInteger = [&](double repaired) {
        parts.integerPartValue = repaired;
        line.magnitude = repaired;
        parts.integerPartSize = NumberText(repaired).size;
        parts.fractionText.size = 0;
        line.exact = true;
    };
    if (fraction.starts_with(".000000000000") && showsResult(integer)) {
        parts.integerPartValue = integer;
        parts.fractionText.size = 0;
        line.exact = true;
    } else if (fraction.starts_with(".00000") && showsResult(integer)) {
        repairToInteger(integer);
    } else if (fraction.starts_with(".999") && showsResult(integer + 1)) {
        repairToInteger(integer + 1);
    } else if ((fraction.starts_with(".5000") || fraction.starts_with(".4999")) && showsResult(integer + 0.5)) {
        parts.fractionText = CharsOf(".5");
        line.exact = true;
    } else {
        // The cut only shortens the text: its old size brings the digits back.
        const std::size_t uncut = parts.fractionText.size;
        const bool marked = CutTrailingRuns(parts.fractionText);
        if (parts.fractionText.size != uncut &&
            !showsResult(integer + NumericPrefixValue(TextOf(parts.fractionText)))) {
            parts.fractionText.size = uncut;
        } else if (marked) {
            line.exact = true;
        }
        if (isCurrency) {
            // Money to four decimals, as far as the result's own precision
            // allows. A fraction that would round up to 1 never passes: rule
            // c took it to the same integer, or found it too far.
            const NumberChars money = MoneyFraction(TextOf(parts.fractionText));
            if (showsResult(integer + NumericPrefixValue(TextOf(money)))) {
                parts.fractionText = money;
            }
        }
        parts.fractionText = GroupFractionDigits(TextOf(parts.fractionText), "");
    }
}

// Splits the text of the magnitude and repairs it; false in the integer case.
bool SplitAndRepair(std::string_view s, ResultLine& line, bool isCurrency)
{
    ResultParts& parts = line.parts;
    const auto foundAt = std::ranges::find_if(s, [](char c) { return IsExponentLetter(c) || c == '.'; });
    if (foundAt == s.end()) {
        return false;
    }
    const std::size_t found = static_cast<std::size_t>(foundAt - s.begin());
    // An exponent letter straight after the digits counts as a blank of the integer part.
    parts.integerPartSize = found + (IsExponentLetter(s[found]) ? 1 : 0);
    const std::string_view fraction = s.substr(found);
    if (IsExponentForm(s)) {
        // The outer blanks of the integer part need no removing: the reading passes over blanks.
        parts.integerPartValue = NumericPrefixValue(s.substr(0, found));
        const std::size_t letter =
            static_cast<std::size_t>(std::ranges::find_if(fraction, IsExponentLetter) - fraction.begin());
        parts.exponentForm = true;
        parts.fractionText = GroupFractionDigits(fraction.substr(0, letter), fraction.substr(letter));
        return true;
    }
    // The digits before the point: the fraction shown is neither 0 nor 1 and
    // lies within half its last unit of the magnitude's own fraction, so the
    // magnitude's integer part is the same.
    parts.integerPartValue = std::floor(line.magnitude);
    parts.fractionText = CharsOf(fraction);
    RepairFraction(line, isCurrency);
    return true;
}

// The number as the plain layout writes it, minus sign included, from the
// integer part's digits.
void AssignAnswerNumber(std::string& answer, const ResultLine& line, std::string_view integerDigits)
{
    const std::string_view fraction = TextOf(line.parts.fractionText);
    answer.assign(line.negative ? "-" : "");
    answer += integerDigits;
    if (!fraction.starts_with('.')) {
        answer += '.';
    }
    answer += WithoutLeadingBlanks(fraction);
}

// The width of the integer pattern for an integer part text of n characters
// (n from 4): one more position for every further group of three.
std::size_t DigitPositions(std::size_t n)
{
    return n + (n - 3) / 3;
}

// The integer part right-aligned with commas between groups of three, then
// the point; a minus sign goes in front of the first digit and leaves the
// alignment of the positive value as it is. The fraction digits follow it
// without their point.
NumberChars GroupedIntegerText(const ResultParts& parts, std::string_view digits, bool negative)
{
    const std::size_t field = DigitPositions(parts.integerPartSize) + 1;
    const std::size_t groupedSize = GroupedSize(digits.size());
    // An integer part has at most 15 digits and its text 16 characters.
    NumberChars text;
    char* end = std::fill_n(text.chars, field > groupedSize ? field - groupedSize : 0, ' ');
    if (negative) {
        *end++ = '-';
    }
    end = WriteGroupedWithCommas(digits, end);
    *end++ = '.';
    text.size = static_cast<std::size_t>(end - text.chars);
    return text;
}

// The pieces of a line, written together.
struct LinePieces {
    std::array<std::string_view, 8> pieces;
    std::size_t count = 0;

    void Add(std::string_view piece) { pieces[count++] = piece; }
};

void WriteLine(const LinePieces& line)
{
    ConsoleWritePieces(std::span(line.pieces.data(), line.count));
    ConsoleLineBreak();
}

// The target, then the exact mark or the blanks in its place.
void AddStatus(LinePieces& line, const std::string& previousTo, bool exact)
{
    if (exact) {
        static const std::string kExact = Cp437FromUtf8(" (±Absolutely or effectively so);");
        line.Add(" ");
        line.Add(previousTo);
        line.Add(",");
        line.Add(kExact);
    } else {
        line.Add("  ");
        line.Add(previousTo);
        line.Add(";              ");
    }
}

// The value as single precision, refused beyond its range.
float SinglePrecision(double value)
{
    if (std::fabs(value) > FLT_MAX) {
        throw ArithmeticFault();
    }
    return static_cast<float>(value);
}

// The single-precision pattern held in place: "-0.000 000 E+00  " at most,
// with room for a longer exponent.
struct SingleText {
    char chars[24];
    std::size_t start = 0;
    std::size_t end = 0;
};

std::string_view TextOf(const SingleText& text)
{
    return std::string_view(text.chars + text.start, text.end - text.start);
}

SingleText SingleTextOf(float value)
{
    CheckedResult(value);
    SignificantDigits rounded{"0000000", 0};
    if (value != 0) {
        rounded = RoundToSignificantDigits(std::fabs(static_cast<double>(value)), 7);
    }
    const std::string& d = rounded.digits;
    const int magnitude = std::abs(rounded.exponent);
    SingleText text{
        {'-', d[0], '.', d[1], d[2], d[3], ' ', d[4], d[5], d[6], ' ', 'E', rounded.exponent < 0 ? '-' : '+', '0'}};
    char* end =
        std::to_chars(text.chars + (magnitude < 10 ? 14 : 13), text.chars + sizeof text.chars - 2, magnitude).ptr;
    *end++ = ' ';
    *end++ = ' ';
    text.start = value < 0 ? 0 : 1;
    text.end = static_cast<std::size_t>(end - text.chars);
    return text;
}

// The RAW answer: the magnitude's text with the minus sign for its blank,
// then the target.
void AssignRawAnswer(std::string& raw, std::string_view magnitudeText, bool negative, const std::string& previousTo)
{
    raw.assign(negative ? "-" : "");
    raw.append(magnitudeText.substr(1));
    raw += ' ';
    raw += previousTo;
}

ResultLine WorkOutResultLine(double result, std::string_view magnitudeText, bool isCurrency)
{
    // A negative result shows as a minus sign in front of what its magnitude
    // shows; its own text is the magnitude's with the minus for the blank.
    ResultLine line;
    line.negative = result < 0;
    line.magnitude = std::fabs(result);
    line.exact = line.magnitude > 1e-16 && line.magnitude < 1e16 && magnitudeText.size() <= kShortText;
    ResultParts& parts = line.parts;
    const bool split = SplitAndRepair(magnitudeText, line, isCurrency);
    const bool integerCase = !split || (parts.integerPartValue == 0 && parts.fractionText.size == 0);
    if (isCurrency) {
        line.exact = !parts.exponentForm;
        if (integerCase) {
            parts.integerPartValue = line.magnitude;
        }
        return line;
    }
    if (integerCase) {
        parts.integerPartValue = line.magnitude;
        parts.integerPartSize = NumberText(line.magnitude).size;
        line.exact = true;
    }
    line.grouped = parts.integerPartSize >= 4;
    return line;
}

// " RESULT: " and the number, grouped or as the answer number, then the target and the mark.
void PrintResultLine(const ResultLine& line, std::string_view integerDigits, const std::string& answerNumber,
                     const std::string& previousTo)
{
    LinePieces pieces;
    pieces.Add(" RESULT: ");
    NumberChars grouped;
    if (line.grouped) {
        grouped = GroupedIntegerText(line.parts, integerDigits, line.negative);
        pieces.Add(TextOf(grouped));
        if (line.parts.fractionText.size != 0) {
            pieces.Add(WithoutLeadingBlanks(TextOf(line.parts.fractionText).substr(1)));
        }
    } else {
        pieces.Add(" ");
        pieces.Add(answerNumber);
    }
    AddStatus(pieces, previousTo, line.exact);
    WriteLine(pieces);
}

// Whether the reading of the RAW answer's number, at the blank after it,
// would run on into the target: over blanks to digits, a point or an
// exponent letter. A sign there ends the number.
bool TargetRunsNumberOn(std::string_view previousTo)
{
    return !previousTo.empty() &&
           std::string_view(" \t\r\n0123456789.DdEe").find(previousTo[0]) != std::string_view::npos;
}

// "or:" and the RAW answer in single precision: the value its text reads as,
// which is the magnitude text's, signed, unless the target runs it on.
void PrintSingleLine(const std::string& rawAnswerText, std::optional<double> magnitudeTextValue, bool negative,
                     const std::string& previousTo)
{
    const double raw = !magnitudeTextValue || TargetRunsNumberOn(previousTo) ? NumericPrefixValue(rawAnswerText)
                       : negative                                            ? -*magnitudeTextValue
                                                                             : *magnitudeTextValue;
    const float single = SinglePrecision(raw);
    const SingleText singleText = SingleTextOf(single);
    LinePieces pieces;
    pieces.Add("     or:  ");
    pieces.Add(TextOf(singleText));
    pieces.Add(previousTo);
    pieces.Add(",  (Single Precision);");
    WriteLine(pieces);
}

void PrintRawLine(const std::string& rawAnswerText)
{
    LinePieces pieces;
    pieces.Add("      x:  ");
    pieces.Add(rawAnswerText);
    pieces.Add(",  (RAW answer!).");
    WriteLine(pieces);
}

// In verbose mode: the target once more when it is the source unit, else a blank line.
void PrintVerboseLine(const std::string& previousTo, const std::string& sourceUnitText)
{
    if (previousTo == sourceUnitText) {
        ConsoleWrite(previousTo);
        ConsoleWriteLine(".");
    } else {
        ConsoleWriteLine(" ");
    }
}

} // namespace

NumberChars GroupFractionDigits(std::string_view fractionText, std::string_view exponentText)
{
    // The point with three decimals, then up to seven groups, each after a
    // blank; empty groups would add only blanks, which the end loses anyway.
    constexpr std::size_t kLeading = 4;
    constexpr std::size_t kGrouped = kLeading + 3 * kGroupCount;
    NumberChars text;
    const std::string_view leading = fractionText.substr(0, kLeading);
    char* end = std::copy(leading.begin(), leading.end(), text.chars);
    for (std::size_t at = kLeading; at < fractionText.size() && at < kGrouped; at += 3) {
        *end++ = ' ';
        const std::string_view group = fractionText.substr(at, 3);
        end = std::copy(group.begin(), group.end(), end);
    }
    while (end != text.chars && end[-1] == ' ') {
        --end;
    }
    *end++ = ' ';
    // The exponent is at most "D+308": it always has room.
    const std::size_t room = static_cast<std::size_t>(text.chars + sizeof text.chars - end);
    end = std::copy_n(exponentText.begin(), std::min(exponentText.size(), room), end);
    text.size = static_cast<std::size_t>(end - text.chars);
    return text;
}

std::string ScientificSingleText(float value)
{
    const SingleText text = SingleTextOf(value);
    return std::string(TextOf(text));
}

void FormatResult(ResultTexts& texts, double& value, bool isCurrency, const std::string& previousTo,
                  const std::string& sourceUnitText, OutputMode mode)
{
    ConsoleWriteLine(previousTo);
    const double result = value;
    const ReadNumberText magnitudeNumber = NumberTextWithValue(std::fabs(result));
    const std::string_view magnitudeText = TextOf(magnitudeNumber.text);
    AssignRawAnswer(texts.rawAnswerText, magnitudeText, result < 0, previousTo);

    const ResultLine line = WorkOutResultLine(result, magnitudeText, isCurrency);
    value = line.negative ? -line.magnitude : line.magnitude;
    const NumberChars integerText = NumberText(line.parts.integerPartValue);
    const std::string_view integerDigits = WithoutOuterBlanks(TextOf(integerText));
    // The answer number begins absResultText, which then loses its blanks.
    AssignAnswerNumber(texts.absResultText, line, integerDigits);
    PrintResultLine(line, integerDigits, texts.absResultText, previousTo);
    std::erase(texts.absResultText, ' ');
    texts.absResultText += ' ';
    texts.absResultText += previousTo;

    PrintSingleLine(texts.rawAnswerText, magnitudeNumber.readsAs, result < 0, previousTo);
    PrintRawLine(texts.rawAnswerText);
    if (mode == OutputMode::Verbose) {
        PrintVerboseLine(previousTo, sourceUnitText);
    }
}

} // namespace kalvor
