#include "convert/QuantityInput.h"

#include <algorithm>

#include "console/Console.h"
#include "convert/ExpressionEvaluator.h"
#include "convert/NumberExpression.h"
#include "convert/NumberPartRefusal.h"
#include "units/UnitParser.h"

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

QuantityOutcome ReadQuantityNumber(DialogueState& state)
{
    if (!state.reuse.inputLine.empty() && state.reuse.inputLine.front() == '-') {
        ConsoleWriteLine("Negative sign not supported except concerning temperatures!");
        state.reuse.previousWhat = state.reuse.lastConvertedWhat;
        return QuantityOutcome::RefusedMinus;
    }
    // A malformed number part is refused before it is evaluated, so that its
    // pieces raise no arithmetic fault; unpaired brackets are the evaluator's
    // to report.
    const NumberExpression expression = ReadNumberExpression(state.reuse.inputLine);
    if (expression.shape == ExpressionShape::Malformed) {
        RefuseNumberPart(state.repeatMark);
        return QuantityOutcome::RefusedZero;
    }
    EvaluateExpression(state.reuse.inputLine, state.parse.quantityValue, expression.plainNumber);
    if (state.parse.quantityValue == 0 || !ReadsAsBothReadings(expression, state.parse.quantityValue)) {
        RefuseNumberPart(state.repeatMark);
        return QuantityOutcome::RefusedZero;
    }
    const std::size_t blank = state.reuse.inputLine.find(' ');
    state.reuse.inputLine.erase(0, blank == std::string::npos ? std::string::npos : blank + 1);
    state.side = 1;
    ParseUnitSpecification(state);
    return QuantityOutcome::Accepted;
}

} // namespace kalvor
