/*
 * Hands out a view of three message lines that are built once, on the first call, and stay in
 * place until the program ends.
 */
#include "convert/NumberPartRefusal.h"

#include <array>

#include "console/Cp437.h"

namespace kalvor {

std::span<const std::string> NumberPartRefusalLines()
{
    static const std::array<std::string, 3> lines = {
        Cp437FromUtf8("A numeric input, NOT 0, is required; integer &/or decimal number│fraction,"),
        "or a proper arithmetic expression with correctly paired () parentheses.",
        "Then, a SPACE.  Then, the unit specification.",
    };
    return lines;
}

} // namespace kalvor
