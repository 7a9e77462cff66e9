// Timings of the operations every conversion runs through, on the loaded
// tables, with a console that discards what scrolls away; then the keyboard's
// figures, on the test backend with its keys counted as typed at a keyboard.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "console/Console.h"
#include "console/TerminalDraw.h"
#include "console/TestBackend.h"
#include "convert/ExpressionEvaluator.h"
#include "dialogue/DialogueState.h"
#include "dialogue/UnitCompletion.h"
#include "format/ResultFormatting.h"
#include "units/ResultWording.h"
#include "units/UnitNormalization.h"
#include "units/UnitParser.h"
#include "units/UnitTables.h"

namespace {

using namespace kalvor;

// A key wait throws, so an operation that asks a question ends with an exception instead of
// blocking the run.
class DiscardingBackend : public ConsoleBackend {
public:
    std::string WaitKey(const Screen&) override { throw EndOfInput(); }
    void RowLeft(const ScreenRow&) override {}
    void Finish(const Screen&) override {}
};

// A fresh console on `backend`, and the tables loaded once.
void StartOn(ConsoleBackend& backend)
{
    ConsoleStart(backend);
    static const bool loaded = [] {
        LoadUnitTables(1.344);
        return true;
    }();
    (void)loaded;
}

void StartOnce()
{
    static DiscardingBackend backend;
    StartOn(backend);
}

// All four arguments are set afresh in each pass, so no pass starts from what an earlier one left
// in them. Building the two strings is therefore part of the time.
void BM_NormalizeUnitName(benchmark::State& run, const char* word)
{
    StartOnce();
    for (auto _ : run) {
        std::string token = word;
        std::string pluralEnding = "s";
        std::int16_t wordFormFixed = 0;
        std::int16_t isCurrency = 0;
        NormalizeUnitName(token, pluralEnding, wordFormFixed, isCurrency);
        benchmark::DoNotOptimize(token);
    }
}
BENCHMARK_CAPTURE(BM_NormalizeUnitName, MILE, "MILE");
BENCHMARK_CAPTURE(BM_NormalizeUnitName, AMERICANGALLON, "AMERICANGALLON");
BENCHMARK_CAPTURE(BM_NormalizeUnitName, KILOMETRE, "KILOMETRE");

// The WHAT side of "62 MILES PER HOUR".
DialogueState WhatSide()
{
    // The number is already split off: the parser gets only the words in inputLine, while
    // previousWhat holds the whole line.
    DialogueState state;
    state.parse.numberText = "62 ";
    state.parse.quantityValue = 62;
    state.side = 1;
    state.reuse.inputLine = "MILES PER HOUR";
    state.reuse.previousWhat = "62 MILES PER HOUR";
    return state;
}

void BM_ParseUnitSpecification(benchmark::State& run)
{
    StartOnce();
    const DialogueState start = WhatSide();
    // Assigned afresh, the record keeps the capacity of its trace, as the dialogue's does.
    DialogueState state;
    for (auto _ : run) {
        state = start;
        ReadUnitSpecification(state, state.reuse, state.reuse.inputLine);
        benchmark::DoNotOptimize(state.parse.quantityValue);
    }
}
BENCHMARK(BM_ParseUnitSpecification);

void BM_EvaluateExpression(benchmark::State& run, const char* text)
{
    StartOnce();
    for (auto _ : run) {
        std::string line = text;
        double value = 0;
        const bool paired = EvaluateExpression(line, value);
        benchmark::DoNotOptimize(paired);
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK_CAPTURE(BM_EvaluateExpression, plain, "62 MILES");
BENCHMARK_CAPTURE(BM_EvaluateExpression, brackets, "{(1+2)*[3/4]} KM");

// 62 MILES PER HOUR converted to KILOMETRES PER HOUR, worded, ready to print.
DialogueState ConvertedState()
{
    DialogueState state = WhatSide();
    ReadUnitSpecification(state, state.reuse, state.reuse.inputLine);
    state.toForm.wordFormFixed = 0;
    state.reuse.previousTo = "KILOMETRES PER HOUR";
    state.reuse.inputLine = state.reuse.previousTo;
    state.side = -1;
    ReadUnitSpecification(state, state.reuse, state.reuse.inputLine);
    FinishToWording(state.reuse.previousTo, state.toForm, state.wording, state.parse.quantityValue);
    return state;
}

void BM_FormatResult(benchmark::State& run)
{
    StartOnce();
    const DialogueState start = ConvertedState();
    DialogueState state;
    for (auto _ : run) {
        state = start;
        ConsoleLocate(10, 1);
        FormatResult(state.reuse, state.parse.quantityValue, state.words.isCurrency != 0, state.reuse.previousTo,
                     state.reuse.sourceUnitText, state.outputMode);
        benchmark::DoNotOptimize(state.reuse.rawAnswerText);
    }
}
BENCHMARK(BM_FormatResult);

// Keys typed at a keyboard, and before each wait the screen drawn as on an
// 80x25 terminal, into text that is thrown away.
class DrawingKeyboard : public TestBackend {
public:
    std::string WaitKey(const Screen& screen) override
    {
        drawn_.clear();
        AppendScreenUpdate(drawn_, screen, shown_, kScreenRows, kScreenColumns);
        benchmark::DoNotOptimize(drawn_.data());
        return TestBackend::WaitKey(screen);
    }

private:
    std::string drawn_;
    ShownScreen shown_;
};

// Reads the line `typed` (Enter at its end) at a conversion prompt again and
// again: each key waited for, acted on, echoed and drawn. The queue is filled
// a thousand lines at a time, outside the timing.
void ReadTypedLines(benchmark::State& run, std::string_view typed, LinePrompt at)
{
    DrawingKeyboard keyboard;
    keyboard.SetFromKeyboard(true);
    StartOn(keyboard);
    ConsoleSetCompletions(UnitNameCompletions);
    std::string line;
    for (auto _ : run) {
        if (keyboard.KeysLeft() == 0) {
            run.PauseTiming();
            for (int i = 0; i < 1000; ++i) {
                keyboard.Type(typed);
            }
            run.ResumeTiming();
        }
        ConsoleLocate(10, 1);
        ConsoleReadLineInto(line, at);
        benchmark::DoNotOptimize(line);
    }
    StartOnce();
}

// A key's echo: the time of the line over its keys.
void BM_KeyEcho(benchmark::State& run)
{
    constexpr std::string_view typed = "62 MILES PER HOUR\n";
    ReadTypedLines(run, typed, LinePrompt::ConvertWhat);
    run.counters["per_key"] = benchmark::Counter(static_cast<double>(typed.size()),
                                                 benchmark::Counter::kIsIterationInvariantRate |
                                                     benchmark::Counter::kInvert);
}
BENCHMARK(BM_KeyEcho);

// A Tab completion: the line of a word, a Tab and Enter, so an upper bound of
// the Tab. The first Tab of a run also gathers the spellings completions are
// drawn from; it is timed once, before the Tabs that follow it.
void BM_TabCompletion(benchmark::State& run, const char* typed)
{
    ReadTypedLines(run, typed, LinePrompt::ConvertTo);
}
BENCHMARK_CAPTURE(BM_TabCompletion, first, "KILOWATTH\t\n")->Iterations(1);
BENCHMARK_CAPTURE(BM_TabCompletion, again, "KILOWATTH\t\n");

} // namespace

// Stands outside the unnamed namespace because it defines main.
BENCHMARK_MAIN();
