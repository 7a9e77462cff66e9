#include <random>
#include <string>
#include <string_view>

#include "console/Console.h"
#include "dialogue/DialogueLoop.h"
#include "support/ConsoleFixture.h"

namespace kalvor {
namespace {

// Pieces of real input, so that random sessions reach every stage of a
// cycle and not only the INPUT ERROR hint. None holds "/" or "\", which
// after a few editing keys could begin a line and end the program.
// clang-format off
constexpr std::string_view kPieces[] = {
    "62 MILES PER HOUR", "KILOMETRES PER HOUR", "?", "'", "=", "ANS", "x", "V", "b", "CL", "?E", "? e",
    "? watts", "?1", "?3", "?6", "help 2", "1D300 PARSECS", "ANGSTROMS", "1 FARADAY", "GAMMA", "CHAIN",
    "-40 C", "0 K", "-500 F", "5 CC", "CCS", "US_$", "CAN_$", "OC", "(1-3)", "2^3^2", "2^1D10", "(0)",
    "1D308*10", "FEET^0", "FT^-1", "PER", " ", "0", "5,5", "&H1F", "KILOKILO", "1 (", ")", "{[(", "^",
};
// clang-format on

// Any key but those that end the program: "/", "\" and Escape.
std::string RandomKey(std::mt19937& random)
{
    static const std::string twoKeyScans = "KMHPGOS;<=D";
    const int kind = std::uniform_int_distribution<int>(0, 15)(random);
    if (kind < 3) {
        return "\r";
    }
    if (kind == 3) {
        int code = std::uniform_int_distribution<int>(0, 31)(random);
        code = code == 27 || code == 13 ? 8 : code;
        return std::string(1, static_cast<char>(code));
    }
    if (kind == 4) {
        const char scan = twoKeyScans[std::uniform_int_distribution<std::size_t>(0, twoKeyScans.size() - 1)(random)];
        return std::string{'\0', scan};
    }
    if (kind == 5) {
        return std::string(1, static_cast<char>(std::uniform_int_distribution<int>(128, 255)(random)));
    }
    char c = static_cast<char>(std::uniform_int_distribution<int>(32, 126)(random));
    c = c == '/' || c == '\\' ? '.' : c;
    return std::string(1, c);
}

class RandomKeys : public ConsoleFixture {};

// The program may end only with the end of input: every key is taken and
// nothing escapes RunDialogue.
TEST_F(RandomKeys, TenThousandKeysEndOnlyWithTheEndOfInput)
{
    std::mt19937 random(20261223);
    std::size_t keys = 0;
    while (keys < 10000) {
        if (std::uniform_int_distribution<int>(0, 2)(random) == 0) {
            const std::string_view piece =
                kPieces[std::uniform_int_distribution<std::size_t>(0, std::size(kPieces) - 1)(random)];
            backend.Type(piece);
            backend.Type("\n");
            keys += piece.size() + 1;
        } else {
            backend.PressKey(RandomKey(random));
            ++keys;
        }
    }
    DialogueState state;
    EXPECT_NO_THROW(RunDialogue(state));
    EXPECT_EQ(backend.KeysLeft(), 0u);
}

} // namespace
} // namespace kalvor
