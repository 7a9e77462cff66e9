#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kalvor {

// Edits between two words, letters compared without regard to case: a letter
// put in, left out or changed, or two neighbouring letters swapped, each
// counts one ("FORTNIHGT" is one edit from "Fortnight").
std::size_t SpellingDistance(std::string_view a, std::string_view b);

// How far a suggestion may be from the word: about a third of its letters,
// at least one.
std::size_t SuggestionReach(std::string_view word);

// Up to `most` candidates nearest to the word and within its reach, nearest
// first; candidates at the same distance in alphabetical order ignoring case.
std::vector<std::string> NearestSpellings(std::string_view word, std::span<const std::string> candidates,
                                          std::size_t most = 3);

} // namespace kalvor
