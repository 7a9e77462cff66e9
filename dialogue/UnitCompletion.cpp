#include "dialogue/UnitCompletion.h"

#include <algorithm>

#include "console/Console.h"
#include "console/Cp437.h"
#include "dialogue/DialogueState.h"
#include "format/ArithmeticFault.h"
#include "format/CycleEnd.h"
#include "help/HelpPages.h"
#include "units/UnitLookup.h"
#include "units/UnitParser.h"
#include "units/UnitTables.h"
#include "units/UnitWordText.h"

namespace kalvor {

namespace {

// Whether the word converts as a CONVERT TO line of its own; call it aside
// from the real console, since the parser prints its messages and questions.
bool Resolves(std::string_view word)
{
    DialogueState state;
    state.parse.numberText = "1 ";
    state.parse.quantityValue = 1;
    state.side = -1;
    state.reuse.inputLine = word;
    std::erase(state.reuse.inputLine, '_'); // the dialogue takes them out of a typed line
    try {
        ParseUnitSpecification(state);
        return true;
    } catch (const EndCycle&) {
    } catch (const EndOfInput&) { // a question waited for its answer
    } catch (const ArithmeticFault&) {
    }
    return false;
}

bool FoldedLess(const std::string& a, const std::string& b)
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) { return UpperLetter(x) < UpperLetter(y); });
}

// Sorts without regard to case and keeps the first of words that differ only in case.
void SortUnique(std::vector<std::string>& words)
{
    std::stable_sort(words.begin(), words.end(), FoldedLess);
    const auto last = std::unique(words.begin(), words.end(),
                                  [](const std::string& a, const std::string& b) { return SameIgnoringCase(a, b); });
    words.erase(last, words.end());
}

std::vector<std::string> CollectSpellings()
{
    const UnitTables& tables = Tables();
    std::vector<std::string> listed;
    for (int i = 0; i <= tables.highestUnit; ++i) {
        listed.push_back(tables.units[static_cast<std::size_t>(i)].name);
    }
    for (const std::string& spelling : ListedSpellings()) {
        listed.push_back(Cp437FromUtf8(spelling));
    }
    for (int i = 0; i <= tables.highestPrefix; ++i) {
        listed.push_back(tables.prefixes[static_cast<std::size_t>(i)].name);
    }
    std::vector<std::string> spellings;
    ConsoleRunAside([&] {
        for (std::string& spelling : listed) {
            if (Resolves(spelling)) {
                spellings.push_back(std::move(spelling));
            }
        }
    });
    SortUnique(spellings);
    return spellings;
}

// The completions of `rest`, the unit part of `word`, that convert.
void AddCompletions(std::string_view word, std::string_view rest, std::vector<std::string>& found)
{
    for (const std::string& spelling : CompletionSpellings()) {
        if (BeginsIgnoringCase(spelling, rest)) {
            std::string completed(word);
            completed.append(spelling, rest.size());
            if (Resolves(completed)) {
                found.push_back(std::move(completed));
            }
        }
    }
}

} // namespace

const std::vector<std::string>& CompletionSpellings()
{
    static const std::vector<std::string> spellings = CollectSpellings();
    return spellings;
}

std::vector<std::string> UnitNameCompletions(std::string_view word)
{
    std::vector<std::string> found;
    ConsoleRunAside([&] {
        if (std::any_of(word.begin(), word.end(), [](char c) { return c == ' '; })) {
            return;
        }
        // The whole word, then its rest after each prefix the parser would take off.
        for (std::string_view rest = word; !rest.empty();) {
            AddCompletions(word, rest, found);
            const auto prefix = LookupPrefix(rest);
            if (!prefix) {
                break;
            }
            const auto length = static_cast<std::size_t>(Tables().prefixes[static_cast<std::size_t>(*prefix)].length);
            rest.remove_prefix(std::min(rest.size(), length));
            while (!rest.empty() && rest.front() == '_') {
                rest.remove_prefix(1);
            }
        }
    });
    SortUnique(found);
    return found;
}

} // namespace kalvor
