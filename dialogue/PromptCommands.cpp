#include "dialogue/PromptCommands.h"

#include <array>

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

// A line longer than every whole-line command can only be one that begins it,
// which is most lines: they are quantities and units. Such a line tries only
// the rows that match a beginning, in their order.
constexpr std::size_t kLongestWholeCommand = [] {
    std::size_t longest = 0;
    for (const PromptCommandRow& row : kPromptCommands) {
        if (row.match != CommandMatch::Begins && row.text.size() > longest) {
            longest = row.text.size();
        }
    }
    return longest;
}();

constexpr std::size_t kBeginningRowCount = [] {
    std::size_t count = 0;
    for (const PromptCommandRow& row : kPromptCommands) {
        count += row.match == CommandMatch::Begins ? 1 : 0;
    }
    return count;
}();

constexpr std::array<PromptCommandRow, kBeginningRowCount> kBeginningRows = [] {
    std::array<PromptCommandRow, kBeginningRowCount> rows{};
    std::size_t count = 0;
    for (const PromptCommandRow& row : kPromptCommands) {
        if (row.match == CommandMatch::Begins) {
            rows[count++] = row;
        }
    }
    return rows;
}();

template <typename Rows>
std::optional<PromptCommand> FirstMatch(const Rows& rows, std::string_view line, DialogueStep prompt)
{
    for (const PromptCommandRow& row : rows) {
        if (CountsAt(row.at, prompt) && Matches(row, line)) {
            return row.command;
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<PromptCommand> FindPromptCommand(std::string_view line, DialogueStep prompt)
{
    return line.size() > kLongestWholeCommand ? FirstMatch(kBeginningRows, line, prompt)
                                              : FirstMatch(kPromptCommands, line, prompt);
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
