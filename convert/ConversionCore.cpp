/*
 * Names each dimension whose power is not zero, in table order, so an empty result means
 * agreement.
 */
#include "convert/ConversionCore.h"

#include "units/UnitTables.h"

namespace kalvor {

std::vector<std::string> IncompatibilityLines(const DimensionVector& accumulatedVector)
{
    const UnitTables& tables = Tables();
    std::vector<std::string> lines;
    // The highest dimension is itself an index, so stopping before it would miss a mismatch there.
    for (int d = 0; d <= tables.highestDimension; ++d) {
        if (accumulatedVector[static_cast<std::size_t>(d)] != 0) {
            lines.push_back(std::string(tables.dimensionNames[static_cast<std::size_t>(d)]) +
                            " Dimension incompatibility                 ");
        }
    }
    return lines;
}

} // namespace kalvor
