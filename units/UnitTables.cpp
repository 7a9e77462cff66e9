#include "units/UnitTables.h"

#include <algorithm>

#include "units/CompiledUnitTables.h"

namespace kalvor {

namespace {

UnitTables loadedTables;

} // namespace

void LoadUnitTables(double exchangeRate)
{
    const CompiledUnitTables& compiled = CompiledTables();
    UnitTables& tables = loadedTables;
    tables.highestDimension = compiled.highestDimension;
    tables.highestPrefix = compiled.highestPrefix;
    tables.highestUnit = compiled.highestUnit;
    for (std::size_t k = 0; k < compiled.prefixes.size(); ++k) {
        const CompiledPrefixRow& from = compiled.prefixes[k];
        tables.prefixes[k] = {std::string(from.name), from.value, from.length};
    }
    std::copy(compiled.dimensionNames.begin(), compiled.dimensionNames.end(), tables.dimensionNames.begin());
    for (std::size_t u = 0; u < compiled.units.size(); ++u) {
        const CompiledUnitRow& from = compiled.units[u];
        UnitRow& row = tables.units[u];
        row.name = from.name;
        row.factor = from.exchangeRateMultiple != 0 ? exchangeRate * from.exchangeRateMultiple : from.factor;
        std::copy(from.exponents.begin(), from.exponents.end(), row.exponents.begin());
        row.keptByNormalization = from.keptByNormalization;
    }
    tables.unitNames.slots.assign(compiled.nameSlots.begin(), compiled.nameSlots.end());
    tables.unitNames.moreChunks.assign(compiled.nameChunks.begin(), compiled.nameChunks.end());
    std::copy(compiled.nameLengths.begin(), compiled.nameLengths.end(), tables.unitNames.lengths.begin());
    std::copy(compiled.prefixesByFirstLetter.begin(), compiled.prefixesByFirstLetter.end(),
              tables.prefixesByFirstLetter.begin());
}

const UnitTables& Tables()
{
    return loadedTables;
}

} // namespace kalvor
