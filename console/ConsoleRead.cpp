#include <algorithm>

#include "console/Console.h"
#include "console/ConsoleState.h"

namespace kalvor {

namespace {

// A key that the line editor inserts: every code page 437 glyph from the
// blank up, except 127, which terminals send for Backspace.
bool IsTypedCharacter(const std::string& key)
{
    if (key.size() != 1) {
        return false;
    }
    const auto code = static_cast<unsigned char>(key[0]);
    return code >= 32 && code != 127;
}

// The line being typed and where it stands on the screen. The text runs on
// from its start cell through the following rows, as any written text does.
struct LineEditor {
    std::string& text; // the caller's line, its storage reused
    std::size_t cursor = 0; // index into text
    int startRow = 1;
    int startColumn = 1;
    bool startPending = false; // the read began with a line break pending
    // The read began on the status row: the first row of text stays there and
    // the rest runs on from row 24, where the line break from row 25 goes.
    bool onStatusRow = false;
    std::size_t shownLength = 0; // characters drawn so far
};

// The screen row of the text's row k (0 for the row the text starts on).
int RowOfTextRow(const LineEditor& editor, int k)
{
    return editor.onStatusRow && k == 0 ? kStatusRow : editor.startRow + k;
}

// Cursor to the cell of index i of the typed text (i may equal its length).
// A position just past column 80 is the pending state at column 80.
void PlaceCursor(LineEditor& editor, std::size_t i)
{
    Screen& screen = TheConsole().screen;
    const int linear = (editor.startColumn - 1) + static_cast<int>(i);
    if (linear == 0 && editor.startPending) {
        screen.cursorRow = editor.startRow;
        screen.cursorColumn = kScreenColumns;
        screen.pendingLineBreak = true;
        return;
    }
    int textRow = linear / kScreenColumns;
    int column = linear % kScreenColumns + 1;
    bool pending = false;
    if (column == 1 && linear > 0 && i == editor.text.size()) {
        // Just past the last character of a full row: keep the line break pending.
        --textRow;
        column = kScreenColumns;
        pending = true;
    }
    screen.cursorRow = std::min(RowOfTextRow(editor, textRow), kScreenRows);
    screen.cursorColumn = column;
    screen.pendingLineBreak = pending;
}

// Draws the text from index `from` to its end (and blanks what an earlier,
// longer text left behind), scrolling when it runs past row 24.
void Redraw(LineEditor& editor, std::size_t from)
{
    Screen& screen = TheConsole().screen;
    const std::size_t drawTo = std::max(editor.text.size(), editor.shownLength);
    if (editor.startPending && drawTo > 0) {
        // The first character makes the pending line break.
        PlaceCursor(editor, 0);
        ConsoleLineBreak();
        editor.startRow = screen.cursorRow;
        editor.startColumn = 1;
        editor.startPending = false;
    }
    // A run at a time, each the part of the text on one screen row.
    for (std::size_t i = from; i < drawTo;) {
        const int linear = (editor.startColumn - 1) + static_cast<int>(i);
        const int textRow = linear / kScreenColumns;
        int row = RowOfTextRow(editor, textRow);
        while (textRow > 0 && row > kScrollBottom) {
            // The text runs off the bottom: scroll and follow it up.
            screen.cursorRow = kScrollBottom;
            screen.pendingLineBreak = false;
            ConsoleLineBreak();
            --editor.startRow;
            --row;
        }
        const int column = linear % kScreenColumns + 1;
        const std::size_t stop = std::min(drawTo, i + static_cast<std::size_t>(kScreenColumns - column + 1));
        const std::size_t typedStop = std::clamp(editor.text.size(), i, stop);
        if (typedStop > i) {
            ScreenWriteRun(screen, row, column, std::string_view(editor.text).substr(i, typedStop - i));
        }
        if (stop > typedStop) {
            ScreenBlankRun(screen, row, column + static_cast<int>(typedStop - i), static_cast<int>(stop - typedStop));
        }
        i = stop;
    }
    editor.shownLength = editor.text.size();
}

// Inserts typed characters at the cursor, as many as the line has room for.
void Insert(LineEditor& editor, std::string_view typed)
{
    const std::size_t count = std::min(typed.size(), kMaxInputLine - editor.text.size());
    if (count == 0) {
        return;
    }
    if (editor.cursor == editor.text.size()) {
        editor.text.append(typed.data(), count);
    } else {
        editor.text.insert(editor.cursor, typed.data(), count);
    }
    Redraw(editor, editor.cursor);
    editor.cursor += count;
    if (editor.text.size() == kMaxInputLine) {
        TheConsole().backend->DropRestOfLine();
    }
}

// The typed characters that the backend has at hand, if it offers them in bulk.
std::string_view TakeTypedRun(std::size_t most)
{
    ConsoleBackend* backend = TheConsole().backend;
    return backend == nullptr || most == 0 ? std::string_view() : backend->TakeTypedRun(most);
}

} // namespace

std::string ConsoleWaitKey()
{
    ConsoleDevice& console = TheConsole();
    if (console.backend == nullptr) {
        throw EndOfInput();
    }
    return console.backend->WaitKey(console.screen);
}

void ConsoleReadLineInto(std::string& line)
{
    Screen& screen = TheConsole().screen;
    line.clear();
    LineEditor editor{line};
    editor.startRow = screen.cursorRow;
    editor.startColumn = screen.pendingLineBreak ? kScreenColumns : screen.cursorColumn;
    editor.startPending = screen.pendingLineBreak;
    editor.onStatusRow = screen.cursorRow == kStatusRow && !screen.pendingLineBreak;
    if (editor.onStatusRow) {
        // Places a second row of text on row 25, so that it first scrolls to row 24.
        editor.startRow = kScrollBottom;
    }
    for (;;) {
        const std::string_view run = TakeTypedRun(kMaxInputLine - editor.text.size());
        if (!run.empty()) {
            Insert(editor, run);
            PlaceCursor(editor, editor.cursor);
            continue;
        }
        const std::string key = ConsoleWaitKey();
        if (key == kKeyEnter) {
            break;
        }
        if (key == kKeyEscape) {
            if (editor.text.empty()) {
                // Escape on an empty line is a line of its own: the exit command.
                editor.text = key;
                break;
            }
            editor.text.clear();
            editor.cursor = 0;
            Redraw(editor, 0);
        } else if (IsTypedCharacter(key)) {
            Insert(editor, key);
        } else if (key == kKeyBackspace || key == "\x7f") {
            if (editor.cursor > 0) {
                --editor.cursor;
                editor.text.erase(editor.cursor, 1);
                Redraw(editor, editor.cursor);
            }
        } else if (key == kKeyDelete) {
            if (editor.cursor < editor.text.size()) {
                editor.text.erase(editor.cursor, 1);
                Redraw(editor, editor.cursor);
            }
        } else if (key == kKeyLeft) {
            editor.cursor -= editor.cursor > 0 ? 1 : 0;
        } else if (key == kKeyRight) {
            editor.cursor += editor.cursor < editor.text.size() ? 1 : 0;
        } else if (key == kKeyHome) {
            editor.cursor = 0;
        } else if (key == kKeyEnd) {
            editor.cursor = editor.text.size();
        }
        PlaceCursor(editor, editor.cursor);
    }
    PlaceCursor(editor, editor.text == kKeyEscape ? 0 : editor.text.size());
    ConsoleLineBreak();
}

std::string ConsoleReadLine()
{
    std::string line;
    ConsoleReadLineInto(line);
    return line;
}

void ConsoleReadFieldInto(std::string_view prompt, std::string& line)
{
    for (;;) {
        ConsoleWrite(prompt);
        ConsoleReadLineInto(line);
        if (line.find(',') != std::string::npos) {
            ConsoleWriteLine("Redo from start");
            continue;
        }
        const auto first = line.find_first_not_of(' ');
        if (first == std::string::npos) {
            line.clear();
            return;
        }
        line.erase(line.find_last_not_of(' ') + 1);
        line.erase(0, first);
        return;
    }
}

std::string ConsoleReadField(std::string_view prompt)
{
    std::string line;
    ConsoleReadFieldInto(prompt, line);
    return line;
}

} // namespace kalvor
