#include "units/UnitSpellings.h"

#include <algorithm>
#include <string_view>

#include "data/UnitSymbolTable.h"
#include "units/ListedSpellings.h"
#include "units/UnitTables.h"

namespace kalvor {

namespace {

// The spellings of one pseudo units page entry: the words before its note.
// They are plain ASCII, the same bytes in UTF-8 and code page 437; only the
// end marker is not.
void AddListedSpellings(std::string_view entry, std::vector<UnitSpelling>& spellings)
{
    constexpr std::string_view kEndMarker = "■";
    entry = entry.substr(0, entry.find('('));
    while (!entry.empty()) {
        const std::size_t blank = entry.find(' ');
        const std::string_view word = entry.substr(0, blank);
        if (!word.empty() && word != kEndMarker) {
            spellings.push_back({SpellingKind::Listed, -1, std::string(word)});
        }
        entry = blank == std::string_view::npos ? std::string_view() : entry.substr(blank + 1);
    }
}

std::vector<UnitSpelling> GatherSpellings()
{
    const UnitTables& tables = Tables();
    const std::vector<UnitSymbol>& symbols = UnitSymbols();
    // Gathered into room made once: a page entry has at most a spelling more than its blanks.
    std::size_t room = static_cast<std::size_t>(tables.highestUnit + 1 + tables.highestPrefix + 1) + symbols.size();
    for (int page = 1; page <= kPseudoUnitsPages; ++page) {
        for (const std::string_view entry : PseudoUnitsPageEntries(page)) {
            room += 1 + static_cast<std::size_t>(std::count(entry.begin(), entry.end(), ' '));
        }
    }
    for (const UnitSymbol& symbol : symbols) {
        room += symbol.spellings.size();
    }
    std::vector<UnitSpelling> spellings;
    spellings.reserve(room);
    for (int u = 0; u <= tables.highestUnit; ++u) {
        spellings.push_back({SpellingKind::UnitName, u, std::string(tables.units[static_cast<std::size_t>(u)].name)});
    }
    for (int page = 1; page <= kPseudoUnitsPages; ++page) {
        for (const std::string_view entry : PseudoUnitsPageEntries(page)) {
            AddListedSpellings(entry, spellings);
        }
    }
    for (int p = 0; p <= tables.highestPrefix; ++p) {
        spellings.push_back({SpellingKind::PrefixName, p, std::string(tables.prefixes[static_cast<std::size_t>(p)].name)});
    }
    for (std::size_t i = 0; i < symbols.size(); ++i) {
        const int row = static_cast<int>(i);
        spellings.push_back({SpellingKind::Symbol, row, symbols[i].symbol});
        for (const std::string& spelling : symbols[i].spellings) {
            spellings.push_back({SpellingKind::SymbolSpelling, row, spelling});
        }
    }
    return spellings;
}

} // namespace

const std::vector<UnitSpelling>& UnitSpellings()
{
    static const std::vector<UnitSpelling> spellings = GatherSpellings();
    return spellings;
}

} // namespace kalvor
