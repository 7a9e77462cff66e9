/*
 * Takes a typed quantity line apart into its number and its unit text. The comma checks need the
 * line as typed, because filtering with kNumberCharacters removes the commas they look at.
 * ReadQuantityNumber then judges the shape, evaluates, and compares the result with both readings.
 * An ArithmeticFault raised while evaluating passes through to the caller.
 */
#include "convert/QuantityInput.h"

#include <algorithm>

#include "convert/ExpressionEvaluator.h"
#include "convert/NumberExpression.h"

namespace kalvor {

void FilterNumberPart(std::string& text, std::string_view allowed)
{
    const auto numberEnd = std::ranges::find(text, ' ');
    const auto keptEnd = std::remove_if(text.begin(), numberEnd,
                                        [allowed](char c) { return allowed.find(c) == std::string_view::npos; });
    text.erase(keptEnd, numberEnd);
}

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool EndsDigitGroup(std::string_view line, std::size_t at)
{
    return at == line.size() || line[at] == ',' || line[at] == '.' || line[at] == ' ';
}

} // namespace

bool CommasSeparateThousands(std::string_view line)
{
    const std::string_view numberPart = line.substr(0, line.find(' '));
    for (std::size_t comma = numberPart.find(','); comma != std::string_view::npos;
         comma = numberPart.find(',', comma + 1)) {
        // In "1,234,567" the comma at 5 needs 5 + 4 <= 9, which keeps the three digit reads inside
        // the line; "1,23" fails that test.
        const bool separates = comma > 0 && IsDigit(line[comma - 1]) && comma + 4 <= line.size() &&
                               IsDigit(line[comma + 1]) && IsDigit(line[comma + 2]) && IsDigit(line[comma + 3]) &&
                               EndsDigitGroup(line, comma + 4);
        if (!separates) {
            return false;
        }
    }
    return true;
}

bool FilterDropsOnlyThousandsCommas(std::string_view line)
{
    const std::string_view numberPart = line.substr(0, line.find(' '));
    const bool dropsOther = std::ranges::any_of(
        numberPart, [](char c) { return c != ',' && kNumberCharacters.find(c) == std::string_view::npos; });
    return !dropsOther && CommasSeparateThousands(line);
}

std::string_view MinusRefusalLine()
{
    return "Negative sign not supported except concerning temperatures!";
}

QuantityOutcome ReadQuantityNumber(std::string& line, double& quantityValue)
{
    if (!line.empty() && line.front() == '-') {
        return QuantityOutcome::RefusedMinus;
    }
    // A malformed number part is refused before it is evaluated, so that its
    // pieces raise no arithmetic fault; unpaired brackets are the evaluator's
    // to find.
    const NumberExpression expression = ReadNumberExpression(line);
    if (expression.shape == ExpressionShape::Malformed) {
        return QuantityOutcome::RefusedNumberPart;
    }
    if (!EvaluateExpression(line, quantityValue, expression.plainNumber)) {
        return QuantityOutcome::RefusedUnpaired;
    }
    // "2+3*4" evaluates to 20 from left to right but is 14 by precedence, so it is refused;
    // "2*3+4" is 10 either way.
    if (quantityValue == 0 || !ReadsAsBothReadings(expression, quantityValue)) {
        return QuantityOutcome::RefusedNumberPart;
    }
    const std::size_t blank = line.find(' ');
    // Bracket pairs are already replaced by their values, so this blank ends the number part; with
    // no blank the line becomes empty.
    line.erase(0, blank == std::string::npos ? std::string::npos : blank + 1);
    return QuantityOutcome::Accepted;
}

} // namespace kalvor
