#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/Console.h"

namespace kalvor {

// Tab at the word before the cursor, and the Tabs that follow it: the first
// completes the word as far as all matches agree, or shows the first match
// when they agree no further than the word; each further one shows the next
// match in turn (Shift-Tab the one before). Any other key ends the cycle.
struct CompletionCycle {
    bool active = false;
    std::size_t wordStart = 0; // index of the word's first character in the line
    std::vector<std::string> matches;
    std::optional<std::size_t> shown; // none: the shared start is shown
};

// Where the word that ends at `cursor` begins: after the last blank before it.
std::size_t CompletedWordStart(std::string_view text, std::size_t cursor);

// The word that replaces `word` (the text from the cycle's word start to the
// cursor) for one Tab (forward) or Shift-Tab; none when nothing changes.
std::optional<std::string> CompletionStep(CompletionCycle& cycle, std::string_view word, bool forward,
                                          WordCompletions completions, LinePrompt at);

} // namespace kalvor
