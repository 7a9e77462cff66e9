#pragma once

#include <string>

namespace kalvor {

// Evaluates the number part of line (the filtered CONVERT WHAT line) into
// quantityValue, rewriting bracket pairs in line by their values. On a
// pairing error it prints its message and leaves 0. Arithmetic faults are
// raised as ArithmeticFault.
void EvaluateExpression(std::string& line, double& quantityValue);

} // namespace kalvor
