/*
 * Ranks candidate spellings by how few edits separate them from a word, ignoring case.
 * NearestSpellings measures each candidate with SpellingDistance, drops those beyond
 * SuggestionReach and returns the closest first, up to the number asked for.
 */
#include "app/SpellingSuggestions.h"

#include <algorithm>
#include <tuple>

#include "format/AsciiCase.h"

namespace kalvor {

std::size_t SpellingDistance(std::string_view a, std::string_view b)
{
    const std::string x = UpperCased(a);
    const std::string y = UpperCased(b);
    // Three rows of the table of distances between the beginnings of the
    // words: the swap looks two rows back.
    std::vector<std::size_t> before(y.size() + 1);
    std::vector<std::size_t> previous(y.size() + 1);
    std::vector<std::size_t> current(y.size() + 1);
    for (std::size_t j = 0; j <= y.size(); ++j) {
        previous[j] = j;
    }
    for (std::size_t i = 1; i <= x.size(); ++i) {
        current[0] = i;
        for (std::size_t j = 1; j <= y.size(); ++j) {
            const std::size_t change = x[i - 1] == y[j - 1] ? 0 : 1;
            current[j] = std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + change});
            // Two neighbouring letters swapped count as one edit: MIEL and MILE are 1 apart, where
            // two changes would make 2.
            if (i > 1 && j > 1 && x[i - 1] == y[j - 2] && x[i - 2] == y[j - 1]) {
                current[j] = std::min(current[j], before[j - 2] + 1);
            }
        }
        // After both swaps, previous holds the row just filled and before the one above it;
        // current is scratch to overwrite.
        std::swap(before, previous);
        std::swap(previous, current);
    }
    return previous[y.size()];
}

std::size_t SuggestionReach(std::string_view word)
{
    // A third of the length, rounded up, and at least 1: 3 letters allow 1 edit, 4 allow 2, 7
    // allow 3.
    return std::max<std::size_t>(1, (word.size() + 2) / 3);
}

std::vector<std::string> NearestSpellings(std::string_view word, std::span<const std::string> candidates,
                                          std::size_t most)
{
    const std::size_t reach = SuggestionReach(word);
    std::vector<std::tuple<std::size_t, std::string, std::string>> near; // distance, upper case, as given
    for (const std::string& candidate : candidates) {
        const std::size_t distance = SpellingDistance(word, candidate);
        if (distance <= reach) {
            near.emplace_back(distance, UpperCased(candidate), candidate);
        }
    }
    // Equal distances fall back to the order of the upper-cased text, so the result does not
    // depend on the order of the candidates.
    std::sort(near.begin(), near.end());
    std::vector<std::string> nearest;
    for (const auto& [distance, upper, candidate] : near) {
        if (nearest.size() == most) {
            break;
        }
        nearest.push_back(candidate);
    }
    return nearest;
}

} // namespace kalvor
