#include <algorithm>
#include <span>

#include "console/Console.h"
#include "console/ConsoleState.h"
#include "console/HistoryFile.h"
#include "console/LineCompletion.h"
#include "console/LineHistory.h"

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
    std::string& text;      // the caller's line, its storage reused
    std::size_t cursor = 0; // index into text
    int startRow = 1;
    int startColumn = 1;
    bool startPending = false; // the read began with a line break pending
    // The read began on the status row: the first row of text stays there and
    // the rest runs on from row 24, where the line break from row 25 goes.
    bool onStatusRow = false;
    std::size_t shownLength = 0;          // characters drawn so far
    bool fromKeyboard = false;            // the keyboard-only keys count
    const LineHistory* history = nullptr; // none: Up and Down do nothing
    HistoryWalk walk{};
    WordCompletions completions = nullptr;
    LinePrompt at = LinePrompt::Other;
    CompletionCycle completion{};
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

// Replaces the text from `from` to the cursor, leaving the cursor after the replacement.
void ReplaceBeforeCursor(LineEditor& editor, std::size_t from, std::string_view replacement)
{
    if (editor.text.size() - (editor.cursor - from) + replacement.size() > kMaxInputLine) {
        return;
    }
    editor.text.replace(from, editor.cursor - from, replacement);
    editor.cursor = from + replacement.size();
    Redraw(editor, from);
}

// Removes the text from `from` to `to`; the cursor goes to `from`.
void Erase(LineEditor& editor, std::size_t from, std::size_t to)
{
    if (to > from) {
        editor.text.erase(from, to - from);
        editor.cursor = from;
        Redraw(editor, from);
    }
}

// The whole line replaced by another, the cursor at its end.
void ShowLine(LineEditor& editor, const std::string* line)
{
    if (line != nullptr) {
        editor.text = *line;
        editor.cursor = editor.text.size();
        Redraw(editor, 0);
    }
}

// Words are runs of non-blanks, as in the unit specification.
std::size_t WordLeftOf(const std::string& text, std::size_t i)
{
    while (i > 0 && text[i - 1] == ' ') {
        --i;
    }
    while (i > 0 && text[i - 1] != ' ') {
        --i;
    }
    return i;
}

std::size_t WordRightOf(const std::string& text, std::size_t i)
{
    while (i < text.size() && text[i] == ' ') {
        ++i;
    }
    while (i < text.size() && text[i] != ' ') {
        ++i;
    }
    return i;
}

enum class EditAction {
    Ignore,
    Insert,
    Enter,
    Escape,
    DeleteBefore,
    DeleteAt,
    Left,
    Right,
    Home,
    End,
    WordLeft,
    WordRight,
    DeleteToStart,
    DeleteToEnd,
    DeleteWordBefore,
    DeleteWordAfter,
    DeleteAtOrEnd,
    Older,
    Newer,
    Complete,
    CompleteBack,
};

struct EditKey {
    std::string_view key;
    EditAction action;
    bool keyboardOnly; // a pipe's byte of this value is no key
};

// Every key the line read acts on, besides the typed characters.
std::span<const EditKey> EditKeys()
{
    static const EditKey keys[] = {
        {kKeyEnter, EditAction::Enter, false},
        {kKeyEscape, EditAction::Escape, false},
        {kKeyBackspace, EditAction::DeleteBefore, false},
        {"\x7f", EditAction::DeleteBefore, false},
        {kKeyDelete, EditAction::DeleteAt, false},
        {kKeyLeft, EditAction::Left, false},
        {kKeyRight, EditAction::Right, false},
        {kKeyHome, EditAction::Home, false},
        {kKeyEnd, EditAction::End, false},
        {std::string_view("\x01", 1), EditAction::Home, true},             // Ctrl-A
        {std::string_view("\x05", 1), EditAction::End, true},              // Ctrl-E
        {std::string_view("\x02", 1), EditAction::Left, true},             // Ctrl-B
        {std::string_view("\x06", 1), EditAction::Right, true},            // Ctrl-F
        {std::string_view("\x15", 1), EditAction::DeleteToStart, true},    // Ctrl-U
        {std::string_view("\x0b", 1), EditAction::DeleteToEnd, true},      // Ctrl-K
        {std::string_view("\x17", 1), EditAction::DeleteWordBefore, true}, // Ctrl-W
        {std::string_view("\x04", 1), EditAction::DeleteAtOrEnd, true},    // Ctrl-D
        {kKeyAltB, EditAction::WordLeft, true},
        {kKeyAltF, EditAction::WordRight, true},
        {kKeyControlLeft, EditAction::WordLeft, true},
        {kKeyControlRight, EditAction::WordRight, true},
        {kKeyAltD, EditAction::DeleteWordAfter, true},
        {kKeyAltBackspace, EditAction::DeleteWordBefore, true},
        {kKeyUp, EditAction::Older, true},
        {kKeyDown, EditAction::Newer, true},
        {kKeyTab, EditAction::Complete, true},
        {kKeyShiftTab, EditAction::CompleteBack, true},
    };
    return keys;
}

EditAction ActionOfKey(const std::string& key, bool fromKeyboard)
{
    if (IsTypedCharacter(key)) {
        return EditAction::Insert;
    }
    for (const EditKey& entry : EditKeys()) {
        if (entry.key == key) {
            return fromKeyboard || !entry.keyboardOnly ? entry.action : EditAction::Ignore;
        }
    }
    return EditAction::Ignore;
}

// Applies one key's action to the line. True when the line is finished.
bool ApplyEditAction(LineEditor& editor, EditAction action, const std::string& key)
{
    std::string& text = editor.text;
    if (action != EditAction::Complete && action != EditAction::CompleteBack) {
        editor.completion.active = false;
    }
    switch (action) {
    case EditAction::Ignore:
        break;
    case EditAction::Insert:
        Insert(editor, key);
        break;
    case EditAction::Enter:
        return true;
    case EditAction::DeleteAtOrEnd:
        if (!text.empty()) {
            if (editor.cursor < text.size()) {
                Erase(editor, editor.cursor, editor.cursor + 1);
            }
            break;
        }
        // On an empty line it ends the read as Escape does: the exit command.
        [[fallthrough]];
    case EditAction::Escape:
        if (text.empty()) {
            // Escape on an empty line is a line of its own: the exit command.
            text = kKeyEscape;
            return true;
        }
        Erase(editor, 0, text.size());
        break;
    case EditAction::DeleteBefore:
        if (editor.cursor > 0) {
            Erase(editor, editor.cursor - 1, editor.cursor);
        }
        break;
    case EditAction::DeleteAt:
        if (editor.cursor < text.size()) {
            Erase(editor, editor.cursor, editor.cursor + 1);
        }
        break;
    case EditAction::Left:
        editor.cursor -= editor.cursor > 0 ? 1 : 0;
        break;
    case EditAction::Right:
        editor.cursor += editor.cursor < text.size() ? 1 : 0;
        break;
    case EditAction::Home:
        editor.cursor = 0;
        break;
    case EditAction::End:
        editor.cursor = text.size();
        break;
    case EditAction::WordLeft:
        editor.cursor = WordLeftOf(text, editor.cursor);
        break;
    case EditAction::WordRight:
        editor.cursor = WordRightOf(text, editor.cursor);
        break;
    case EditAction::DeleteToStart:
        Erase(editor, 0, editor.cursor);
        break;
    case EditAction::DeleteToEnd:
        Erase(editor, editor.cursor, text.size());
        break;
    case EditAction::DeleteWordBefore:
        Erase(editor, WordLeftOf(text, editor.cursor), editor.cursor);
        break;
    case EditAction::DeleteWordAfter:
        Erase(editor, editor.cursor, WordRightOf(text, editor.cursor));
        break;
    case EditAction::Older:
        if (editor.history != nullptr) {
            ShowLine(editor, HistoryOlder(*editor.history, editor.walk, text));
        }
        break;
    case EditAction::Newer:
        if (editor.history != nullptr) {
            ShowLine(editor, HistoryNewer(*editor.history, editor.walk));
        }
        break;
    case EditAction::Complete:
    case EditAction::CompleteBack: {
        CompletionCycle& cycle = editor.completion;
        if (!cycle.active) {
            cycle.wordStart = CompletedWordStart(text, editor.cursor);
        }
        const std::string_view word = std::string_view(text).substr(cycle.wordStart, editor.cursor - cycle.wordStart);
        if (const auto replacement = CompletionStep(cycle, word, action == EditAction::Complete, editor.completions,
                                                         editor.at)) {
            ReplaceBeforeCursor(editor, cycle.wordStart, *replacement);
        }
        break;
    }
    }
    return false;
}

// The typed characters that the backend has at hand, if it offers them in bulk.
std::string_view TakeTypedRun(std::size_t most)
{
    ConsoleBackend* backend = TheConsole().backend;
    return backend == nullptr || most == 0 ? std::string_view() : backend->TakeTypedRun(most);
}

LineHistory* HistoryOf(LineAids& aids, LinePrompt at)
{
    switch (at) {
    case LinePrompt::ConvertWhat:
        return &aids.whatHistory;
    case LinePrompt::ConvertTo:
        return &aids.toHistory;
    case LinePrompt::Other:
        break;
    }
    return nullptr;
}

// A finished line joins the prompt's history, which goes to its file at once,
// so that the file is whole however the program ends; merged with what
// another program wrote there meanwhile.
void Remember(LineAids& aids, LinePrompt at, const std::string& line)
{
    LineHistory* history = HistoryOf(aids, at);
    if (history == nullptr || line == kKeyEscape || (aids.keeps != nullptr && !aids.keeps(line, at)) ||
        !HistoryAdd(*history, line)) {
        return;
    }
    if (aids.historyPath.empty()) {
        return;
    }
    HistoryAdd(at == LinePrompt::ConvertWhat ? aids.addedWhat : aids.addedTo, line);
    if (HistoryFileMerge(aids.historyPath, aids.whatHistory, aids.toHistory, aids.addedWhat, aids.addedTo,
                         aids.keeps)) {
        aids.addedWhat.lines.clear();
        aids.addedTo.lines.clear();
    }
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

void ConsoleReadLineInto(std::string& line, LinePrompt at)
{
    ConsoleDevice& console = TheConsole();
    Screen& screen = console.screen;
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
    editor.fromKeyboard = console.backend != nullptr && console.backend->KeysFromKeyboard();
    LineAids& aids = TheLineAids();
    LineHistory* history = editor.fromKeyboard ? HistoryOf(aids, at) : nullptr;
    editor.history = history;
    editor.completions = history != nullptr ? aids.completions : nullptr;
    editor.at = at;
    for (;;) {
        const std::string_view run = TakeTypedRun(kMaxInputLine - editor.text.size());
        if (!run.empty()) {
            Insert(editor, run);
            PlaceCursor(editor, editor.cursor);
            continue;
        }
        const std::string key = ConsoleWaitKey();
        if (ApplyEditAction(editor, ActionOfKey(key, editor.fromKeyboard), key)) {
            break;
        }
        PlaceCursor(editor, editor.cursor);
    }
    PlaceCursor(editor, editor.text == kKeyEscape ? 0 : editor.text.size());
    ConsoleLineBreak();
    if (history != nullptr) {
        Remember(aids, at, editor.text);
    }
}

void ConsoleSetCompletions(WordCompletions completions)
{
    TheLineAids().completions = completions;
}

void ConsoleSetHistoryKeeps(HistoryKeeps keeps)
{
    LineAids& aids = TheLineAids();
    aids.keeps = keeps;
    HistoryDropRefused(aids.whatHistory, aids.toHistory, keeps);
}

void ConsoleKeepHistory(const char* path)
{
    const ConsoleBackend* backend = TheConsole().backend;
    if (path == nullptr || *path == '\0' || backend == nullptr || !backend->KeysFromKeyboard()) {
        return;
    }
    LineAids& aids = TheLineAids();
    if (HistoryFileRead(path, aids.whatHistory, aids.toHistory)) {
        aids.historyPath = path;
    }
}

std::string ConsoleReadLine()
{
    std::string line;
    ConsoleReadLineInto(line);
    return line;
}

void ConsoleReadFieldInto(std::string_view prompt, std::string& line, LinePrompt at)
{
    for (;;) {
        ConsoleWrite(prompt);
        ConsoleReadLineInto(line, at);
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
