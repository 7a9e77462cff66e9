#include "data/UnitSymbolTable.h"

#include <algorithm>

#include "console/AsciiCase.h"
#include "console/Cp437.h"
#include "data/UnitSymbolsText.h"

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

// The fields of a row, between its bars.
std::vector<std::string_view> Fields(std::string_view line)
{
    std::vector<std::string_view> fields;
    for (;;) {
        const std::size_t bar = line.find('|');
        fields.push_back(Trimmed(line.substr(0, bar)));
        if (bar == std::string_view::npos) {
            return fields;
        }
        line.remove_prefix(bar + 1);
    }
}

std::vector<std::string> Spellings(std::string_view list)
{
    std::vector<std::string> spellings;
    for (;;) {
        const std::size_t semicolon = list.find(';');
        spellings.emplace_back(Trimmed(list.substr(0, semicolon)));
        if (semicolon == std::string_view::npos) {
            return spellings;
        }
        list.remove_prefix(semicolon + 1);
    }
}

std::vector<UnitSymbol> ReadSymbolTable()
{
    std::vector<UnitSymbol> symbols;
    for (std::string_view rest = UnitSymbolsText(); !rest.empty();) {
        const std::size_t end = rest.find('\n');
        const std::string text = Cp437FromUtf8(rest.substr(0, end));
        const std::string_view line = text;
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        const std::vector<std::string_view> fields = Fields(line);
        if (line.starts_with('#') || fields.size() != 4) {
            continue;
        }
        symbols.push_back({std::string(fields[0]), std::string(fields[1]), std::string(fields[2]),
                           Spellings(fields[3])});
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
        if (!wanted.empty() && UpperCased(WithoutUnderscores(symbol.symbol)) == UpperCased(wanted)) {
            named.push_back(&symbol);
        }
    }
    return named;
}

} // namespace kalvor
