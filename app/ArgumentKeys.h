#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kalvor {

// An argument of the command line as the keys that type it: each UTF-8
// character as its code page 437 byte. None when it holds a control character
// or a character that the console cannot show, which no key could type.
std::optional<std::string> KeysOfArgument(std::string_view utf8);

} // namespace kalvor
