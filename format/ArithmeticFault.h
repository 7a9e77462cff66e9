#pragma once

#include <cmath>
#include <stdexcept>

namespace kalvor {

// An overflow, a division by zero, an invalid power and the like during a
// cycle. Results are checked, never let through as an infinity or a NaN; the
// cycle error trap catches this.
struct ArithmeticFault : std::runtime_error {
    ArithmeticFault() : std::runtime_error("arithmetic fault") {}
};

// The value itself, or the fault when it is not a finite number.
inline double CheckedResult(double value)
{
    if (!std::isfinite(value)) {
        throw ArithmeticFault();
    }
    return value;
}

} // namespace kalvor
