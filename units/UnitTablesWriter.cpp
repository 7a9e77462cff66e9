// kalvor_unit_tables OUTPUT.cpp: reads the built-in unit data stream as the
// program once did at start and writes the tables it makes as constant data.
// The output is plain C++ for any compiler; the name index's chunks hold the
// bytes in this machine's order, which the output checks where it is built.

#include <bit>
#include <cmath>
#include <cstdio>
#include <exception>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "data/UnitStreamText.h"
#include "units/UnitTableReader.h"

namespace kalvor {
namespace {

// A C++ string literal of the text: letters, digits and blanks as they are,
// every other byte as a three-digit octal escape.
std::string Literal(std::string_view text)
{
    std::string literal = "\"";
    for (const char c : text) {
        // As a signed char, a byte above 127 would be widened to a negative number and give a
        // longer escape than the buffer holds.
        const auto byte = static_cast<unsigned char>(c);
        if ((byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') ||
            byte == ' ') {
            literal += c;
        } else {
            char escape[5];
            // An octal escape ends after three digits at most, so with all three written a digit
            // that follows in the name cannot join it. An underscore becomes \137.
            std::snprintf(escape, sizeof escape, "\\%03o", static_cast<unsigned>(byte));
            literal += escape;
        }
    }
    return literal + "\"";
}

// A hexadecimal floating literal: exact, and read alike by every compiler.
std::string Number(double value)
{
    // %a would print these as inf or nan, which are names and not literals.
    if (!std::isfinite(value)) {
        throw std::invalid_argument("unit tables: a number that C++ cannot write as a literal");
    }
    char text[40];
    // 1.5 is written as 0x1.8p+0.
    std::snprintf(text, sizeof text, "%a", value);
    return text;
}

template <typename Integers>
void WriteIntegers(std::ostream& out, const Integers& values, std::string_view suffix)
{
    int onLine = 0;
    for (const auto value : values) {
        // The unary plus promotes a small integer type, so that a byte would print as a number and
        // not as a character.
        out << (onLine == 0 ? "    " : " ") << +value << suffix << ",";
        if (++onLine == 8) {
            out << "\n";
            onLine = 0;
        }
    }
    if (onLine != 0) {
        out << "\n";
    }
}

// Writes the source text from top to bottom, so each array stands before the initializer or
// function that names it.
void WriteTables(std::ostream& out, const StreamUnitTables& tables)
{
    out << "// Generated at build time by kalvor_unit_tables from data/UnitStream.txt.\n"
           "#include \"units/CompiledUnitTables.h\"\n\n"
           "#include <bit>\n#include <cstdint>\n\n"
           "namespace kalvor {\n\nnamespace {\n\n";
    out << "static_assert(std::endian::native == std::endian::"
        << (std::endian::native == std::endian::little ? "little" : "big")
        << ", \"the name chunks are in the byte order of the machine that wrote them\");\n\n";

    out << "constexpr NameIndexSlot kNameSlots[] = {\n";
    for (const NameIndex::Slot& slot : tables.unitNames.slots) {
        out << "    {" << slot.firstChunk << "u, " << slot.row << ", " << slot.length << "u, " << slot.moreChunksAt
            << "u},\n";
    }
    out << "};\n\nconstexpr std::uint64_t kNameChunks[] = {\n";
    WriteIntegers(out, tables.unitNames.moreChunks, "u");
    out << "};\n\nconstexpr std::uint64_t kNameLengths[256] = {\n";
    WriteIntegers(out, tables.unitNames.lengths, "u");
    out << "};\n\nconstexpr CurrencyRow kCurrencyRows[] = {\n";
    // Only the row and its multiple are written; LoadUnitTables multiplies them by the rate at
    // start.
    for (int u = 0; u <= tables.highestUnit; ++u) {
        const double multiple = ExchangeRateMultiple(tables.units[u].name);
        if (multiple != 0) {
            out << "    {" << u << ", " << Number(multiple) << "},\n";
        }
    }
    // The names one after another: the rows say where each stands.
    out << "};\n\n} // namespace\n\nconst char kTableNameText[] =";
    std::size_t textSize = 0;
    // Writes a name's literal and returns the offset and length that its row will hold. The
    // compiler joins neighbouring literals into one text, so the offsets run on: "AB" and then
    // "CDE" give {0u, 2u} and {2u, 3u}. Sizes count the name's own bytes, not the characters of
    // its escapes.
    const auto place = [&](std::string_view name) {
        out << "\n    " << Literal(name);
        const std::string placed = "{" + std::to_string(textSize) + "u, " + std::to_string(name.size()) + "u}";
        textSize += name.size();
        return placed;
    };
    // The places are kept for later, because the whole text must be written before the first row
    // that refers to it.
    std::vector<std::string> prefixNames;
    std::vector<std::string> unitNames;
    for (int k = 0; k <= tables.highestPrefix; ++k) {
        prefixNames.push_back(place(tables.prefixes[k].name));
    }
    for (int u = 0; u <= tables.highestUnit; ++u) {
        unitNames.push_back(place(tables.units[u].name));
    }
    // The initializer goes by position: the values must follow the order in which UnitTables and
    // its row types declare their members. Rows above the bounds are left out and take the
    // members' defaults.
    out << ";\n\nconstinit UnitTables builtInUnitTables = {\n"
        << "    " << tables.highestDimension << ", " << tables.highestPrefix << ", " << tables.highestUnit << ",\n"
        << "    {{\n";
    for (int k = 0; k <= tables.highestPrefix; ++k) {
        const StreamPrefixRow& row = tables.prefixes[k];
        out << "        {" << prefixNames[static_cast<std::size_t>(k)] << ", " << Number(row.value) << ", "
            << row.length << "},\n";
    }
    out << "    }},\n    {{\n";
    for (int d = 0; d <= tables.highestDimension; ++d) {
        out << "        " << Literal(tables.dimensionNames[d]) << ",\n";
    }
    out << "    }},\n    {{\n";
    for (int u = 0; u <= tables.highestUnit; ++u) {
        const StreamUnitRow& row = tables.units[u];
        // A currency row gets factor 0 here, so the rate that main reads the stream with does not
        // reach the output.
        out << "        {" << unitNames[static_cast<std::size_t>(u)] << ", "
            << Number(ExchangeRateMultiple(row.name) != 0 ? 0 : row.factor) << ", {";
        for (int d = 0; d < kDimensionCount; ++d) {
            out << (d == 0 ? "" : ", ") << static_cast<int>(row.exponents[d]); // whole numbers in the stream
        }
        // One bit for each dimension with an exponent: 1 in dimension 0 and -2 in dimension 2 give
        // 1 + 4 = 5. Seven dimensions make 127 at most, which fits the row's std::uint8_t.
        unsigned dimensions = 0;
        for (int d = 0; d < kDimensionCount; ++d) {
            dimensions |= row.exponents[d] != 0 ? 1u << d : 0u;
        }
        out << "}, " << (row.keptByNormalization ? "true" : "false") << ", " << dimensions << "},\n";
    }
    out << "    }},\n    {kNameSlots, kNameChunks, kNameLengths},\n    {{\n";
    WriteIntegers(out, tables.prefixesByFirstLetter, "u");
    out << "    }},\n};\n\n"
        << "std::span<const CurrencyRow> CurrencyRows()\n{\n    return kCurrencyRows;\n}\n\n} // namespace kalvor\n";
}

} // namespace
} // namespace kalvor

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: kalvor_unit_tables OUTPUT.cpp\n";
        return 2;
    }
    try {
        // Any rate: the currency rows are written with their multiple of it.
        const kalvor::StreamUnitTables tables = kalvor::ReadUnitTables(kalvor::UnitStreamText(), 1);
        // The text is made in memory first, so a bad stream or number throws before the output
        // file is opened and leaves an earlier one as it was.
        std::ostringstream text;
        kalvor::WriteTables(text, tables);
        std::ofstream out(argv[1], std::ios::binary);
        out << text.str();
        // Closing writes out what is still buffered, so an error that shows only then, such as a
        // full disk, is caught by the test below.
        out.close();
        if (!out) {
            std::cerr << "kalvor_unit_tables: cannot write " << argv[1] << "\n";
            // A file cut short must not stay behind, where a later build step could take it for a
            // finished one.
            std::remove(argv[1]);
            return 1;
        }
    } catch (const std::exception& error) {
        std::cerr << "kalvor_unit_tables: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
