#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "console/Console.h"
#include "dialogue/DialogueState.h"
#include "format/ArithmeticFault.h"
#include "format/NumberText.h"
#include "format/ResultFormatting.h"
#include "support/ConsoleFixture.h"
#include "units/ResultWording.h"
#include "units/UnitParser.h"
#include "units/UnitTables.h"

namespace kalvor {
namespace {

// What a WHAT line and a TO line gave: the value and dimension sums after
// each side, the texts the screen shows and the reuse forms offer.
struct Conversion {
    bool parsed = false;
    double whatValue = 0;
    DimensionVector whatVector{};
    double result = 0;
    bool compatible = false;
    std::string previousWhat;
    std::string label;
    std::string rawAnswerText;
    std::string absResultText;
};

// Runs a conversion the way the dialogue does, the RESULT block included;
// anything that ends the cycle leaves it unparsed.
Conversion Convert(const std::string& numberText, const std::string& what, const std::string& to)
{
    Conversion c;
    DialogueState state;
    try {
        state.parse.numberText = numberText;
        state.parse.quantityValue = NumericPrefixValue(numberText);
        state.side = 1;
        state.reuse.inputLine = what;
        if (ReadUnitSpecification(state, state.reuse, state.reuse.inputLine).end != ReadingEnd::Applied) {
            return c;
        }
        c.whatValue = state.parse.quantityValue;
        c.whatVector = state.accumulatedVector;
        c.previousWhat = state.reuse.previousWhat;
        state.toForm.wordFormFixed = 0;
        state.reuse.previousTo = to;
        state.side = -1;
        state.reuse.inputLine = to;
        if (ReadUnitSpecification(state, state.reuse, state.reuse.inputLine).end != ReadingEnd::Applied) {
            return c;
        }
    } catch (...) {
        return c;
    }
    c.parsed = true;
    c.compatible = state.accumulatedVector == DimensionVector{};
    if (!c.compatible) {
        return c;
    }
    c.result = state.parse.quantityValue;
    FinishToWording(state.reuse.previousTo, state.toForm, state.wording, state.parse.quantityValue);
    ConsoleClear();
    ConsoleLocate(3, 1);
    try {
        FormatResult(state.reuse, state.parse.quantityValue, state.words.isCurrency != 0, state.reuse.previousTo,
                     state.reuse.sourceUnitText, state.outputMode);
    } catch (const ArithmeticFault&) {
        c.parsed = false; // beyond single precision: no RESULT block to read back
        return c;
    }
    c.label = state.reuse.previousTo;
    c.rawAnswerText = state.reuse.rawAnswerText;
    c.absResultText = state.reuse.absResultText;
    return c;
}

bool Near(double a, double b)
{
    return std::fabs(a - b) <= 1e-9 * std::fabs(b);
}

// Half a unit in the seventh significant digit, worked out afresh.
double HalfUnitOfSeventhDigit(double value)
{
    double unit = std::pow(10.0, std::floor(std::log10(value)) - 6);
    if (value / unit >= 1e7) {
        unit *= 10;
    } else if (value / unit < 1e6) {
        unit /= 10;
    }
    return unit / 2;
}

// A typed line split at its first blank, as the dialogue splits it.
std::pair<std::string, std::string> SplitAtBlank(const std::string& line)
{
    const std::size_t blank = line.find(' ');
    return {line.substr(0, blank + 1), line.substr(blank + 1)};
}

class LabelReadBack : public ConsoleFixture {
protected:
    void SetUp() override
    {
        ConsoleFixture::SetUp();
        LoadUnitTables(1.344);
        // Rows that read as themselves when typed by their name, grouped by
        // their dimension vector, so that a TO side can match a WHAT side.
        for (int u = 0; u <= Tables().highestUnit; ++u) {
            const UnitRow& row = Tables().units[static_cast<std::size_t>(u)];
            const std::string name(row.name);
            const Conversion alone = Convert("1 ", name, name);
            if (alone.parsed && Near(alone.whatValue, 1 / row.factor) && alone.whatVector == row.exponents) {
                rowsByVector[row.exponents].emplace_back(row.name);
            }
        }
        for (int p = 0; p <= Tables().highestPrefix; ++p) {
            prefixes.emplace_back(Tables().prefixes[static_cast<std::size_t>(p)].name);
        }
    }

    std::map<DimensionVector, std::vector<std::string>> rowsByVector;
    std::vector<std::string> prefixes;
};

// One to three specifiers a side, with prefixes (one or two), powers and
// PER; the TO side has a row of the same dimensions for every WHAT
// specifier, in the same place.
TEST_F(LabelReadBack, EveryLabelReadsBackAsTheQuantityItNames)
{
    std::mt19937 random(17);
    const auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); };
    std::vector<const std::vector<std::string>*> groups;
    for (const auto& [vector, rows] : rowsByVector) {
        groups.push_back(&rows);
    }
    // Square and cube words with prefixes on their length, which are raised
    // with the word; the specifier may put more prefixes in front. A
    // specifier is one of them one time in four.
    const std::vector<std::string> squares = {"KMSQ",    "MSQ",    "CMSQ",    "MICROFTSQ", "FTSQUARE",   "IN_SQ",
                                              "KYARDSQ", "MILESQ", "PERCHSQ", "MMSQUARE",  "FRENCHFTSQ", "HMSQ"};
    const std::vector<std::string> cubes = {"CM_CUBED", "DECIMETRE_CUBED", "KMCUBED", "FTCUBED",
                                            "INCUBE",   "YARDCUBIC",       "MCUBED",  "MILLIFT_CUBED"};
    const std::size_t rowGroups = groups.size();
    const auto group = [&]() -> const std::vector<std::string>& {
        const std::size_t g = pick(8);
        return g == 0 ? squares : g == 1 ? cubes : *groups[pick(rowGroups)];
    };
    const char* powers[] = {"", "", "", "", "", "^2", "^2", "^3"};
    const char* numbers[] = {"1 ", "2 ", "3.7 ", "1/2 ", "1000 ", "0.001 ", "62 "};
    // No prefix, one, or now and then two.
    const auto specifier = [&](const std::vector<std::string>& rows, const char* power) {
        const std::size_t count = std::size_t{pick(8) == 0} + std::size_t{pick(2) == 0};
        std::string text;
        for (std::size_t n = 0; n < count; ++n) {
            text += prefixes[pick(prefixes.size())];
        }
        return text + rows[pick(rows.size())] + power;
    };

    int converted = 0;
    int unparsed = 0;
    std::vector<std::string> faults;
    for (int attempt = 0; attempt < 14000 && faults.size() < 20; ++attempt) {
        const std::size_t count = 1 + pick(3);
        const std::size_t per = 1 + pick(count + 1); // PER before specifier per; count + 1 means none
        std::string what;
        std::string to;
        for (std::size_t i = 0; i < count; ++i) {
            const std::vector<std::string>& rows = group();
            const char* power = powers[pick(std::size(powers))];
            const std::string separator = i == 0 ? "" : " ";
            const std::string perWord = i == per ? "PER " : "";
            what += separator + perWord + specifier(rows, power);
            to += separator + perWord + specifier(rows, power);
        }
        const std::string number = numbers[pick(std::size(numbers))];
        const Conversion c = Convert(number, what, to);
        if (!c.parsed || !c.compatible) {
            ++unparsed; // a prefix reading the parser refuses, or a result beyond single precision
            continue;
        }
        ++converted;
        const std::string line = number + what + " to " + to;

        // 1 and the label, converted to the same TO line, is 1.
        const Conversion label = Convert("1 ", c.label, to);
        if (!label.parsed || !label.compatible || !Near(label.result, 1)) {
            faults.push_back(line + ": label `" + c.label + "' reads back as " + std::to_string(label.result));
        }
        // The WHAT echo, offered again by ', is the same quantity.
        const auto [echoNumber, echoUnits] = SplitAtBlank(c.previousWhat);
        const Conversion echo = Convert(echoNumber, echoUnits, to);
        if (!echo.parsed || !Near(echo.whatValue, c.whatValue) || echo.whatVector != c.whatVector) {
            faults.push_back(line + ": WHAT echo `" + c.previousWhat + "'");
        }
        // The RAW answer, offered again by Enter, is the result.
        const auto [rawNumber, rawUnits] = SplitAtBlank(c.rawAnswerText);
        const Conversion raw = Convert(rawNumber, rawUnits, to);
        if (!raw.compatible || !Near(raw.result, c.result)) {
            faults.push_back(line + ": RAW answer `" + c.rawAnswerText + "'");
        }
        // The result line shows the result to its seventh significant digit.
        const double shown = NumericPrefixValue(SplitAtBlank(c.absResultText).first);
        if (std::fabs(shown - c.result) > HalfUnitOfSeventhDigit(std::fabs(c.result))) {
            faults.push_back(line + ": result line `" + c.absResultText + "' for " + c.rawAnswerText);
        }
    }
    EXPECT_GE(converted, 10000) << unparsed << " not converted";
    for (const std::string& fault : faults) {
        ADD_FAILURE() << fault;
    }
}

} // namespace
} // namespace kalvor
