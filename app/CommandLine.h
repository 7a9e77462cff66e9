#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace kalvor {

// What the command line asks for. Nothing here touches the terminal. Plain C
// streams: the program has no other use for iostreams, whose set-up would
// cost start-up time.
struct Invocation {
    // Answered or refused here (usage, version, a usage error on err): the
    // exit status; the program does nothing else.
    std::optional<int> status;
    // --rate R: the keys that answer the rate question (code page 437).
    std::optional<std::string> rate;
    bool terse = false; // -t, --terse
    // --explain SPEC: the specification whose reading is printed.
    std::optional<std::string> explain;
    // WHAT and TO of a one-shot conversion, UTF-8; none for the dialogue.
    std::vector<std::string> operands;
};

Invocation ReadCommandLine(int argc, const char* const* argv, std::FILE* out, std::FILE* err);

// A usage error: "kalvor: " and the text on err, then the hint to --help;
// the exit status is 2.
int RefuseUsage(std::FILE* err, const std::string& text);

} // namespace kalvor
