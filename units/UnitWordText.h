#pragma once

#include <string_view>

#include "format/AsciiCase.h"

namespace kalvor {

// Unit words are compared without regard to case, folding a to z only.

constexpr bool SameIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (UpperLetter(a[i]) != UpperLetter(b[i])) {
            return false;
        }
    }
    return true;
}

constexpr bool BeginsIgnoringCase(std::string_view text, std::string_view start)
{
    return text.size() >= start.size() && SameIgnoringCase(text.substr(0, start.size()), start);
}

constexpr bool EndsIgnoringCase(std::string_view text, std::string_view end)
{
    return text.size() >= end.size() && SameIgnoringCase(text.substr(text.size() - end.size()), end);
}

} // namespace kalvor
