#pragma once

#include <string>
#include <string_view>

namespace kalvor {

// Letters change case in a to z only: every other byte, code page 437
// letters included, stays as it is.
constexpr char UpperLetter(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

inline std::string UpperCased(std::string_view text)
{
    std::string upper(text);
    for (char& c : upper) {
        c = UpperLetter(c);
    }
    return upper;
}

} // namespace kalvor
