#pragma once

#include <array>
#include <string_view>

#include "units/UnitWordText.h"

namespace kalvor {

// Unit words written in one spelling whatever follows their leading letters
// (HERTZS, LUXES, SIEMENSES): the normalization rewrites a typed word so, also
// the whole words listed beside (OC and OCS), and the TO wording its leading
// word by the letters alone.
struct LeadingName {
    std::string_view leading;
    std::string_view written;
    std::array<std::string_view, 2> wholeWords; // empty where unused
};

inline constexpr LeadingName kLeadingNames[] = {
    {"HERTZ", "Hertz", {}},
    {"LUX", "Lux", {}},
    {"OTHERCURRENC", "OtherCurrency", {"OC", "OCS"}},
    {"SIEMEN", "Siemens", {}},
};

// The first row whose leading letters begin the typed word or one of whose
// whole words it is, or none.
inline const LeadingName* LeadingNameOf(std::string_view word)
{
    for (const LeadingName& name : kLeadingNames) {
        if (BeginsIgnoringCase(word, name.leading)) {
            return &name;
        }
        for (const std::string_view whole : name.wholeWords) {
            if (!whole.empty() && SameIgnoringCase(word, whole)) {
                return &name;
            }
        }
    }
    return nullptr;
}

} // namespace kalvor
