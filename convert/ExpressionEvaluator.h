#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kalvor {

// Evaluates the number part of line (the filtered CONVERT WHAT line) into
// quantityValue, rewriting bracket pairs in line by their values. False
// when the brackets do not pair; quantityValue is then 0. Arithmetic faults
// are raised as ArithmeticFault. A caller that has read the line's leading
// number already (up to the first blank) hands its value in.
[[nodiscard]] bool EvaluateExpression(std::string& line, double& quantityValue,
                                      std::optional<double> leadingNumber = std::nullopt);

// The line for brackets that do not pair.
std::string_view PairingErrorLine();

} // namespace kalvor
