#include "units/UnitArithmetic.h"

#include <bit>
#include <cmath>
#include <limits>

#include "format/ArithmeticFault.h"
#include "format/NumberText.h"
#include "units/UnitTables.h"

namespace kalvor {

namespace {

// The exponent sums stay in the 16-bit range of a row's exponents: beyond
// it a power is outside the design.
void StoreExponentSum(DimensionVector& accumulatedVector, std::size_t i, double sum)
{
    if (!(sum >= std::numeric_limits<std::int16_t>::min() && sum <= std::numeric_limits<std::int16_t>::max())) {
        throw ArithmeticFault();
    }
    accumulatedVector[i] = sum;
}

// Whether the exponent is a whole number of the 16-bit range.
bool IsWhole(double exponent)
{
    return std::fabs(exponent) <= std::numeric_limits<std::int16_t>::max() &&
           exponent == static_cast<double>(static_cast<int>(exponent));
}

// A sum within a few units in the last place of a whole number is that
// number: 0.1 + 0.2 - 0.3 cancels, as the powers typed do.
double WholeIfNearly(double sum, double a, double b)
{
    const double whole = RoundToInteger(sum);
    const double slack = 8 * std::numeric_limits<double>::epsilon() * std::fmax(std::fabs(a), std::fabs(b));
    return std::fabs(sum - whole) <= slack ? whole : sum;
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
    // An exponent 0 takes a finite step to 0: only the row's other dimensions change.
    const unsigned allDimensions = (1u << (tables.highestDimension + 1)) - 1;
    for (unsigned dimensions = std::isfinite(stepExponent) ? unit.dimensions : allDimensions; dimensions != 0;
         dimensions &= dimensions - 1) {
        const auto i = static_cast<std::size_t>(std::countr_zero(dimensions));
        const double step = unit.exponents[i] * stepExponent;
        if (step == 0) {
            continue; // most rows have most exponents 0: that sum stays as it is
        }
        const double before = accumulatedVector[i];
        // The sum of two whole numbers is exact: only a fraction can leave a trace to clear.
        const double sum = IsWhole(before) && IsWhole(step) ? before + step : WholeIfNearly(before + step, before, step);
        StoreExponentSum(accumulatedVector, i, sum);
    }
}

} // namespace kalvor
