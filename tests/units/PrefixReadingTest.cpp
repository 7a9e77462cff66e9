#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "console/Console.h"
#include "dialogue/DialogueState.h"
#include "support/ConsoleFixture.h"
#include "support/HelpSpellings.h"
#include "units/UnitLookup.h"
#include "units/UnitParser.h"
#include "units/UnitTables.h"

namespace kalvor {
namespace {

constexpr std::string_view kUndefined = "Undefined prefix OR unit within last input ` ... ?";

// How one typed word was read on the WHAT side, one of it.
// clang-format off
struct Reading {
    bool undefined = false;  // refused with the undefined-unit message
    std::string otherEnd;    // any other way the parse ended: a fault to show
    std::string message;     // the message line, when refused
    double value = 0;        // coherent units in one of the word
    DimensionVector vector{};
    double prefixProduct = 1;
    std::string wording;
};
// clang-format on

const UnitRow& Row(std::string_view name)
{
    for (int u = 0; u <= Tables().highestUnit; ++u) {
        if (Tables().units[static_cast<std::size_t>(u)].name == name) {
            return Tables().units[static_cast<std::size_t>(u)];
        }
    }
    throw std::invalid_argument("no row " + std::string(name));
}

bool Near(double a, double b)
{
    return std::abs(a - b) <= 1e-12 * std::abs(b);
}

std::string Upper(std::string text)
{
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return text;
}

class PrefixReading : public ConsoleFixture {
protected:
    void SetUp() override
    {
        ConsoleFixture::SetUp();
        LoadUnitTables(1.344);
    }

    // How the word reads alone on the WHAT side of "1 ".
    static Reading Read(const std::string& typed)
    {
        Reading reading;
        DialogueState state;
        state.side = 1;
        state.parse.quantityValue = 1;
        state.parse.numberText = "1 ";
        state.reuse.inputLine = typed;
        try {
            const ReadingOutcome outcome = ReadUnitSpecification(state, state.reuse, state.reuse.inputLine);
            switch (outcome.end) {
            case ReadingEnd::Applied:
                break;
            case ReadingEnd::Undefined:
                reading.undefined = true;
                reading.message = std::string(kUndefined) + outcome.shown + outcome.rest + "? ...'";
                return reading;
            case ReadingEnd::PowerError:
                reading.otherEnd = "power error in " + outcome.shown;
                return reading;
            case ReadingEnd::Question:
                reading.otherEnd = "asks which unit";
                return reading;
            }
        } catch (const std::exception& e) {
            reading.otherEnd = std::string("exception ") + e.what();
            return reading;
        }
        reading.value = state.parse.quantityValue;
        reading.vector = state.accumulatedVector;
        reading.prefixProduct = state.parse.prefixProduct;
        reading.wording = state.reuse.previousWhat;
        return reading;
    }

    // Empty when the word reads as `times` of the row, otherwise what it read as.
    static std::string Mismatch(const std::string& typed, std::string_view row, double times)
    {
        const UnitRow& unit = Row(row);
        const Reading r = Read(typed);
        if (r.undefined || !r.otherEnd.empty()) {
            return typed + ": " + r.message + r.otherEnd;
        }
        if (!Near(r.value, times / unit.factor) || r.vector != unit.exponents) {
            std::ostringstream out;
            out << typed << " read as " << r.wording << " = " << r.value * unit.factor << " " << row;
            return out.str();
        }
        return "";
    }

    // Empty when the word is refused with the undefined-unit message showing `shown`.
    static std::string NotRefused(const std::string& typed, const std::string& shown)
    {
        const Reading r = Read(typed);
        const std::string expected = std::string(kUndefined) + shown + "? ...'";
        return r.message == expected ? "" : typed + ": " + (r.message.empty() ? r.wording : r.message);
    }
};

struct PrefixCase {
    std::string name;
    double value;
};

// Every prefix of the table by its name, long or symbol, and its value.
std::vector<PrefixCase> AllPrefixes()
{
    std::vector<PrefixCase> prefixes;
    for (int p = 0; p <= Tables().highestPrefix; ++p) {
        const PrefixRow& row = Tables().prefixes[static_cast<std::size_t>(p)];
        prefixes.push_back({std::string(row.name), row.value});
    }
    return prefixes;
}

// The first prefix row in table order whose name begins the word wins: "da"
// before d, Giga before gi. A prefix typed before such letters is not the one
// read. Micro, after mi, is the one later row with a longer name that begins
// its words: it is read wherever the rest resolves.
bool ShadowedByEarlierRow(const std::string& prefix, const std::string& typed)
{
    const std::optional<int> read = LookupPrefix(typed);
    if (!read) {
        return true;
    }
    const auto named = [&](int row) { return Tables().prefixes[static_cast<std::size_t>(row)].name == prefix; };
    const std::optional<int> longer = LookupLongerPrefix(typed, *read);
    return !named(*read) && !(longer && named(*longer));
}

TEST_F(PrefixReading, TheIssuesCasesReadAsTypedOrAreRefused)
{
    struct Case {
        const char* typed;
        const char* row;
        double times;
    };
    // The parser gets the line with its underscores removed.
    // clang-format off
    const Case read[] = {
        {"KILOGALLONUK", "UkGallon", 1e3},   {"KILO$CAN", "CanDollar", 1e3},
        {"KILO|CANs", "CanCent", 1e3},       {"KILOCENTCAN", "CanCent", 1e3},
        {"kGALLONUK", "UkGallon", 1e3},      {"KILOBRITISHGALLON", "UkGallon", 1e3},
        {"dYARD", "Yard", 0.1},              {"dYD", "Yard", 0.1},
        {"dYR", "CalendarYear", 0.1},        {"dYEAR", "CalendarYear", 0.1},
        {"daYARD", "Yard", 10},              {"POUNDSPERSQUAREINCH", "PSI", 1},
        {"POUNDSPERSQUAREINCHES", "PSI", 1}, {"POUNDPERSQIN", "PSI", 1},
        // A prefix that takes only the first letter of a qualifier leaves
        // the rest to name a unit by itself.
        {"uSEC", "Second", 1e-6},            {"uS", "Siemens", 1e-6},
        {"uKNOT", "Knot", 1e-6},             {"cANGSTROM", "Angstrom", 1e-2},
        {"aPASCAL", "Pascal", 1e-18},        {"MAPASCAL", "Pascal", 1e6},
        {"MEGAVOLT", "Volt", 1e6},           {"KG", "Gram", 1e3},
        {"KILOKG", "Gram", 1e6},
        // CU is written out as Cubic, but not before P.
        {"cuPASCAL", "Pascal", 1e-8},
    };
    // clang-format on
    for (const Case& c : read) {
        EXPECT_EQ(Mismatch(c.typed, c.row, c.times), "");
    }

    struct Refusal {
        const char* typed;
        const char* shown; // the word as read when it failed, then the rest of the line
    };
    // clang-format off
    const Refusal refused[] = {
        {"UKTON", "UkTON"},                 // was micro kilo Ton
        {"IMPERIALMILE", "UkMILE"},
        {"CANADIANMILE", "CanMILE"},        // was centi atto nano Mile
        {"YEARCAN", "CanYEAR"},
        {"APOUNCE", "APOUNCE"},             // was atto pico Ounce
        {"APPOUND", "APPOUND"},
        {"dAPOUNCE", "DayPOUNCE"},          // da would take the A of AP
        {"UKG", "UkG"},                     // u, then KG would need k as well
        {"CAN MILE", "Can MILE"},           // the rest of the line follows
        {"POUNDSPERSQUAREFOOT", "OUNDSPERSQUAREFt"}, // not PSI: p split off, then nothing
        {"POUNDPERSQMILE", "OUNDPERSQMILE"},
        {"dATM", "DayTM"},                  // da before d, and TM would need t too
        {"DECADEUS", "Us"},                 // Deca, d, e, then the u of the moved US
        // The letters after the qualifier name a unit: the qualifier is
        // meant, and no national row exists. Micro on SYEAR or SYr was read.
        {"USYEAR", "UsYEAR"},
        {"USYEARS", "UsYEAR"},
        {"USYR", "UsYear"},
        {"KILOUSYEAR", "UsYEAR"},           // after a prefix typed in front as well
        {"USMILE", "UsMILE"},
        {"CANYEAR", "CanYEAR"},
        {"APDRAM", "APDRAM"},
        {"USFARADAY", "UsFARADAY"},         // asks nothing: FARADAY names a unit
    };
    // clang-format on
    for (const Refusal& c : refused) {
        EXPECT_EQ(NotRefused(c.typed, c.shown), "");
    }
}

// Every qualifier before and after every table name and every spelling of
// the help pages, with and without a prefix in front: refused, or near the
// unqualified word (UkGallon for Gallon, UsGallon for Gal). The dialogue
// removes the underscore before the parser reads the line; given to the
// parser, it reads the same.
TEST_F(PrefixReading, QualifierLettersNeverBecomePrefixes)
{
    const char* qualifiers[] = {"UK", "BRITISH", "ENGLISH", "IMPERIAL", "IMP", "CAN", "CANADA", "CANADIAN", "US", "AP"};
    std::vector<PrefixCase> prefixes = AllPrefixes();
    prefixes.insert(prefixes.begin(), {"", 1});
    std::vector<std::pair<std::string, Reading>> words;
    for (int u = 0; u <= Tables().highestUnit; ++u) {
        const std::string name(Tables().units[static_cast<std::size_t>(u)].name);
        words.emplace_back(name, Read(name));
    }
    for (const Spelling& s : kPseudoUnits) {
        words.emplace_back(s.typed, Read(s.typed));
    }
    int converted = 0;
    int refused = 0;
    for (const auto& [word, bare] : words) {
        for (const char* qualifier : qualifiers) {
            for (const char* joint : {"", "_"}) {
                for (const std::string& qualified : {qualifier + std::string(joint) + word, word + joint + qualifier}) {
                    // PAUS reads as p on AUS, the plural of AU, which keeps
                    // its reading behind every prefix; Pa US names no row.
                    if (qualified == "Pa" + std::string(joint) + "US") {
                        continue;
                    }
                    for (const PrefixCase& prefix : prefixes) {
                        const std::string typed = prefix.name + qualified;
                        const Reading r = Read(typed);
                        if (r.undefined) {
                            ++refused;
                            continue;
                        }
                        const double ratio = r.value / (bare.value * prefix.value);
                        const bool close =
                            r.otherEnd.empty() && r.vector == bare.vector && ratio <= 1.5 && ratio >= 1 / 1.5;
                        EXPECT_TRUE(close)
                            << typed << " read as " << r.wording << r.otherEnd << ", " << ratio << " " << word;
                        ++converted;
                    }
                }
            }
        }
    }
    // Both outcomes occur: UkGallon and the like convert, UkTon is refused.
    EXPECT_GT(converted, 0);
    EXPECT_GT(refused, 0);
}

TEST_F(PrefixReading, EveryPrefixBeforeEveryNameAndSpellingMultipliesTheBareWord)
{
    std::vector<std::pair<std::string, Reading>> words;
    for (int u = 0; u <= Tables().highestUnit; ++u) {
        const std::string name(Tables().units[static_cast<std::size_t>(u)].name);
        words.emplace_back(name, Read(name));
    }
    for (const Spelling& s : kPseudoUnits) {
        words.emplace_back(s.typed, Read(s.typed));
    }
    for (const auto& [word, bare] : words) {
        ASSERT_TRUE(bare.otherEnd.empty() && !bare.undefined) << word;
        for (const PrefixCase& prefix : AllPrefixes()) {
            const std::string typed = prefix.name + word;
            const Reading r = Read(typed);
            if (r.undefined) {
                continue;
            }
            // A unit name always wins over a reading with a prefix: MIL is
            // Mil, not milli L; such a word is not read with a prefix at all.
            if (r.prefixProduct == 1 && Read(Upper(typed)).prefixProduct == 1) {
                continue;
            }
            if (ShadowedByEarlierRow(prefix.name, typed)) {
                // GIGAL begins with Giga, which leaves L (litre).
                EXPECT_EQ(typed, "giGal") << typed << " read as " << r.wording << r.otherEnd;
                continue;
            }
            EXPECT_TRUE(r.otherEnd.empty() && Near(r.value, bare.value * prefix.value) && r.vector == bare.vector)
                << typed << " read as " << r.wording << r.otherEnd;
        }
    }
}

TEST_F(PrefixReading, KeptNamesResolveBehindEveryPrefix)
{
    struct Kept {
        const char* typed;
        const char* row;
    };
    // The names that the ending, affix and word-form rules would break.
    // clang-format off
    const Kept kept[] = {
        {"CUnit", "CUnit"},     {"CUnits", "CUnit"},       {"Curie", "Curie"},     {"Curies", "Curie"},
        {"Dyne", "Dyne"},       {"Dynes", "Dyne"},         {"Lambda", "Lambda"},   {"Lambdas", "Lambda"},
        {"Mole", "Mole"},       {"Moles", "Mole"},         {"Mol", "Mole"},        {"Mols", "Mole"},
        {"Parsec", "Parsec"},   {"Parsecs", "Parsec"},     {"Section", "Section"}, {"Sections", "Section"},
        {"Stilb", "Stilb"},     {"Stilbs", "Stilb"},       {"Stokes", "Stokes"},   {"EmuRes", "EmuRes"},
        {"EsuRes", "EsuRes"},   {"Calorie", "Calorie"},    {"Calories", "Calorie"}, {"AU", "AstronomicalUnit"},
        {"AUs", "AstronomicalUnit"}, {"BTU", "BritishThermalUnit"}, {"BTUs", "BritishThermalUnit"},
        {"BU", "Bushel"},       {"BUs", "Bushel"},
    };
    // clang-format on
    for (const Kept& k : kept) {
        for (const PrefixCase& prefix : AllPrefixes()) {
            for (const std::string& typed : {prefix.name + k.typed, Upper(prefix.name + k.typed)}) {
                if (ShadowedByEarlierRow(prefix.name, typed)) {
                    EXPECT_TRUE(Read(typed).undefined) << typed;
                } else {
                    EXPECT_EQ(Mismatch(typed, k.row, prefix.value), "");
                }
            }
        }
    }
}

// The names and help-page spellings that read as a length by themselves.
std::vector<std::pair<std::string, double>> LengthSpellings(const std::function<Reading(const std::string&)>& read)
{
    std::vector<std::pair<std::string, double>> lengths;
    const DimensionVector length{1, 0, 0, 0, 0, 0, 0};
    for (int u = 0; u <= Tables().highestUnit; ++u) {
        const UnitRow& row = Tables().units[static_cast<std::size_t>(u)];
        if (row.exponents == length) {
            lengths.emplace_back(row.name, 1 / row.factor);
        }
    }
    for (const Spelling& s : kPseudoUnits) {
        const Reading r = read(s.typed);
        if (!r.undefined && r.otherEnd.empty() && r.vector == length) {
            lengths.emplace_back(s.typed, r.value);
        }
    }
    return lengths;
}

// Every prefix on every length name and spelling, inside every square and
// cube form: it is raised with the form, or the word is refused; never read
// as another value. A prefix before the whole form multiplies what the form
// alone reads as.
TEST_F(PrefixReading, APrefixOnTheLengthOfASquareOrCubeIsRaisedWithIt)
{
    struct Form {
        const char* before;
        const char* after;
        int power;
    };
    const Form forms[] = {
        {"SQ", "", 2},     {"", "SQ", 2},    {"SQUARE", "", 2}, {"", "SQUARE", 2}, {"CU", "", 3},
        {"CUBE", "", 3},   {"", "CUBE", 3},  {"", "CUBED", 3},  {"CUBIC", "", 3},  {"", "CUBIC", 3},
        {"SQUARE_", "", 2}, {"", "_SQ", 2}, {"", "_CUBED", 3},
    };
    int raised = 0;
    int refused = 0;
    for (const auto& [length, metres] : LengthSpellings([](const std::string& t) { return Read(t); })) {
        for (const Form& form : forms) {
            const std::string bareTyped = Upper(form.before + length + form.after);
            const Reading bare = Read(bareTyped);
            for (const PrefixCase& prefix : AllPrefixes()) {
                DimensionVector powered{};
                powered[0] = form.power;
                const std::string onLength = Upper(form.before + prefix.name + length + form.after);
                // CU before P is no cube word (CUP): CUPASCAL is centi micro pascal.
                if (onLength.starts_with("CUP")) {
                    continue;
                }
                const Reading r = Read(onLength);
                if (r.undefined) {
                    ++refused;
                } else {
                    // A prefix row that an earlier row shadows (da before d) is
                    // not the one read; the one read is raised as well. Micro,
                    // a longer name after mi, is read where the rest resolves.
                    const std::string typedPrefix = Upper(prefix.name + length);
                    const std::optional<int> read = LookupPrefix(typedPrefix);
                    const double value = !ShadowedByEarlierRow(prefix.name, typedPrefix) ? prefix.value
                                         : read ? Tables().prefixes[static_cast<std::size_t>(*read)].value
                                                : 0;
                    EXPECT_TRUE(r.otherEnd.empty() && r.vector == powered &&
                                Near(r.value, std::pow(value * metres, form.power)))
                        << onLength << " read as " << r.wording << r.otherEnd << " = " << r.value;
                    // Its wording, typed again, is the same quantity.
                    const Reading back = Read(r.wording.substr(2));
                    EXPECT_TRUE(back.otherEnd.empty() && !back.undefined && back.vector == r.vector &&
                                Near(back.value, r.value))
                        << onLength << " worded " << r.wording << " reads back as " << back.message << back.otherEnd
                        << " = " << back.value;
                    ++raised;
                }
                // With the form after the length, a prefix in front is on the length.
                if (std::string_view(form.before).empty()) {
                    continue;
                }
                const std::string beforeForm = Upper(prefix.name + bareTyped);
                const Reading p = Read(beforeForm);
                if (p.undefined || bare.undefined || ShadowedByEarlierRow(prefix.name, beforeForm)) {
                    continue;
                }
                if (p.prefixProduct == 1) {
                    continue; // a unit name wins over a reading with a prefix
                }
                EXPECT_TRUE(p.otherEnd.empty() && p.vector == bare.vector && Near(p.value, prefix.value * bare.value))
                    << beforeForm << " read as " << p.wording << p.otherEnd << " = " << p.value;
            }
        }
    }
    // KMSQ, CMCUBED and the like convert; SQKM, CUBICKM are refused.
    EXPECT_GT(raised, 0);
    EXPECT_GT(refused, 0);
}

// Raised prefixes are worded on a length whose square or cube the row is;
// SquareArpent names no such length (ARPENT is no unit), nor does a prefix
// taken once besides them, so those readings are refused.
TEST_F(PrefixReading, RaisedPrefixesWithoutAWordingThatReadsBackAreRefused)
{
    EXPECT_EQ(NotRefused("KARPENTSQ", "SquareArpent"), "");
    EXPECT_EQ(NotRefused("HARPENT_SQ", "SquareArpent"), "");
    EXPECT_EQ(NotRefused("KILOARPENTSQUARE", "SquareArpent"), "");
    EXPECT_FALSE(Read("SQUAREARPENT").undefined);
    EXPECT_FALSE(Read("KILOSQUAREARPENT").undefined);
}

// A prefix before CC: the dialogue writes CC out as a cubic centimetre that
// the prefix multiplies once.
TEST_F(PrefixReading, APrefixBeforeCcMultipliesTheCubicCentimetreOnce)
{
    for (const PrefixCase& prefix : AllPrefixes()) {
        const Reading r = Read(Upper(prefix.name) + "CubicCentiMetre");
        if (ShadowedByEarlierRow(prefix.name, Upper(prefix.name) + "CUBICCENTIMETRE")) {
            continue;
        }
        EXPECT_TRUE(r.otherEnd.empty() && !r.undefined && Near(r.value, prefix.value * 1e-6))
            << prefix.name << "CC read as " << r.wording << r.message << r.otherEnd << " = " << r.value;
    }
}

// MICRO before every table name and every spelling of the help pages, in
// both cases: a millionth of the bare word, or refused; never milli and
// centi on the rest, nor any other value.
TEST_F(PrefixReading, MicroIsReadWhereTheRestResolves)
{
    std::vector<std::string> words;
    for (int u = 0; u <= Tables().highestUnit; ++u) {
        words.emplace_back(Tables().units[static_cast<std::size_t>(u)].name);
    }
    for (const Spelling& s : kPseudoUnits) {
        words.emplace_back(s.typed);
    }
    int micro = 0;
    for (const std::string& word : words) {
        const Reading bare = Read(word);
        for (const std::string& typed : {"MICRO" + word, "Micro" + word, Upper("MICRO" + word)}) {
            // A row of its own (MicroIn) is no prefix reading.
            const Reading r = Read(typed);
            if (r.undefined || LookupUnit(typed)) {
                continue;
            }
            EXPECT_TRUE(r.otherEnd.empty() && Near(r.value, bare.value * 1e-6) && r.vector == bare.vector)
                << typed << " read as " << r.wording << r.otherEnd;
            ++micro;
        }
    }
    EXPECT_GT(micro, 300);

    // clang-format off
    const std::pair<const char*, const char*> read[] = {
        {"MICROMETRE", "Metre"}, {"MICROSECOND", "Second"}, {"MICROGRAM", "Gram"},
        {"MICROLAMBDA", "Lambda"}, {"MICROMETRES", "Metre"}, {"MicroAcre", "Acre"},
    };
    // clang-format on
    for (const auto& [typed, rowName] : read) {
        EXPECT_EQ(Mismatch(typed, rowName, 1e-6), "");
    }
    EXPECT_EQ(Mismatch("MICROMICROFARAD", "Farad", 1e-12), "");
    EXPECT_EQ(Mismatch("MICRON", "Micron", 1), "");
    // Where the rest does not resolve after Micro, the word reads as before.
    EXPECT_EQ(NotRefused("MICROZORK", "ROZORK"), "");
}

} // namespace
} // namespace kalvor
