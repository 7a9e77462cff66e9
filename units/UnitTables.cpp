/*
 * Sets the compiled tables' currency factors afresh from each exchange rate loaded, and hands the
 * tables out read-only.
 */
#include "units/UnitTables.h"

#include "units/CompiledUnitTables.h"

namespace kalvor {

void LoadUnitTables(double exchangeRate)
{
    for (const CurrencyRow& currency : CurrencyRows()) {
        builtInUnitTables.units[static_cast<std::size_t>(currency.row)].factor =
            exchangeRate * currency.exchangeRateMultiple;
    }
}

const UnitTables& Tables()
{
    return builtInUnitTables;
}

} // namespace kalvor
