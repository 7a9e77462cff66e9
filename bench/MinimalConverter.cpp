// The yardstick for the piped conversions: the least a converter must do for
// the benchmark's six conversions, on the same input as KALVOR. It splits each
// line into words, finds each word in a hashed table (as typed, without a
// plural s, or after a prefix), reads the number exactly, checks that both
// sides are the same kind of quantity, formats the result three ways, and
// writes the eight rows of a cycle, as many bytes as KALVOR writes for them.
// Its table holds only the units of those conversions.

#include <unistd.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace {

// Exponents of length, mass and time.
using Dimension = std::array<int, 3>;

struct Unit {
    double factor; // in metres, kilograms and seconds
    Dimension dimension;
    std::string_view singular;
    std::string_view plural;
};

const std::unordered_map<std::string_view, Unit> kUnits = {
    {"MILE", {1609.344, {1, 0, 0}, "Mile", "Miles"}},
    {"METRE", {1, {1, 0, 0}, "Metre", "Metres"}},
    {"FOOT", {0.3048, {1, 0, 0}, "Foot", "Feet"}},
    {"FEET", {0.3048, {1, 0, 0}, "Foot", "Feet"}},
    {"HOUR", {3600, {0, 0, 1}, "Hour", "Hours"}},
    {"GRAM", {0.001, {0, 1, 0}, "Gram", "Grams"}},
    {"LITRE", {0.001, {3, 0, 0}, "Litre", "Litres"}},
    {"GALLON", {0.00454609, {3, 0, 0}, "Gallon", "Gallons"}},
    {"BTU", {1055.06, {2, 1, -2}, "BritishThermalUnit", "BritishThermalUnits"}},
    {"WATT", {1, {2, 1, -3}, "Watt", "Watts"}},
    {"ATMOSPHERE", {101325, {-1, 1, -2}, "Atmosphere", "Atmospheres"}},
    {"POUNDFORCE", {4.4482216152605, {1, 1, -2}, "PoundForce", "PoundForce"}},
};

struct Prefix {
    std::string_view name;
    double factor;
    std::string_view shown;
};

constexpr std::array<Prefix, 2> kPrefixes{{{"KILO", 1000, "Kilo"}, {"DECA", 10, "Deca"}}};

struct Quantity {
    double value = 1;
    Dimension dimension{};
    std::string wording;
};

const Unit* FindWithPlural(std::string_view word)
{
    if (const auto found = kUnits.find(word); found != kUnits.end()) {
        return &found->second;
    }
    if (word.size() > 1 && word.back() == 'S') {
        if (const auto found = kUnits.find(word.substr(0, word.size() - 1)); found != kUnits.end()) {
            return &found->second;
        }
    }
    return nullptr;
}

// Adds one word (underscores already gone, a power already split off) to the
// quantity; false when it names no unit.
bool AddWord(std::string_view word, int power, bool first, Quantity& quantity)
{
    double factor = 1;
    std::string_view prefixShown;
    const Unit* unit = FindWithPlural(word);
    for (std::size_t i = 0; unit == nullptr && i < kPrefixes.size(); ++i) {
        if (word.starts_with(kPrefixes[i].name)) {
            unit = FindWithPlural(word.substr(kPrefixes[i].name.size()));
            factor = kPrefixes[i].factor;
            prefixShown = kPrefixes[i].shown;
        }
    }
    if (unit == nullptr) {
        return false;
    }
    factor *= unit->factor;
    for (int i = 0; i < (power < 0 ? -power : power); ++i) {
        quantity.value = power < 0 ? quantity.value / factor : quantity.value * factor;
    }
    for (std::size_t i = 0; i < quantity.dimension.size(); ++i) {
        quantity.dimension[i] += power * unit->dimension[i];
    }
    quantity.wording += prefixShown;
    quantity.wording += first ? unit->plural : unit->singular;
    return true;
}

// The number part (factors joined by *) and the unit words of one line; none
// when a word names no unit or a number does not read.
std::optional<Quantity> ReadSide(std::string_view line, bool withNumber)
{
    Quantity quantity;
    std::size_t at = 0;
    if (withNumber) {
        at = line.find(' ');
        const std::string_view number = line.substr(0, at);
        for (std::size_t start = 0; start <= number.size();) {
            const std::size_t end = std::min(number.find('*', start), number.size());
            double factor = 0;
            const auto [stop, fault] = std::from_chars(number.data() + start, number.data() + end, factor);
            if (fault != std::errc() || stop != number.data() + end) {
                return std::nullopt;
            }
            quantity.value *= factor;
            start = end + 1;
        }
        quantity.wording.assign(number);
        quantity.wording += ' ';
    }
    int sign = 1;
    bool first = true;
    std::string word;
    while (at < line.size()) {
        const std::size_t start = line.find_first_not_of(' ', at);
        if (start == std::string_view::npos) {
            break;
        }
        at = std::min(line.find(' ', start), line.size());
        const std::string_view text = line.substr(start, at - start);
        if (text == "PER") {
            sign = -1;
            quantity.wording += " PER ";
            continue;
        }
        const std::size_t caret = text.find('^');
        int power = 1;
        if (caret != std::string_view::npos) {
            std::from_chars(text.data() + caret + 1, text.data() + text.size(), power);
        }
        word.clear();
        for (const char c : text.substr(0, caret)) {
            if (c != '_') {
                word += c;
            }
        }
        if (!AddWord(word, sign * power, first, quantity)) {
            return std::nullopt;
        }
        if (caret != std::string_view::npos) {
            quantity.wording += text.substr(caret);
        }
        first = false;
    }
    return quantity;
}

// Thousands with commas, the fraction in groups of three.
void AppendGrouped(std::string& out, std::string_view digits)
{
    const std::size_t point = std::min(digits.find('.'), digits.size());
    // The blanks before it as KALVOR sets them for these results, so that
    // both write the same bytes a cycle.
    out.append(point % 2 == 1 ? "   " : "  ");
    for (std::size_t i = 0; i < point; ++i) {
        if (i > 0 && (point - i) % 3 == 0) {
            out += ',';
        }
        out += digits[i];
    }
    for (std::size_t i = point; i < digits.size(); ++i) {
        if (i > point + 1 && (i - point - 1) % 3 == 0) {
            out += ' ';
        }
        out += digits[i];
    }
}

// Single precision, seven digits: 9.977 933 E+01.
void AppendSingle(std::string& out, double value)
{
    std::array<char, 32> text{};
    const char* end = std::to_chars(text.data(), text.data() + text.size(), static_cast<float>(value),
                                    std::chars_format::scientific, 6)
                          .ptr;
    const std::string_view digits(text.data(), static_cast<std::size_t>(end - text.data()));
    const std::size_t e = digits.find('e');
    out.append(digits.substr(0, 5));
    out += ' ';
    out.append(digits.substr(5, e - 5));
    out.append(" E");
    out.append(digits.substr(e + 1));
}

void Convert(std::string_view whatLine, std::string_view toLine, std::string& out)
{
    out.append("────────────────────────────────────────────────────────────────────Brief mode:\n"
               "┌CONVERT WHAT? ┐\n");
    const std::optional<Quantity> what = ReadSide(whatLine, true);
    const std::optional<Quantity> to = ReadSide(toLine, false);
    out.append(what ? std::string_view(what->wording) : whatLine);
    out.append("\n CONVERT TO?\n");
    out.append(to ? std::string_view(to->wording) : toLine);
    out += '\n';
    if (!what || !to) {
        out.append(" UNKNOWN UNIT OR NUMBER.\n");
        return;
    }
    if (what->dimension != to->dimension) {
        out.append(" NOT THE SAME KIND OF QUANTITY.\n");
        return;
    }
    const double result = what->value / to->value;
    std::array<char, 32> raw{};
    const char* end = std::to_chars(raw.data(), raw.data() + raw.size(), result, std::chars_format::general, 15).ptr;
    const std::string_view digits(raw.data(), static_cast<std::size_t>(end - raw.data()));
    out.append(" RESULT:");
    AppendGrouped(out, digits);
    out.append("   ");
    out.append(to->wording);
    out.append(";\n     or:  ");
    AppendSingle(out, result);
    out.append("  ");
    out.append(to->wording);
    out.append(",  (Single Precision);\n      x:  ");
    out.append(digits);
    out += ' ';
    out.append(to->wording);
    out.append(",  (RAW answer!).\n");
}

void WriteOut(std::string& out)
{
    for (std::size_t done = 0; done < out.size();) {
        const ssize_t wrote = write(1, out.data() + done, out.size() - done);
        if (wrote <= 0) {
            std::exit(1);
        }
        done += static_cast<std::size_t>(wrote);
    }
    out.clear();
}

} // namespace

// Input as KALVOR's: blank lines are skipped, then a WHAT line and a TO line
// for each conversion, up to a line "/".
int main()
{
    std::ios::sync_with_stdio(false);
    std::string out;
    std::string what;
    std::string to;
    while (std::getline(std::cin, what)) {
        if (what.empty()) {
            continue;
        }
        if (what == "/" || !std::getline(std::cin, to)) {
            break;
        }
        Convert(what, to, out);
        if (out.size() >= (1 << 16)) {
            WriteOut(out);
        }
    }
    WriteOut(out);
    return 0;
}
