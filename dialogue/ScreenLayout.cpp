/*
 * Draws the prompts, status texts and reuse displays of the dialogue by moving the cursor relative
 * to the row it finds. Many steps write the status row in between: they save the cursor row, write
 * the 80-column status text, and come back one row too high, because the line break still pending
 * after a full row then moves the next text down by one. WrappedRows links the calls: the displays
 * record how many rows their line took, and ShowReuseEcho and ShowConvertToPrompt use those counts
 * to find what to blank. A wrong count or a status text of another width shifts the rows that
 * follow.
 */
#include "dialogue/ScreenLayout.h"

#include <algorithm>

#include "console/Colors.h"
#include "console/Console.h"
#include "console/Cp437Glyphs.h"
#include "console/StatusRow.h"
#include "format/RatePattern.h"

namespace kalvor {

namespace {

constexpr char kHorizontalLine = '\xC4'; // the glyph ─

const std::string kBlankRow(kScreenColumns, ' ');

// Only ever lengthens: a text already wider than width comes back whole.
std::string PaddedTo(std::string text, std::size_t width)
{
    text.resize(std::max(text.size(), width), ' ');
    return text;
}

// Keeps the column, and with it a pending line break; shows the block cursor.
void LocateRow(int row)
{
    ConsoleLocate(row, std::nullopt, true, kBlockCursor);
}

// Both banners come to 79 columns (68 + 11 and 66 + 13); a changed label needs its run of lines
// changed with it.
void WriteBanner(OutputMode mode)
{
    static const std::string brief = std::string(68, kHorizontalLine) + "Brief mode:";
    static const std::string verbose = std::string(66, kHorizontalLine) + "Verbose mode:";
    ConsoleWriteLine(mode == OutputMode::Brief ? brief : verbose);
}

void WriteWhatFrame()
{
    // The label takes 16 columns and the blanks the other 64, so the frame covers whatever stood
    // on its row.
    static constexpr auto frame = Cp437TextOf<kScreenColumns>({{"┌CONVERT WHAT? ┐"}, {" ", kScreenColumns - 16}});
    static_assert(frame.size == kScreenColumns);
    ConsoleWriteLine(frame.View());
}

void WriteVerbosePromptBlock(const DialogueState& state)
{
    static constexpr auto noteEnd =
        Cp437TextOf<kScreenColumns>({{" Canadian│Other_Currency in this program, at this time."}});
    constexpr std::string_view usageText = "Brief│Verbose│?│NUMBER [MetricPrefix]UNIT [PER [MetricPrefix]UNIT]";
    static constexpr auto usage = Cp437TextOf<kScreenColumns>({{usageText}});
    // With the repeat mark the line is 80 wide: its pending line break is the only one.
    static constexpr auto usageWithMark = Cp437TextOf<kScreenColumns>({{usageText}, {"│LastWhat? '│x"}});
    // The ?3 and ?2 marks point at MetricPrefix and UNIT on the line above.
    static constexpr auto frame = Cp437TextOf<kScreenColumns>(
        {{"┌CONVERT WHAT? ┬►       ?3┘         ?2┘         ?3┘         ?2┘                 "}});
    static constexpr auto input =
        Cp437TextOf<kScreenColumns>({{" INPUT, as above; or type ? [1│2│3│4│5│6]; or type  / ◄──┘ to EXIT."}});
    ConsoleWrite("NOTE:-  1 US_$ = ");
    ConsoleWrite(FormatRatePattern(state.exchangeRate));
    ConsoleWriteLine(noteEnd.View());
    ConsoleWriteLine((state.repeatMark ? usageWithMark : usage).View());
    ConsoleWriteLine(frame.View());
    ConsoleWriteLine(input.View());
}

// Both texts are exactly 80 columns wide. That wipes the previous status text and leaves the
// pending line break that FinishCycleHeader counts on.
void WriteWhatStatus(bool repeatMark)
{
    static constexpr auto withMark = Cp437TextOf<kScreenColumns>(
        {{"B│V│?#│n [MetricPrefix]UNIT [PER [MetPrefix]UNIT]║Last WHAT? '│Ans x║EXIT / ◄──┘"}});
    static constexpr auto withoutMark = Cp437TextOf<kScreenColumns>(
        {{"B│V│?#│n [MetricPrefix]UNIT [PER [MetPrefix]UNIT]║? [1│2│3│4│5│6]║ EXIT = / ◄──┘"}});
    WriteStatusRow((repeatMark ? withMark : withoutMark).View());
}

// From the banner on: the status text, then the prompt block directly under
// the banner, which the pending line break puts there.
void FinishCycleHeader(const DialogueState& state)
{
    WriteBanner(state.outputMode);
    // With the banner on row 10 this reads 11. After the status text the cursor goes to row 10,
    // and the pending break puts the prompt block on row 11.
    const int savedRow = ConsoleRow();
    WriteWhatStatus(state.repeatMark);
    LocateRow(savedRow - 1);
    if (state.outputMode == OutputMode::Brief) {
        WriteWhatFrame();
    } else {
        WriteVerbosePromptBlock(state);
    }
}

// Writes a shown line over the typed one on the row above the cursor, then
// the hint in bright white; returns the rows the shown line takes.
int ShowOverTypedLine(const std::string& line, bool lineBreak, std::string_view hint)
{
    // The 12 blanks in front cover the short command typed on this row. Without lineBreak the hint
    // goes on from where the shown text ends.
    LocateRow(ConsoleRow() - 1);
    const std::string shown = std::string(12, ' ') + line;
    ConsoleWrite(shown);
    if (lineBreak) {
        ConsoleLineBreak();
    }
    ConsoleColor(kBrightWhite);
    ConsoleWriteLine(hint);
    ConsoleColor(kYellow);
    // The blanks count too: a line of 70 columns is shown as 82 and takes two rows. The hint is
    // not part of the count.
    return RowsTaken(shown.size());
}

} // namespace

void ShowWaitMessage()
{
    int savedRow = ConsoleRow();
    // The status row becomes blank: the colour stays yellow on blue.
    ConsoleLocate(kStatusRow, std::nullopt);
    // Written without a line break, so the break stays pending: from savedRow - 1 the message then
    // lands on savedRow itself.
    ConsoleWrite(kBlankRow);
    LocateRow(savedRow - 1);
    ConsoleWrite("Prodigious initial preparations in RAM ");
    // Read again while the cursor is on the message row, because the last step counts two rows up
    // from the message: from row 8 to row 6.
    savedRow = ConsoleRow();
    ConsoleColor(kBlinkingYellow, kBlue);
    ConsoleWrite("\x04 \x04 \x04");
    ConsoleColor(kYellow, kBlue);
    ConsoleWriteLine(" therefore please bear with us.");
    ConsoleLocate(savedRow - 2, std::nullopt, false);
}

void ShowCycleHeader(DialogueState& state)
{
    // A single-row line, the banner, now stands above the prompt, so a count left from an earlier
    // wrapped display must not stay.
    state.rows.shown = 1;
    if (!state.repeatMark) {
        static constexpr auto headerStatus = Cp437TextOf<kScreenColumns>(
            {{" B │ V ║ EXIT   / ◄──┘    ║ Any other key = DEFAULT i.e., `Brief'.              "}});
        // From r = 5 the cursor goes to row 6 and the pending break puts the banner on row 7.
        // FinishCycleHeader replaces this status text before the call returns.
        const int r = ConsoleRow();
        WriteStatusRow(headerStatus.View());
        LocateRow(r + 1);
    }
    FinishCycleHeader(state);
}

void ShowModeSwitch(DialogueState& state)
{
    state.rows.shown = 1;
    ConsoleWriteLine();
    FinishCycleHeader(state);
}

void ShowWhatFrame(WrappedRows& rows)
{
    rows.shown = 1;
    WriteWhatFrame();
}

int RowsTaken(std::size_t length)
{
    const auto columns = static_cast<std::size_t>(kScreenColumns);
    // Rounds up, with at least one row for an empty line: 80 gives 1, 81 gives 2, 160 gives 2. A
    // line that just fills its row counts no further one.
    return length <= columns ? 1 : static_cast<int>((length + columns - 1) / columns);
}

void ShowReuseEcho(WrappedRows& rows, const std::string& line)
{
    const int c = ConsoleRow();
    // The typed line is on c - 1, the prompt on c - 2 and the shown line above them. With c = 12
    // and one shown row, rows 11 to 9 are blanked and the line goes on 9; with two shown rows it
    // goes on 8.
    const int top = c - 2 - rows.shown;
    for (int row = c - 1; row >= top; --row) {
        ConsoleLocate(row, 1);
        ConsoleWriteLine(kBlankRow);
    }
    ConsoleLocate(top, 1);
    ConsoleWriteLine(line);
    // ShowConvertToPrompt later blanks this many rows above the cursor.
    rows.input = RowsTaken(line.size());
}

void ShowPreviousWhat(const ReuseTexts& reuse, WrappedRows& rows)
{
    static constexpr auto hint = Cp437TextOf<kScreenColumns>(
        {{"...this was previous `CONVERT WHAT?' input. Type new input O│R ◄─┘ TO REUSE IT."}});
    // Recorded so that a following ShowReuseEcho also blanks the rows of this longer display.
    rows.shown = ShowOverTypedLine(reuse.previousWhat, true, hint.View());
}

void ShowRawAnswer(const ReuseTexts& reuse, WrappedRows& rows)
{
    static constexpr auto hint =
        Cp437TextOf<kScreenColumns>({{"Type new input│ ◄─┘ To reuse this RAW answer. │ =◄─┘ To reuse (±Abs) result"}});
    rows.shown = ShowOverTypedLine(reuse.rawAnswerText, false, hint.View());
}

void ShowConvertToPrompt(const std::string& previousWhat, WrappedRows& rows, OutputMode mode)
{
    static constexpr auto status = Cp437TextOf<kScreenColumns>(
        {{"B│V│?[1│2│3│4│5]│[MetricPrefix]UNIT [PER [MetPrefix]UNIT]║Last TO? '║EXIT / ◄──┘"}});
    // Needs rows.input to match the line just above the cursor. With savedRow = 12 and two input
    // rows, the cursor goes to row 9, the blanks fill rows 10 and 11, and previousWhat starts on
    // row 10.
    const int savedRow = ConsoleRow();
    WriteStatusRow(status.View(), 1);
    // The pending line break of the status row puts the first blanks one row lower.
    LocateRow(savedRow - 1 - rows.input);
    for (int row = 0; row < rows.input; ++row) {
        ConsoleWriteLine(kBlankRow);
    }
    LocateRow(savedRow - rows.input);
    ConsoleWriteLine(previousWhat);
    // previousWhat is now the line above the prompt, so its rows are what a reuse at CONVERT TO
    // must blank.
    rows.shown = RowsTaken(previousWhat.size());
    if (mode == OutputMode::Brief) {
        ShowBriefConvertToPrompt();
    } else {
        // As wide as the row: it may stand over the longer prompt line of a help page.
        static const std::string verbose =
            PaddedTo(" CONVERT TO?  (no signs and/or digit, but metric prefixes are allowed)", kScreenColumns);
        ConsoleWriteLine(verbose);
    }
}

void ClearTypedToRow(int inputRows)
{
    // Held at row 1, the top of the screen. From cursor row 12 with two input rows, rows 10 and 11
    // are blanked and the cursor ends on row 10.
    const int top = std::max(1, ConsoleRow() - inputRows);
    for (int row = top; row < top + inputRows; ++row) {
        // Column 1 is named for each row, since the full row written before leaves the cursor at
        // its end with a break pending.
        ConsoleLocate(row, 1, true, kBlockCursor);
        ConsoleWrite(kBlankRow);
    }
    ConsoleLocate(top, 1);
}

void ShowBriefConvertToPrompt()
{
    // Padded to the full row so that nothing of an earlier, longer line shows behind the prompt.
    static const std::string prompt = PaddedTo(" CONVERT TO?", kScreenColumns);
    ConsoleWriteLine(prompt);
}

void ShowPreviousTo(const ReuseTexts& reuse, WrappedRows& rows)
{
    rows.shown = ShowOverTypedLine(reuse.previousTo, true,
                                   "...this was previous `CONVERT TO?' input. Type new input OR  C/R  TO REUSE IT.");
}

} // namespace kalvor
