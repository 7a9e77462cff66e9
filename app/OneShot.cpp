#include "app/OneShot.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/ArgumentKeys.h"
#include "app/OneShotBackend.h"
#include "console/Console.h"
#include "console/Cp437.h"
#include "dialogue/DialogueLoop.h"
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

// A refusal: the message rows after the last typed line, on err. A message
// that rewrote the typed row (the INPUT ERROR banner) begins there. When the
// prompt is asked again, the rows stop before its repeated prompt row.
int PrintRefusal(const OneShotBackend& backend, std::optional<Prompt> askedAgain, std::FILE* err)
{
    const Prompt last = backend.Line(Prompt::To).typed ? Prompt::To : Prompt::What;
    const OneShotBackend::TypedLine& line = backend.Line(last);
    const std::vector<std::string>& rows = backend.Transcript();
    const std::size_t first = rows[line.row] != line.echo ? line.row : line.row + 1;
    std::vector<std::string_view> message = RowsBetween(rows, first, LastRow(backend));
    if (askedAgain && !message.empty() && message.back() == backend.Line(*askedAgain).promptRow) {
        message.pop_back();
    }
    PrintRows(err, message);
    return 1;
}

std::optional<Prompt> PromptOf(DialogueStep step)
{
    switch (step) {
    case DialogueStep::ConvertWhat:
        return Prompt::What;
    case DialogueStep::ConvertTo:
        return Prompt::To;
    default:
        return std::nullopt;
    }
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

// The ambiguous word whose question stands on the cursor row, if any.
const AmbiguousWord* AskedWord(const OneShotBackend& backend)
{
    const std::string& row = backend.Transcript()[backend.CursorRow()];
    for (const AmbiguousWord& word : AmbiguousWords()) {
        if (row.find(word.question) != std::string::npos) {
            return &word;
        }
    }
    return nullptr;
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

// The number of the RAW answer line.
int PrintTerse(const DialogueState& state, std::FILE* out)
{
    const std::string number = Cp437ToUtf8(state.reuse.rawAnswerText.substr(0, state.reuse.rawAnswerText.find(' ')));
    std::fprintf(out, "%s\n", number.c_str());
    return 0;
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
    const std::optional<std::string> to = keys.size() > 1 ? std::optional(keys[1]) : std::nullopt;
    OneShotBackend backend(state, invocation.rate.value_or(""), keys[0], to);
    ConsoleStart(backend);
    const CycleEnd end = RunFirstCycle(state);
    ConsoleFinish();

    switch (backend.StopReason()) {
    case OneShotBackend::Stop::NeedsTarget:
        return RefuseUsage(err, "`" + invocation.operands[0] + "' needs a unit to convert to: kalvor WHAT TO");
    case OneShotBackend::Stop::AskedAgain:
        return PrintRefusal(backend, PromptOf(state.step), err);
    case OneShotBackend::Stop::KeyWait:
        if (end != CycleEnd::Fault) {
            if (const AmbiguousWord* word = AskedWord(backend)) {
                return RefuseQuestion(*word, err);
            }
        }
        return PrintRefusal(backend, std::nullopt, err);
    case OneShotBackend::Stop::None:
        break;
    }
    if (end == CycleEnd::Result) {
        return invocation.terse ? PrintTerse(state, out) : PrintShown(backend, Prompt::To, out);
    }
    const bool whatScreen = state.step == DialogueStep::Temperature || state.step == DialogueStep::Query ||
                            state.step == DialogueStep::WhatScreenShown;
    if (end == CycleEnd::Ended && whatScreen) {
        if (keys.size() > 1) {
            return RefuseUsage(err, "`" + invocation.operands[0] + "' takes no unit to convert to; give it alone");
        }
        if (state.step == DialogueStep::WhatScreenShown) {
            return PrintShown(backend, Prompt::What, out);
        }
    }
    return PrintRefusal(backend, std::nullopt, err);
}

} // namespace kalvor
