#include <string>
#include <vector>

#include "console/Console.h"
#include "support/ConsoleFixture.h"

namespace kalvor {
namespace {

using ConsoleRead = ConsoleFixture;

TEST_F(ConsoleRead, TypedLineIsReturnedExactlyWithEcho)
{
    backend.Type("  62 MILES \n");
    EXPECT_EQ(ConsoleReadLine(), "  62 MILES ");
    // ScreenRowText leaves out trailing blanks, so the last typed blank can be seen in the
    // returned line but not here.
    EXPECT_EQ(ScreenRowText(1), "  62 MILES");
    EXPECT_EQ(ConsoleRow(), 2);
    EXPECT_EQ(ConsoleColumn(), 1);
}

TEST_F(ConsoleRead, LineEditingKeys)
{
    // Left puts the cursor on d, so c goes in before it and gives "abcd". Home and Delete then
    // take the a, and the x added at the end is removed again by the backspace.
    backend.Type("abd");
    backend.PressKey(kKeyLeft);
    backend.Type("c");
    backend.PressKey(kKeyHome);
    backend.PressKey(kKeyDelete);
    backend.PressKey(kKeyEnd);
    backend.Type("x\b\n");
    EXPECT_EQ(ConsoleReadLine(), "bcd");
    EXPECT_EQ(ScreenRowText(1), "bcd");
}

TEST_F(ConsoleRead, LineStopsAt255Characters)
{
    // The 45 characters past the limit are dropped, but the Enter after them still ends the line.
    backend.Type(std::string(300, 'k') + "\n");
    EXPECT_EQ(ConsoleReadLine(), std::string(255, 'k'));
}

TEST_F(ConsoleRead, EightyCharacterLineMakesOneLineBreak)
{
    // The text fills row 1 to its last column. The full row and the Enter together may make one
    // break only, or the cursor would end on row 3.
    backend.Type(std::string(80, 'q') + "\n");
    ConsoleReadLine();
    EXPECT_EQ(ConsoleRow(), 2);
    EXPECT_EQ(ConsoleColumn(), 1);
}

TEST_F(ConsoleRead, FieldReadTrimsAndRefusesAComma)
{
    // The first answer is refused for its comma, and the prompt comes again below the message. The
    // second is trimmed in the result only: its echo keeps the blanks as typed.
    backend.Type("FEET, INCHES\n   YARDS  \n");
    EXPECT_EQ(ConsoleReadField(">"), "YARDS");
    EXPECT_EQ(ScreenRowText(1), ">FEET, INCHES");
    EXPECT_EQ(ScreenRowText(2), "Redo from start");
    EXPECT_EQ(ScreenRowText(3), ">   YARDS");
}

TEST_F(ConsoleRead, LineThatRunsPastRow24ScrollsWithIt)
{
    // Columns 70 to 80 take 11 of the 15 characters, and the other four run on to a new row. Two
    // scrolls carry the first part from row 24 to row 22 and the four to row 23.
    ConsoleLocate(24, 70);
    backend.Type(std::string(15, 'a') + "\n");
    EXPECT_EQ(ConsoleReadLine(), std::string(15, 'a'));
    // One scroll as the text runs on, one for the line break after Enter.
    EXPECT_EQ(ScreenRowText(22), std::string(69, ' ') + std::string(11, 'a'));
    EXPECT_EQ(ScreenRowText(23), "aaaa");
    EXPECT_EQ(ScreenRowText(24), "");
    EXPECT_EQ(ConsoleRow(), 24);
    EXPECT_EQ(backend.DepartedRows().size(), 2u);
}

TEST_F(ConsoleRead, BackspaceBackOverARowThatScrolled)
{
    // Columns 75 to 80 take "abcdef", and "gh" runs on after a scroll that lifts the first part to
    // row 23. The four backspaces remove h and g, then f and e on the row above, so the editor has
    // to know that the start of the line has moved up. Enter then only steps down to row 24.
    ConsoleLocate(24, 75);
    backend.Type("abcdefgh\b\b\b\b\n");
    EXPECT_EQ(ConsoleReadLine(), "abcd");
    EXPECT_EQ(ScreenRowText(23), std::string(74, ' ') + "abcd");
    EXPECT_EQ(ScreenRowText(24), "");
    EXPECT_EQ(ConsoleRow(), 24);
}

TEST_F(ConsoleRead, LineTypedOnRow25RunsOnFromRow24)
{
    // Three characters fit on row 25, and "def" goes on in row 24 once "above" has been scrolled
    // up. Row 25 itself does not scroll, so "abc" stays there, while "above" moves from row 24 to
    // row 22 in two steps.
    ConsoleLocate(24, 1);
    ConsoleWrite("above");
    ConsoleLocate(25, 78);
    backend.Type("abcdef\b\n");
    EXPECT_EQ(ConsoleReadLine(), "abcde");
    // The line break from row 25 scrolls once, the one after Enter again.
    EXPECT_EQ(ScreenRowText(25), std::string(77, ' ') + "abc");
    EXPECT_EQ(ScreenRowText(24), "");
    EXPECT_EQ(ScreenRowText(23), "de");
    EXPECT_EQ(ScreenRowText(22), "above");
    EXPECT_EQ(ConsoleRow(), 24);
    EXPECT_EQ(backend.DepartedRows().size(), 2u);
}

TEST_F(ConsoleRead, EnterAtColumn80OfRow24ScrollsOnce)
{
    // Ten characters from column 71 end exactly in column 80. The break left pending by the full
    // row and the one from Enter count as one, so a single row departs.
    ConsoleLocate(24, 71);
    backend.Type("0123456789\n");
    ConsoleReadLine();
    EXPECT_EQ(ScreenRowText(23), std::string(70, ' ') + "0123456789");
    EXPECT_EQ(ConsoleRow(), 24);
    EXPECT_EQ(ConsoleColumn(), 1);
    EXPECT_EQ(backend.DepartedRows().size(), 1u);
}

TEST_F(ConsoleRead, ReadWithALineBreakPendingTypesOnTheNextRow)
{
    // After 80 characters the cursor has not yet left row 3. The read has to carry out the pending
    // break first, or the echo would damage the row of p.
    ConsoleLocate(3, 1);
    ConsoleWrite(std::string(80, 'p'));
    backend.Type("xy\n");
    EXPECT_EQ(ConsoleReadLine(), "xy");
    EXPECT_EQ(ScreenRowText(3), std::string(80, 'p'));
    EXPECT_EQ(ScreenRowText(4), "xy");
    EXPECT_EQ(ConsoleRow(), 5);
}

TEST_F(ConsoleRead, EscapeClearsTheLineAndAloneIsALineOfItsOwn)
{
    // Escape in mid-line wipes "abc" from both the line and the screen, and reading goes on. On an
    // empty line it ends the read without an Enter and is returned itself. It is not echoed, yet
    // the cursor still moves on to the next row.
    backend.Type("abc\x1bxy\n\x1b");
    EXPECT_EQ(ConsoleReadLine(), "xy");
    EXPECT_EQ(ScreenRowText(1), "xy");
    EXPECT_EQ(ConsoleReadLine(), "\x1b");
    EXPECT_EQ(ScreenRowText(2), "");
    EXPECT_EQ(ConsoleRow(), 3);
}

TEST_F(ConsoleRead, FieldPromptThatDoesNotFitStartsTheNextRow)
{
    // Columns 76 to 80 leave five cells for a prompt of six characters. The whole prompt moves to
    // row 4 instead of being split.
    ConsoleLocate(3, 76);
    backend.Type("  a b  \n");
    EXPECT_EQ(ConsoleReadField("123456"), "a b");
    EXPECT_EQ(ScreenRowText(3), "");
    EXPECT_EQ(ScreenRowText(4), "123456  a b");
}

TEST_F(ConsoleRead, KeyWaitDoesNotEchoAndReportsTwoCharacterKeys)
{
    // The queued line feed comes back as a carriage return, the form in which Enter is reported.
    // The third wait finds the queue empty and throws.
    backend.PressKey(kKeyUp);
    backend.Type("\n");
    EXPECT_EQ(ConsoleWaitKey(), kKeyUp);
    EXPECT_EQ(ConsoleWaitKey(), "\r");
    EXPECT_EQ(ScreenRowText(1), "");
    EXPECT_THROW(ConsoleWaitKey(), EndOfInput);
}

} // namespace
} // namespace kalvor

namespace kalvor {
namespace {

// Keys typed at a keyboard, where Tab, the Ctrl keys and the history count.
class KeyboardRead : public ConsoleFixture {
protected:
    void SetUp() override
    {
        // An override replaces the fixture's own set-up, so that has to be called here for the
        // console to be ready.
        ConsoleFixture::SetUp();
        backend.SetFromKeyboard(true);
    }

    // Queues the keys, each a character of the text or a two-character key.
    void Press(const std::vector<std::string>& keys)
    {
        for (const std::string& key : keys) {
            backend.PressKey(key);
        }
    }
};

const std::string kCtrlA(1, ControlKey('A'));
const std::string kCtrlB(1, ControlKey('B'));
const std::string kCtrlD(1, ControlKey('D'));
const std::string kCtrlE(1, ControlKey('E'));
const std::string kCtrlF(1, ControlKey('F'));
const std::string kCtrlK(1, ControlKey('K'));
const std::string kCtrlU(1, ControlKey('U'));
const std::string kCtrlW(1, ControlKey('W'));
const std::string kTab(kKeyTab);

TEST_F(KeyboardRead, EditingKeys)
{
    struct Case {
        std::string typed;
        std::vector<std::string> keys;
        std::string line;
    };
    const std::vector<Case> cases = {
        {"abc", {kCtrlA, "x"}, "xabc"},
        {"abc", {kCtrlA, kCtrlE, "x"}, "abcx"},
        {"abc", {kCtrlB, kCtrlB, "x", kCtrlF, "y"}, "axbyc"},
        {"ab cd", {kCtrlB, kCtrlU}, "d"},
        {"ab cd", {kCtrlA, kCtrlF, kCtrlK}, "a"},
        {"62 MILES PER", {kCtrlW}, "62 MILES "},
        {"62 MILES  ", {kCtrlW}, "62 "},            // the blanks before the cursor go with the word
        {"62 MILES", {kCtrlA, kCtrlW}, "62 MILES"}, // nothing before the cursor
        {"62 MILES PER HOUR", {kKeyAltB, kKeyAltB, "x"}, "62 MILES xPER HOUR"},
        {"62 MILES PER HOUR", {kKeyHome, kKeyAltF, "y", kKeyAltF, kKeyAltF, "z"}, "62y MILES PERz HOUR"},
        {"abc", {kKeyUp, kKeyDown, kTab, "d"}, "abcd"}, // no history, no completion at this read
        {"abc", {kKeyLeft, kCtrlD}, "ab"},               // Ctrl-D deletes under the cursor
        {"abc", {kCtrlD}, "abc"},                        // at the end nothing is under it
        {"62 MILES PER HOUR", {kKeyControlLeft, kKeyControlLeft, "x"}, "62 MILES xPER HOUR"},
        {"62 MILES PER HOUR", {kKeyHome, kKeyControlRight, "y"}, "62y MILES PER HOUR"},
        {"62 MILES PER HOUR", {kCtrlA, kKeyAltD}, " MILES PER HOUR"},            // the word after the cursor
        {"62 MILES PER HOUR", {kKeyHome, kKeyAltF, kKeyAltD}, "62 PER HOUR"},    // with the blanks before it
        {"62 MILES PER HOUR", {kKeyEnd, kKeyAltD}, "62 MILES PER HOUR"},          // none after the cursor
        {"62 MILES PER", {kKeyAltBackspace}, "62 MILES "},                         // the word before the cursor
        {"62 MILES PER", {kKeyAltB, kKeyAltBackspace, "x"}, "62 xPER"},
    };
    for (const Case& c : cases) {
        backend.Type(c.typed);
        Press(c.keys);
        backend.Type("\n");
        EXPECT_EQ(ConsoleReadLine(), c.line) << c.typed;
    }
}

TEST_F(KeyboardRead, CtrlDOnAnEmptyLineEndsItAsEscapeDoes)
{
    Press({kCtrlD});
    EXPECT_EQ(ConsoleReadLine(), kKeyEscape);
    backend.Type("a");
    Press({std::string(kKeyBackspace), kCtrlD});
    EXPECT_EQ(ConsoleReadLine(), kKeyEscape); // empty again
}

TEST_F(KeyboardRead, ClearedTextIsBlankedOnTheScreen)
{
    // The 7 overwrites one cell of eight. If Ctrl+U emptied the line without wiping the screen,
    // the row would read "72 MILES".
    backend.Type("62 MILES");
    Press({kCtrlU});
    backend.Type("7\n");
    EXPECT_EQ(ConsoleReadLine(), "7");
    EXPECT_EQ(ScreenRowText(1), "7");
}

TEST_F(ConsoleRead, ControlBytesOfAPipeAreNoEditingKeys)
{
    backend.Type("ab" + kCtrlA + "c" + kTab + kCtrlU + kCtrlD + "d\n");
    EXPECT_EQ(ConsoleReadLine(), "abcd");
    backend.Type(kCtrlD + "\n");
    EXPECT_EQ(ConsoleReadLine(), ""); // no end of the line either
    backend.Type("one\n");
    ConsoleReadLine(); // no history is kept: Up below has nothing to bring back
    backend.PressKey(kKeyUp);
    backend.Type("\n");
    EXPECT_EQ(ConsoleReadLine(), "");
}

TEST_F(KeyboardRead, UpAndDownWalkTheHistoryOfTheirPrompt)
{
    std::string line;
    // The history that a read walks and adds to is picked by the prompt passed here.
    const auto read = [&](LinePrompt at) {
        ConsoleReadLineInto(line, at);
        return line;
    };
    backend.Type("one\ntwo\ntwo\n  \n\n");
    for (int i = 0; i < 5; ++i) {
        read(LinePrompt::ConvertWhat);
    }
    // The repeated line and the blank ones are not kept: two entries.
    backend.Type("new");
    // The Ups give "two", then "one", and the third stays at the oldest entry; Down returns to
    // "two".
    Press({kKeyUp, kKeyUp, kKeyUp, kKeyDown});
    backend.Type("\n");
    EXPECT_EQ(read(LinePrompt::ConvertWhat), "two");
    EXPECT_EQ(ScreenRowText(ConsoleRow() - 1), "two"); // "new" is wiped from the screen

    backend.Type("half");
    Press({kKeyUp, kKeyDown, kKeyDown});
    backend.Type("\n");
    EXPECT_EQ(read(LinePrompt::ConvertWhat), "half"); // Down past the newest: the line being typed

    // The other prompt has its own history, empty so far.
    Press({kKeyUp});
    backend.Type("TO\n");
    EXPECT_EQ(read(LinePrompt::ConvertTo), "TO");

    // A recalled line edited is a new entry; the one recalled stays as it was.
    Press({kKeyUp, kKeyUp, std::string(kKeyBackspace)});
    backend.Type("\n");
    // The entries are now one, two, half. Two Ups reach "two", and the backspace makes it "tw",
    // which is added as the newest.
    EXPECT_EQ(read(LinePrompt::ConvertWhat), "tw");
    // Going back passes "tw" and "half" and reaches "two", still whole although its copy was
    // edited.
    Press({kKeyUp, kKeyUp, kKeyUp});
    backend.Type("\n");
    EXPECT_EQ(read(LinePrompt::ConvertWhat), "two");
    Press({kKeyUp});
    backend.Type("\n");
    EXPECT_EQ(read(LinePrompt::ConvertTo), "TO");
}

TEST_F(KeyboardRead, HistoryKeepsTheLineAsTyped)
{
    std::string line;
    // The field read refuses the first line for its comma and trims the second. The history takes
    // both before any trimming, which the plain line reads below bring back with their blanks.
    backend.Type(" YARDS , \n FEET \n");
    ConsoleReadFieldInto("", line, LinePrompt::ConvertTo);
    EXPECT_EQ(line, "FEET");
    Press({kKeyUp});
    backend.Type("\n");
    ConsoleReadLineInto(line, LinePrompt::ConvertTo);
    EXPECT_EQ(line, " FEET ");
    // Sending the recalled " FEET " again repeated the newest entry, so there are still two. The
    // third Up has nowhere to go and stays on the older one.
    Press({kKeyUp, kKeyUp, kKeyUp});
    backend.Type("\n");
    ConsoleReadLineInto(line, LinePrompt::ConvertTo);
    EXPECT_EQ(line, " YARDS , "); // the refused line too
}

// Completions of a word that begins one of three.
std::vector<std::string> ThreeWords(std::string_view word, LinePrompt)
{
    std::vector<std::string> found;
    for (const std::string_view match : {"FOOT", "FOOTBALL", "FOOTNOTE"}) {
        if (match.starts_with(word)) {
            found.emplace_back(match);
        }
    }
    return found;
}

TEST_F(KeyboardRead, TabCompletesTheWordBeforeTheCursor)
{
    ConsoleSetCompletions(ThreeWords);
    const std::string kShiftTab = kKeyShiftTab;
    struct Case {
        std::string typed;
        std::vector<std::string> keys;
        std::string line;
    };
    const std::vector<Case> cases = {
        {"2 FO", {kTab}, "2 FOOT"},        // what all three share
        {"2 FOOT", {kTab}, "2 FOOT"},      // they share no more: the first of them at once
        {"2 FOOT", {kTab, kTab}, "2 FOOTBALL"},
        {"2 FOOTB", {kTab}, "2 FOOTBALL"}, // the one match
        {"2 FO", {kTab, kTab}, "2 FOOT"},  // then each match in turn
        {"2 FO", {kTab, kTab, kTab}, "2 FOOTBALL"},
        {"2 FO", {kTab, kTab, kTab, kTab, kTab}, "2 FOOT"}, // round again
        {"2 FO", {kTab, kShiftTab}, "2 FOOTNOTE"},          // back from the start: the last
        {"2 FO", {kTab, kTab, kTab, kShiftTab}, "2 FOOT"},
        {"2 FO", {kTab, kTab, kTab, "X", kTab}, "2 FOOTBALLX"}, // a new word: no match
        {"2 ZZ", {kTab, kTab}, "2 ZZ"},
        {"2 FO PER", {kKeyLeft, kKeyLeft, kKeyLeft, kKeyLeft, kTab}, "2 FOOT PER"},
        {"2 ", {kTab}, "2 "}, // no word
    };
    for (const Case& c : cases) {
        backend.Type(c.typed);
        Press(c.keys);
        backend.Type("\n");
        std::string line;
        ConsoleReadLineInto(line, LinePrompt::ConvertTo);
        EXPECT_EQ(line, c.line) << c.typed << " with " << c.keys.size() << " keys";
    }
    backend.Type("2 FO\t\n");
    EXPECT_EQ(ConsoleReadLine(), "2 FO"); // not at a conversion prompt
}

} // namespace
} // namespace kalvor
