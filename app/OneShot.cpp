#include "app/OneShot.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/ArgumentKeys.h"
#include "app/OneShotBackend.h"
#include "console/Console.h"
#include "console/Cp437.h"
#include "convert/QuantityInput.h"
#include "dialogue/CycleControl.h"
#include "dialogue/DialogueLoop.h"
#include "format/ArithmeticFault.h"
#include "format/NumberText.h"
#include "units/UnitNameTables.h"
#include "units/UnitParser.h"
#include "units/UnitRuleIndex.h"

namespace kalvor {

namespace {

using Prompt = OneShotBackend::Prompt;

// Takes the rows of a check made after the run, and no keys.
class QuietBackend : public ConsoleBackend {
public:
    std::string WaitKey(const Screen&) override { throw EndOfInput(); }
    void RowLeft(const ScreenRow&) override {}
    void Finish(const Screen&) override {}
};

// The CONVERT WHAT line as the dialogue hands it to its branches.
std::string PreparedWhat(const DialogueState& state)
{
    std::string line = state.typedWhat;
    FilterNumberPart(line, kNumberCharacters);
    ApplyWhatShorthands(line);
    return line;
}

// The temperature screens refuse a value below absolute zero in the scale typed.
double AbsoluteZero(TemperatureScale scale)
{
    switch (scale) {
    case TemperatureScale::Celsius: return -273.15;
    case TemperatureScale::Fahrenheit: return -459.67;
    default: return 0;
    }
}

// The temperature screen and the dimension query end the cycle the same way
// whether they showed their screen or refused the line; so the line is
// checked again here: the typed temperature against absolute zero, the
// query's unit specification by parsing it once more, with no rows kept.
bool WhatScreenShown(const DialogueState& ran)
{
    const std::string line = PreparedWhat(ran);
    if (ran.step == DialogueStep::Temperature) {
        const std::optional<TemperatureScale> scale = TypedTemperatureScale(line);
        return scale && NumericPrefixValue(line) >= AbsoluteZero(*scale);
    }
    QuietBackend quiet;
    ConsoleStart(quiet);
    DialogueState check;
    check.exchangeRate = ran.exchangeRate;
    check.numberText.assign(line, 0, line.find(' ') + 1);
    check.inputLine.assign(line, 1);
    check.side = 1;
    bool parsed = true;
    try {
        ParseUnitSpecification(check);
    } catch (const EndCycle&) {
        parsed = false;
    } catch (const ArithmeticFault&) {
        parsed = false;
    } catch (const EndOfInput&) {
        parsed = false;
    }
    ConsoleFinish();
    return parsed;
}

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
    case DialogueStep::ConvertWhat: return Prompt::What;
    case DialogueStep::ConvertTo: return Prompt::To;
    default: return std::nullopt;
    }
}

// The shortest alias that names the unit and asks nothing: it begins with a
// letter (a digit at CONVERT TO is refused) and is no ambiguous word itself.
std::string_view DirectSpelling(std::string_view unit)
{
    std::string_view best;
    for (const UnitAlias& alias : UnitAliases()) {
        const char first = alias.key.front();
        const bool usable = alias.unit == unit && !alias.prefixKey && first >= 'A' && first <= 'Z'
                            && AmbiguousWordFor(alias.key) == nullptr;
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
    const std::string number = Cp437ToUtf8(state.rawAnswerText.substr(0, state.rawAnswerText.find(' ')));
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
            return RefuseUsage(err, "`" + invocation.operands[i]
                                        + "' is a command of the prompts, for the interactive program");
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
    const bool whatScreen = state.step == DialogueStep::Temperature || state.step == DialogueStep::Query;
    if (end == CycleEnd::Ended && whatScreen) {
        if (keys.size() > 1) {
            return RefuseUsage(err, "`" + invocation.operands[0] + "' takes no unit to convert to; give it alone");
        }
        if (WhatScreenShown(state)) {
            return PrintShown(backend, Prompt::What, out);
        }
    }
    return PrintRefusal(backend, std::nullopt, err);
}

} // namespace kalvor
