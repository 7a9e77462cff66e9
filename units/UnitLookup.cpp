#include "units/UnitLookup.h"

#include <string>

#include "console/Console.h"
#include "units/UnitTables.h"
#include "units/UnitWordText.h"

namespace kalvor {

std::optional<int> LookupPrefix(std::string_view word)
{
    const UnitTables& tables = Tables();
    for (int p = 0; p <= tables.highestPrefix; ++p) {
        const PrefixRow& prefix = tables.prefixes[static_cast<std::size_t>(p)];
        const std::size_t length = prefix.length > 0 ? static_cast<std::size_t>(prefix.length) : 0;
        if (SameIgnoringCase(word.substr(0, length), prefix.name)) {
            return p;
        }
    }
    return std::nullopt;
}

void ReportUndefinedUnit(std::string_view word, std::string_view rest)
{
    std::string message = "Undefined prefix OR unit within last input ` ... ?";
    message.append(word);
    message.append(rest);
    message.append("? ...'");
    ConsoleWriteLine(message);
}

} // namespace kalvor
