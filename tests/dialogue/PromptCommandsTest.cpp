#include <cctype>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "dialogue/PromptCommands.h"
#include "units/UnitWordText.h"

namespace kalvor {
namespace {

constexpr DialogueStep kPrompts[] = {DialogueStep::ConvertWhat, DialogueStep::ConvertTo};

bool RowCountsAt(const PromptCommandRow& row, DialogueStep prompt)
{
    return row.at == CommandPrompts::Both || (row.at == CommandPrompts::To) == (prompt == DialogueStep::ConvertTo);
}

// Each row's text, in the forms it matches: typed in lower case where case does
// not count, and with more behind it where it is the start of the line.
std::vector<std::string> LinesOf(const PromptCommandRow& row)
{
    std::string text(row.text);
    switch (row.match) {
    case CommandMatch::Whole:
        return {text};
    case CommandMatch::WholeAnyCase: {
        std::string lower = text;
        for (char& c : lower) {
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        return {text, lower};
    }
    case CommandMatch::Begins:
        return {text, text + "2 FEET"};
    }
    return {};
}

TEST(PromptCommands, EveryRowIsItsCommandAtItsPromptsAndNoCommandElsewhere)
{
    for (const PromptCommandRow& row : kPromptCommands) {
        for (const std::string& line : LinesOf(row)) {
            for (const DialogueStep prompt : kPrompts) {
                const std::optional<PromptCommand> found = FindPromptCommand(line, prompt);
                const bool toPrompt = prompt == DialogueStep::ConvertTo;
                if (RowCountsAt(row, prompt)) {
                    // "?" alone is help page 2 at both prompts, before the query of CONVERT TO.
                    const bool helpFirst = row.command == PromptCommand::Query && line == "?";
                    EXPECT_EQ(found, helpFirst ? PromptCommand::Help2 : row.command) << line << " at TO " << toPrompt;
                    EXPECT_TRUE(IsPromptCommand(line, prompt)) << line << " at TO " << toPrompt;
                } else if (line != "?") {
                    EXPECT_FALSE(IsPromptCommand(line, prompt)) << line << " at TO " << toPrompt;
                }
            }
        }
    }
}

TEST(PromptCommands, LinesBesideTheRows)
{
    struct Case {
        const char* line;
        bool atWhat;
        bool atTo;
    };
    const std::vector<Case> cases = {
        {"end", false, false},       // lower-case END is a unit word at CONVERT TO
        {"Exit", false, false},      //
        {"ENDS", false, false},      //
        {"VV", false, false},        //
        {"62 MILES", false, false},  //
        {" V", false, true},         // the CONVERT TO field loses its blanks
        {"  ", false, true},         // ... and a line of blanks is the empty line there
        {"? watts", false, true},    // a query is a command of CONVERT TO only
        {"?7", false, true},         //
        {"HELP  2", false, false},   //
        {" /", false, true},         //
        {"x/", false, false},        // an exit only in the first place
        {"\x1b" "5", true, true},    //
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsPromptCommand(c.line, DialogueStep::ConvertWhat), c.atWhat) << c.line;
        EXPECT_EQ(IsPromptCommand(c.line, DialogueStep::ConvertTo), c.atTo) << c.line;
    }
}

// The first row that matches, every row tried: what FindPromptCommand gives
// while it tries only the rows that a line's length and first byte leave.
std::optional<PromptCommand> FirstMatchingRow(std::string_view line, DialogueStep prompt)
{
    for (const PromptCommandRow& row : kPromptCommands) {
        const bool matches = row.match == CommandMatch::Whole          ? line == row.text
                             : row.match == CommandMatch::WholeAnyCase ? SameIgnoringCase(line, row.text)
                                                                       : line.starts_with(row.text);
        if (RowCountsAt(row, prompt) && matches) {
            return row.command;
        }
    }
    return std::nullopt;
}

TEST(PromptCommands, FindsWhatTryingEveryRowFinds)
{
    std::vector<std::string> lines = {"62 MILES PER HOUR", "KILOMETRES PER HOUR", "ANSWERS", "RESULT ", "HELP 22"};
    for (const PromptCommandRow& row : kPromptCommands) {
        for (const std::string& line : LinesOf(row)) {
            lines.push_back(line);
            lines.push_back(line + "X");
            lines.push_back(line + " FEET PER SECOND");
            lines.push_back("X" + line);
            if (!line.empty()) {
                std::string otherCase = line;
                otherCase[0] = static_cast<char>(otherCase[0] ^ 0x20); // a letter in its other case
                lines.push_back(otherCase);
            }
        }
    }
    for (int byte = 0; byte < 256; ++byte) {
        lines.emplace_back(1, static_cast<char>(byte));
        lines.push_back(std::string(1, static_cast<char>(byte)) + "NS");
    }
    for (const std::string& line : lines) {
        for (const DialogueStep prompt : kPrompts) {
            EXPECT_EQ(FindPromptCommand(line, prompt), FirstMatchingRow(line, prompt)) << line;
        }
    }
}

} // namespace
} // namespace kalvor
