/*
 * Parses the built-in symbol text into rows once, on first use, and looks rows up by name. Every
 * lookup scans that one constant table in its order, so the pointers handed out stay valid until
 * the program's static data is destroyed.
 */
#include "data/UnitSymbolTable.h"

#include <algorithm>

#include "console/Cp437.h"
#include "data/UnitSymbolsText.h"
#include "format/AsciiCase.h"

namespace kalvor {

namespace {

constexpr std::string_view kTemperature = "temperature ";

std::string_view Trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The pieces of a text between its separators, without blanks around them.
std::vector<std::string_view> Pieces(std::string_view text, char separator)
{
    // Always at least one piece: empty text gives one empty piece, and "a;;b" gives three, the
    // middle one empty.
    std::vector<std::string_view> pieces;
    for (;;) {
        const std::size_t at = text.find(separator);
        pieces.push_back(Trimmed(text.substr(0, at)));
        if (at == std::string_view::npos) {
            return pieces;
        }
        text.remove_prefix(at + 1);
    }
}

std::vector<UnitSymbol> ReadSymbolTable()
{
    std::vector<UnitSymbol> symbols;
    for (std::string_view rest = UnitSymbolsText(); !rest.empty();) {
        const std::size_t end = rest.find('\n');
        const std::string text = Cp437FromUtf8(rest.substr(0, end));
        const std::string_view line = text;
        // Without a final line break the rest is used up here, which ends the loop.
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        const std::vector<std::string_view> fields = Pieces(line, '|');
        // Blank lines fall out here too, as they split into one field, not four.
        if (line.starts_with('#') || fields.size() != 4) {
            continue;
        }
        const std::vector<std::string_view> spellings = Pieces(fields[3], ';');
        // The fields are views into this pass's converted text, so the row must copy them.
        symbols.push_back({std::string(fields[0]), std::string(fields[1]), std::string(fields[2]),
                           std::vector<std::string>(spellings.begin(), spellings.end())});
    }
    return symbols;
}

std::string WithoutUnderscores(std::string_view text)
{
    std::string kept(text);
    std::erase(kept, '_');
    return kept;
}

} // namespace

const std::vector<UnitSymbol>& UnitSymbols()
{
    static const std::vector<UnitSymbol> symbols = ReadSymbolTable();
    return symbols;
}

std::optional<char> TemperatureLetter(const UnitSymbol& symbol)
{
    // Exactly one character may follow the prefix: "temperature K", 13 characters, gives 'K'.
    if (symbol.reading.size() == kTemperature.size() + 1 && symbol.reading.starts_with(kTemperature)) {
        return symbol.reading.back();
    }
    return std::nullopt;
}

std::vector<const UnitSymbol*> SymbolsNamed(std::string_view text)
{
    const std::string wanted = WithoutUnderscores(text);
    std::vector<const UnitSymbol*> named;
    for (const UnitSymbol& symbol : UnitSymbols()) {
        // Text of underscores alone is empty by now and matches nothing.
        if (!wanted.empty() && UpperCased(WithoutUnderscores(symbol.symbol)) == UpperCased(wanted)) {
            named.push_back(&symbol);
        }
    }
    return named;
}

} // namespace kalvor
