#include "app/OneShot.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/ArgumentKeys.h"
#include "app/OneShotBackend.h"
#include "app/UnitExplanation.h"
#include "app/UnitSymbols.h"
#include "console/Console.h"
#include "console/Cp437.h"
#include "convert/QuantityInput.h"
#include "convert/Temperature.h"
#include "dialogue/DialogueLoop.h"
#include "dialogue/PromptCommands.h"
#include "format/NumberText.h"
#include "units/UnitWordText.h"
#include "units/UnitNameTables.h"
#include "units/UnitRuleIndex.h"

namespace kalvor {

namespace {

using Prompt = OneShotBackend::Prompt;

// The rows from `first` to `last` (indexes into rows), without the empty rows at the end.
std::vector<std::string_view> RowsBetween(const std::vector<std::string>& rows, std::size_t first, std::size_t last)
{
    std::vector<std::string_view> kept;
    for (std::size_t i = first; i <= last && i < rows.size(); ++i) {
        kept.emplace_back(rows[i]);
    }
    while (!kept.empty() && kept.back().empty()) {
        kept.pop_back();
    }
    return kept;
}

void PrintRows(std::FILE* stream, const std::vector<std::string_view>& rows)
{
    for (const std::string_view row : rows) {
        std::fwrite(row.data(), 1, row.size(), stream);
        std::fputc('\n', stream);
    }
}

// The cursor row at the end, or row 24 when the cursor stands on the status row.
std::size_t LastRow(const OneShotBackend& backend)
{
    const std::size_t finalRow24 = backend.Transcript().size() - 2;
    return std::min(backend.CursorRow(), finalRow24);
}

// A shown screen: the rows after the typed line, on out.
int PrintShown(const OneShotBackend& backend, Prompt after, std::FILE* out)
{
    PrintRows(out, RowsBetween(backend.Transcript(), backend.Line(after).row + 1, LastRow(backend)));
    return 0;
}

// A conversion: the WHAT line as the dialogue echoes it, so that the reading
// shows (10 NMI is "10 NanoMiles"), then the rows after the typed TO line.
int PrintResult(const OneShotBackend& backend, std::FILE* out)
{
    const OneShotBackend::TypedLine& what = backend.Line(Prompt::What);
    PrintRows(out, RowsBetween(backend.Transcript(), what.firstRow, what.row));
    return PrintShown(backend, Prompt::To, out);
}

// The unit part of a CONVERT WHAT line as the dialogue splits it off, or of a
// CONVERT TO line, underscores kept as typed; empty when there is none.
std::string UnitPartOf(std::string line, Prompt prompt)
{
    if (prompt == Prompt::To) {
        return line;
    }
    FilterNumberPart(line, kNumberCharacters);
    const std::size_t blank = line.find(' ');
    return blank == std::string::npos ? std::string() : line.substr(blank + 1);
}

// What helps with a refused line: the notes on the symbols typed in either
// line, and for a word that is neither unit nor prefix the suggestions (code
// page 437). A message row that shows that word empty gets the word.
std::vector<std::string> SpellingHelp(const std::vector<std::string>& keys, Prompt last,
                                      std::vector<std::string>& messageRows)
{
    std::vector<std::string> help;
    // A temperature's letter is no unit symbol, nor is the scale it goes to.
    const std::size_t noted = WhatLineTemperatureScale(keys[0]) ? 0 : keys.size();
    for (std::size_t i = 0; i < noted; ++i) {
        for (std::string& note : SymbolNotes(UnitPartOf(keys[i], i == 0 ? Prompt::What : Prompt::To))) {
            if (std::find(help.begin(), help.end(), note) == help.end()) {
                help.push_back(std::move(note));
            }
        }
    }
    const auto wordRow = std::find_if(messageRows.begin(), messageRows.end(), [](const std::string& row) {
        return row.find(kBeforeUndefinedWord) != std::string::npos;
    });
    const std::size_t index = last == Prompt::What ? 0 : 1;
    const std::optional<UndefinedWord> undefined = wordRow != messageRows.end() && index < keys.size()
                                                       ? FindUndefinedWord(UnitPartOf(keys[index], last))
                                                       : std::nullopt;
    if (!undefined) {
        return help;
    }
    if (undefined->shownEmpty) {
        wordRow->insert(wordRow->find(kBeforeUndefinedWord) + kBeforeUndefinedWord.size(),
                        Cp437ToUtf8(undefined->typed));
    }
    if (!undefined->suggestions.empty()) {
        help.push_back(SuggestionLine(undefined->suggestions));
    }
    return help;
}

// The rows of the fault trap, which the report does not keep, as some of
// them may come from the result's own writers: the rows after the last typed line,
// from the typed row on when the cycle wrote over it. When the prompt is
// asked again, the rows stop before its repeated prompt row.
std::vector<std::string> RowsAfterTypedLine(const OneShotBackend& backend, Prompt last, const CycleReport& report,
                                            std::optional<Prompt> askedAgain)
{
    const OneShotBackend::TypedLine& line = backend.Line(last);
    const std::size_t first = report.overTypedRow ? line.row : line.row + 1;
    std::vector<std::string_view> shown = RowsBetween(backend.Transcript(), first, LastRow(backend));
    if (askedAgain && !shown.empty() && shown.back() == backend.Line(*askedAgain).promptRow) {
        shown.pop_back();
    }
    return {shown.begin(), shown.end()};
}

// A refusal: its message rows on err, as the report keeps them, then the spelling help.
int PrintRefusal(const OneShotBackend& backend, const std::vector<std::string>& keys, const CycleReport& report,
                 std::optional<Prompt> askedAgain, std::FILE* err)
{
    const Prompt last = backend.Line(Prompt::To).typed ? Prompt::To : Prompt::What;
    std::vector<std::string> message =
        report.messageRows.empty() ? RowsAfterTypedLine(backend, last, report, askedAgain) : report.messageRows;
    const std::vector<std::string> help = SpellingHelp(keys, last, message);
    for (const std::string& row : message) {
        std::fprintf(err, "%s\n", row.c_str());
    }
    for (const std::string& text : help) {
        std::fprintf(err, "%s\n", Cp437ToUtf8(text).c_str());
    }
    return 1;
}

// The shortest alias that names the unit and asks nothing: it begins with a
// letter (a digit at CONVERT TO is refused) and is no ambiguous word itself.
std::string_view DirectSpelling(std::string_view unit)
{
    std::string_view best;
    for (const UnitAlias& alias : UnitAliases()) {
        const char first = alias.key.front();
        const bool usable = alias.unit == unit && !alias.prefixKey && first >= 'A' && first <= 'Z' &&
                            AmbiguousWordFor(alias.key) == nullptr;
        if (usable && (best.empty() || alias.key.size() < best.size())) {
            best = alias.key;
        }
    }
    return best.empty() ? unit : best;
}

int RefuseQuestion(const AmbiguousWord& word, std::FILE* err)
{
    std::fprintf(err, "kalvor: %.*s names more than one unit, and this would ask which; spell the one you mean:\n",
                 static_cast<int>(word.word.size()), word.word.data());
    std::vector<std::string_view> units{word.defaultUnit};
    for (const std::string_view unit : word.keyUnits) {
        if (!unit.empty()) {
            units.push_back(unit);
        }
    }
    for (const std::string_view unit : units) {
        const std::string_view spelling = DirectSpelling(unit);
        std::fprintf(err, "  %-15.*s for %.*s\n", static_cast<int>(spelling.size()), spelling.data(),
                     static_cast<int>(unit.size()), unit.data());
    }
    return 1;
}

// A number text of the program (" 1.5D+20", " .25", "-.5") as C, Python,
// awk and the shells read it ("1.5e+20", "0.25", "-0.5"): every digit kept.
std::string ScriptNumber(std::string_view text)
{
    std::string number(text.substr(std::min(text.size(), text.find_first_not_of(' '))));
    if (number.empty()) {
        return number;
    }
    const std::size_t exponent = number.find('D');
    if (exponent != std::string::npos) {
        number[exponent] = 'e';
    }
    const std::size_t digits = number.front() == '-' ? 1 : 0;
    if (digits < number.size() && number[digits] == '.') {
        number.insert(digits, 1, '0');
    }
    return number;
}

// The number of the RAW answer line.
int PrintTerse(const DialogueState& state, std::FILE* out)
{
    const std::string& raw = state.reuse.rawAnswerText;
    std::fprintf(out, "%s\n", ScriptNumber(raw.substr(0, raw.find(' ', raw.find_first_not_of(' ')))).c_str());
    return 0;
}

constexpr struct {
    char letter;
    TemperatureScale scale;
    std::string_view name; // the word of its rows on the temperature screen
} kScales[] = {
    {'C', TemperatureScale::Celsius, "CELSIUS"},
    {'F', TemperatureScale::Fahrenheit, "FAHRENHEIT"},
    {'K', TemperatureScale::Kelvin, "KELVIN"},
    {'R', TemperatureScale::Rankine, "RANKINE"},
};

// A TO that names a temperature scale: a symbol of a temperature row of the
// symbol table or one of its spellings (C, CELSIUS, °F, KELVIN).
std::optional<TemperatureScale> TargetScale(std::string_view to)
{
    for (const UnitSymbol& symbol : UnitSymbols()) {
        const std::optional<char> letter = TemperatureLetter(symbol);
        bool named = letter && SameIgnoringCase(symbol.symbol, to);
        for (const std::string& spelling : symbol.spellings) {
            named = named || (letter && SameIgnoringCase(spelling, to));
        }
        for (const auto& scale : kScales) {
            if (named && scale.letter == *letter) {
                return scale.scale;
            }
        }
    }
    return std::nullopt;
}

// A temperature in the scale asked for: the number (with -t), or the row of
// the temperature screen that shows that scale.
int PrintTemperature(const OneShotBackend& backend, std::string what, TemperatureScale from, TemperatureScale to,
                     bool terse, std::FILE* out)
{
    if (terse) {
        std::erase(what, '_');
        FilterNumberPart(what, kNumberCharacters);
        const double typed = NumericPrefixValue(what.substr(0, what.find(' ')));
        const NumberChars number = NumberText(TemperatureIn(from, typed, to));
        std::fprintf(out, "%s\n", ScriptNumber(TextOf(number)).c_str());
        return 0;
    }
    std::string_view name;
    for (const auto& scale : kScales) {
        name = scale.scale == to ? scale.name : name;
    }
    const OneShotBackend::TypedLine& line = backend.Line(Prompt::What);
    for (const std::string_view row : RowsBetween(backend.Transcript(), line.row + 1, LastRow(backend))) {
        if (row.find(name) != std::string_view::npos) {
            PrintRows(out, {row});
            return 0;
        }
    }
    return PrintShown(backend, Prompt::What, out); // the screen always names each scale
}

} // namespace

int RunOneShot(const Invocation& invocation, std::FILE* out, std::FILE* err)
{
    std::vector<std::string> keys;
    for (const std::string& operand : invocation.operands) {
        if (operand.empty()) {
            return RefuseUsage(err, "an empty argument");
        }
        const std::optional<std::string> typed = KeysOfArgument(operand);
        if (!typed) {
            return RefuseUsage(err, "an argument holds a control or a character that cannot be typed at the prompts");
        }
        keys.push_back(*typed);
    }
    const DialogueStep prompts[] = {DialogueStep::ConvertWhat, DialogueStep::ConvertTo};
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (IsPromptCommand(keys[i], prompts[i])) {
            return RefuseUsage(err, "`" + invocation.operands[i] +
                                        "' is a command of the prompts, for the interactive program");
        }
    }

    DialogueState state;
    state.keepsMessageRows = true;
    const std::optional<std::string> to = keys.size() > 1 ? std::optional(keys[1]) : std::nullopt;
    OneShotBackend backend(state, invocation.rate.value_or(""), keys[0], to);
    ConsoleStart(backend);
    const CycleReport report = RunFirstCycle(state);
    ConsoleFinish();

    switch (backend.StopReason()) {
    case OneShotBackend::Stop::NeedsTarget:
        return RefuseUsage(err, "`" + invocation.operands[0] + "' needs a unit to convert to: kalvor WHAT TO");
    case OneShotBackend::Stop::AskedAgain:
        return PrintRefusal(backend, keys, report, backend.AskedAgainAt(), err);
    case OneShotBackend::Stop::KeyWait:
        // The wait of a question, which the run has no key for.
        if (report.end != CycleEnd::Fault && report.askedWord != nullptr) {
            return RefuseQuestion(*report.askedWord, err);
        }
        return PrintRefusal(backend, keys, report, std::nullopt, err);
    case OneShotBackend::Stop::None:
        break;
    }
    if (report.end == CycleEnd::Result) {
        return invocation.terse ? PrintTerse(state, out) : PrintResult(backend, out);
    }
    const bool shown = report.end == CycleEnd::WhatScreen;
    if (shown || report.end == CycleEnd::WhatScreenRefused) {
        const std::optional<TemperatureScale> from = WhatLineTemperatureScale(keys[0]);
        const std::optional<TemperatureScale> target = keys.size() > 1 ? TargetScale(keys[1]) : std::nullopt;
        if (from && keys.size() > 1 && !target) {
            return RefuseUsage(err, "`" + invocation.operands[0] +
                                        "' is a temperature: convert it to a scale (C, F, K or R), or give it alone");
        }
        if (keys.size() > 1 && !from) {
            return RefuseUsage(err, "`" + invocation.operands[0] + "' takes no unit to convert to; give it alone");
        }
        if (from && !target && invocation.terse && shown) {
            return RefuseUsage(err, "-t gives a temperature in one scale: kalvor -t '" + invocation.operands[0] +
                                        "' C (or F, K, R)");
        }
        if (shown) {
            return target ? PrintTemperature(backend, keys[0], *from, *target, invocation.terse, out)
                      : PrintShown(backend, Prompt::What, out);
        }
    }
    return PrintRefusal(backend, keys, report, std::nullopt, err);
}

} // namespace kalvor
