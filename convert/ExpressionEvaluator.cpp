#include "convert/ExpressionEvaluator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>

#include "format/ArithmeticFault.h"
#include "format/NumberText.h"

namespace kalvor {

namespace {

bool IsClosingBracket(char c)
{
    return c == ')' || c == ']' || c == '}';
}

bool IsBracket(char c)
{
    return IsClosingBracket(c) || c == '(' || c == '[' || c == '{';
}

bool IsOperator(char c)
{
    return c == '^' || c == '*' || c == '/' || c == '\\' || c == '+' || c == '-';
}

// Characters after a one-character operator that belong to the number just
// read ("2/-4", "2*.5") or are stray and ignored ("2**3"): "*+,-./".
bool IsSkippedAfterOperator(char c)
{
    return c >= '*' && c <= '/';
}

char OpeningFor(char closing)
{
    return closing == ')' ? '(' : closing == ']' ? '[' : '{';
}

double Power(double base, double exponent)
{
    if (base < 0 && exponent != std::floor(exponent)) {
        throw ArithmeticFault();
    }
    return CheckedResult(std::pow(base, exponent));
}

double Divided(double dividend, double divisor)
{
    if (divisor == 0) {
        throw ArithmeticFault();
    }
    return CheckedResult(dividend / divisor);
}

std::int32_t ToInt32(double value)
{
    const double rounded = RoundToInteger(value);
    if (!(rounded >= std::numeric_limits<std::int32_t>::min() && rounded <= std::numeric_limits<std::int32_t>::max())) {
        throw ArithmeticFault();
    }
    return static_cast<std::int32_t>(rounded);
}

double IntegerQuotient(double dividend, double divisor)
{
    const std::int64_t a = ToInt32(dividend);
    const std::int64_t b = ToInt32(divisor);
    if (b == 0) {
        throw ArithmeticFault();
    }
    // The one quotient that leaves 32 bits is the minimum divided by -1.
    return static_cast<double>(ToInt32(static_cast<double>(a / b)));
}

// The number part of a line: everything in front of its first blank.
std::string_view NumberPart(std::string_view line)
{
    return line.substr(0, line.find(' '));
}

// The number read from position `from` (0-based) on, 0 past the end. It ends
// at a blank: the unit part's digits are no part of it ("2+ 12FARADAY").
double NumberFrom(const std::string& text, std::size_t from)
{
    return from < text.size() ? NumericPrefixValue(NumberPart(std::string_view(text).substr(from))) : 0;
}

// Applies every operator of the text from left to right to the value,
// starting at the second character and stopping at the first blank. Exponent
// letters E are rewritten to D in the text.
double OperatorScan(std::string& text, double value)
{
    std::size_t at = 1;
    while (at < text.size() && text[at] != ' ') {
        const char symbol = text[at];
        const char following = at + 1 < text.size() ? text[at + 1] : '\0';
        if (symbol == 'E' || symbol == 'e' || symbol == 'D' || symbol == 'd') {
            if (symbol == 'E' || symbol == 'e') {
                text[at] = 'D';
            }
            // The letter's sign or first digit is passed over, never a blank:
            // the unit part stays out of reach.
            at += following == ' ' ? 1 : 2;
            continue;
        }
        const bool twoCharacter = (symbol == '^' || symbol == '*') && (following == '+' || following == '-');
        if (twoCharacter) {
            const double operand = NumberFrom(text, at + 2) * (following == '-' ? -1 : 1);
            value = symbol == '^' ? Power(value, operand) : CheckedResult(value * operand);
            at += 2;
            continue;
        }
        if (!IsOperator(symbol)) {
            ++at;
            continue;
        }
        const double operand = NumberFrom(text, at + 1);
        // clang-format off
        switch (symbol) {
        case '^': value = Power(value, operand); break;
        case '*': value = CheckedResult(value * operand); break;
        case '/': value = Divided(value, operand); break;
        case '\\': value = IntegerQuotient(value, operand); break;
        case '+': value = CheckedResult(value + operand); break;
        default: value = CheckedResult(value - operand); break;
        }
        // clang-format on
        at += IsSkippedAfterOperator(following) ? 2 : 1;
    }
    return value;
}

enum class Resolution { Resolved, NoneLeft, Unpaired };

// Replaces the first bracket pair that closes (from the second character on)
// by the text of its value.
Resolution ResolveFirstBracket(std::string& line)
{
    for (std::size_t p = 1; p < line.size(); ++p) {
        if (!IsClosingBracket(line[p]) || p < 2) {
            continue;
        }
        const char opening = OpeningFor(line[p]);
        std::size_t q = p - 2;
        while (line[q] != opening) {
            if (q == 0) {
                return Resolution::Unpaired;
            }
            --q;
        }
        std::string inner;
        for (std::size_t i = q + 1; i < p; ++i) {
            if (line[i] != ' ') {
                inner += line[i];
            }
        }
        const double value = OperatorScan(inner, NumericPrefixValue(inner));
        const NumberChars chars = NumberText(value);
        const std::string_view text = TextOf(chars);
        line.replace(q, p + 1 - q, text.substr(text.front() == ' ' ? 1 : 0));
        return Resolution::Resolved;
    }
    return Resolution::NoneLeft;
}

} // namespace

std::string_view PairingErrorLine()
{
    return "ERROR! ... Parentheses (), brackets[] or braces {} are not properly paired.";
}

bool EvaluateExpression(std::string& line, double& quantityValue, std::optional<double> leadingNumber)
{
    // The number ends at the blank that ends the number part: "1 12FARADAY"
    // is 1, and "1 e12FARADAY" no exponent.
    quantityValue = leadingNumber ? *leadingNumber : NumericPrefixValue(NumberPart(line));
    // A line with no bracket at all, the usual one, has nothing to resolve.
    if (std::ranges::any_of(line, IsBracket)) {
        for (;;) {
            const Resolution resolution = ResolveFirstBracket(line);
            if (resolution == Resolution::NoneLeft) {
                break;
            }
            if (resolution == Resolution::Unpaired) {
                quantityValue = 0;
                return false;
            }
            quantityValue = NumericPrefixValue(NumberPart(line));
        }
        if (std::ranges::any_of(line, IsBracket)) {
            quantityValue = 0;
            return false;
        }
    }
    // The line is as it was when its leading number was last read.
    quantityValue = OperatorScan(line, quantityValue);
    return true;
}

} // namespace kalvor
