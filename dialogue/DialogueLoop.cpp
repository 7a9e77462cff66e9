#include "dialogue/DialogueLoop.h"

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "console/Console.h"
#include "console/Cp437.h"
#include "convert/ConversionCore.h"
#include "convert/ExchangeRate.h"
#include "convert/ExpressionEvaluator.h"
#include "convert/NumberPartRefusal.h"
#include "convert/QuantityInput.h"
#include "convert/Temperature.h"
#include "dialogue/ExitScreen.h"
#include "dialogue/InputErrors.h"
#include "dialogue/MessageRows.h"
#include "dialogue/PromptCommands.h"
#include "dialogue/ScreenLayout.h"
#include "dialogue/UnitCompletion.h"
#include "dialogue/UnitLineReading.h"
#include "format/ArithmeticFault.h"
#include "format/CycleEnd.h"
#include "format/ResultFormatting.h"
#include "help/HelpNavigation.h"
#include "help/TitleScreens.h"
#include "units/ResultWording.h"
#include "units/UnitLookup.h"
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

int HelpSubject(PromptCommand command)
{
    return static_cast<int>(command) - static_cast<int>(PromptCommand::Help1) + 1;
}

// The one place the step changes: a line read waits at `prompt`. A read that
// ends the program leaves the step at its prompt.
template <typename Read>
void ReadAt(DialogueState& state, DialogueStep prompt, Read read)
{
    state.step = prompt;
    read();
    state.step = DialogueStep::Working;
}

// The temperature scale that the end of a filtered CONVERT WHAT line names, if any.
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

// Writes the lines of a refusal; the caller ends the cycle, where the throw
// has the fewest frames to unwind.
void WriteRefusal(DialogueState& state, std::span<const std::string> lines, MessageEnd end = MessageEnd::LineBreak)
{
    for (const std::string& line : lines) {
        WriteMessageLine(state, line, end);
    }
}

// Writes a line for each dimension that does not cancel; true when there was one.
bool RefusedAsIncompatible(DialogueState& state)
{
    const std::vector<std::string> refused = IncompatibilityLines(state.accumulatedVector);
    // The first line may stand over an answered FARADAY, GAMMA or CHAIN question.
    WriteRefusal(state, refused, MessageEnd::OverRow);
    return !refused.empty();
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
    ClearInPlace(state.words);
    ClearInPlace(state.parse);
    ClearInPlace(state.wording);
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
    const std::optional<PromptCommand> command = FindPromptCommand(state.reuse.inputLine, DialogueStep::ConvertWhat);
    if (!command) {
        return false;
    }
    switch (*command) {
    case PromptCommand::PreviousLine:
        state.reuse.inputLine = state.reuse.previousWhat;
        state.reuse.offeredLine = state.reuse.previousWhat;
        ShowPreviousWhat(state.reuse, state.rows);
        return true;
    case PromptCommand::Verbose:
    case PromptCommand::Brief:
        state.outputMode = *command == PromptCommand::Verbose ? OutputMode::Verbose : OutputMode::Brief;
        ShowModeSwitch(state);
        state.reuse.inputLine.clear();
        return true;
    case PromptCommand::Answer:
        state.reuse.inputLine = state.reuse.absResultText;
        state.reuse.offeredLine = state.reuse.absResultText;
        ShowRawAnswer(state.reuse, state.rows);
        return true;
    case PromptCommand::ClearScreen:
        ConsoleClear();
        EndCycleWithMark(state.repeatMark);
    case PromptCommand::RateReminder:
        RateReminder(state.exchangeRate, ReminderForm::ConvertWhat);
        ShowWhatFrame(state.rows);
        state.reuse.inputLine.clear();
        return true;
    case PromptCommand::Help1:
    case PromptCommand::Help2:
    case PromptCommand::Help3:
    case PromptCommand::Help4:
    case PromptCommand::Help5:
        ShowHelp(state.repeatMark, HelpSubject(*command));
        throw EndCycle();
    case PromptCommand::Disclaimer:
        ShowTitleAndDisclaimer();
        EndCycleWithMark(state.repeatMark);
    case PromptCommand::Exit:
        ExitProgram();
    case PromptCommand::Reuse: // the reuse is applied: what it left is read as a line
    case PromptCommand::Query:
        break;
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
        const TemperatureShown shown = ShowTemperature(line, *scale);
        line.clear();
        if (shown != TemperatureShown::Screen) {
            WriteRefusal(state, TemperatureRefusalLines(shown));
        }
        state.cycle.end = shown == TemperatureShown::Screen ? CycleEnd::WhatScreen : CycleEnd::WhatScreenRefused;
        EndCycleWithMark(state.repeatMark);
    }
    if (line.front() == '?') {
        state.cycle.end = CycleEnd::WhatScreenRefused; // until the query's line is shown
        QueryDimensions(state);
        state.cycle.end = CycleEnd::WhatScreen;
        EndCycleWithMark(state.repeatMark);
    }
    switch (ReadQuantityNumber(line, state.parse.quantityValue)) {
    case QuantityOutcome::Accepted:
        state.side = 1;
        ReadUnitLine(state);
        return true;
    case QuantityOutcome::RefusedMinus:
        WriteMessageLine(state, MinusRefusalLine());
        state.reuse.previousWhat = state.reuse.lastConvertedWhat;
        ShowWhatFrame(state.rows);
        line.clear();
        return false;
    case QuantityOutcome::RefusedUnpaired:
        WriteMessageLine(state, PairingErrorLine());
        [[fallthrough]];
    case QuantityOutcome::RefusedNumberPart:
        WriteRefusal(state, NumberPartRefusalLines());
        state.repeatMark = true;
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
        ShowInputErrorHint(state);
        state.cycle.overTypedRow = true;
        EndCycleWithMark(state.repeatMark);
    }
    // The filter dropped characters that made the number ("2,5" is no 25,
    // "1O" no 1). Refused before the line becomes previousWhat, so that '
    // never offers it without them.
    if (!FilterDropsOnlyThousandsCommas(state.reuse.typedWhat)) {
        WriteRefusal(state, NumberPartRefusalLines());
        state.repeatMark = true;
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
        ReadAt(state, DialogueStep::ConvertWhat,
               [&] { ConsoleReadLineInto(state.reuse.inputLine, LinePrompt::ConvertWhat); });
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
        WriteMessageLine(state, " A numeric prefix is not allowed; if required, use a metric prefix.");
        state.rows.shown = 1;
        return ToStep::PromptAgain;
    }
    const std::optional<PromptCommand> command = FindPromptCommand(line, DialogueStep::ConvertTo);
    switch (command.value_or(PromptCommand::Query)) {
    case PromptCommand::RateReminder:
        RateReminder(state.exchangeRate, ReminderForm::ConvertTo);
        // The new prompt rewrites the row above it; this keeps the reminder in view.
        ConsoleWriteLine();
        return ToStep::NewPrompt;
    case PromptCommand::Brief:
    case PromptCommand::Verbose: {
        const bool brief = command == PromptCommand::Brief;
        state.reuse.inputLine.clear();
        state.outputMode = brief ? OutputMode::Brief : OutputMode::Verbose;
        std::string message = brief ? "BRIEF FLAG SET!" : "VERBOSE FLAG SET!";
        message.resize(79, ' ');
        ConsoleWriteLine(message);
        // As after the rate reminder: the new prompt rewrites this row, not the message.
        ConsoleWriteLine();
        return ToStep::NewPrompt;
    }
    case PromptCommand::ClearScreen:
        ConsoleClear();
        ConsoleWriteLine(Cp437FromUtf8("┌CONVERT WHAT? ┐"));
        ConsoleWriteLine(state.reuse.previousWhat);
        state.rows.shown = RowsTaken(state.reuse.previousWhat.size());
        return ToStep::PromptAgain;
    case PromptCommand::Help1:
    case PromptCommand::Help2:
    case PromptCommand::Help3:
    case PromptCommand::Help4:
        ShowHelp(state.repeatMark, HelpSubject(*command));
        ConsoleWriteLine();
        WriteTypedWhatAgain(state);
        return ToStep::NewPrompt;
    case PromptCommand::Help5:
        ShowHelp(state.repeatMark, 5);
        WriteTypedWhatAgain(state);
        return ToStep::NewPrompt;
    case PromptCommand::Disclaimer:
        ShowTitleAndDisclaimer();
        ConsoleWriteLine();
        WriteTypedWhatAgain(state);
        return ToStep::NewPrompt;
    case PromptCommand::Reuse:
    case PromptCommand::PreviousLine:
    case PromptCommand::Answer:
    case PromptCommand::Exit:
    case PromptCommand::Query:
        break;
    }
    if (!line.empty() && (line.front() == '-' || line.front() == '+')) {
        WriteMessageLine(state, "A sign prefix is not allowed.");
        state.rows.shown = 1;
        return ToStep::PromptAgain;
    }
    if (command == PromptCommand::Reuse) {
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
        state.cycle.end = CycleEnd::WhatScreen;
        EndCycleWithMark(state.repeatMark);
    }
    ApplyToShorthands(line);
    if (FindPromptCommand(line, DialogueStep::ConvertTo) == PromptCommand::Exit) {
        ExitProgram();
    }
    ReadUnitLine(state);
    if (RefusedAsIncompatible(state)) {
        EndCycleWithMark(state.repeatMark);
    }
    FinishToWording(state.reuse.previousTo, state.toForm, state.wording, state.parse.quantityValue);
    ClearTypedToRow(state.rows.input);
    state.cycle.overTypedRow = true;
    FormatResult(state.reuse, state.parse.quantityValue, state.words.isCurrency != 0, state.reuse.previousTo,
                 state.reuse.sourceUnitText, state.outputMode);
    state.repeatMark = true;
    state.reuse.lastConvertedWhat = state.reuse.previousWhat;
}

// The CONVERT TO prompt, and the values its line starts afresh with.
void NewConvertToPrompt(DialogueState& state)
{
    ShowConvertToPrompt(state.reuse.previousWhat, state.rows, state.outputMode);
    state.repeatMark = false;
    state.toForm.wordFormFixed = 0;
    state.toForm.toNameKeepsFinalLetter = false;
    state.reuse.inputLine.clear();
}

void RunConvertTo(DialogueState& state)
{
    NewConvertToPrompt(state);
    for (;;) {
        ReadAt(state, DialogueStep::ConvertTo,
               [&] { ConsoleReadFieldInto("", state.reuse.inputLine, LinePrompt::ConvertTo); });
        // A typed line counts as one row, however long, as it always has.
        state.rows.input = 1;
        state.side = -1;
        switch (CheckToLine(state)) {
        case ToStep::PromptAgain:
            ShowBriefConvertToPrompt();
            break;
        case ToStep::NewPrompt:
            NewConvertToPrompt(state);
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
    state.cycle = {};
    state.accumulatedVector = {};
    ConsoleLocate(std::nullopt, std::nullopt, true, kBlockCursor);
    ShowCycleHeader(state);
    state.reuse.inputLine.clear();
    ReadConvertWhat(state);
    RunConvertTo(state);
}

// The exit commands stay out of the histories: recalled with Up and Enter,
// they would end the program. A CONVERT TO line is read as a field.
bool KeptInHistory(std::string_view line, LinePrompt at)
{
    if (at != LinePrompt::ConvertTo) {
        return FindPromptCommand(line, DialogueStep::ConvertWhat) != PromptCommand::Exit;
    }
    const std::size_t first = line.find_first_not_of(' ');
    std::string field(first == std::string_view::npos ? std::string_view() : line.substr(first));
    field.erase(field.find_last_not_of(' ') + 1);
    RemoveUnderscores(field);
    return FindPromptCommand(field, DialogueStep::ConvertTo) != PromptCommand::Exit;
}

void StartUp(DialogueState& state)
{
    ShowTitleScreen();
    ReadAt(state, DialogueStep::ExchangeRate, [&] {
        if (AskExchangeRate(state.exchangeRate) == RateAnswer::Exit) {
            ExitProgram();
        }
    });
    ShowWaitMessage();
    LoadUnitTables(state.exchangeRate);
    ConsoleSetCompletions(UnitNameCompletions);
    ConsoleSetHistoryKeeps(KeptInHistory);
}

} // namespace

std::optional<TemperatureScale> WhatLineTemperatureScale(std::string line)
{
    RemoveUnderscores(line);
    FilterNumberPart(line, kNumberCharacters);
    ApplyWhatShorthands(line);
    return TypedTemperatureScale(line);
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

CycleReport RunFirstCycle(DialogueState& state)
{
    try {
        StartUp(state);
        try {
            RunCycle(state);
            state.cycle.end = CycleEnd::Result;
        } catch (const EndCycle&) {
        } catch (const ArithmeticFault&) {
            state.cycle.end = CycleEnd::Fault;
            try {
                CycleErrorTrap();
            } catch (const EndOfInput&) {
            }
        }
        return state.cycle;
    } catch (const ProgramExit&) {
    } catch (const EndOfInput&) {
    }
    state.cycle.end = CycleEnd::ProgramEnd;
    return state.cycle;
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
