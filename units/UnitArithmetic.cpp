#include "units/UnitArithmetic.h"

#include <cmath>
#include <limits>

#include "format/ArithmeticFault.h"
#include "format/NumberText.h"
#include "units/UnitTables.h"

namespace kalvor {

namespace {

// The exponent sums must stay in 16 bits: a wrapped component would hide a mismatch.
void StoreExponentSum(DimensionVector& accumulatedVector, std::size_t i, double sum)
{
    if (!(sum >= std::numeric_limits<std::int16_t>::min() && sum <= std::numeric_limits<std::int16_t>::max())) {
        throw ArithmeticFault();
    }
    accumulatedVector[i] = static_cast<std::int16_t>(sum);
}

} // namespace

double DividedByUnitFactor(double value, int row, double prefixProduct, double stepExponent)
{
    const UnitRow& unit = Tables().units[static_cast<std::size_t>(row)];
    // Dividing by 1 and raising to 1 are exact: the common plain word skips both.
    const double base = CheckedResult(prefixProduct == 1 ? unit.factor : unit.factor / prefixProduct);
    if (base < 0 && stepExponent != std::trunc(stepExponent)) {
        throw ArithmeticFault(); // a root of a negative exchange rate
    }
    const double scale = stepExponent == 1 ? base : CheckedResult(std::pow(base, stepExponent));
    if (scale == 0) {
        throw ArithmeticFault();
    }
    return CheckedResult(value / scale);
}

void AddUnitExponents(DimensionVector& accumulatedVector, int row, double stepExponent)
{
    const UnitTables& tables = Tables();
    const UnitRow& unit = tables.units[static_cast<std::size_t>(row)];
    const auto dimensions = static_cast<std::size_t>(tables.highestDimension + 1);
    if (stepExponent == 1 || stepExponent == -1) {
        // Sums of 16-bit integers are exact in an int, and rounding them changes nothing.
        const int sign = stepExponent > 0 ? 1 : -1;
        for (std::size_t i = 0; i < dimensions; ++i) {
            StoreExponentSum(accumulatedVector, i, accumulatedVector[i] + sign * unit.exponents[i]);
        }
        return;
    }
    for (std::size_t i = 0; i < dimensions; ++i) {
        StoreExponentSum(accumulatedVector, i, RoundToInteger(accumulatedVector[i] + unit.exponents[i] * stepExponent));
    }
}

} // namespace kalvor
