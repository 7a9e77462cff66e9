#include "dialogue/PromptCommands.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <iterator>

#include "units/UnitWordText.h"

namespace kalvor {

namespace {

bool CountsAt(CommandPrompts at, DialogueStep prompt)
{
    return at == CommandPrompts::Both || (at == CommandPrompts::To) == (prompt == DialogueStep::ConvertTo);
}

bool Matches(const PromptCommandRow& row, std::string_view line)
{
    switch (row.match) {
    case CommandMatch::Whole:
        return line == row.text;
    case CommandMatch::WholeAnyCase:
        return SameIgnoringCase(line, row.text);
    case CommandMatch::Begins:
        return line.starts_with(row.text);
    }
    return false;
}

// A set of rows of the table: bit i stands for row i.
using RowSet = std::uint64_t;
static_assert(std::size(kPromptCommands) <= 64, "a row set holds every row");

constexpr std::size_t kLongestText = [] {
    std::size_t longest = 0;
    for (const PromptCommandRow& row : kPromptCommands) {
        longest = std::max(longest, row.text.size());
    }
    return longest;
}();

// Most lines are quantities and units, which no row matches; their length and
// first character tell so at once. The rows a line of a length can match: the
// whole-line rows of that length and the rows no longer than it that match a
// beginning. The last entry stands for every longer line.
constexpr std::array<RowSet, kLongestText + 2> kRowsByLength = [] {
    std::array<RowSet, kLongestText + 2> sets{};
    for (std::size_t i = 0; i < std::size(kPromptCommands); ++i) {
        const PromptCommandRow& row = kPromptCommands[i];
        for (std::size_t length = 0; length < sets.size(); ++length) {
            if (row.match == CommandMatch::Begins ? row.text.size() <= length : row.text.size() == length) {
                sets[length] |= RowSet{1} << i;
            }
        }
    }
    return sets;
}();

// The rows a line that begins with a byte can match; those of no text match
// every line.
constexpr std::array<RowSet, 256> kRowsByFirstByte = [] {
    std::array<RowSet, 256> sets{};
    for (std::size_t i = 0; i < std::size(kPromptCommands); ++i) {
        const PromptCommandRow& row = kPromptCommands[i];
        for (std::size_t byte = 0; byte < sets.size(); ++byte) {
            const char first = static_cast<char>(byte);
            const bool fits =
                row.text.empty() || first == row.text[0] ||
                (row.match == CommandMatch::WholeAnyCase && UpperLetter(first) == UpperLetter(row.text[0]));
            if (fits) {
                sets[byte] |= RowSet{1} << i;
            }
        }
    }
    return sets;
}();

} // namespace

std::optional<PromptCommand> FindPromptCommand(std::string_view line, DialogueStep prompt)
{
    RowSet rows = kRowsByLength[std::min(line.size(), kLongestText + 1)];
    if (!line.empty()) {
        rows &= kRowsByFirstByte[static_cast<unsigned char>(line[0])];
    }
    // The rows left, in their order.
    for (; rows != 0; rows &= rows - 1) {
        const PromptCommandRow& row = kPromptCommands[std::countr_zero(rows)];
        if (CountsAt(row.at, prompt) && Matches(row, line)) {
            return row.command;
        }
    }
    return std::nullopt;
}

bool IsPromptCommand(std::string_view line, DialogueStep prompt)
{
    if (prompt == DialogueStep::ConvertTo) {
        const std::size_t first = line.find_first_not_of(' ');
        line = first == std::string_view::npos ? std::string_view() : line.substr(first, line.find_last_not_of(' ') + 1 - first);
    }
    return FindPromptCommand(line, prompt).has_value();
}

} // namespace kalvor
