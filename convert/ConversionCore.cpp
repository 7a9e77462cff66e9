#include "convert/ConversionCore.h"

#include <cmath>
#include <limits>
#include <string>

#include "console/Console.h"
#include "format/ArithmeticFault.h"
#include "format/NumberText.h"
#include "units/ResultWording.h"
#include "units/UnitTables.h"

namespace kalvor {

void ApplyUnitSpecifier(DialogueState& state, int row, double prefixProduct, double stepExponent)
{
    const UnitTables& tables = Tables();
    const UnitRow& unit = tables.units[static_cast<std::size_t>(row)];
    const double base = CheckedResult(unit.factor / prefixProduct);
    if (base < 0 && stepExponent != std::trunc(stepExponent)) {
        throw ArithmeticFault(); // a root of a negative exchange rate
    }
    const double scale = CheckedResult(std::pow(base, stepExponent));
    if (scale == 0) {
        throw ArithmeticFault();
    }
    state.quantityValue = CheckedResult(state.quantityValue / scale);

    AdjustToWording(state);

    for (int d = 0; d <= tables.highestDimension; ++d) {
        const auto i = static_cast<std::size_t>(d);
        const double sum = RoundToInteger(state.accumulatedVector[i] + unit.exponents[i] * stepExponent);
        // A component past the 16-bit range would wrap and hide a mismatch.
        if (!(sum >= std::numeric_limits<std::int16_t>::min() && sum <= std::numeric_limits<std::int16_t>::max())) {
            throw ArithmeticFault();
        }
        state.accumulatedVector[i] = static_cast<std::int16_t>(sum);
    }
}

bool CheckCompatibility(const DialogueState& state)
{
    const UnitTables& tables = Tables();
    bool compatible = true;
    for (int d = 0; d <= tables.highestDimension; ++d) {
        if (state.accumulatedVector[static_cast<std::size_t>(d)] != 0) {
            ConsoleWriteLine(tables.dimensionNames[static_cast<std::size_t>(d)]
                             + " Dimension incompatibility                 ");
            compatible = false;
        }
    }
    return compatible;
}

} // namespace kalvor
