/*
 * Checks both directions of the terminal: bytes typed become keys, and a screen becomes escape
 * sequences. Keys are read either by a whole TerminalBackend from a pipe, where real time decides
 * whether an Escape stands alone, or by TerminalKey from scripted presses, where the end of a
 * press decides it. The drawing tests call the functions that build the output and compare the
 * text, keeping one ShownScreen from draw to draw because each update depends on what was sent
 * before.
 */
#include <algorithm>
#include <fcntl.h>
#include <set>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "console/Console.h"
#include "console/TerminalBackend.h"
#include "console/TerminalDraw.h"

namespace kalvor {
namespace {

// The keys a terminal backend reads from `input` through a pipe; the drawing
// goes to /dev/null.
std::vector<std::string> KeysOf(const std::string& input)
{
    int fds[2];
    EXPECT_EQ(pipe(fds), 0);
    // The whole input goes into the pipe before anything reads from it, so it has to fit into the
    // pipe's buffer.
    EXPECT_EQ(write(fds[1], input.data(), input.size()), static_cast<ssize_t>(input.size()));
    // With the writing end closed the backend meets the end of the input, which is what ends the
    // loop below.
    close(fds[1]);
    const int sink = open("/dev/null", O_WRONLY);
    std::vector<std::string> keys;
    {
        // The inner scope destroys the backend while both of its descriptors are still open.
        TerminalBackend backend(fds[0], sink);
        const Screen screen;
        try {
            for (;;) {
                keys.push_back(backend.WaitKey(screen));
            }
        } catch (const EndOfInput&) {
        }
    }
    close(fds[0]);
    close(sink);
    return keys;
}

// A key of two bytes, a zero and then the scan code. The list of characters is needed because a
// zero byte would end a C string at once.
std::string Key(char scanCode)
{
    return std::string{'\0', scanCode};
}

struct KeyCase {
    const char* name;
    std::string input;
    std::vector<std::string> keys;
};

TEST(TerminalBackendKeys, EachInputGivesItsKeys)
{
    // Some literals are split after \x1b because a hex escape takes in each hex digit that
    // follows: "\x1b" and "d" written together would be read as one longer escape.
    const std::vector<KeyCase> cases = {
        {"Enter as CR or LF", "a\rb\n", {"a", "\r", "b", "\r"}},
        {"Backspace as DEL or BS", "\x7f\b", {"\b", "\b"}},
        {"arrows", "\x1b[A\x1b[B\x1b[C\x1b[D", {kKeyUp, kKeyDown, kKeyRight, kKeyLeft}},
        {"application-mode arrows", "\x1bOA\x1bOD", {kKeyUp, kKeyLeft}},
        {"Home and End, both forms",
         "\x1b[H\x1b[F\x1b[1~\x1b[4~\x1bOH\x1bOF",
         {kKeyHome, kKeyEnd, kKeyHome, kKeyEnd, kKeyHome, kKeyEnd}},
        {"Insert, Delete, page keys", "\x1b[2~\x1b[3~\x1b[5~\x1b[6~", {Key('R'), kKeyDelete, Key('I'), Key('Q')}},
        {"function keys",
         "\x1bOP\x1bOS\x1b[15~\x1b[21~\x1b[24~",
         {Key(';'), Key('>'), Key('?'), Key('D'), Key('\x86')}},
        {"modifiers keep the key", "\x1b[1;2C\x1b[1;3D", {kKeyRight, kKeyLeft}},
        {"Ctrl-Left and Ctrl-Right as xterm and tmux send them, also with Shift",
         "\x1b[1;5D\x1b[1;5C\x1b[1;6D",
         {kKeyControlLeft, kKeyControlRight, kKeyControlLeft}},
        {"Ctrl-Left and Ctrl-Right as rxvt sends them", "\x1bOd\x1bOc", {kKeyControlLeft, kKeyControlRight}},
        {"Alt-Backspace as ESC DEL or ESC BS, and Alt-D", "\x1b\x7f\x1b\b\x1b"
                                                         "d",
         {kKeyAltBackspace, kKeyAltBackspace, kKeyAltD}},
        {"Ctrl-D is its byte", "\x04", {"\x04"}},
        {"unknown sequence is no key", "\x1b[99~x", {"x"}},
        {"VT220 and Linux console editing keys", "\x1b[1~\x1b[4~\x1b[3~", {kKeyHome, kKeyEnd, kKeyDelete}},
        {"rxvt editing keys, also with Shift or Ctrl",
         "\x1b[7~\x1b[8~\x1b[7$\x1b[8^\x1b[3@",
         {kKeyHome, kKeyEnd, kKeyHome, kKeyEnd, kKeyDelete}},
        {"Linux console F1 and F5", "\x1b[[A\x1b[[E", {Key(';'), Key('?')}},
        {"unknown Linux console sequence is no key", "\x1b[[Zx", {"x"}},
        {"Tab, Shift-Tab and Ctrl keys", "\t\x1b[Z\x01\x17", {"\t", kKeyShiftTab, "\x01", "\x17"}},
        {"Ctrl-L redraws and is no key", "\x0cx", {"x"}},
        {"lone Escape", "\x1b", {"\x1b"}},
        {"Alt and a letter",
         "\x1bq\x1b"
         "B\x1bx",
         {Key('\x10'), kKeyAltB, Key('\x2d')}},
        {"a run of Escapes and a sequence is no key", "\x1b\x1b\x1b[Ax", {"x"}},
        {"Alt and any other key is no key",
         "\x1b"
         "1\x1b.\x1b\xc3\xa9\x1b\x1b[Ax",
         {"x"}},
        {"glyphs of the code page", "°│", {"\xf8", "\xb3"}},
        {"characters without a glyph are refused", "€x", {"x"}},
        {"malformed UTF-8 is refused", "\xC0\xAF\x80y", {"y"}},
    };
    // WaitKey does not return for input that is no key but reads on. In such cases the x behind
    // the sequence must therefore be the first key in the list, which also shows that the sequence
    // was consumed to its end.
    for (const KeyCase& c : cases) {
        EXPECT_EQ(KeysOf(c.input), c.keys) << c.name;
    }
}

// The same bytes are sent twice with different pauses. After 10 ms the rest still joins the Escape
// and makes the Left key, while after 300 ms the Escape has already been given out as a key by
// itself.
TEST(TerminalBackendKeys, EscapeAloneWaitsForTheRestOfASequence)
{
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const int sink = open("/dev/null", O_WRONLY);
    TerminalBackend backend(fds[0], sink);
    const Screen screen;
    // The second half comes well within the wait: still one key.
    std::thread typist([&] {
        EXPECT_EQ(write(fds[1], "\x1b", 1), 1);
        usleep(10 * 1000);
        EXPECT_EQ(write(fds[1], "[D", 2), 2);
        // The pause lets the first key be finished, so the next Escape begins on its own.
        usleep(300 * 1000);
        EXPECT_EQ(write(fds[1], "\x1b", 1), 1);
        usleep(300 * 1000);
        EXPECT_EQ(write(fds[1], "[D", 2), 2);
        close(fds[1]);
    });
    EXPECT_EQ(backend.WaitKey(screen), kKeyLeft);
    // Long after the Escape: a key of its own, and then "[" and "D" as typed.
    EXPECT_EQ(backend.WaitKey(screen), "\x1b");
    EXPECT_EQ(backend.WaitKey(screen), "[");
    EXPECT_EQ(backend.WaitKey(screen), "D");
    // Once the typist has ended, the writing end is closed and the pipe is empty, so the next wait
    // can only meet the end of the input.
    typist.join();
    EXPECT_THROW(backend.WaitKey(screen), EndOfInput);
    close(fds[0]);
    close(sink);
}

// Key presses that each come as one run of bytes, as a page's terminal sends
// them: the brief wait ends with the run.
class PressedKeys : public TerminalInput {
public:
    explicit PressedKeys(std::vector<std::string> presses) : presses_(std::move(presses)) {}

    // Gives the next byte, or -1 in two cases: a brief wait at the end of the current press, and a
    // wait of either kind when no press is left. Only Wait::Forever opens the next press, so a
    // sequence can't take bytes from a later one.
    int NextByte(Wait wait) override
    {
        // A loop, so that an empty press is passed over instead of being read from.
        while (next_ == current_.size()) {
            if (wait == Wait::Briefly || pressed_ == presses_.size()) {
                return -1;
            }
            current_ = presses_[pressed_++];
            next_ = 0;
        }
        // Without the cast a byte such as 0xFF could come out negative and be taken for the -1
        // that means no byte.
        return static_cast<unsigned char>(current_[next_++]);
    }

    // Waits for the first byte of each key and lets TerminalKey fetch the rest from this same
    // object. A press that is no key stays in the list as an empty string, unlike with WaitKey.
    // The presses are used up, so a second call returns nothing.
    std::vector<std::string> Keys()
    {
        std::vector<std::string> keys;
        for (int byte = NextByte(Wait::Forever); byte >= 0; byte = NextByte(Wait::Forever)) {
            keys.push_back(TerminalKey(byte, *this));
        }
        return keys;
    }

private:
    std::vector<std::string> presses_;
    // How many presses have been opened, and so also the index of the next one.
    std::size_t pressed_ = 0;
    std::string current_;
    // The next byte in current_. When it equals the size the press is used up, which is also the
    // state at the start.
    std::size_t next_ = 0;
};

TEST(TerminalKey, TheEndOfAKeyPressEndsItsSequence)
{
    struct PressCase {
        const char* name;
        std::vector<std::string> presses;
        std::vector<std::string> keys; // empty: a press that is no key
    };
    // In the cut sequence the brief wait after "[" finds the press at its end, so the first key is
    // empty and "A" is read as typed. The paste is the reverse: one press gives five keys, because
    // the wait for each next key goes on reading the same press.
    const std::vector<PressCase> cases = {
        {"Escape pressed alone, then b", {"\x1b", "b"}, {"\x1b", "b"}},
        {"Alt-B in one press",
         {"\x1b"
          "b"},
         {kKeyAltB}},
        {"a whole sequence in one press", {"\x1b[A", "\x1b[3~"}, {kKeyUp, kKeyDelete}},
        {"a sequence cut at its press is no key", {"\x1b[", "A"}, {"", "A"}},
        {"a paste: keys one after another", {"62 M\r"}, {"6", "2", " ", "M", "\r"}},
    };
    for (const PressCase& c : cases) {
        EXPECT_EQ(PressedKeys(c.presses).Keys(), c.keys) << c.name;
    }
}

// Each row read back as one press gives its key; so do the variants that
// reduce to it: other parameters, rxvt's endings, the application-mode
// introducer. The other way, every key the line editor acts on has a row,
// and no sequence has two.
TEST(TerminalKey, EveryEncodingRowReadsAsItsKey)
{
    std::set<std::string> sequences;
    for (const KeyEncoding& row : KeyEncodings()) {
        // The insertion reports false for a sequence already in the set. The message leaves out
        // the leading Escape so that it prints as plain text.
        EXPECT_TRUE(sequences.insert(row.sequence).second) << "twice: " << row.sequence.substr(1);
        EXPECT_EQ(PressedKeys({row.sequence}).Keys(), std::vector<std::string>{row.key}) << row.sequence.substr(1);
        const std::string& bytes = row.sequence;
        std::vector<std::string> variants;
        if (bytes.size() > 3 && bytes.back() == '~') {
            const std::string numbered = bytes.substr(0, bytes.size() - 1);
            // For a row "\x1b[3~" the stem is "\x1b[3", which gives "\x1b[3;2~", "\x1b[3$",
            // "\x1b[3^", "\x1b[3@" and "\x1bO3~".
            variants = {numbered + ";2~", numbered + "$", numbered + "^", numbered + "@", "\x1bO" + numbered.substr(2) + "~"};
        } else if (bytes.size() == 3 && bytes[1] == '[' && bytes[2] != 'Z') {
            // "\x1b[A" gives "\x1b[1;2A" and "\x1b[1;3A". The parameter 5 is not tried here
            // because it turns Left and Right into keys of their own.
            variants = {"\x1b[1;2" + bytes.substr(2), "\x1b[1;3" + bytes.substr(2)};
        }
        for (const std::string& variant : variants) {
            EXPECT_EQ(PressedKeys({variant}).Keys(), std::vector<std::string>{row.key}) << variant.substr(1);
        }
    }
    // A key the line editor starts to act on has to be added here by hand, as the loop above only
    // checks rows that exist.
    const std::vector<std::string> editorKeys = {
        std::string(kKeyEnter), std::string(kKeyBackspace), kKeyLeft, kKeyRight, kKeyUp, kKeyDown, kKeyHome,
        kKeyEnd, kKeyDelete, kKeyShiftTab, kKeyAltBackspace, kKeyControlLeft, kKeyControlRight,
    };
    for (const std::string& key : editorKeys) {
        const auto& rows = KeyEncodings();
        EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [&](const KeyEncoding& row) { return row.key == key; }))
            << "no row for the key " << int(key.back());
    }
}

TEST(TerminalKey, SequencesOffTheRowsAreNoKeyOrTheirLettersKey)
{
    // An empty key means the sequence is none. The long run of nines is more than a 64-bit integer
    // holds and must still end quietly as no key. In the last case the letter decides, since the
    // modifier has no key of its own with Up.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"\x1b[9~", ""}, {"\x1b[0~", ""}, {"\x1b[~", ""}, {"\x1b[99999999999999999999~", ""},
        {"\x1b[d", ""},  {"\x1b[[F", ""}, {"\x1b\r", ""}, {"\x1b[1;5A", kKeyUp}, // Ctrl-Up: Up
    };
    for (const auto& [sequence, key] : cases) {
        EXPECT_EQ(PressedKeys({sequence}).Keys(), std::vector<std::string>{key}) << sequence.substr(1);
    }
}

TEST(TerminalDraw, ColorsMapToSgrCodes)
{
    // The low three bits run blue, green, red, but SGR numbers count red as 1 and blue as 4. So
    // foreground 6 becomes 33 and background 3 becomes 46. Foregrounds 8 to 15 count from 90, and
    // 16 more adds the 5 for blinking: 30 is 14 blinking, hence 5;93. The leading 0 ends whatever
    // was set before.
    const std::vector<std::pair<Cell, std::string>> cases = {
        {Cell{'x', 14, 1}, "\x1b[0;93;44m"},   // yellow on blue
        {Cell{'x', 1, 3}, "\x1b[0;34;46m"},    // blue on cyan
        {Cell{'x', 7, 1}, "\x1b[0;37;44m"},    // light grey
        {Cell{'x', 15, 0}, "\x1b[0;97;40m"},   // bright white on black
        {Cell{'x', 30, 1}, "\x1b[0;5;93;44m"}, // blinking yellow
        {Cell{'x', 31, 1}, "\x1b[0;5;97;44m"}, // blinking bright white
        {Cell{'x', 6, 4}, "\x1b[0;33;41m"},    // brown on red
        {Cell{'x', 8, 5}, "\x1b[0;90;45m"},    // dark grey on magenta
    };
    for (const auto& [cell, sgr] : cases) {
        EXPECT_EQ(TerminalColorSequence(cell), sgr) << int(cell.foreground) << " on " << int(cell.background);
    }
}

TEST(TerminalDraw, SecondDrawSendsOnlyTheChangedCells)
{
    Screen screen;
    // Carries what the terminal already shows from one call to the next. A fresh one makes the
    // first update draw from the top left corner.
    ShownScreen shown;
    std::string first;
    AppendScreenUpdate(first, screen, shown, 25, 80);
    EXPECT_NE(first.find("\x1b[1;1H"), std::string::npos);

    // Index 9 is column 10. Only the character changes, so the cell is sent in the colours it had,
    // 14 on 1.
    ScreenRowAt(screen, 3).characters[9] = 0xB3; // │
    SetScreenCell(screen, 3, 11, Cell{'A', 30, 1});
    screen.cursorRow = 4;
    screen.cursorColumn = 2;
    std::string second;
    AppendScreenUpdate(second, screen, shown, 25, 80);
    // The two changed cells are neighbours, so one cursor move serves both and only the colours
    // are sent again between them. The cursor is hidden while drawing, then placed, shaped and
    // shown.
    EXPECT_EQ(second,
              "\x1b[?25l"
              "\x1b[3;10H\x1b[0;93;44m│\x1b[0;5;93;44mA"
              "\x1b[4;2H\x1b[2 q\x1b[?25h");

    std::string unchanged;
    // No cell has changed, so none is sent. A hidden cursor is still placed, but neither shaped
    // nor shown again.
    screen.cursorVisible = false;
    AppendScreenUpdate(unchanged, screen, shown, 25, 80);
    EXPECT_EQ(unchanged, "\x1b[?25l\x1b[4;2H");
}

TEST(TerminalDraw, SmallTerminalShowsThePartAroundTheCursor)
{
    struct Case {
        int rows, columns, cursorRow, cursorColumn;
        int originRow, originColumn;
    };
    // The part shown reaches down to row 25 if the cursor's row fits in with it: 15 rows begin at
    // 11, which serves a cursor on row 11 but not on row 10. Otherwise the cursor's row is the
    // last one shown, as with 8 rows and row 12, which begin at 5, but the origin never goes below
    // 1. Columns follow the cursor alone: with 60 of them, column 61 begins the part at 2 and
    // column 80 at 21.
    const std::vector<Case> cases = {
        {25, 80, 25, 80, 1, 1}, {30, 100, 25, 80, 1, 1}, {24, 80, 1, 5, 1, 1}, // the cursor row first
        {24, 80, 2, 5, 2, 1},                           // rows 2 to 25: the status row fits with it
        {24, 80, 25, 5, 2, 1},  {15, 80, 11, 1, 11, 1}, // rows 11 to 25
        {15, 80, 10, 1, 1, 1},                          // row 25 does not fit with row 10
        {8, 80, 12, 1, 5, 1},                           // rows 5 to 12
        {8, 80, 3, 1, 1, 1},    {15, 60, 5, 60, 1, 1},   {15, 60, 5, 61, 1, 2}, {15, 60, 5, 80, 1, 21},
    };
    for (const Case& c : cases) {
        Screen screen;
        screen.cursorRow = c.cursorRow;
        screen.cursorColumn = c.cursorColumn;
        const ViewOrigin origin = ViewOriginFor(screen, c.rows, c.columns);
        EXPECT_EQ(origin.row, c.originRow) << c.rows << "x" << c.columns << " at " << c.cursorRow;
        EXPECT_EQ(origin.column, c.originColumn) << c.rows << "x" << c.columns << " at " << c.cursorColumn;
    }
}

TEST(TerminalDraw, SmallTerminalGetsOnlyThePartShown)
{
    Screen screen;
    SetScreenCell(screen, 16, 11, Cell{'v', 14, 1}); // the top left of the part shown
    SetScreenCell(screen, 15, 11, Cell{'w', 14, 1}); // above it
    SetScreenCell(screen, 16, 10, Cell{'y', 14, 1}); // left of it
    SetScreenCell(screen, 25, 30, Cell{'z', 14, 1}); // its bottom right
    // With 10 rows and 20 columns the part begins at row 16, column 11. Cell 25,30 is then the
    // terminal's 10,20, and the cursor at 20,30 is drawn at 5,20.
    screen.cursorRow = 20;
    screen.cursorColumn = 30;
    ShownScreen shown;
    std::string out;
    AppendScreenUpdate(out, screen, shown, 10, 20);
    // The first cell must come directly after the sequence that hides the cursor.
    EXPECT_EQ(out.find("\x1b[1;1H\x1b[0;93;44mv"), std::string("\x1b[?25l").size());
    EXPECT_EQ(out.find('w'), std::string::npos);
    EXPECT_EQ(out.find('y'), std::string::npos);
    EXPECT_NE(out.find("z\x1b[5;20H"), std::string::npos); // the last cell, then the cursor
    // Nothing may be placed beyond the terminal's 10 rows and 20 columns.
    EXPECT_EQ(out.find("\x1b[11;"), std::string::npos);
    EXPECT_EQ(out.find(";21H"), std::string::npos);
}

} // namespace
} // namespace kalvor
