/*
 * Drives the conversion dialogue from queued keys on the fixture's test backend and compares the
 * screen, the cursor and the carried-over state with what a user should see. A test queues its
 * keys first and then runs the loop, which ends on an exit command or when the keys run out, so
 * the expected rows are those left after all scrolling. The state object is shared with the loop:
 * tests seed its reuse texts before the run and read them afterwards. Tables of cases call Restart
 * before each case and seed the state after it, because Restart replaces the state. The last tests
 * run a single cycle and check its report.
 */
#include <string>
#include <string_view>
#include <vector>

#include "console/Console.h"
#include "console/Cp437.h"
#include "dialogue/DialogueLoop.h"
#include "dialogue/ScreenLayout.h"
#include "support/ConsoleFixture.h"

namespace kalvor {
namespace {

// The glyph is a string because a box-drawing character takes several bytes in UTF-8, so the count
// constructor of std::string cannot repeat it. A count of zero or less gives an empty string.
std::string Repeat(std::string_view glyph, int n)
{
    std::string text;
    for (int i = 0; i < n; ++i) {
        text += glyph;
    }
    return text;
}

// Both rules come to 79 columns: 68 dashes plus 11 characters here, 66 plus 13 in the verbose one.
// A label of another length needs another count to keep the right edge.
const std::string kBrief = Repeat("─", 68) + "Brief mode:";
const std::string kVerbose = Repeat("─", 66) + "Verbose mode:";
const std::string kFrame = "┌CONVERT WHAT? ┐";
const std::string kPrompt = " CONVERT TO?";
// Row 25 at CONVERT WHAT has two wordings. This one stands in the first cycle, also after a mode
// switch or an arithmetic fault; the one below, with its "Last WHAT?", stands after a cleared
// screen, a rejected line or a query page.
const std::string kWhatStatus = "B│V│?#│n [MetricPrefix]UNIT [PER [MetPrefix]UNIT]║? [1│2│3│4│5│6]║ EXIT = / ◄──┘";
const std::string kWhatStatusRepeat =
    "B│V│?#│n [MetricPrefix]UNIT [PER [MetPrefix]UNIT]║Last WHAT? '│Ans x║EXIT / ◄──┘";
const std::string kToStatus = "B│V│?[1│2│3│4│5]│[MetricPrefix]UNIT [PER [MetPrefix]UNIT]║Last TO? '║EXIT / ◄──┘";
const std::string kDefaultRate = "DEFAULT EXCHANGE RATE!  1 US_$ = 1.34400 Canadian│OtherCurrency│OC ...";

// Compared character by character with the screen. The 17 lines also fix where the rejected line
// ends up, so adding or removing one moves the row numbers of the tests that use them.
const std::vector<std::string> kHintLines = {
    "How about the INPUT SPACES···↓·····················↓····↓ ?",
    "to:- CONVERT WHAT? ════►  n│? [MetricPrefix[_]]UNIT [PER [MetricPrefix[_]]UNIT]",
    " n = Type 1 or any other positive NUMBER or an arithmetic expression,",
    "         then press the mandatory SPACE bar,  <was it previously left out?>,",
    "         then [metric prefix_(if needed)] with any valid non-temperatue UNIT.",
    "     OR, type 0 or any other positive or negative (-) numbers, plus a SPACE",
    "         and 1 of 4 valid temperature units C│F│K[elvin]│R[ankine] to convert",
    "         to the remaining three from °Celcius│ °Fahrenheit│ Kelvin│ Rankine.",
    " ?= Type a ? plus a SPACE plus a non-temperature unit",
    "         for the dimensionality of the unit in question.",
    "    Type ? 1 for a program description...",
    "         ? 2│? for a list of over 300 valid units, <spell as displayed!>...",
    "         ? 3 for valid metric prefixes, <spell as displayed!>...",
    "         ? 4 for illustrative examples...",
    "         ? 5 for the definitions of the base, supplementary and derived UNITS.",
    "Was it a typo?  An I (uppercase i) or l (lower case L) for a`1'?  Instead of 0",
    "an `O' (an upper case o) or `o' (a lower case O)?  Metric│Unit misspelling(s)?",
};
// Follows the typed text with no blank between them, so "5 " and "5" give marked rows that differ
// by one column.
const std::string kErrorBanner = "◄════  ◄════  ◄════ I N P U T   E R R O R ! ◄════  ◄════";

// The whole program on the test backend: Enter at the rate question, then
// the given keys until they run out.
class Dialogue : public ConsoleFixture {
protected:
    // All keys are queued before the call, since RunDialogue keeps control until the dialogue
    // ends. Keys that stop short of an exit command leave the screen as it was at the prompt that
    // found none.
    void Run(std::string_view keys)
    {
        backend.Type("\n");
        backend.Type(keys);
        RunDialogue(state);
    }

    // A fresh console and state for the next case of a table, with no keys
    // left over from the last one.
    void Restart()
    {
        // Each WaitKey takes one key, so the loop ends with an empty queue. It runs before
        // ConsoleFinish because WaitKey is handed the screen of the running console.
        while (backend.KeysLeft() > 0) {
            backend.WaitKey(ConsoleScreen());
        }
        ConsoleFinish();
        ConsoleStart(backend);
        // Replaces everything, the reuse texts and keepsMessageRows included, so a case has to set
        // these after Restart.
        state = DialogueState{};
    }

    // GoogleTest builds a new fixture object for each test, so only a test with several runs needs
    // Restart to get a fresh state.
    DialogueState state;
};

// Rows count from 1 and lose their trailing blanks, so "" stands for a blank row; rows not listed
// are not checked. Eleven entries from row 15 reach row 25, the status row. EXPECT instead of
// ASSERT lets one run report all the rows that differ.
void ExpectRows(int first, const std::vector<std::string>& rows)
{
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int row = first + static_cast<int>(i);
        EXPECT_EQ(ScreenRowText(row), rows[i]) << "row " << row;
    }
}

// Takes its first list by value, so kHintLines and the other shared lists stay unchanged and calls
// can be nested.
std::vector<std::string> Joined(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST_F(Dialogue, FirstCycleHeaderCoversTheWaitMessage)
{
    // With nothing typed after the rate question, the loop stops at the first CONVERT WHAT. The
    // rate line is on row 16, the rule on 18 and the frame on 19, which leaves the cursor waiting
    // on row 20.
    Run("");
    ExpectRows(15, {"", kDefaultRate, "", kBrief, kFrame, "", "", "", "", "", kWhatStatus});
    EXPECT_EQ(ConsoleRow(), 20);
    EXPECT_EQ(ConsoleColumn(), 1);
    EXPECT_TRUE(ConsoleScreen().cursorVisible);
}

TEST_F(Dialogue, WaitMessageBlinksAndLeavesTheCursorHiddenTwoRowsUp)
{
    // Row 25 is filled first, so that finding it blank later proves that ShowWaitMessage cleared
    // it.
    ConsoleLocate(25, 1);
    ConsoleWrite("status");
    ConsoleLocate(18, 1);
    ShowWaitMessage();
    ExpectRows(18, {"Prodigious initial preparations in RAM ♦ ♦ ♦ therefore please bear with us."});
    EXPECT_EQ(ScreenRowText(25), "");
    // Columns 40 to 44 hold the three diamonds and the blanks between them. Their colour 30 is 14
    // + 16, the blinking form of 14 in text mode; columns 39 and 46, just outside, must stay
    // plain.
    EXPECT_EQ(ScreenForeground(18, 39), 14);
    EXPECT_EQ(ScreenForeground(18, 40), 30);
    EXPECT_EQ(ScreenForeground(18, 44), 30);
    EXPECT_EQ(ScreenForeground(18, 46), 14);
    // A header that starts here with the rate line and a blank row puts its rule on row 18, over
    // the message.
    EXPECT_EQ(ConsoleRow(), 16);
    EXPECT_EQ(ConsoleColumn(), 1);
    EXPECT_FALSE(ConsoleScreen().cursorVisible);
}

TEST_F(Dialogue, WhatLineIsEchoedInItsWordingAboveTheConvertToPrompt)
{
    // The keys end at CONVERT TO, so no result scrolls the rows. The WHAT line is on row 20 with
    // its unit words respelled, the prompt is on 21 and the cursor waits on 22.
    Run("62 MILES PER HOUR\n");
    ExpectRows(18, {kBrief, kFrame, "62 Miles PER Hour", kPrompt, "", "", "", kToStatus});
    EXPECT_EQ(ConsoleRow(), 22);
}

TEST_F(Dialogue, VerbosePromptBlocksAtBothPrompts)
{
    // The mode set by V holds for the rest of the cycle, so CONVERT TO gets its long wording too.
    Run("V\n62 MILES PER HOUR\n");
    ExpectRows(15, {
                       "V",
                       "",
                       kVerbose,
                       "NOTE:-  1 US_$ = 1.34400 Canadian│Other_Currency in this program, at this time.",
                       "Brief│Verbose│?│NUMBER [MetricPrefix]UNIT [PER [MetricPrefix]UNIT]",
                       "┌CONVERT WHAT? ┬►       ?3┘         ?2┘         ?3┘         ?2┘",
                       " INPUT, as above; or type ? [1│2│3│4│5│6]; or type  / ◄──┘ to EXIT.",
                       "62 Miles PER Hour",
                       " CONVERT TO?  (no signs and/or digit, but metric prefixes are allowed)",
                       "",
                       kToStatus,
                   });
}

TEST_F(Dialogue, BriefSwitchesBackWithTheStatusOfTheCycle)
{
    // Lower case works for both switches and is echoed as typed. Neither switch brings up the
    // repeat wording of the status row.
    Run("v\nb\n");
    ExpectRows(20, {"b", "", kBrief, kFrame, "", kWhatStatus});
}

TEST_F(Dialogue, ClearScreenInVerboseModeStartsAtRowOneWithTheFullWidthSecondLine)
{
    // The third row fills all 80 columns: 66 as in the first verbose header plus 14 for the repeat
    // hint. The next row must still follow directly beneath it, with no blank row from the full
    // line. Five header rows put the cursor on row 6.
    Run("V\ncls\n");
    ExpectRows(1, {
                      kVerbose,
                      "NOTE:-  1 US_$ = 1.34400 Canadian│Other_Currency in this program, at this time.",
                      "Brief│Verbose│?│NUMBER [MetricPrefix]UNIT [PER [MetricPrefix]UNIT]│LastWhat? '│x",
                      "┌CONVERT WHAT? ┬►       ?3┘         ?2┘         ?3┘         ?2┘",
                      " INPUT, as above; or type ? [1│2│3│4│5│6]; or type  / ◄──┘ to EXIT.",
                      "",
                  });
    EXPECT_EQ(ConsoleRow(), 6);
    EXPECT_EQ(ScreenRowText(25), kWhatStatusRepeat);
}

TEST_F(Dialogue, ClearScreenAtConvertToKeepsTheWhatLineAndTheStatus)
{
    // Clearing at CONVERT TO does not drop the pending line: frame, WHAT line and prompt are drawn
    // again on rows 1 to 3, and the cursor waits on row 4 for the target unit.
    Run("62 MILES PER HOUR\nCL\n");
    ExpectRows(1, {kFrame, "62 Miles PER Hour", kPrompt, "", "", ""});
    EXPECT_EQ(ConsoleRow(), 4);
    EXPECT_EQ(ScreenRowText(25), kToStatus);
}

// The rejected line is marked on its row, which the hint and the compact
// header then scroll up to row 4.
TEST_F(Dialogue, InputErrorHintMarksTheTypedLine)
{
    // The lines fail in different ways: no SPACE between number and unit, a number alone, and a
    // number with its SPACE but no unit.
    const struct {
        std::string typed;
        std::string marked;
    } cases[] = {
        {"62MPH", "62MPH" + kErrorBanner},
        {"5", "5" + kErrorBanner},
        {"5 ", "5 " + kErrorBanner},
        {"=", kErrorBanner}, // nothing offered yet: the empty line is reused
    };
    for (const auto& c : cases) {
        Restart();
        Run(c.typed + "\n");
        SCOPED_TRACE(c.typed);
        // One marked row, 17 hint lines and 4 header rows make 22, so the check runs from row 4
        // down to row 25.
        ExpectRows(4, Joined(Joined({c.marked}, kHintLines), {kBrief, kFrame, "", kWhatStatusRepeat}));
    }
}

TEST_F(Dialogue, ArithmeticFaultWaitsForAKeyAndRestartsTheCycleWithItsMark)
{
    // The number fits in a double, whose limit is about 1.8E308, but a parsec is about 3.1E16
    // metres, and scaling by that overflows. The x after the line is the key the fault message
    // waits for.
    Run("1D300 PARSECS\nx");
    ExpectRows(17, {
                       "1D300 PARSECS",
                       "OVERFLOW or DIVIDE BY ZERO or SIMILAR SYSTEM ERROR DETECTED;",
                       "Please, press any key to restart",
                       "",
                       "",
                       kBrief,
                       kFrame,
                       "",
                       kWhatStatus,
                   });
    // The x is used up by the wait. It must not reach the new prompt as the start of a line, which
    // the blank row 24 also shows.
    EXPECT_EQ(backend.KeysLeft(), 0u);
}

TEST_F(Dialogue, InputEndingInTheTrapsKeyWaitEndsTheProgram)
{
    // Without the extra key no new header is written, so the message stays on row 22, three rows
    // lower than in the test above.
    Run("1D300 PARSECS\n");
    EXPECT_EQ(ScreenRowText(22), "Please, press any key to restart");
}

// The reused line is echoed three rows up and then shown in its wording
// above the CONVERT TO prompt.
TEST_F(Dialogue, ReuseCommandsAtConvertWhat)
{
    // Each case ends at CONVERT TO with the reused line standing above the prompt. Cases that
    // first display the old text need a second line to accept it; Enter alone reuses at once,
    // which puts the line two rows higher.
    const struct {
        std::string keys;
        int row;
        std::string above; // the echo blanks the banner too when it reuses at once
        std::string reused;
    } cases[] = {
        {"'\n\n", 20, kFrame, "62 Miles PER Hour"},               // ' offers previousWhat
        {"\n", 18, "", "99.779328 KiloMetres PER Hour"},          // Enter takes the RAW answer
        {"ANS\n\n", 20, kFrame, "99.779328 KiloMetres PER Hour"}, // after ANS too
        {"ans\n=\n", 20, kFrame, "99.78 KiloMetres PER Hour"},    // = takes the shown result
    };
    for (const auto& c : cases) {
        Restart();
        // The three texts differ, so the echoed line tells which of them was taken.
        state.reuse.previousWhat = "62 Miles PER Hour";
        state.reuse.rawAnswerText = "99.779328 KiloMetres PER Hour";
        state.reuse.absResultText = "99.78 KiloMetres PER Hour";
        Run(c.keys);
        SCOPED_TRACE(c.keys);
        ExpectRows(c.row - 1, {c.above, c.reused, kPrompt, ""});
        EXPECT_EQ(ScreenRowText(25), kToStatus);
    }
}

TEST_F(Dialogue, PreviousWhatDisplayOverwritesTheApostrophe)
{
    // The apostrophe is typed in column 1 of row 20. The display starts with 12 blanks on that
    // same row, so the typed mark disappears.
    state.reuse.previousWhat = "62 Miles PER Hour";
    Run("'\n");
    ExpectRows(20, {"            62 Miles PER Hour",
                    "...this was previous `CONVERT WHAT?' input. Type new input O│R ◄─┘ TO REUSE IT.", ""});
    // Colour 15 belongs to the hint row alone; the row under it is back at 14.
    EXPECT_EQ(ScreenForeground(21, 1), 15);
    EXPECT_EQ(ScreenForeground(22, 1), 14);
}

TEST_F(Dialogue, AnswerDisplayPutsItsHintOnTheNextRow)
{
    state.reuse.rawAnswerText = "99.779328 KiloMetres PER Hour";
    Run("x\n");
    ExpectRows(20, {"            99.779328 KiloMetres PER Hour",
                    "Type new input│ ◄─┘ To reuse this RAW answer. │ =◄─┘ To reuse (±Abs) result", ""});
    EXPECT_EQ(ScreenForeground(21, 1), 15);
}

TEST_F(Dialogue, AnswerCommandInEverySpellingAndCase)
{
    // A spelling that was not recognised would be taken as a line to convert and bring up the
    // input error hint, so finding the stored answer on row 20 is enough.
    for (const char* command : {"X", "r", "A", "ans", "Answer", "result"}) {
        Restart();
        state.reuse.rawAnswerText = "99.779328 KiloMetres PER Hour";
        Run(std::string(command) + "\n");
        SCOPED_TRACE(command);
        ExpectRows(20, {"            99.779328 KiloMetres PER Hour"});
    }
}

TEST_F(Dialogue, PreviousToDisplayAtConvertTo)
{
    // Works as at CONVERT WHAT but from its own stored text. The apostrophe's row is 22 here, as
    // the WHAT line and the prompt take rows 20 and 21, and the hint lands on row 23.
    state.reuse.previousTo = "KiloMetres PER Hour";
    Run("62 MILES PER HOUR\n'\n");
    ExpectRows(20, {"62 Miles PER Hour", kPrompt, "            KiloMetres PER Hour",
                    "...this was previous `CONVERT TO?' input. Type new input OR  C/R  TO REUSE IT.", ""});
    EXPECT_EQ(ScreenForeground(23, 1), 15);
}

TEST_F(Dialogue, ConvertToRefusalsAskAgainWithTheShortPrompt)
{
    // A digit, a minus, a plus and a comma are each refused without losing the WHAT line. The long
    // prompt shows once; after a refusal even verbose mode asks with the short one. The comma gets
    // the message of BASIC's INPUT statement, with a blank row and no new prompt after it.
    Run("V\n62 MILES PER HOUR\n5 FEET\n-FEET\n+FEET\nFEET, INCHES\n");
    ExpectRows(11, {
                       "62 Miles PER Hour",
                       " CONVERT TO?  (no signs and/or digit, but metric prefixes are allowed)",
                       "5 FEET",
                       " A numeric prefix is not allowed; if required, use a metric prefix.",
                       kPrompt,
                       "-FEET",
                       "A sign prefix is not allowed.",
                       kPrompt,
                       "+FEET",
                       "A sign prefix is not allowed.",
                       kPrompt,
                       "FEET, INCHES",
                       "Redo from start",
                       "",
                       kToStatus,
                   });
}

// As the rate reminder does, the flag messages keep their row: the new
// prompt writes the WHAT line on the empty row below them.
TEST_F(Dialogue, FlagMessagesAtConvertToStayInView)
{
    // Neither flag ends the cycle. Each takes effect on the very next prompt, which is long after
    // V and short again after B.
    Run("62 MILES PER HOUR\nV\nB\n");
    ExpectRows(14, {
                       "62 Miles PER Hour",
                       kPrompt,
                       "V",
                       "VERBOSE FLAG SET!",
                       "62 Miles PER Hour",
                       " CONVERT TO?  (no signs and/or digit, but metric prefixes are allowed)",
                       "B",
                       "BRIEF FLAG SET!",
                       "62 Miles PER Hour",
                       kPrompt,
                       "",
                   });
}

// A character that the number filter would drop changes the number: "2,5"
// is no 25, "1O" no 1, "5x3" no 53. The temperature lines are refused too.
TEST_F(Dialogue, ANumberPartTheFilterWouldChangeRefusesTheLine)
{
    const std::vector<std::string> refusal = {
        "A numeric input, NOT 0, is required; integer &/or decimal number│fraction,",
        "or a proper arithmetic expression with correctly paired () parentheses.",
        "Then, a SPACE.  Then, the unit specification.",
    };
    // A comma passes only as a thousands separator: 1,000 is kept further down, while 2,5 has too
    // few digits behind the comma and 1,0000 too many.
    const struct {
        // Bytes 0xF8 and 0xFE reach the screen as ° and ■. The last literal is in two pieces
        // because a hex escape takes in every hex digit after it, and the 5 would become part of
        // it.
        std::string typed; // code page 437
        std::string shown;
    } cases[] = {
        {"2,5 KG", "2,5 KG"},       {"2,5 C", "2,5 C"},       {",5 FEET", ",5 FEET"},     {"1,0000 FEET", "1,0000 FEET"},
        {"1O FEET", "1O FEET"},     {"5x3 FEET", "5x3 FEET"}, {"&H10 FEET", "&H10 FEET"}, {"5% FEET", "5% FEET"},
        {"$5 US$", "$5 US$"},       {"2O C", "2O C"},         {"20\xf8 C", "20° C"},
        {"\xfe" "5 FEET", "■5 FEET"}, // a character that pipe mode could not show
    };
    for (const auto& [typed, shown] : cases) {
        Restart();
        // Seeded so that the last check can tell whether the refused line replaced it. If it did,
        // the ' command would offer "2,5 KG" as 25 KG.
        state.reuse.previousWhat = "2 Feet";
        Run(typed + "\n");
        SCOPED_TRACE(shown);
        // The header with the repeat mark follows at once and scrolls the rows up by two.
        ExpectRows(18, Joined(Joined({shown}, refusal), {kBrief, kFrame, ""}));
        EXPECT_EQ(state.reuse.previousWhat, "2 Feet") << "the ' command offers no line without its comma";
    }
    // Kept: the thousands commas, and every temperature line with a plain number.
    for (const std::string typed : {"-40 C", "20 DEGREES C", "1,000 C"}) {
        Restart();
        Run(typed + "\n");
        // Only the presence of the temperature screen matters, not its place, so rows 1 to 24 are
        // searched and the status row is left out.
        bool shown = false;
        for (int row = 1; row <= 24; ++row) {
            shown = shown || ScreenRowText(row).starts_with("A TEMPERATURE of");
        }
        EXPECT_TRUE(shown) << typed;
    }
}

TEST_F(Dialogue, RateRemindersAtBothPrompts)
{
    // The two prompts word the rate in opposite directions: CONVERT WHAT gives 1.34400 per US
    // dollar, CONVERT TO its inverse, 1 / 1.344 = 0.744047..., shown as 0.74405. The cycle goes on
    // after both, without a new header rule.
    Run("?E\n62 MILES PER HOUR\n? e\n");
    ExpectRows(15, {
                       "?E",
                       "The SELECTED Exchange Rate was: 1 US_$ = 1.34400 Canadian OR Other Currency.",
                       kFrame,
                       "62 Miles PER Hour",
                       kPrompt,
                       "? e",
                       "Exchange rate:   1 CAN_$ = 0.74405 US_$ (In this program, at this time).",
                       "62 Miles PER Hour",
                       kPrompt,
                       "",
                   });
}

// Lines that change on their way to the parser, as the CONVERT TO prompt
// echoes them in their wording.
TEST_F(Dialogue, WhatLineShorthandsUnderscoresAndFilter)
{
    // clang-format off
    const struct {
        // Underscores go even from inside a word, and thousands commas go from the number, while a
        // leading plus and a fraction such as 3/2 are echoed unevaluated. KILOCC has to become
        // KiloCubicCentiMetres, 1000 cubic centimetres, because a power written at the end would
        // cube the prefix as well.
        std::string typed;
        std::string echoed;
    } cases[] = {
        {"5 CC", "5 CentiMetres^3"},
        {"5 ccs", "5 CentiMetres^3"},
        {"5 KILOCC", "5 KiloCubicCentiMetres"}, // the prefix multiplies the cubic centimetre once
        {"5 kccs", "5 KiloCubicCentiMetres"},
        {"5 KILO__METRES", "5 KiloMetres"},
        {"1,000 FEET", "1000 Feet"},
        {"1,234,567.5 FEET", "1234567.5 Feet"},
        {"3/2 CENTU_RYS^2", "3/2 Centuries^2"},
        {"+5 FEET", "+5 Feet"},
    };
    // clang-format on
    for (const auto& c : cases) {
        Restart();
        Run(c.typed + "\n");
        SCOPED_TRACE(c.typed);
        // The line is read back from the echo on row 20, so the check covers the text the user
        // sees above the prompt.
        ExpectRows(20, {c.echoed, kPrompt});
    }
}

TEST_F(Dialogue, LeadingMinusIsRefusedAndTheFrameAskedAgain)
{
    // Stands for the line of an earlier conversion. After the refusal the ' command has to offer
    // this one and not "-5 FEET", so previousWhat must hold it at the end.
    state.reuse.lastConvertedWhat = "2 Feet";
    Run("-5 FEET\n");
    ExpectRows(20,
               {"-5 FEET", "Negative sign not supported except concerning temperatures!", kFrame, "", "", kWhatStatus});
    EXPECT_EQ(state.reuse.previousWhat, "2 Feet");
}

TEST_F(Dialogue, ExitCommandsEndTheProgramWithTheDisclaimer)
{
    // clang-format off
    const struct {
        // The slash, the backslash and Escape are tried as whole lines, and the slash also with
        // text behind it. The words END and EXIT are tried at CONVERT TO, which needs a WHAT line
        // first.
        std::string keys;
    } cases[] = {
        {"/"}, {"\\"}, {"\x1b"}, {"/ANYTHING"},
        {"62 MILES PER HOUR\nEND"}, {"62 MILES PER HOUR\nEXIT"}, {"62 MILES PER HOUR\n\\"},
    };
    // clang-format on
    for (const auto& c : cases) {
        // Also drops the V line that the case before left unread; otherwise it would answer this
        // case's rate question.
        Restart();
        // The V line is never meant to be read. Keys still queued at the end prove that the
        // command ended the program, and not an empty queue.
        backend.Type("\n" + c.keys + "\nV\n");
        RunDialogue(state);
        SCOPED_TRACE(c.keys);
        EXPECT_NE(ScreenRowText(1).find("KALVOR"), std::string::npos);
        EXPECT_GT(backend.KeysLeft(), 0u);
    }
}

TEST_F(Dialogue, LowerCaseEndAtConvertToIsAUnitWord)
{
    Run("62 MILES PER HOUR\nend\n");
    // A result of 0 from rfind with start 0 means that the row begins with this text; the rest of
    // the row is not checked.
    EXPECT_EQ(ScreenRowText(21).rfind("Undefined prefix OR unit within last input", 0), 0u);
    ExpectRows(22, {kBrief, kFrame, "", kWhatStatusRepeat});
}

TEST_F(Dialogue, DimensionMismatchNamesEachDimension)
{
    // The dimension of the WHAT side is named first, then that of the TO side, and the cycle ends
    // without asking for another unit.
    Run("5 METRES\nKILOGRAMS\n");
    ExpectRows(17, {
                       "5 Metres",
                       kPrompt,
                       "KILOGRAMS",
                       "DISTANCE Dimension incompatibility",
                       "MASS Dimension incompatibility",
                       kBrief,
                       kFrame,
                       "",
                       kWhatStatusRepeat,
                   });
}

TEST_F(Dialogue, QueryAtConvertToForgetsTheWhatSide)
{
    // The query's row is rewritten with the number of the WHAT line in front, so "? watts" shows
    // as "62 Watts". A new CONVERT WHAT follows, and the pending 62 miles per hour are not asked
    // about again.
    Run("62 MILES PER HOUR\n? watts\n");
    ExpectRows(18, {"62 Miles PER Hour", kPrompt, "62 Watts", "DISTANCE^2 MASS PER TIME^3", kBrief, kFrame});
}

TEST_F(Dialogue, DisclaimerAtEitherPromptThenTheDialogueGoesOn)
{
    // At CONVERT WHAT the disclaimer ends the cycle, so a full header with the repeat status
    // follows. At CONVERT TO, in the second half, the WHAT line and its prompt come back.
    Run("?6\n");
    ExpectRows(20, {kBrief, kFrame, "", "", "", kWhatStatusRepeat});

    Restart();
    Run("62 MILES PER HOUR\n? 6\n");
    ExpectRows(20, {"", "62 Miles PER Hour", kPrompt, "", "", kToStatus});
}

// The first cycle's report, from the way each kind of line ends it, with the
// rows of the refusal messages it wrote as the screen shows them: trailing
// blanks left out; none for a result or a screen, and none for the fault
// trap, which the report does not keep.
TEST_F(Dialogue, TheFirstCycleReportsHowItEnded)
{
    const std::string undefinedZork = "Undefined prefix OR unit within last input ` ... ?ZORK? ...'";
    const std::vector<std::string> numberPart = {
        "A numeric input, NOT 0, is required; integer &/or decimal number│fraction,",
        "or a proper arithmetic expression with correctly paired () parentheses.",
        "Then, a SPACE.  Then, the unit specification.",
    };
    // An unpaired parenthesis is reported by its own message first and then by the general one, so
    // "2*(3 FEET" leaves four rows in this order.
    std::vector<std::string> pairedThenNumberPart = numberPart;
    pairedThenNumberPart.insert(pairedThenNumberPart.begin(),
                                "ERROR! ... Parentheses (), brackets[] or braces {} are not properly paired.");
    const struct {
        const char* keys;
        // Ended covers both refusals that lead to a new cycle and CLS. ProgramEnd is also what an
        // empty key queue gives, so a line refused and asked again ends that way here, with its
        // message still in the report.
        CycleEnd end;
        // True only in the case that converts and shows a result.
        bool overTypedRow;
        std::vector<std::string> rows;
    } cases[] = {
        {"62 MILES PER HOUR\nKILOMETRES PER HOUR\n", CycleEnd::Result, true, {}},
        {"20 C\n", CycleEnd::WhatScreen, false, {}},
        {"-300 C\n", CycleEnd::WhatScreenRefused, false, // below absolute zero
         {"BELOW ABSOLUTE 0, (i.e., Which is  -273.15 °C, exactly),",
          "                  (                -459.67 °F, exactly),",
          "                  (                 0       Kelvin).", "                  (                 0       Rankine)."}},
        {"2*3 C\n", CycleEnd::WhatScreenRefused, false, numberPart}, // no one number
        {"? WATTS\n", CycleEnd::WhatScreen, false, {}},
        {"? ZORK\n", CycleEnd::WhatScreenRefused, false, {undefinedZork}},
        {"1 FEET\n? WATTS\n", CycleEnd::WhatScreen, false, {}}, // the query of CONVERT TO
        {"1 ZORK\n", CycleEnd::Ended, false, {undefinedZork}},
        {"1 FEET\nZORK\n", CycleEnd::Ended, false, {undefinedZork}},
        {"1 METRE^X\n", CycleEnd::Ended, false, {"Power error in term `METRE^X'"}},
        {"1 METRE\nKILOGRAM\n", CycleEnd::Ended, false,
         {"DISTANCE Dimension incompatibility", "MASS Dimension incompatibility"}},
        {"1,2 FEET\n", CycleEnd::Ended, false, numberPart}, // the filter dropped the comma
        {"CLS\n", CycleEnd::Ended, false, {}},
        {"1/0 FEET\nMETRES\n", CycleEnd::Fault, false, {}},
        {"1 FEET\n/\n", CycleEnd::ProgramEnd, false, {}},
        {"1 FEET\n", CycleEnd::ProgramEnd, false, {}}, // the keys ran out at CONVERT TO
        // Refused at CONVERT TO, which is asked again; then the keys ran out.
        {"1 FEET\n5 METRES\n", CycleEnd::ProgramEnd, false,
         {" A numeric prefix is not allowed; if required, use a metric prefix."}},
        {"1 FEET\n-METRES\n", CycleEnd::ProgramEnd, false, {"A sign prefix is not allowed."}},
        {"-5 FEET\n", CycleEnd::ProgramEnd, false, // CONVERT WHAT asked again
         {"Negative sign not supported except concerning temperatures!"}},
        {"0 FEET\n", CycleEnd::Ended, false, numberPart},
        {"2*(3 FEET\n", CycleEnd::Ended, false, pairedThenNumberPart},
    };
    for (const auto& c : cases) {
        Restart();
        // Set after Restart, which would switch it off again; without it messageRows stays empty.
        state.keepsMessageRows = true;
        backend.Type("\n");
        backend.Type(c.keys);
        const CycleReport report = RunFirstCycle(state);
        EXPECT_EQ(report.end, c.end) << c.keys;
        EXPECT_EQ(report.overTypedRow, c.overTypedRow) << c.keys;
        EXPECT_EQ(report.messageRows, c.rows) << c.keys;
    }
}

// A message line longer than the row takes the rows the console wraps it
// into, 80 columns each; the rows are kept only where the record asks.
TEST_F(Dialogue, TheReportKeepsALongMessageInTheRowsItTakes)
{
    // The name has 4 + 40 = 44 characters, which makes the message 100 columns long, enough for
    // one full row and a second of 20.
    const std::string word = "ZORK" + std::string(40, 'Q'); // the message is 50 + 44 + 6 columns
    Restart();
    state.keepsMessageRows = true;
    backend.Type("\n1 " + word + "\n");
    RunFirstCycle(state);
    // The first row holds the 50 columns before the name, ZORK and 26 of the Qs, 80 in all. The
    // second has the other 14 Qs and the 6 closing columns.
    EXPECT_EQ(state.cycle.messageRows, (std::vector<std::string>{"Undefined prefix OR unit within last input ` ... ?ZORK" +
                                                             std::string(26, 'Q'),
                                                         std::string(14, 'Q') + "? ...'"}));

    // The typed line and the banner run on from the typed row; the hint's 17 lines follow.
    const std::string typed(90, 'A');
    Restart();
    state.keepsMessageRows = true;
    backend.Type("\n" + typed + "\n");
    RunFirstCycle(state);
    // The 90 typed columns and the banner take two rows, 80 and then 10 plus the banner, and 2 +
    // 17 = 19. ASSERT stops the test on a wrong size, before the indexing below could read past
    // the end.
    ASSERT_EQ(state.cycle.messageRows.size(), 19U);
    EXPECT_EQ(state.cycle.messageRows[0], typed.substr(0, 80));
    EXPECT_EQ(state.cycle.messageRows[1], typed.substr(80) + kErrorBanner);
    EXPECT_EQ(state.cycle.messageRows[18], "an `O' (an upper case o) or `o' (a lower case O)?  Metric│Unit misspelling(s)?");

    // Restart leaves keepsMessageRows off, so this refusal is still shown on the screen but adds
    // no rows to the report.
    Restart();
    backend.Type("\n1 ZORK\n");
    RunFirstCycle(state);
    EXPECT_TRUE(state.cycle.messageRows.empty());
}

} // namespace
} // namespace kalvor
