#include <array>
#include <string>
#include <string_view>

#include "console/Console.h"
#include "console/Cp437.h"
#include "help/HelpPages.h"

namespace kalvor {

namespace {

// The footnote mark ⁿ of the second line is explained by the footnote line,
// whose marks stand under KILO and DECA of the line above it. The samples
// below the rule show two dialogues side by side, split at column 39.
constexpr std::array<std::string_view, 19> kIllustrations = {
    " A typical unit specification is `CENTI_METRES^2'.",
    " More than one metric prefixⁿ is permitted in a unit specification.",
    " `62 MILES PER HOUR'; `3.8 KILO_GRAMS PER FOOT^2'; `98.5 US_| PER US_GAL';",
    " `.306 CAN_$ PER LITRE'; `2162 POUNDFORCE PER FOOT^2'; `20 MILES PER US_GAL';",
    " `85 KILO_METRES PER DECA_LITRE'; `1 EON'; `2*3.5 FEET^3'.",
    "ⁿ=   ≡≡≡≡            ≡≡≡≡ : metric prefixes, one or more in front of a unit.",
    "SAMPLES: To clarify user inputs hereunder, these are indicated in lowercase.",
    "════════════════════════════════════════════════════════════════════════════════",
    "Minimum number of characters upheld = 1│?  <UNITS>│#, (for dimensionality│help.)",
    "Maximum digit count allowed in number is│◄─────16─────►│ excl. [±]│[.], if any!",
    " ┌CONVERT WHAT? ┬─►                   ║ ├CONVERT WHAT? ┼─►",
    " ? miles per day                      ║ ? watts",
    " DISTANCE PER TIME                    ║ DISTANCE^2 MASS PER TIME^3",
    "──────────────────────────────────────╫────────────────────────────────────────",
    " ┌CONVERT WHAT? ┬─►                   ║ ┌CONVERT WHAT? ┬─►",
    " 8000 btu per hour                    ║ 10 atmospheres",
    " CONVERT TO?                          ║ CONVERT TO?",
    " watts                                ║ poundforce per foot^2",
    "   RESULT x:  2,344.577 777 777 78 ...║   RESULT x:  21,162.166 236 739 4 ...",
};

} // namespace

void ShowIllustrationsPage()
{
    ConsoleClear();
    ConsoleWriteLine("ILLUSTRATIONS, Page 1 of 1:-                                   (Subject 4 OF 5)");
    ConsoleWriteLine();
    for (const std::string_view line : kIllustrations) {
        ConsoleWriteLine(Cp437FromUtf8(line));
    }
}

} // namespace kalvor
