/*
 * Checks the unit table against a text file of definitions, using exact arithmetic so that the
 * check adds no rounding of its own. Each definition is parsed by SizeReader into a Size, a
 * fraction of big natural numbers with seven dimension exponents, and the factor in the table must
 * be the reciprocal of that size. Bases are read first, because the rows below name them. Factors
 * are never divided out: both sides are multiplied up to integers and compared. Further tests
 * cover the reader itself and a few worked conversions.
 */
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "units/UnitTables.h"

namespace kalvor {
namespace {

// A natural number in base 2^32 limbs, lowest first; just what exact
// products, quotients and comparisons of the definitions need.
struct Natural {
    std::vector<std::uint32_t> limbs; // no high zero limbs; empty is 0

    // Cuts the value into 32-bit pieces, lowest first: 2^32 + 5 becomes {5, 1}. Zero skips the
    // loop and gives the empty form that the other operations expect.
    static Natural Of(std::uint64_t value)
    {
        Natural n;
        for (; value != 0; value >>= 32) {
            n.limbs.push_back(static_cast<std::uint32_t>(value));
        }
        return n;
    }
};

// Long multiplication, one row for each limb of a. Zero is answered early, with its empty form.
Natural operator*(const Natural& a, const Natural& b)
{
    Natural product;
    if (a.limbs.empty() || b.limbs.empty()) {
        return product;
    }
    product.limbs.assign(a.limbs.size() + b.limbs.size(), 0);
    for (std::size_t i = 0; i < a.limbs.size(); ++i) {
        std::uint64_t carry = 0;
        for (std::size_t j = 0; j < b.limbs.size(); ++j) {
            // This cannot overflow: the largest product plus the largest limb and carry is (2^32 -
            // 1)^2 + 2 * (2^32 - 1), which is exactly 2^64 - 1.
            const std::uint64_t sum = std::uint64_t{a.limbs[i]} * b.limbs[j] + product.limbs[i + j] + carry;
            product.limbs[i + j] = static_cast<std::uint32_t>(sum);
            carry = sum >> 32;
        }
        // Plain assignment is enough, because no earlier row has reached this limb yet.
        product.limbs[i + b.limbs.size()] = static_cast<std::uint32_t>(carry);
    }
    // Two one-limb factors reserve two limbs, so 2 * 3 is {6, 0} until this trims it. The
    // comparison goes by limb count first and would be wrong with high zeros left in.
    while (!product.limbs.empty() && product.limbs.back() == 0) {
        product.limbs.pop_back();
    }
    return product;
}

// The carry takes the place of small on each round, so the loop ends as soon as nothing is left to
// add. Adding 1 to {0xFFFFFFFF} leaves 0 there, carries 1 and appends a limb, giving {0, 1}.
Natural AddSmall(Natural n, std::uint32_t small)
{
    for (std::size_t i = 0; small != 0; ++i) {
        if (i == n.limbs.size()) {
            n.limbs.push_back(0);
        }
        const std::uint64_t sum = std::uint64_t{n.limbs[i]} + small;
        n.limbs[i] = static_cast<std::uint32_t>(sum);
        small = static_cast<std::uint32_t>(sum >> 32);
    }
    return n;
}

bool operator<=(const Natural& a, const Natural& b)
{
    // With no high zero limbs, more limbs always means a larger number. For equal counts the
    // highest limb that differs decides.
    if (a.limbs.size() != b.limbs.size()) {
        return a.limbs.size() < b.limbs.size();
    }
    for (std::size_t i = a.limbs.size(); i-- > 0;) {
        if (a.limbs[i] != b.limbs[i]) {
            return a.limbs[i] < b.limbs[i];
        }
    }
    return true;
}

Natural PowerOfTen(int exponent)
{
    Natural n = Natural::Of(1);
    for (int i = 0; i < exponent; ++i) {
        n = n * Natural::Of(10);
    }
    return n;
}

using Dimensions = std::array<int, 7>;

// A positive size: num/den of a dimension vector.
struct Size {
    // The default is the plain number 1 without dimensions, the neutral start for Power. Fractions
    // are not reduced, which does no harm because comparisons multiply across.
    Natural num = Natural::Of(1);
    Natural den = Natural::Of(1);
    // Exponents stand in the order of the list in CoherentUnits: m, kg, s, rad, sr, C, USD.
    Dimensions dimensions{};
};

Size Times(const Size& a, const Size& b)
{
    Size s{a.num * b.num, a.den * b.den, a.dimensions};
    for (std::size_t d = 0; d < 7; ++d) {
        s.dimensions[d] += b.dimensions[d];
    }
    return s;
}

Size Inverse(const Size& a)
{
    Size s{a.den, a.num, a.dimensions};
    for (int& e : s.dimensions) {
        e = -e;
    }
    return s;
}

// Multiplies up for the absolute exponent and inverts once at the end. An exponent of 0 gives the
// plain number 1, with the dimensions of a gone as well.
Size Power(const Size& a, int exponent)
{
    Size s;
    for (int i = 0; i < std::abs(exponent); ++i) {
        s = Times(s, a);
    }
    return exponent < 0 ? Inverse(s) : s;
}

// The exact value of a double.
Size OfDouble(double value)
{
    int exponent = 0;
    // For a positive value the mantissa lies in [0.5, 1). A double has 53 significant bits, so
    // scaling by 2^53 gives a whole number and the cast loses nothing. For 0.375 the mantissa is
    // 0.75 and the exponent -1; the size becomes 0.75 * 2^53 over 2^54.
    const double mantissa = std::frexp(value, &exponent);
    Size s;
    s.num = Natural::Of(static_cast<std::uint64_t>(std::ldexp(mantissa, 53)));
    exponent -= 53;
    Natural& side = exponent < 0 ? s.den : s.num;
    for (int i = 0; i < std::abs(exponent); ++i) {
        side = side * Natural::Of(2);
    }
    return s;
}

// Reads the sizes of the definitions file: a product read from left to
// right, with blanks or * between factors, /, ^ and round brackets.
class SizeReader {
public:
    // The text is kept as a copy but the names only by reference, so the map must outlive the
    // reader. Use one reader for each text, since the position is not set back.
    SizeReader(std::string text, const std::map<std::string, Size>& names) : text_(std::move(text)), names_(names) {}

    // False, with the reason in error, when the text is not a size.
    bool Read(Size& size)
    {
        size = Product();
        SkipBlanks();
        // Product also stops at a closing bracket, so "3 m)" arrives here with the bracket unread
        // and is refused instead of passing as 3 m.
        if (error.empty() && at_ < text_.size()) {
            error = "unread '" + text_.substr(at_) + "'";
        }
        return error.empty();
    }

    // Keeps the first reason only; later failures leave it alone, and once it is set Product stops
    // reading.
    std::string error;

private:
    void SkipBlanks()
    {
        while (at_ < text_.size() && text_[at_] == ' ') {
            ++at_;
        }
    }

    bool AtDigit() const { return at_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at_])); }

    // A slash applies to the next factor alone: "a / b c" is a divided by b and then multiplied by
    // c. A closing bracket ends the loop unread, for Primary to take.
    Size Product()
    {
        Size size = Factor();
        // The test on error is also what ends the loop at a character no factor can start with,
        // such as #: Primary does not move past it, but reports an unknown name.
        for (SkipBlanks(); error.empty() && at_ < text_.size() && text_[at_] != ')'; SkipBlanks()) {
            const bool divide = text_[at_] == '/';
            if (divide || text_[at_] == '*') {
                ++at_;
            }
            const Size next = Factor();
            size = Times(size, divide ? Inverse(next) : next);
        }
        return size;
    }

    // The power binds tighter than product and division and belongs to the one primary before it,
    // so "2 m^2" squares only the metre, while a bracketed product is raised as a whole.
    Size Factor()
    {
        SkipBlanks();
        Size size = Primary();
        if (at_ < text_.size() && text_[at_] == '^') {
            ++at_;
            const bool negative = at_ < text_.size() && text_[at_] == '-';
            at_ += negative ? 1 : 0;
            int exponent = 0;
            for (; AtDigit(); ++at_) {
                exponent = exponent * 10 + (text_[at_] - '0');
            }
            size = Power(size, negative ? -exponent : exponent);
        }
        return size;
    }

    Size Primary()
    {
        if (at_ < text_.size() && text_[at_] == '(') {
            ++at_;
            Size inner = Product();
            if (at_ < text_.size() && text_[at_] == ')') {
                ++at_;
            } else if (error.empty()) {
                error = "no closing bracket";
            }
            return inner;
        }
        if (AtDigit()) {
            return Number();
        }
        std::string name;
        for (; at_ < text_.size() && std::isalnum(static_cast<unsigned char>(text_[at_])); ++at_) {
            name += text_[at_];
        }
        const auto found = names_.find(name);
        if (found == names_.end()) {
            if (error.empty()) {
                error = "unknown name '" + name + "'";
            }
            return Size{};
        }
        return found->second;
    }

    // Collects the digits as one whole number and keeps the decimal places in scale. "1.5E3" gives
    // 15 with scale -1, then -1 + 3 = 2, so 15 * 10^2 = 1500. "2.5E-3" gives 25 with scale -4, so
    // the denominator gets 10^4 and nothing is rounded.
    Size Number()
    {
        Size size;
        // A new Size starts at 1, and without this "5" would read as 1 * 10 + 5 = 15.
        size.num = Natural{};
        int scale = 0;
        bool point = false;
        for (; AtDigit() || (at_ < text_.size() && text_[at_] == '.' && !point); ++at_) {
            if (text_[at_] == '.') {
                point = true;
                continue;
            }
            size.num = AddSmall(size.num * Natural::Of(10), static_cast<std::uint32_t>(text_[at_] - '0'));
            scale -= point ? 1 : 0;
        }
        if (at_ < text_.size() && text_[at_] == 'E') {
            ++at_;
            const bool negative = at_ < text_.size() && text_[at_] == '-';
            at_ += (at_ < text_.size() && (text_[at_] == '-' || text_[at_] == '+')) ? 1 : 0;
            int exponent = 0;
            for (; AtDigit(); ++at_) {
                exponent = exponent * 10 + (text_[at_] - '0');
            }
            scale += negative ? -exponent : exponent;
        }
        (scale < 0 ? size.den : size.num) = (scale < 0 ? size.den : size.num) * PowerOfTen(std::abs(scale));
        return size;
    }

    const std::string text_;
    const std::map<std::string, Size>& names_;
    std::size_t at_ = 0;
};

struct Definition {
    std::string name;
    std::string size;
    std::string exactness;
};

// Returns the empty string for a text of blanks only, where there is no first character to cut
// from.
std::string Trimmed(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The table rows under a "## heading" of the definitions file, header and
// rule left out: name, size and exactness of each.
std::vector<Definition> TableUnder(const std::string& heading)
{
    // A file that cannot be opened yields no lines and so an empty list; callers have to check for
    // that themselves.
    std::ifstream file(KALVOR_DEFINITIONS_FILE);
    std::vector<Definition> rows;
    bool inSection = false;
    std::string line;
    while (std::getline(file, line)) {
        if (line.rfind("## ", 0) == 0) {
            inSection = line == "## " + heading;
        } else if (inSection && line.rfind("| ", 0) == 0) {
            std::vector<std::string> cells;
            // Each cell lies between two bars, the first one at position 0, so anything after the
            // last bar is ignored. Only rows of exactly four cells count, and the fourth is not
            // kept.
            for (std::size_t from = 1, bar; (bar = line.find('|', from)) != std::string::npos; from = bar + 1) {
                cells.push_back(Trimmed(line.substr(from, bar - from)));
            }
            if (cells.size() == 4) {
                rows.push_back({cells[0], cells[1], cells[2]});
            }
        }
    }
    // The first row collected is the table's header. Erasing from an empty vector is undefined,
    // hence the check.
    if (!rows.empty()) {
        rows.erase(rows.begin()); // the header line
    }
    return rows;
}

std::map<std::string, Size> CoherentUnits()
{
    std::map<std::string, Size> names;
    // The position in this list is the index of the dimension, so its order must match the
    // exponents in the unit table, or every comparison of dimensions goes wrong.
    const char* const coherent[] = {"m", "kg", "s", "rad", "sr", "C", "USD"};
    for (std::size_t d = 0; d < 7; ++d) {
        Size unit;
        unit.dimensions[d] = 1;
        names[coherent[d]] = unit;
    }
    return names;
}

// |factor - 1/size| <= 1e-15 / size, in integers:
// factor * size * 10^15 lies between 10^15 - 1 and 10^15 + 1.
bool AgreesTo1e15(double factor, const Size& size)
{
    // Only the numbers are compared here, not the dimensions. Both sides are multiplied by f.den *
    // size.den, which turns the condition into one between whole numbers.
    const Size f = OfDouble(factor);
    const Natural scaled = f.num * size.num * PowerOfTen(15);
    const Natural unscaled = f.den * size.den;
    return unscaled * Natural::Of(999'999'999'999'999) <= scaled &&
           scaled <= unscaled * Natural::Of(1'000'000'000'000'001);
}

// The factor is the double nearest 1/size: 1/size lies within half a unit
// in the last place of it (a quarter below a power of two, where the gap
// below is half as wide). Ties are not told apart.
bool IsNearestDouble(double factor, const Size& size)
{
    int exponent = 0;
    const double fraction = std::frexp(factor, &exponent);
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    // The smallest 53-bit mantissa, 2^52, marks a power of two, where the doubles below lie half
    // as far apart as those above.
    const bool powerOfTwo = mantissa == std::uint64_t{1} << 52;
    // In units of 2^(exponent - 55): the factor is 4 mantissa.
    Size low;
    // One unit in the last place is 4 of these units, so half of it is 2. Below a power of two the
    // gap is 2 and half of that is 1. For a factor of 1 the accepted range runs from 1 - 2^-54 to
    // 1 + 2^-53.
    low.num = Natural::Of(4 * mantissa - (powerOfTwo ? 1 : 2));
    Size high;
    high.num = Natural::Of(4 * mantissa + 2);
    for (Size* bound : {&low, &high}) {
        Natural& side = exponent - 55 < 0 ? bound->den : bound->num;
        for (int i = 0; i < std::abs(exponent - 55); ++i) {
            side = side * Natural::Of(2);
        }
    }
    // low <= size.den / size.num <= high
    return low.num * size.num <= size.den * low.den && size.den * high.den <= high.num * size.num;
}

TEST(PublishedDefinitions, EveryRowIsItsDefinition)
{
    LoadUnitTables(1.344); // the exchange rate the file's CAD base takes
    std::map<std::string, Size> names = CoherentUnits();
    const std::vector<Definition> bases = TableUnder("Bases");
    ASSERT_FALSE(bases.empty());
    for (const Definition& base : bases) {
        SizeReader reader(base.size, names);
        Size size;
        EXPECT_TRUE(reader.Read(size)) << base.name << ": " << reader.error;
        // A base joins the names as soon as it is read, so a later base may build on an earlier
        // one but not the other way round. emplace keeps the first entry when a name comes twice.
        EXPECT_TRUE(names.emplace(base.name, size).second) << "base named twice: " << base.name;
        EXPECT_TRUE(base.exactness == "exact" || base.exactness == "measured") << base.name;
    }

    const UnitTables& tables = Tables();
    std::set<std::string> defined;
    for (const Definition& row : TableUnder("Rows")) {
        SCOPED_TRACE(row.name);
        EXPECT_TRUE(defined.insert(row.name).second) << "defined twice";
        EXPECT_TRUE(row.exactness == "exact" || row.exactness == "measured");
        int u = 0;
        // highestUnit is itself a valid index. The bound is tested before the name is read, and u
        // ends at highestUnit + 1 when the name is missing, which the assertion after the loop
        // catches before u is used again.
        while (u <= tables.highestUnit && tables.units[u].name != row.name) {
            ++u;
        }
        ASSERT_LE(u, tables.highestUnit) << "no such row in the table";
        SizeReader reader(row.size, names);
        Size size;
        ASSERT_TRUE(reader.Read(size)) << reader.error;
        for (std::size_t d = 0; d < 7; ++d) {
            EXPECT_EQ(size.dimensions[d], tables.units[u].exponents[d]) << "exponent " << d;
        }
        EXPECT_TRUE(AgreesTo1e15(tables.units[u].factor, size)) << "factor " << tables.units[u].factor;
        // Stricter than the check before it: half a unit in the last place is at most about
        // 1.1e-16 of the factor. When only this one fails, the factor is off by a rounding and not
        // by a wrong definition.
        EXPECT_TRUE(IsNearestDouble(tables.units[u].factor, size)) << "factor " << tables.units[u].factor;
    }
    // The other direction: a table row without a definition fails too, and so does the whole table
    // when the "Rows" section yields nothing.
    for (int u = 0; u <= tables.highestUnit; ++u) {
        EXPECT_EQ(defined.count(std::string(tables.units[u].name)), 1U) << "no definition for " << tables.units[u].name;
    }
}

// The reader itself: a wrong text must not pass for a size.
TEST(PublishedDefinitions, SizeReaderRefusesWhatItCannotRead)
{
    const std::map<std::string, Size> names = CoherentUnits();
    // In turn: an unknown name, a bracket never closed, a closing bracket left over, and a
    // character that starts no factor.
    for (const char* text : {"2 furlong", "(3 m", "3 m)", "m # s"}) {
        SizeReader reader(text, names);
        Size size;
        EXPECT_FALSE(reader.Read(size)) << text;
    }
    // Goes through decimals, an exponent, powers, division and brackets at once: 1500 m^2/s
    // divided by (2 s)^-1 is 1500 * 2 = 3000 m^2, with the seconds cancelling.
    SizeReader reader("1.5E3 m^2/s /(2 s)^-1", names);
    Size size;
    ASSERT_TRUE(reader.Read(size)) << reader.error;
    EXPECT_EQ(size.dimensions, (Dimensions{2, 0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(AgreesTo1e15(1 / 3000.0, size));
    // An error of 4e-15 is just outside the tolerance. The neighbouring doubles tried further down
    // are much closer than that, and only IsNearestDouble has to tell them apart.
    EXPECT_FALSE(AgreesTo1e15(1 / 3000.0 * (1 + 4e-15), size));
    EXPECT_TRUE(IsNearestDouble(1 / 3000.0, size));
    EXPECT_FALSE(IsNearestDouble(std::nextafter(1 / 3000.0, 1.0), size));
    EXPECT_FALSE(IsNearestDouble(std::nextafter(1 / 3000.0, 0.0), size));
}

std::string FifteenDigits(double x)
{
    // Fifteen digits with sign, point and exponent fit easily in 32 characters. %g also drops
    // trailing zeros, so the expected texts carry none.
    char text[32];
    std::snprintf(text, sizeof text, "%.15g", x);
    return text;
}

double Factor(const std::string& name)
{
    const UnitTables& tables = Tables();
    for (int u = 0; u <= tables.highestUnit; ++u) {
        if (tables.units[u].name == name) {
            return tables.units[u].factor;
        }
    }
    ADD_FAILURE() << "no row " << name;
    // Failing through ADD_FAILURE lets a function with a return value report the error, and NAN
    // then spoils any result computed from the missing row.
    return NAN;
}

// Worked results quoted for the program: the rows they pass through must give them.
TEST(PublishedDefinitions, QuotedResultsComeOut)
{
    // Loaded here as well, so that this test also works when it is run alone.
    LoadUnitTables(1.344);
    const double wattsFromBtuPerHour = 8000 / Factor("BritishThermalUnit") * Factor("Hour") / Factor("Watt");
    EXPECT_EQ(FifteenDigits(wattsFromBtuPerHour), "2344.57777777778");
    // A factor counts units per coherent unit, so dividing by one leads into coherent units and
    // multiplying leads out. Ten atmospheres become pascals, then pounds-force per square metre,
    // and dividing by the foot factor twice makes that per square foot.
    const double footPoundforceFromAtmospheres =
        10 / Factor("Atmosphere") * Factor("PoundForce") / (Factor("Ft") * Factor("Ft"));
    EXPECT_EQ(FifteenDigits(footPoundforceFromAtmospheres), "21162.1662367394");
    // The hour is on both sides and cancels, which leaves 62 * 1.609344 = 99.779328.
    const double kilometresPerHour = 62 / Factor("Mile") * Factor("Hour") / 1e3 / Factor("Hour");
    EXPECT_EQ(FifteenDigits(kilometresPerHour), "99.779328");
}

} // namespace
} // namespace kalvor
