/*
 * Checks the factors of the unit tables against sizes worked out from a few base values. A factor
 * says how many of a unit make one coherent unit, so the first test compares each with the
 * reciprocal of the unit's size. The second test chains factors into whole conversions and
 * compares the results as text of 15 digits. Both look rows up by name through Factor, which reads
 * the loaded tables, so LoadUnitTables has to run first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

#include "units/UnitTables.h"

namespace kalvor {
namespace {

// Exact bases, in metres, kilograms, seconds and joules.
constexpr double kFoot = 0.3048;
// Comes to 0.0254 m. The units below are built up from the foot, so a change to that one value
// moves nearly all lengths, areas and volumes here.
constexpr double kInch = kFoot / 12;
constexpr double kYard = 3 * kFoot;
constexpr double kMile = 5280 * kFoot;
// About 0.3048006 m, two parts in a million longer than kFoot, so the two must not be exchanged.
// The decimal point in 1200.0 matters: whole-number division would give 0.
constexpr double kSurveyFoot = 1200.0 / 3937;
// About 0.3248406 m. The ParisFt row has its own quotient, 144 / 443.296 or about 0.3248394 m, and
// cannot share this constant.
constexpr double kFrenchFoot = 12.789 * kInch;
constexpr double kAcre = 43560 * kFoot * kFoot;
constexpr double kPound = 0.45359237;
// The troy and apothecary rows are multiples of this grain, about 6.48E-5 kg. TroyCarat, for
// example, is 19/6 grains, about 2.05E-4 kg.
constexpr double kGrain = kPound / 7000;
constexpr double kGravity = 9.80665;
// A force in newtons, about 4.448, unlike kPound, which is a mass. The pressure, energy and Slug
// rows need this one.
constexpr double kPoundForce = kPound * kGravity;
constexpr double kUsGallon = 231 * kInch * kInch * kInch;
constexpr double kUsBushel = 2150.42 * kInch * kInch * kInch;
constexpr double kUkGallon = 4.546092e-3;
constexpr double kBtu = 1055.06;

double Factor(const std::string& name)
{
    const UnitTables& tables = Tables();
    // highestUnit is the index of the last row, not a count, hence the <=. Names must match in
    // case as well, and the first match wins.
    for (int u = 0; u <= tables.highestUnit; ++u) {
        if (tables.units[u].name == name) {
            return tables.units[u].factor;
        }
    }
    // ADD_FAILURE notes the missing name and lets the test run on to the other rows. NAN then
    // makes the caller's comparison fail too, since no tolerance accepts it.
    ADD_FAILURE() << "no row " << name;
    return NAN;
}

TEST(PublishedDefinitions, FactorIsUnitsPerCoherentUnit)
{
    LoadUnitTables(1.344);
    struct Definition {
        const char* name;
        // Areas are in square metres and volumes in cubic metres. Quotients need a decimal point:
        // 1852 / 3600 in whole numbers would make the knot 0 and its expected factor infinite.
        double size; // one of the unit in coherent units
    };
    // Several names may stand for one size, and each has its own row so that each table entry is
    // checked: Rod, Perch and Pole are all 16.5 feet, and Ton equals ShortTon.
    const Definition definitions[] = {
        // area
        {"Acre", kAcre},
        {"Are", 100},
        {"Barn", 1e-28},
        {"CircularMil", std::numbers::pi / 4 * (kInch / 1000) * (kInch / 1000)},
        {"LegalSubdivision", 40 * kAcre},
        {"Rood", kAcre / 4},
        {"Section", 640 * kAcre},
        {"Township", 36 * 640 * kAcre},
        {"SquareArpent", (180 * kFrenchFoot) * (180 * kFrenchFoot)},
        {"SquareFrenchArpent", (180 * kFrenchFoot) * (180 * kFrenchFoot)},
        {"SquareFrenchFt", kFrenchFoot * kFrenchFoot},
        {"SquareFrenchPerch", (18 * kFrenchFoot) * (18 * kFrenchFoot)},
        {"SquareFt", kFoot * kFoot},
        {"SquareIn", kInch * kInch},
        {"SquareMile", kMile * kMile},
        {"SquarePerch", 16.5 * kFoot * 16.5 * kFoot},
        {"SquareYard", kYard * kYard},
        {"UsSurveyAcre", 43560 * kSurveyFoot * kSurveyFoot},
        // volume
        {"AcreFt", kAcre * kFoot},
        {"BoardFt", 144 * kInch * kInch * kInch},
        {"Cord", 128 * kFoot * kFoot * kFoot},
        {"CubicFt", kFoot * kFoot * kFoot},
        {"CubicIn", kInch * kInch * kInch},
        {"CubicYard", kYard * kYard * kYard},
        {"CUnit", 100 * kFoot * kFoot * kFoot},
        {"Petrograd", 165 * kFoot * kFoot * kFoot},
        {"TonRegister", 100 * kFoot * kFoot * kFoot},
        {"UkApFluidOunce", kUkGallon / 160},
        {"UkGill", kUkGallon / 32},
        {"UkMinim", kUkGallon / 160 / 8 / 60},
        {"UsGallon", kUsGallon},
        {"UsQuart", kUsGallon / 4},
        {"UsPint", kUsGallon / 8},
        {"UsGill", kUsGallon / 32},
        {"UsFluidOunce", kUsGallon / 128},
        {"UsFluidDram", kUsGallon / 128 / 8},
        {"UsMinim", kUsGallon / 128 / 480},
        {"UsBarrel", 42 * kUsGallon},
        {"UsHogshead", 63 * kUsGallon},
        {"UsBushel", kUsBushel},
        {"UsDryBushel", kUsBushel},
        {"UsPeck", kUsBushel / 4},
        {"UsDryPeck", kUsBushel / 4},
        {"UsDryQuart", kUsBushel / 32},
        {"UsDryPint", kUsBushel / 64},
        {"UsDryBarrel", 7056 * kInch * kInch * kInch},
        {"UsSurveyAcreFt", 43560 * kSurveyFoot * kSurveyFoot * kSurveyFoot},
        // length
        {"Ft", kFoot},
        {"In", kInch},
        {"Yard", kYard},
        {"Mile", kMile},
        {"StatuteMile", kMile},
        {"LandMile", kMile},
        {"Fathom", 6 * kFoot},
        {"Cable", 120 * 6 * kFoot},
        {"Caliber", kInch / 100},
        {"Mil", kInch / 1000},
        {"MicroIn", kInch / 1e6},
        {"Micron", 1e-6},
        {"Ell", 45 * kInch},
        {"Hand", 4 * kInch},
        {"Furlong", 660 * kFoot},
        {"Gunter'sChain", 66 * kFoot},
        {"Link", 66 * kFoot / 100},
        {"Ramden'sChain", 100 * kFoot},
        {"Rod", 16.5 * kFoot},
        {"Perch", 16.5 * kFoot},
        {"Pole", 16.5 * kFoot},
        {"FrenchFt", kFrenchFoot},
        {"FrenchPerch", 18 * kFrenchFoot},
        {"FrenchArpent", 180 * kFrenchFoot},
        {"LinearArpent", 180 * kFrenchFoot},
        {"ParisFt", 144 / 443.296},
        {"NauticalMile", 1852},
        {"IntNauticalMile", 1852},
        {"UkNauticalMile", 6080 * kFoot},
        {"UsNauticalMile", 1853.248},
        {"UkLeague", 3 * 6080 * kFoot},
        {"UsLeague", 3 * kMile},
        {"UsSurveyFt", kSurveyFoot},
        {"UsSurveyMile", 5280 * kSurveyFoot},
        // mass, per kilogram
        {"Pound", kPound},
        {"Ounce", kPound / 16},
        {"Dram", kPound / 256},
        {"Grain", kGrain},
        {"TroyGrain", kGrain},
        {"Scruple", 20 * kGrain},
        {"APscruple", 20 * kGrain},
        {"APdrachm", 60 * kGrain},
        {"Pennyweight", 24 * kGrain},
        {"TroyPennyweight", 24 * kGrain},
        {"TroyOunce", 480 * kGrain},
        {"TroyPound", 12 * 480 * kGrain},
        {"TroyCarat", 19 * kGrain / 6},
        {"MetricCarat", 0.2e-3},
        {"Cental", 100 * kPound},
        {"CoalTub", 100 * kPound},
        {"Hundredweight", 100 * kPound},
        {"UkHundredweight", 112 * kPound},
        {"Quarter", 25 * kPound},
        {"UkQuarter", 28 * kPound},
        {"UkStone", 14 * kPound},
        {"ShortTon", 2000 * kPound},
        {"Ton", 2000 * kPound},
        {"LongTon", 2240 * kPound},
        {"Slug", kPoundForce / kFoot},
        // pressure, energy, force, per pascal, joule, newton
        {"Atmosphere", 101325},
        {"Bar", 1e5},
        {"Torr", 101325.0 / 760},
        {"PSI", kPoundForce / (kInch * kInch)},
        {"BritishThermalUnit", kBtu},
        {"Therm", 1e5 * kBtu},
        {"Calorie", 4.1868},
        {"Erg", 1e-7},
        {"FootPoundForce", kFoot * kPoundForce},
        {"WattHour", 3600},
        {"KilowattHour", 3.6e6},
        {"Dyne", 1e-5},
        {"KilogramForce", kGravity},
        {"Kilopond", kGravity},
        {"PoundForce", kPoundForce},
        {"OunceForce", kPoundForce / 16},
        {"Kip", 1000 * kPoundForce},
        {"Poundal", kPound * kFoot},
        // time
        {"Minute", 60},
        {"MeanSolarMinute", 60},
        {"Hour", 3600},
        {"MeanSolarHour", 3600},
        {"Day", 86400},
        {"MeanSolarDay", 86400},
        {"Week", 7 * 86400},
        {"Fortnight", 14 * 86400},
        // magnetism, speed
        {"Gauss", 1e-4},
        {"GammaMagnetic", 1e-9},
        {"MagneticGamma", 1e-9},
        {"Maxwell", 1e-8},
        {"Knot", 1852.0 / 3600},
        {"UKKnot", 6080 * kFoot / 3600},
    };
    // The stream gives each factor to 21 digits, so it reads in as the double
    // nearest the exact value. The expected value is worked in doubles here: a
    // base such as 0.3048, every product and the reciprocal each round by up to
    // half a unit in the last place, so the longest chains (the bushel, barrel
    // and minim rows) end up to four units away, 4.6e-16 at most. 1e-15 allows
    // that and is less than one unit in the 15th digit of any factor.
    for (const Definition& d : definitions) {
        // A mile is 1609.344 m, so its factor must be 1 / 1609.344, about 6.2137E-4 miles per
        // metre.
        const double expected = 1 / d.size;
        // The tolerance is scaled by the expected value because the factors run from about 1E-8
        // for the Therm to 1E28 for the Barn, and no fixed tolerance would suit both ends.
        EXPECT_NEAR(Factor(d.name), expected, 1e-15 * expected) << d.name;
    }
}

// Writes up to 15 significant digits. The g format drops trailing zeros, which is why 62 miles per
// hour can be compared with the short text 99.779328. The longest possible output, with sign,
// point and exponent, is well under 32 characters.
std::string FifteenDigits(double x)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.15g", x);
    return text;
}

// Worked results quoted for the program: the rows they pass through must give them.
TEST(PublishedDefinitions, QuotedResultsComeOut)
{
    // Loaded here again so that this test also passes when it is run alone.
    LoadUnitTables(1.344);
    // Dividing by a factor turns a quantity into coherent units. A unit after PER goes the other
    // way, so the hour's factor multiplies: 8000 * 1055.06 J / 3600 s is 2344.577... W.
    const double wattsFromBtuPerHour = 8000 / Factor("BritishThermalUnit") * Factor("Hour") / Factor("Watt");
    EXPECT_EQ(FifteenDigits(wattsFromBtuPerHour), "2344.57777777778");
    // 10 atmospheres are 1013250 Pa. Multiplying by the PoundForce factor goes from newtons to
    // pounds-force, and the square foot, being in the denominator, is divided out by its two Ft
    // factors.
    const double footPoundforceFromAtmospheres =
        10 / Factor("Atmosphere") * Factor("PoundForce") / (Factor("Ft") * Factor("Ft"));
    EXPECT_EQ(FifteenDigits(footPoundforceFromAtmospheres), "21162.1662367394");
    // The hour's factor goes in and out again and should cancel: 62 * 1609.344 / 1000 is
    // 99.779328, and the rounding of the extra steps must not reach the 15th digit.
    const double kilometresPerHour = 62 / Factor("Mile") * Factor("Hour") / 1e3 / Factor("Hour");
    EXPECT_EQ(FifteenDigits(kilometresPerHour), "99.779328");
}

} // namespace
} // namespace kalvor
