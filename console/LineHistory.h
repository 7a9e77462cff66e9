#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kalvor {

// The lines typed at one prompt, oldest first.
struct LineHistory {
    std::vector<std::string> lines;
};

// How many lines one prompt keeps; older ones are dropped.
inline constexpr std::size_t kHistoryLimit = 1000;

// Adds a line as it was typed. A line of blanks only, and the line just
// added once more, are not kept. True when the history changed.
bool HistoryAdd(LineHistory& history, std::string_view line);

// A walk through a history from the line being typed: Up goes to older lines,
// Down back to newer ones and finally to the line that was being typed.
struct HistoryWalk {
    std::size_t back = 0; // 0: the line being typed; n: the n-th newest entry
    std::string typed;    // the line being typed when the walk left it
};

// The line one step older, or nothing when the walk is at the oldest.
// `current` is the line now shown; it is kept when the walk leaves it.
const std::string* HistoryOlder(const LineHistory& history, HistoryWalk& walk, const std::string& current);

// The line one step newer, or nothing when the walk is at the line being typed.
const std::string* HistoryNewer(const LineHistory& history, HistoryWalk& walk);

} // namespace kalvor
