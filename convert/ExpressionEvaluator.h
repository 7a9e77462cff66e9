#pragma once

#include <optional>
#include <string>

namespace kalvor {

// Evaluates the number part of line (the filtered CONVERT WHAT line) into
// quantityValue, rewriting bracket pairs in line by their values. On a
// pairing error it prints its message and leaves 0. Arithmetic faults are
// raised as ArithmeticFault. A caller that has read the line's leading
// number already (up to the first blank) hands its value in.
void EvaluateExpression(std::string& line, double& quantityValue, std::optional<double> leadingNumber = std::nullopt);

} // namespace kalvor
