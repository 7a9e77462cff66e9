#include "console/TerminalKeys.h"

#include <algorithm>
#include <cstdint>

#include "console/Console.h"
#include "console/Utf8Keys.h"

namespace kalvor {

namespace {

// DOS scan codes of the keys that report two characters.
std::string TwoCharacterKey(char scanCode)
{
    return std::string{'\0', scanCode};
}

// A cap on a number parameter above every number of a row.
constexpr int kParameterCap = 1000;

} // namespace

const std::vector<KeyEncoding>& KeyEncodings()
{
    // clang-format off
    static const std::vector<KeyEncoding> encodings = {
        {"\r", std::string(kKeyEnter)},
        {"\n", std::string(kKeyEnter)},
        {"\x7f", std::string(kKeyBackspace)},
        {"\b", std::string(kKeyBackspace)},
        {"\x1b\x7f", kKeyAltBackspace},
        {"\x1b\b", kKeyAltBackspace},
        // VT220, rxvt and the Linux console number the editing and function keys.
        {"\x1b[1~", kKeyHome},
        {"\x1b[7~", kKeyHome},
        {"\x1b[2~", TwoCharacterKey('R')}, // Insert
        {"\x1b[3~", kKeyDelete},
        {"\x1b[4~", kKeyEnd},
        {"\x1b[8~", kKeyEnd},
        {"\x1b[5~", TwoCharacterKey('I')}, // Page Up
        {"\x1b[6~", TwoCharacterKey('Q')}, // Page Down
        {"\x1b[11~", TwoCharacterKey(';')}, // F1 to F5
        {"\x1b[12~", TwoCharacterKey('<')},
        {"\x1b[13~", TwoCharacterKey('=')},
        {"\x1b[14~", TwoCharacterKey('>')},
        {"\x1b[15~", TwoCharacterKey('?')},
        {"\x1b[17~", TwoCharacterKey('@')}, // F6 to F10
        {"\x1b[18~", TwoCharacterKey('A')},
        {"\x1b[19~", TwoCharacterKey('B')},
        {"\x1b[20~", TwoCharacterKey('C')},
        {"\x1b[21~", TwoCharacterKey('D')},
        {"\x1b[23~", TwoCharacterKey('\x85')}, // F11, F12
        {"\x1b[24~", TwoCharacterKey('\x86')},
        // The Linux console's F1 to F5.
        {"\x1b[[A", TwoCharacterKey(';')},
        {"\x1b[[B", TwoCharacterKey('<')},
        {"\x1b[[C", TwoCharacterKey('=')},
        {"\x1b[[D", TwoCharacterKey('>')},
        {"\x1b[[E", TwoCharacterKey('?')},
        // A final letter, in the normal and the application mode.
        {"\x1b[A", kKeyUp},
        {"\x1b[B", kKeyDown},
        {"\x1b[C", kKeyRight},
        {"\x1b[D", kKeyLeft},
        {"\x1b[H", kKeyHome},
        {"\x1b[F", kKeyEnd},
        {"\x1b[P", TwoCharacterKey(';')}, // F1 to F4
        {"\x1b[Q", TwoCharacterKey('<')},
        {"\x1b[R", TwoCharacterKey('=')},
        {"\x1b[S", TwoCharacterKey('>')},
        {"\x1b[Z", kKeyShiftTab},
        {"\x1bOA", kKeyUp},
        {"\x1bOB", kKeyDown},
        {"\x1bOC", kKeyRight},
        {"\x1bOD", kKeyLeft},
        {"\x1bOH", kKeyHome},
        {"\x1bOF", kKeyEnd},
        {"\x1bOP", TwoCharacterKey(';')},
        {"\x1bOQ", TwoCharacterKey('<')},
        {"\x1bOR", TwoCharacterKey('=')},
        {"\x1bOS", TwoCharacterKey('>')},
        {"\x1bOZ", kKeyShiftTab},
        // Ctrl-Left and Ctrl-Right: xterm and tmux (the Ctrl bit in the
        // modifiers, whatever the other parameters), and rxvt.
        {"\x1b[1;5D", kKeyControlLeft},
        {"\x1b[1;5C", kKeyControlRight},
        {"\x1bOd", kKeyControlLeft},
        {"\x1bOc", kKeyControlRight},
    };
    // clang-format on
    return encodings;
}

namespace {

// The key of a sequence in its reduced form; empty when no row has it.
std::string EncodedKey(const std::string& sequence)
{
    const std::vector<KeyEncoding>& encodings = KeyEncodings();
    const auto row = std::find_if(encodings.begin(), encodings.end(),
                                  [&](const KeyEncoding& encoding) { return encoding.sequence == sequence; });
    return row == encodings.end() ? std::string() : row->key;
}

// The DOS scan codes of Alt and the letters A to Z.
constexpr char kAltLetterScanCodes[26] = {
    0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32,
    0x31, 0x18, 0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C,
};

// The key of Escape and a plain byte, which a terminal sends for Alt and that
// key: Alt and a letter has its scan code, Alt-Backspace its row; any other
// is no key.
std::string AltKey(int byte)
{
    if (byte >= 'A' && byte <= 'Z') {
        return TwoCharacterKey(kAltLetterScanCodes[byte - 'A']);
    }
    if (byte >= 'a' && byte <= 'z') {
        return TwoCharacterKey(kAltLetterScanCodes[byte - 'a']);
    }
    return EncodedKey(std::string{'\x1b', static_cast<char>(byte)});
}

// After "ESC [" or "ESC O": parameters, then a final byte; the sequence is
// read whole, and one the program does not know is no key. The Linux
// console's F1 to F5 are "ESC [ [" and a letter; rxvt ends Home, End and the
// other editing keys with "$", "^" or "@" when Shift or Ctrl is held.
std::string ControlSequenceKey(int introducer, TerminalInput& input)
{
    int number = 0;
    bool numbered = false;
    bool firstParameter = true;
    int modifiers = 0; // the second parameter: 1 and the Shift 1, Alt 2, Ctrl 4 bits
    for (bool first = true;; first = false) {
        const int byte = input.NextByte(TerminalInput::Wait::Briefly);
        if (byte < 0) {
            return {};
        }
        if (first && introducer == '[' && byte == '[') {
            const int letter = input.NextByte(TerminalInput::Wait::Briefly);
            return EncodedKey(std::string("\x1b[[") + static_cast<char>(letter));
        }
        if (byte >= '0' && byte <= '9') {
            if (firstParameter) {
                number = std::min(number * 10 + (byte - '0'), kParameterCap);
                numbered = true;
            } else {
                modifiers = std::min(modifiers * 10 + (byte - '0'), kParameterCap);
            }
        } else if (byte == ';') {
            firstParameter = false; // modifiers follow; the key stays the same but for Ctrl-Left and Ctrl-Right
        } else if (byte == '~' || (numbered && (byte == '$' || byte == '^' || byte == '@'))) {
            return EncodedKey("\x1b[" + std::to_string(number) + "~");
        } else if (byte >= 0x40 && byte <= 0x7E) {
            const char letter = static_cast<char>(byte);
            const bool control = modifiers > 0 && ((modifiers - 1) & 4) != 0;
            if (std::string key = control ? EncodedKey(std::string("\x1b[1;5") + letter) : std::string(); !key.empty()) {
                return key;
            }
            return EncodedKey(std::string{'\x1b', static_cast<char>(introducer), letter});
        } else if (byte < 0x20 || byte > 0x3F) {
            return {};
        }
    }
}

// After ESC. An Escape with nothing after it within the brief wait is the
// Escape key; with a byte after it, Alt and that key, never an Escape.
std::string EscapeSequenceKey(TerminalInput& input)
{
    int next = input.NextByte(TerminalInput::Wait::Briefly);
    if (next < 0) {
        return std::string(kKeyEscape);
    }
    // Alt and a key that is itself an escape sequence (Alt and Up): no key.
    bool altSequence = false;
    while (next == 0x1b) {
        altSequence = true;
        next = input.NextByte(TerminalInput::Wait::Briefly);
        if (next < 0) {
            return {};
        }
    }
    std::string key;
    if (next == '[' || next == 'O') {
        key = ControlSequenceKey(next, input);
    } else if (const int length = next >= 0x80 ? Utf8SequenceLength(static_cast<std::uint8_t>(next)) : 0; length > 1) {
        // Alt and a character beyond ASCII: read whole, no key.
        for (int i = 1; i < length; ++i) {
            if (input.NextByte(TerminalInput::Wait::Briefly) < 0) {
                break;
            }
        }
    } else {
        key = AltKey(next);
    }
    return altSequence ? std::string() : key;
}

} // namespace

std::string TerminalKey(int byte, TerminalInput& input)
{
    if (byte == 0x1b) {
        return EscapeSequenceKey(input);
    }
    if (std::string key = EncodedKey(std::string(1, static_cast<char>(byte))); !key.empty()) {
        return key;
    }
    if (byte < 0x80) {
        return std::string(1, static_cast<char>(byte));
    }
    std::string key;
    if (const int length = Utf8SequenceLength(static_cast<std::uint8_t>(byte)); length > 0) {
        std::string sequence(1, static_cast<char>(byte));
        for (int i = 1; i < length; ++i) {
            const int next = input.NextByte(TerminalInput::Wait::Briefly);
            if (next < 0) {
                break;
            }
            sequence += static_cast<char>(next);
        }
        if (const auto code = Cp437FromUtf8Sequence(sequence)) {
            key = std::string(1, static_cast<char>(*code));
        }
    }
    return key;
}

} // namespace kalvor
