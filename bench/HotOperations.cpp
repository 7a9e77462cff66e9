// Timings of the operations every conversion runs through, on the loaded
// tables, with a console that discards what scrolls away.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "console/Console.h"
#include "convert/ExpressionEvaluator.h"
#include "dialogue/DialogueState.h"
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

// Each benchmark calls this before its timed loop, so the setup is never part of a timing. The
// initializer of the static flag runs on the first call only; later calls find the tables loaded.
void StartOnce()
{
    // Static because the console keeps a pointer to it after this function returns.
    static DiscardingBackend backend;
    static const bool started = [] {
        ConsoleStart(backend);
        LoadUnitTables(1.344);
        return true;
    }();
    (void)started;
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

// The start state is built once outside the loop, but each pass parses its own copy, so the time
// includes copying a DialogueState.
void BM_ParseUnitSpecification(benchmark::State& run)
{
    StartOnce();
    const DialogueState start = WhatSide();
    for (auto _ : run) {
        DialogueState state = start;
        ParseUnitSpecification(state);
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
        EvaluateExpression(line, value);
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK_CAPTURE(BM_EvaluateExpression, plain, "62 MILES");
// Covers all three kinds of bracket, nested two deep, against the plain number above.
BENCHMARK_CAPTURE(BM_EvaluateExpression, brackets, "{(1+2)*[3/4]} KM");

// 62 MILES PER HOUR converted to KILOMETRES PER HOUR, worded, ready to print.
DialogueState ConvertedState()
{
    DialogueState state = WhatSide();
    ParseUnitSpecification(state);
    state.toForm.wordFormFixed = 0;
    state.reuse.previousTo = "KILOMETRES PER HOUR";
    state.reuse.inputLine = state.reuse.previousTo;
    // The same state is parsed twice: first as the WHAT side (1), then, with inputLine replaced,
    // as the TO side (-1). The wording comes last because it takes the quantity as both parses
    // left it.
    state.side = -1;
    ParseUnitSpecification(state);
    FinishToWording(state.reuse.previousTo, state.toForm, state.wording, state.parse.quantityValue);
    return state;
}

void BM_FormatResult(benchmark::State& run)
{
    StartOnce();
    const DialogueState start = ConvertedState();
    for (auto _ : run) {
        DialogueState state = start;
        // Puts each pass at the same cell. Otherwise the output would move down the screen from
        // pass to pass and add scrolling to the time.
        ConsoleLocate(10, 1);
        FormatResult(state);
        benchmark::DoNotOptimize(state.reuse.rawAnswerText);
    }
}
BENCHMARK(BM_FormatResult);

} // namespace

// Stands outside the unnamed namespace because it defines main.
BENCHMARK_MAIN();
