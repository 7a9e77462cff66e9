#include "dialogue/DialogueLoop.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "console/Console.h"
#include "console/Cp437.h"
#include "convert/ConversionCore.h"
#include "convert/DimensionQuery.h"
#include "convert/ExchangeRate.h"
#include "convert/NumberPartRefusal.h"
#include "convert/QuantityInput.h"
#include "convert/Temperature.h"
#include "dialogue/ExitScreen.h"
#include "dialogue/InputErrors.h"
#include "dialogue/ScreenLayout.h"
#include "dialogue/UnitCompletion.h"
#include "format/ArithmeticFault.h"
#include "format/CycleEnd.h"
#include "format/ResultFormatting.h"
#include "help/HelpNavigation.h"
#include "help/TitleScreens.h"
#include "units/ResultWording.h"
#include "units/UnitLookup.h"
#include "units/UnitParser.h"
#include "units/UnitTables.h"
#include "units/UnitWordText.h"

namespace kalvor {

namespace {

// Whether the letters are one or more metric prefixes and nothing else.
bool OnlyPrefixes(std::string_view letters)
{
    while (!letters.empty()) {
        const std::optional<int> prefix = LookupPrefix(letters);
        if (!prefix) {
            return false;
        }
        const auto length = static_cast<std::size_t>(Tables().prefixes[static_cast<std::size_t>(*prefix)].length);
        letters.remove_prefix(std::min(length, letters.size()));
    }
    return true;
}

enum class Command {
    None,
    PreviousWhat,
    Verbose,
    Brief,
    Answer,
    ClearScreen,
    RateReminder,
    Help1,
    Help2,
    Help3,
    Help4,
    Help5,
    Disclaimer,
};

struct CommandLine {
    std::string_view line;
    bool anyCase;
    Command command;
};

// Whole typed lines. The ' and answer commands count at CONVERT WHAT only.
// clang-format off
constexpr CommandLine kCommands[] = {
    {"'", false, Command::PreviousWhat},
    {"V", true, Command::Verbose},
    {"B", true, Command::Brief},
    {"X", true, Command::Answer},
    {"R", true, Command::Answer},
    {"A", true, Command::Answer},
    {"ANS", true, Command::Answer},
    {"ANSWER", true, Command::Answer},
    {"RESULT", true, Command::Answer},
    {"CL", true, Command::ClearScreen},
    {"CS", true, Command::ClearScreen},
    {"CLS", true, Command::ClearScreen},
    {"?E", true, Command::RateReminder},
    {"? E", true, Command::RateReminder},
    {"?1", false, Command::Help1},
    {"? 1", false, Command::Help1},
    {"?", false, Command::Help2},
    {"?2", false, Command::Help2},
    {"? 2", false, Command::Help2},
    {"HELP", true, Command::Help2},
    {"HELP2", true, Command::Help2},
    {"HELP 2", true, Command::Help2},
    {"?3", false, Command::Help3},
    {"? 3", false, Command::Help3},
    {"?4", false, Command::Help4},
    {"? 4", false, Command::Help4},
    {"?5", false, Command::Help5},
    {"? 5", false, Command::Help5},
    {"?6", false, Command::Disclaimer},
    {"? 6", false, Command::Disclaimer},
};
// clang-format on

constexpr std::size_t LongestCommand()
{
    std::size_t longest = 0;
    for (const CommandLine& entry : kCommands) {
        longest = std::max(longest, entry.line.size());
    }
    return longest;
}

// The characters that a command begins with, in both cases where its case does not count.
constexpr std::array<bool, 256> CommandStarts()
{
    std::array<bool, 256> starts{};
    for (const CommandLine& entry : kCommands) {
        const auto first = static_cast<unsigned char>(entry.line.front());
        starts[first] = true;
        if (entry.anyCase && first >= 'A' && first <= 'Z') {
            starts[first - 'A' + 'a'] = true;
        }
    }
    return starts;
}

constexpr std::array<bool, 256> kCommandStarts = CommandStarts();

Command MatchCommand(std::string_view line)
{
    // Nearly every line is longer than any command or begins as none does: those need no scan.
    if (line.empty() || line.size() > LongestCommand() || !kCommandStarts[static_cast<unsigned char>(line.front())]) {
        return Command::None;
    }
    for (const CommandLine& entry : kCommands) {
        if (entry.anyCase ? SameIgnoringCase(line, entry.line) : line == entry.line) {
            return entry.command;
        }
    }
    return Command::None;
}

int HelpSubject(Command command)
{
    return static_cast<int>(command) - static_cast<int>(Command::Help1) + 1;
}

bool IsExitLine(std::string_view line)
{
    return !line.empty() && (line.front() == '\\' || line.front() == '/' || line.front() == '\x1b');
}

// An underscore divides words for the reader only; one in the first place stays.
void RemoveUnderscores(std::string& line)
{
    if (line.size() > 1) {
        const auto kept = std::remove(line.begin() + 1, line.end(), '_');
        line.resize(static_cast<std::size_t>(kept - line.begin()));
    }
}

// The working values of the parser, the wording and the result block start
// afresh with every CONVERT WHAT line.
void ClearWorkingValues(DialogueState& state)
{
    state.words = {};
    state.parse = {};
    state.wording = {};
}

// "=" and the empty line stand for an earlier line.
void ApplyWhatReuse(DialogueState& state)
{
    if (state.reuse.inputLine == "=") {
        if (!state.reuse.offeredLine.empty() && state.reuse.offeredLine.front() == '0') {
            state.reuse.offeredLine.replace(0, 2, "0.");
        }
        state.reuse.inputLine = state.reuse.offeredLine;
    } else if (state.reuse.inputLine.empty()) {
        state.reuse.inputLine =
            state.reuse.offeredLine != state.reuse.previousWhat ? state.reuse.rawAnswerText : state.reuse.offeredLine;
    } else {
        return;
    }
    ShowReuseEcho(state.rows, state.reuse.inputLine);
}

// The commands of CONVERT WHAT. True when the next line is to be read in
// the same cycle; the others end the cycle or the program.
bool RunWhatCommand(DialogueState& state)
{
    const Command command = MatchCommand(state.reuse.inputLine);
    switch (command) {
    case Command::PreviousWhat:
        state.reuse.inputLine = state.reuse.previousWhat;
        state.reuse.offeredLine = state.reuse.previousWhat;
        ShowPreviousWhat(state.reuse, state.rows);
        return true;
    case Command::Verbose:
    case Command::Brief:
        state.outputMode = command == Command::Verbose ? OutputMode::Verbose : OutputMode::Brief;
        ShowModeSwitch(state);
        return true;
    case Command::Answer:
        state.reuse.inputLine = state.reuse.absResultText;
        state.reuse.offeredLine = state.reuse.absResultText;
        ShowRawAnswer(state.reuse, state.rows);
        return true;
    case Command::ClearScreen:
        ConsoleClear();
        EndCycleWithMark(state.repeatMark);
    case Command::RateReminder:
        RateReminder(state.exchangeRate, ReminderForm::ConvertWhat);
        ShowWhatFrame(state);
        return true;
    case Command::Help1:
    case Command::Help2:
    case Command::Help3:
    case Command::Help4:
    case Command::Help5:
        ShowHelp(state.repeatMark, HelpSubject(command));
        throw EndCycle();
    case Command::Disclaimer:
        ShowTitleAndDisclaimer();
        EndCycleWithMark(state.repeatMark);
    case Command::None:
        break;
    }
    if (IsExitLine(state.reuse.inputLine)) {
        ExitProgram();
    }
    return false;
}

// The shorthands, the temperatures and the dimensionality query, then the
// number stage. True when the WHAT side is parsed; false when the number
// stage refused a minus sign and a new line is to be read.
bool RunWhatBranches(DialogueState& state)
{
    std::string& line = state.reuse.inputLine;
    ApplyWhatShorthands(line);
    if (const std::optional<TemperatureScale> scale = TypedTemperatureScale(line)) {
        state.step = DialogueStep::Temperature;
        ShowTemperature(state, *scale);
    }
    if (line.front() == '?') {
        state.step = DialogueStep::Query;
        QueryDimensions(state);
    }
    switch (ReadQuantityNumber(state)) {
    case QuantityOutcome::Accepted:
        return true;
    case QuantityOutcome::RefusedMinus:
        ShowWhatFrame(state);
        return false;
    case QuantityOutcome::RefusedZero:
        break;
    }
    throw EndCycle();
}

// A line that is no command: it must split at a blank into number and unit
// parts before it goes to the branches.
bool RunWhatLine(DialogueState& state)
{
    RemoveUnderscores(state.reuse.inputLine);
    state.reuse.typedWhat = state.reuse.inputLine;
    FilterNumberPart(state.reuse.inputLine, kNumberCharacters);

    const std::size_t blank = state.reuse.inputLine.find(' ');
    if (blank == std::string::npos || blank + 1 >= state.reuse.inputLine.size()) {
        ShowInputErrorHint(state.reuse.typedWhat);
        EndCycleWithMark(state.repeatMark);
    }
    // The filter dropped characters that made the number ("2,5" is no 25,
    // "1O" no 1). Refused before the line becomes previousWhat, so that '
    // never offers it without them.
    if (!FilterDropsOnlyThousandsCommas(state.reuse.typedWhat)) {
        RefuseNumberPart(state.repeatMark);
        throw EndCycle();
    }
    state.reuse.previousWhat = state.reuse.inputLine;
    state.reuse.sourceUnitText.assign(state.reuse.inputLine, blank + 1);
    state.parse.numberText.assign(state.reuse.inputLine, 0, blank + 1);
    return RunWhatBranches(state);
}

// Reads CONVERT WHAT lines until one has its WHAT side parsed.
void ReadConvertWhat(DialogueState& state)
{
    for (;;) {
        ClearWorkingValues(state);
        state.step = DialogueStep::ConvertWhat;
        ConsoleReadLineInto(state.reuse.inputLine, LinePrompt::ConvertWhat);
        state.step = DialogueStep::Working;
        // A typed line counts as one row, however long, as it always has.
        state.rows.input = 1;
        ApplyWhatReuse(state);
        if (!RunWhatCommand(state) && RunWhatLine(state)) {
            return;
        }
    }
}

enum class ToStep { PromptAgain, NewPrompt, ReadAgain, Convert };

// The CONVERT WHAT line again under a help page or the disclaimer, for the
// new prompt to write previousWhat over; a reused label may take two rows.
void WriteTypedWhatAgain(DialogueState& state)
{
    ConsoleWriteLine(state.reuse.typedWhat);
    state.rows.input = RowsTaken(state.reuse.typedWhat.size());
}

// The checks of a CONVERT TO line, before it is taken as a unit specification.
ToStep CheckToLine(DialogueState& state)
{
    const std::string& line = state.reuse.inputLine;
    if (!line.empty() && line.front() >= '0' && line.front() <= '9') {
        ConsoleWriteLine(" A numeric prefix is not allowed; if required, use a metric prefix.");
        state.rows.shown = 1;
        return ToStep::PromptAgain;
    }
    const Command command = MatchCommand(line);
    switch (command) {
    case Command::RateReminder:
        RateReminder(state.exchangeRate, ReminderForm::ConvertTo);
        // The new prompt rewrites the row above it; this keeps the reminder in view.
        ConsoleWriteLine();
        return ToStep::NewPrompt;
    case Command::Brief:
    case Command::Verbose: {
        const bool brief = command == Command::Brief;
        state.reuse.inputLine.clear();
        state.outputMode = brief ? OutputMode::Brief : OutputMode::Verbose;
        std::string message = brief ? "BRIEF FLAG SET!" : "VERBOSE FLAG SET!";
        message.resize(79, ' ');
        ConsoleWriteLine(message);
        // As after the rate reminder: the new prompt rewrites this row, not the message.
        ConsoleWriteLine();
        return ToStep::NewPrompt;
    }
    case Command::ClearScreen:
        ConsoleClear();
        ConsoleWriteLine(Cp437FromUtf8("┌CONVERT WHAT? ┐"));
        ConsoleWriteLine(state.reuse.previousWhat);
        state.rows.shown = RowsTaken(state.reuse.previousWhat.size());
        return ToStep::PromptAgain;
    case Command::Help1:
    case Command::Help2:
    case Command::Help3:
    case Command::Help4:
        ShowHelp(state.repeatMark, HelpSubject(command));
        ConsoleWriteLine();
        WriteTypedWhatAgain(state);
        return ToStep::NewPrompt;
    case Command::Help5:
        ShowHelp(state.repeatMark, 5);
        WriteTypedWhatAgain(state);
        return ToStep::NewPrompt;
    case Command::Disclaimer:
        ShowTitleAndDisclaimer();
        ConsoleWriteLine();
        WriteTypedWhatAgain(state);
        return ToStep::NewPrompt;
    case Command::None:
    case Command::PreviousWhat:
    case Command::Answer:
        break;
    }
    if (!line.empty() && (line.front() == '-' || line.front() == '+')) {
        ConsoleWriteLine("A sign prefix is not allowed.");
        state.rows.shown = 1;
        return ToStep::PromptAgain;
    }
    if (line == "=" || line.empty()) {
        state.reuse.inputLine = state.reuse.previousTo;
        ShowReuseEcho(state.rows, state.reuse.inputLine);
    }
    if (state.reuse.inputLine == "'") {
        ShowPreviousTo(state.reuse, state.rows);
        return ToStep::ReadAgain;
    }
    return ToStep::Convert;
}

// The accepted CONVERT TO line: a query, an exit, or the target of the
// conversion. A finished conversion returns (the cycle ends without the cost
// of unwinding); every other way ends the cycle or the program by raising.
void ConvertToLine(DialogueState& state)
{
    std::string& line = state.reuse.inputLine;
    state.reuse.previousTo = line;
    state.toForm.leadingLength = 0;
    RemoveUnderscores(line);
    if (!line.empty() && line.front() == '?') {
        state.accumulatedVector = {};
        QueryDimensions(state);
    }
    ApplyToShorthands(line);
    if (IsExitLine(line) || line == "END" || line == "EXIT") {
        ExitProgram();
    }
    ParseUnitSpecification(state);
    if (!CheckCompatibility(state.accumulatedVector)) {
        EndCycleWithMark(state.repeatMark);
    }
    FinishToWording(state.reuse.previousTo, state.toForm, state.wording, state.parse.quantityValue);
    ClearTypedToRow(state.rows.input);
    FormatResult(state);
}

void RunConvertTo(DialogueState& state)
{
    ShowConvertToPrompt(state);
    for (;;) {
        state.step = DialogueStep::ConvertTo;
        ConsoleReadFieldInto("", state.reuse.inputLine, LinePrompt::ConvertTo);
        state.step = DialogueStep::Working;
        // A typed line counts as one row, however long, as it always has.
        state.rows.input = 1;
        state.side = -1;
        switch (CheckToLine(state)) {
        case ToStep::PromptAgain:
            ShowBriefConvertToPrompt();
            break;
        case ToStep::NewPrompt:
            ShowConvertToPrompt(state);
            break;
        case ToStep::ReadAgain:
            break;
        case ToStep::Convert:
            ConvertToLine(state);
            return;
        }
    }
}

void RunCycle(DialogueState& state)
{
    state.step = DialogueStep::Working;
    state.accumulatedVector = {};
    ConsoleLocate(std::nullopt, std::nullopt, true, kBlockCursor);
    ShowCycleHeader(state);
    ReadConvertWhat(state);
    RunConvertTo(state);
}

// The exit commands stay out of the histories: recalled with Up and Enter,
// they would end the program. A CONVERT TO line is read as a field.
bool KeptInHistory(std::string_view line, LinePrompt at)
{
    if (at != LinePrompt::ConvertTo) {
        return !IsExitLine(line);
    }
    const std::size_t first = line.find_first_not_of(' ');
    std::string field(first == std::string_view::npos ? std::string_view() : line.substr(first));
    field.erase(field.find_last_not_of(' ') + 1);
    RemoveUnderscores(field);
    return !IsExitLine(field) && field != "END" && field != "EXIT";
}

void StartUp(DialogueState& state)
{
    ShowTitleScreen();
    state.step = DialogueStep::ExchangeRate;
    if (AskExchangeRate(state.exchangeRate) == RateAnswer::Exit) {
        ExitProgram();
    }
    state.step = DialogueStep::Working;
    ShowWaitMessage();
    LoadUnitTables(state.exchangeRate);
    ConsoleSetCompletions(UnitNameCompletions);
    ConsoleSetHistoryKeeps(KeptInHistory);
}

// What CONVERT TO takes for other than a unit: its commands, reuse forms and
// exits, and the dimension query.
bool IsConvertToCommand(std::string_view line)
{
    switch (MatchCommand(line)) {
    case Command::None:
    case Command::Answer:
        break;
    default:
        return true;
    }
    return line == "=" || line.front() == '?' || IsExitLine(line) || line == "END" || line == "EXIT";
}

} // namespace

std::optional<TemperatureScale> TypedTemperatureScale(std::string_view line)
{
    if (EndsIgnoringCase(line, " C") || EndsIgnoringCase(line, "CELSIUS")) {
        return TemperatureScale::Celsius;
    }
    if (EndsIgnoringCase(line, " K")) {
        return TemperatureScale::Kelvin;
    }
    if (EndsIgnoringCase(line, " F") || EndsIgnoringCase(line, "FAHRENHEIT")) {
        return TemperatureScale::Fahrenheit;
    }
    if (EndsIgnoringCase(line, " R")) {
        return TemperatureScale::Rankine;
    }
    return std::nullopt;
}

void ApplyWhatShorthands(std::string& line)
{
    for (const auto& [shorthand, spelled, prefixed] :
         {std::tuple{"CCS", "CentiMetres^3", "CubicCentiMetres"}, std::tuple{"CC", "CentiMetre^3", "CubicCentiMetre"}}) {
        if (EndsIgnoringCase(line, shorthand)) {
            const std::size_t at = line.size() - std::string_view(shorthand).size();
            const std::size_t wordStart = line.find_last_of(' ', at) + 1;
            const std::string_view before = std::string_view(line).substr(wordStart, at - wordStart);
            line.replace(at, std::string::npos, !before.empty() && OnlyPrefixes(before) ? prefixed : spelled);
        }
    }
}

bool IsPromptCommand(std::string_view line, DialogueStep prompt)
{
    if (prompt == DialogueStep::ConvertTo) {
        // The field read takes off the blanks around the line first; what
        // is left of a line of blanks is the empty line, a reuse form.
        const std::size_t first = line.find_first_not_of(' ');
        if (first == std::string_view::npos) {
            return true;
        }
        return IsConvertToCommand(line.substr(first, line.find_last_not_of(' ') + 1 - first));
    }
    return line.empty() || line == "=" || MatchCommand(line) != Command::None || IsExitLine(line);
}

CycleEnd RunFirstCycle(DialogueState& state)
{
    try {
        StartUp(state);
        try {
            RunCycle(state);
            return CycleEnd::Result;
        } catch (const EndCycle&) {
            return CycleEnd::Ended;
        } catch (const ArithmeticFault&) {
            try {
                CycleErrorTrap();
            } catch (const EndOfInput&) {
            }
            return CycleEnd::Fault;
        }
    } catch (const ProgramExit&) {
    } catch (const EndOfInput&) {
    }
    return CycleEnd::ProgramEnd;
}

void RunDialogue(DialogueState& state)
{
    try {
        StartUp(state);
        for (;;) {
            try {
                RunCycle(state);
            } catch (const EndCycle&) {
            } catch (const ArithmeticFault&) {
                CycleErrorTrap();
            }
        }
    } catch (const ProgramExit&) {
    } catch (const EndOfInput&) {
    }
}

void ApplyToShorthands(std::string& line)
{
    if (BeginsIgnoringCase(line, "CCS")) {
        line.replace(0, 3, "CubicCentiMetres");
    }
    if (BeginsIgnoringCase(line, "CC")) {
        line.replace(0, 2, "CubicCentiMetre");
    }
}

} // namespace kalvor
