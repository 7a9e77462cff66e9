#pragma once

#include <optional>
#include <string_view>

#include "dialogue/DialogueState.h"

namespace kalvor {

// What a command line typed at a prompt does.
enum class PromptCommand {
    PreviousLine, // ': the previous line of that prompt
    Verbose,
    Brief,
    Answer, // the last result as the next CONVERT WHAT line
    ClearScreen,
    RateReminder,
    Help1,
    Help2,
    Help3,
    Help4,
    Help5,
    Disclaimer,
    Reuse, // = and the empty line: an earlier line again
    Exit,
    Query, // a dimension query at CONVERT TO
};

enum class CommandMatch {
    Whole,        // the line is the text
    WholeAnyCase, // the line is the text in either case
    Begins,       // the line begins with the text
};

// The prompts a command counts at.
enum class CommandPrompts { What, To, Both };

struct PromptCommandRow {
    std::string_view text;
    CommandMatch match;
    CommandPrompts at;
    PromptCommand command;
};

// Every command of both prompts, in the order they are tried.
// clang-format off
inline constexpr PromptCommandRow kPromptCommands[] = {
    {"'", CommandMatch::Whole, CommandPrompts::Both, PromptCommand::PreviousLine},
    {"V", CommandMatch::WholeAnyCase, CommandPrompts::Both, PromptCommand::Verbose},
    {"B", CommandMatch::WholeAnyCase, CommandPrompts::Both, PromptCommand::Brief},
    {"X", CommandMatch::WholeAnyCase, CommandPrompts::What, PromptCommand::Answer},
    {"R", CommandMatch::WholeAnyCase, CommandPrompts::What, PromptCommand::Answer},
    {"A", CommandMatch::WholeAnyCase, CommandPrompts::What, PromptCommand::Answer},
    {"ANS", CommandMatch::WholeAnyCase, CommandPrompts::What, PromptCommand::Answer},
    {"ANSWER", CommandMatch::WholeAnyCase, CommandPrompts::What, PromptCommand::Answer},
    {"RESULT", CommandMatch::WholeAnyCase, CommandPrompts::What, PromptCommand::Answer},
    {"CL", CommandMatch::WholeAnyCase, CommandPrompts::Both, PromptCommand::ClearScreen},
    {"CS", CommandMatch::WholeAnyCase, CommandPrompts::Both, PromptCommand::ClearScreen},
    {"CLS", CommandMatch::WholeAnyCase, CommandPrompts::Both, PromptCommand::ClearScreen},
    {"?E", CommandMatch::WholeAnyCase, CommandPrompts::Both, PromptCommand::RateReminder},
    {"? E", CommandMatch::WholeAnyCase, CommandPrompts::Both, PromptCommand::RateReminder},
    {"?1", CommandMatch::Whole, CommandPrompts::Both, PromptCommand::Help1},
    {"? 1", CommandMatch::Whole, CommandPrompts::Both, PromptCommand::Help1},
    {"?", CommandMatch::Whole, CommandPrompts::Both, PromptCommand::Help2},
    {"?2", CommandMatch::Whole, CommandPrompts::Both, PromptCommand::Help2},
    {"? 2", CommandMatch::Whole, CommandPrompts::Both, PromptCommand::Help2},
    {"HELP", CommandMatch::WholeAnyCase, CommandPrompts::Both, PromptCommand::Help2},
    {"HELP2", CommandMatch::WholeAnyCase, CommandPrompts::Both, PromptCommand::Help2},
    {"HELP 2", CommandMatch::WholeAnyCase, CommandPrompts::Both, PromptCommand::Help2},
    {"?3", CommandMatch::Whole, CommandPrompts::Both, PromptCommand::Help3},
    {"? 3", CommandMatch::Whole, CommandPrompts::Both, PromptCommand::Help3},
    {"?4", CommandMatch::Whole, CommandPrompts::Both, PromptCommand::Help4},
    {"? 4", CommandMatch::Whole, CommandPrompts::Both, PromptCommand::Help4},
    {"?5", CommandMatch::Whole, CommandPrompts::Both, PromptCommand::Help5},
    {"? 5", CommandMatch::Whole, CommandPrompts::Both, PromptCommand::Help5},
    {"?6", CommandMatch::Whole, CommandPrompts::Both, PromptCommand::Disclaimer},
    {"? 6", CommandMatch::Whole, CommandPrompts::Both, PromptCommand::Disclaimer},
    {"=", CommandMatch::Whole, CommandPrompts::Both, PromptCommand::Reuse},
    {"", CommandMatch::Whole, CommandPrompts::Both, PromptCommand::Reuse},
    {"\\", CommandMatch::Begins, CommandPrompts::Both, PromptCommand::Exit},
    {"/", CommandMatch::Begins, CommandPrompts::Both, PromptCommand::Exit},
    {"\x1b", CommandMatch::Begins, CommandPrompts::Both, PromptCommand::Exit},
    {"END", CommandMatch::Whole, CommandPrompts::To, PromptCommand::Exit},
    {"EXIT", CommandMatch::Whole, CommandPrompts::To, PromptCommand::Exit},
    {"?", CommandMatch::Begins, CommandPrompts::To, PromptCommand::Query},
};
// clang-format on

// The command of the first row that the line matches at the prompt
// (ConvertWhat or ConvertTo), if any.
std::optional<PromptCommand> FindPromptCommand(std::string_view line, DialogueStep prompt);

// Whether a line typed at CONVERT WHAT (prompt ConvertWhat) or CONVERT TO
// (prompt ConvertTo) is one of that prompt's commands, reuse forms and exits,
// or at CONVERT TO a dimension query, rather than a quantity or a unit. The
// CONVERT TO line is taken as its field read takes it, without the blanks
// around it.
bool IsPromptCommand(std::string_view line, DialogueStep prompt);

} // namespace kalvor
