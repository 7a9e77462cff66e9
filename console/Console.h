#pragma once

#include <optional>
#include <string>
#include <string_view>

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

// Reads keys with echo and line editing until Enter, returns the line
// exactly as typed, then makes a line break.
std::string ConsoleReadLine();

// The same into `line`, whose storage is reused.
void ConsoleReadLineInto(std::string& line);

// Writes the prompt, reads a line like ConsoleReadLine and returns it
// without leading and trailing blanks. An answer holding a comma is refused
// with "Redo from start" and the field is read again.
std::string ConsoleReadField(std::string_view prompt);

// The same into `line`, whose storage is reused.
void ConsoleReadFieldInto(std::string_view prompt, std::string& line);

// Waits for one key, without echo. Throws EndOfInput when input has run out.
std::string ConsoleWaitKey();

} // namespace kalvor
