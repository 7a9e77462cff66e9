#include "dialogue/PromptCommands.h"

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
// which is most lines: they are quantities and units.
constexpr std::size_t kLongestWholeCommand = [] {
    std::size_t longest = 0;
    for (const PromptCommandRow& row : kPromptCommands) {
        if (row.match != CommandMatch::Begins && row.text.size() > longest) {
            longest = row.text.size();
        }
    }
    return longest;
}();

} // namespace

std::optional<PromptCommand> FindPromptCommand(std::string_view line, DialogueStep prompt)
{
    const bool wholeCanMatch = line.size() <= kLongestWholeCommand;
    for (const PromptCommandRow& row : kPromptCommands) {
        if ((wholeCanMatch || row.match == CommandMatch::Begins) && CountsAt(row.at, prompt) && Matches(row, line)) {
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
