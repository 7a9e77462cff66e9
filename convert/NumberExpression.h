#pragma once

#include <optional>
#include <string_view>

namespace kalvor {

// How the number part of a filtered CONVERT WHAT line reads as an
// expression: numbers read whole, each operator between two operands, no
// bracket run into a neighbouring number or bracket. The evaluator works from
// left to right; the other reading is the usual precedence (powers first and
// right to left, a sign after them, then * / \, then + -). Both take a
// bracket's value as the evaluator writes it back, to 15 digits.
enum class ExpressionShape {
    Unpaired,  // a bracket of the line without its partner, or an empty pair: the evaluator says so
    Malformed, // refused as it stands
    Wellformed,
};

struct NumberExpression {
    ExpressionShape shape = ExpressionShape::Malformed;
    bool faulted = false; // an operation of either reading has no finite value
    double leftToRight = 0;
    double precedence = 0;
    // A number part that is one number and nothing more: its value, which
    // is what the evaluator reads there too.
    std::optional<double> plainNumber;
};

// The expression runs to the first blank outside brackets; blanks inside
// brackets are passed over, as the evaluator drops them.
NumberExpression ReadNumberExpression(std::string_view line);

// Whether a value that the evaluator gave is the expression's value under
// both readings, to a few units in the last place.
bool ReadsAsBothReadings(const NumberExpression& expression, double value);

} // namespace kalvor
