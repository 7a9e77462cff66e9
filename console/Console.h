#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "console/ConsoleBackend.h"
#include "console/Screen.h"

namespace kalvor {

// The console operations the program talks to. There is one console: its
// screen model and the backend that shows it. All texts are code page 437.

// Keys as the key wait reports them.
inline constexpr std::string_view kKeyEnter = "\r";
inline constexpr std::string_view kKeyBackspace = "\b";
inline constexpr std::string_view kKeyEscape = "\x1b";
inline const std::string kKeyLeft{'\0', 'K'};
inline const std::string kKeyRight{'\0', 'M'};
inline const std::string kKeyUp{'\0', 'H'};
inline const std::string kKeyDown{'\0', 'P'};
inline const std::string kKeyHome{'\0', 'G'};
inline const std::string kKeyEnd{'\0', 'O'};
inline const std::string kKeyDelete{'\0', 'S'};
// Keys a keyboard gives and a pipe does not; see ConsoleBackend::KeysFromKeyboard.
inline constexpr std::string_view kKeyTab = "\t";
inline const std::string kKeyShiftTab{'\0', '\x0f'};
inline const std::string kKeyAltB{'\0', '\x30'};
inline const std::string kKeyAltF{'\0', '\x21'};
inline const std::string kKeyAltD{'\0', '\x20'};
inline const std::string kKeyAltBackspace{'\0', '\x0e'};
inline const std::string kKeyControlLeft{'\0', '\x73'};
inline const std::string kKeyControlRight{'\0', '\x74'};

// Ctrl and a letter, as a keyboard sends it.
constexpr char ControlKey(char letter)
{
    return static_cast<char>(letter & 0x1f);
}

// The longest line the typed-line read takes; further keys are ignored.
inline constexpr std::size_t kMaxInputLine = 255;

// Sets up a fresh 80x25 screen, blank in yellow on blue, shown by the backend.
void ConsoleStart(ConsoleBackend& backend);

// Hands the final screen to the backend; the console is then stopped.
void ConsoleFinish();

// The screen model, for backends and tests.
const Screen& ConsoleScreen();

// Positions the cursor. A left-out row or column keeps its value; a left-out
// column also keeps a pending line break.
// The parts come by reference: passed by value, each would be packed into a
// register from bytes the caller has only just stored, which stalls.
void ConsoleLocate(const std::optional<int>& row, const std::optional<int>& column,
                   const std::optional<bool>& visible = std::nullopt,
                   const std::optional<CursorShape>& shape = std::nullopt);

// Writes a text at the cursor. A non-empty text that does not fit into the
// rest of the row starts on the next row unless the cursor is in column 1.
void ConsoleWrite(std::string_view text);

// The same, then a line break.
void ConsoleWriteLine(std::string_view text = {});

// Writes the texts one after another, as ConsoleWrite of each in turn would.
void ConsoleWritePieces(std::span<const std::string_view> pieces);

// Cursor to column 1 of the next row; scrolls rows 1 to 24 from rows 24 and 25.
void ConsoleLineBreak();

// Blanks the row from the cursor to its end, for a line written over a longer
// one; a line break is then pending. Nothing when one is pending already.
void ConsoleBlankRestOfRow();

// Writes a text, then moves to the start of the next 14-column print zone
// (columns 1, 15, 29, 43, 57), or to the next row when that zone would start
// after column 67.
void ConsoleWriteZoned(std::string_view text);

// The cursor row; a pending line break does not change it.
int ConsoleRow();

// The cursor column (80 while a line break is pending).
int ConsoleColumn();

// Foreground 0..15, plus 16 for blinking; only the low three bits of the
// background count.
void ConsoleColor(int foreground);
void ConsoleColor(int foreground, int background);

// Rows 1 to 24 blank in the current colours, cursor to (1, 1); row 25 stays.
void ConsoleClear();

// The prompt a line is read for. The two prompts of the conversion each keep
// the lines typed at them (Up and Down recall them) and complete unit names
// (Tab); other reads do neither. Only a keyboard has those keys.
enum class LinePrompt { Other, ConvertWhat, ConvertTo };

// Reads keys with echo and line editing until Enter, returns the line
// exactly as typed, then makes a line break.
std::string ConsoleReadLine();

// The same into `line`, whose storage is reused.
void ConsoleReadLineInto(std::string& line, LinePrompt at = LinePrompt::Other);

// Writes the prompt, reads a line like ConsoleReadLine and returns it
// without leading and trailing blanks. An answer holding a comma is refused
// with "Redo from start" and the field is read again.
std::string ConsoleReadField(std::string_view prompt);

// The same into `line`, whose storage is reused.
void ConsoleReadFieldInto(std::string_view prompt, std::string& line, LinePrompt at = LinePrompt::Other);

// The unit-name completions of a word typed at a prompt: the whole words it
// can be completed to, best first, each beginning with the word as typed.
using WordCompletions = std::vector<std::string> (*)(std::string_view word, LinePrompt at);

// What Tab offers at the two conversion prompts; none until it is set.
void ConsoleSetCompletions(WordCompletions completions);

// Whether a line typed at a conversion prompt joins its history: the exit
// commands do not, so that Up and Enter never end the program.
using HistoryKeeps = bool (*)(std::string_view line, LinePrompt at);

// Every line is kept until this is set; setting it drops the lines it
// refuses from both histories (as a history file of an earlier run held them).
void ConsoleSetHistoryKeeps(HistoryKeeps keeps);

// Keeps the lines typed at the two conversion prompts in the file at `path`
// between runs: read now, written again whenever a line is added. Nothing
// happens unless the keys come from a keyboard and `path` is a non-empty name.
void ConsoleKeepHistory(const char* path);

// Waits for one key, without echo. Throws EndOfInput when input has run out.
std::string ConsoleWaitKey();

} // namespace kalvor
