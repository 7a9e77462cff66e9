#include "convert/ConversionCore.h"

#include <string>

#include "console/Console.h"
#include "units/UnitTables.h"

namespace kalvor {

bool CheckCompatibility(const DimensionVector& accumulatedVector)
{
    const UnitTables& tables = Tables();
    bool compatible = true;
    for (int d = 0; d <= tables.highestDimension; ++d) {
        if (accumulatedVector[static_cast<std::size_t>(d)] != 0) {
            // The first line may stand over an answered FARADAY, GAMMA or CHAIN question.
            ConsoleWrite(std::string(tables.dimensionNames[static_cast<std::size_t>(d)]) +
                         " Dimension incompatibility                 ");
            ConsoleBlankRestOfRow();
            ConsoleLineBreak();
            compatible = false;
        }
    }
    return compatible;
}

} // namespace kalvor
