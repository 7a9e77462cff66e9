/*
 * Works out what Tab puts in place of the word before the cursor. CompletedWordStart finds where
 * that word begins, and CompletionStep gives its replacement. The first step asks the completions
 * callback and stores the matches in the cycle; later steps only move through that stored list and
 * ignore the word. Nothing here clears the active flag, so ending a cycle is left to the caller.
 */
#include "console/LineCompletion.h"

#include <algorithm>

namespace kalvor {

namespace {

// The start that all matches share.
std::string SharedStart(const std::vector<std::string>& matches)
{
    // A view into the first match, shortened by each match in turn; the list must not be empty.
    std::string_view shared = matches.front();
    for (const std::string& match : matches) {
        const auto differ = std::mismatch(shared.begin(), shared.end(), match.begin(), match.end());
        shared = shared.substr(0, static_cast<std::size_t>(differ.first - shared.begin()));
    }
    return std::string(shared);
}

} // namespace

std::size_t CompletedWordStart(std::string_view text, std::size_t cursor)
{
    const std::size_t blank = text.substr(0, cursor).rfind(' ');
    return blank == std::string_view::npos ? 0 : blank + 1;
}

std::optional<std::string> CompletionStep(CompletionCycle& cycle, std::string_view word, bool forward,
                                          WordCompletions completions, LinePrompt at)
{
    if (!cycle.active) {
        if (completions == nullptr || word.empty()) {
            return std::nullopt;
        }
        cycle.matches = completions(word, at);
        if (cycle.matches.empty()) {
            return std::nullopt;
        }
        cycle.active = true;
        cycle.shown.reset();
        const std::string shared = SharedStart(cycle.matches);
        // A single match is its own shared start, so it goes on below and is recorded as shown.
        if (cycle.matches.size() > 1 && shared.size() > word.size()) {
            return shared;
        }
        // Nothing the matches share is left to add: the first of them at once.
        cycle.shown = 0;
        return cycle.matches.front();
    }
    const std::size_t count = cycle.matches.size();
    if (!cycle.shown) {
        cycle.shown = forward ? 0 : count - 1;
    } else {
        // Adding count - 1 steps back without going below zero: of 3 matches, 0 becomes (0 + 2) %
        // 3 = 2.
        cycle.shown = (*cycle.shown + (forward ? 1 : count - 1)) % count;
    }
    return cycle.matches[*cycle.shown];
}

} // namespace kalvor
