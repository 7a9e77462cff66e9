#pragma once

#include <string>
#include <vector>

namespace kalvor {

// The bytes a terminal sends, from wherever they come: the terminal itself,
// or the page's terminal in the browser.
class TerminalInput {
public:
    enum class Wait { Forever, Briefly };
    virtual ~TerminalInput() = default;
    // The next input byte, or -1 when none came within the brief wait.
    // Throws EndOfInput when no more will ever come.
    virtual int NextByte(Wait wait) = 0;
};

// One way a terminal sends a key: the bytes and the key they give.
struct KeyEncoding {
    std::string sequence;
    std::string key;
};

// Every encoding the decoder knows by its bytes, each sequence in the form the
// decoder reduces its variants to: "ESC [ n ~" for every "ESC [ n ; m ~" and
// rxvt's "$", "^" and "@" endings, "ESC [ 1 ; 5 x" for a letter with Ctrl held.
// Alt and a letter, and the characters typed, are keys by rule, not rows.
const std::vector<KeyEncoding>& KeyEncodings();

// The key that a terminal's bytes give, from `byte` on, reading the rest of
// its sequence from `input`: UTF-8 characters with a code page 437 glyph,
// Enter, Backspace, Escape and the cursor, editing and function keys. Alt and
// a letter is a key of its own. Empty for input that is no key, such as an
// escape sequence the program does not know, which is read whole.
std::string TerminalKey(int byte, TerminalInput& input);

} // namespace kalvor
