/*
 * Turns a UTF-8 argument into code page 437 bytes in one pass from left to right, and gives up on
 * the whole argument at the first character that has no key.
 */
#include "app/ArgumentKeys.h"

#include <cstdint>

#include "console/Utf8Keys.h"

namespace kalvor {

std::optional<std::string> KeysOfArgument(std::string_view utf8)
{
    std::string keys;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<std::uint8_t>(utf8[i]);
        if (lead < 0x80) {
            if (lead < ' ' || lead == 0x7f) {
                return std::nullopt;
            }
            keys += utf8[i++];
            continue;
        }
        const auto length = static_cast<std::size_t>(Utf8SequenceLength(lead));
        // A sequence cut short by the end of the text is refused here, so substr below has its
        // full length.
        if (length == 0 || i + length > utf8.size()) {
            return std::nullopt;
        }
        const std::optional<std::uint8_t> code = Cp437FromUtf8Sequence(utf8.substr(i, length));
        if (!code) {
            return std::nullopt;
        }
        keys += static_cast<char>(*code);
        i += length;
    }
    return keys;
}

} // namespace kalvor
