/*
 * Checks the unit tables from three sides: the loaded tables against names, vectors and factors
 * written out by hand, the stream reader against small made-up streams, and the compiled tables
 * against a reading of the built-in stream. LoadUnitTables fills the shared tables that Tables()
 * returns, for one exchange rate, so a test must load its own rate before it looks at them; the
 * last test leaves a tiny rate behind. ReadUnitTables hands back a separate result, which lets
 * both be compared side by side. Most numbers are compared exactly, because the same decimal text
 * must round to the same double.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/UnitStreamText.h"
#include "units/UnitTableReader.h"
#include "units/UnitTables.h"

namespace kalvor {
namespace {

// A number as the stream writes it, read with strtod rather than the loader.
double Number(std::string text)
{
    // strtod does not know D as an exponent mark and would stop there, reading 1D18 as 1. Only the
    // capital is replaced, which is how the expected values below are written.
    for (char& c : text) {
        if (c == 'D') {
            c = 'E';
        }
    }
    return std::strtod(text.c_str(), nullptr);
}

// Splits at commas and drops the white space before a name, so "Acre, Are" gives Acre and Are.
// Space after a name would stay in it and make the row search fail. An empty list gives no names.
std::vector<std::string> Names(const std::string& list)
{
    std::vector<std::string> names;
    std::istringstream in(list);
    std::string name;
    while (std::getline(in >> std::ws, name, ',')) {
        names.push_back(name);
    }
    return names;
}

// Compares names exactly, case included, and returns the first row that fits or -1. It walks the
// rows instead of using the tables' name index, so a fault in that index cannot hide a wrong row.
int RowIndex(const UnitTables& tables, const std::string& name)
{
    // The header holds the highest index, not a count, so the last row is included.
    for (int u = 0; u <= tables.highestUnit; ++u) {
        if (tables.units[u].name == name) {
            return u;
        }
    }
    return -1;
}

double Factor(const std::string& name)
{
    const int u = RowIndex(Tables(), name);
    // EXPECT and not ASSERT, since ASSERT returns without a value and cannot stand in a function
    // that returns double.
    EXPECT_GE(u, 0) << name;
    // NAN equals nothing, not even itself, so the caller's comparison fails as well and row -1 is
    // never read.
    return u < 0 ? NAN : Tables().units[u].factor;
}

// Loads the tables anew before each test, so the rate that an earlier test left behind has no
// effect.
class LoadedTables : public ::testing::Test {
protected:
    void SetUp() override { LoadUnitTables(1.344); }
};

// The bounds are highest indices: 6, 31 and 298 stand for 7 dimensions, 32 prefixes and 299 units.
// The order of the names is also the order of the exponents in a row's vector.
TEST_F(LoadedTables, HeaderBoundsAndDimensionNames)
{
    EXPECT_EQ(Tables().highestDimension, 6);
    EXPECT_EQ(Tables().highestPrefix, 31);
    EXPECT_EQ(Tables().highestUnit, 298);
    const std::array<std::string_view, 7> expected{"DISTANCE",   "MASS",     "TIME",    "ANGLE",
                                                   "SOLIDANGLE", "QUANTITY", "CURRENCY"};
    EXPECT_EQ(Tables().dimensionNames, expected);
}

// Full and short names alternate, and both carry the same value: Kilo and k are 1D3. The position
// is part of the check, so a prefix moved to another row fails even if its values are right.
TEST_F(LoadedTables, PrefixesInTableOrder)
{
    struct Prefix {
        const char* name;
        const char* value;
        // Number of letters in the name, 5 for Hecto and 1 for h.
        int length;
    };
    // clang-format off
    const Prefix expected[] = {
        {"Exa", "1D18", 3},   {"e", "1D18", 1},      {"Peta", "1D15", 4},   {"pe", "1D15", 2},
        {"Tera", "1D12", 4},  {"t", "1D12", 1},      {"Giga", "1D9", 4},    {"gi", "1D9", 2},
        {"Mega", "1D6", 4},   {"ma", "1D6", 2},      {"Kilo", "1D3", 4},    {"k", "1D3", 1},
        {"Hecto", "1D2", 5},  {"h", "1D2", 1},       {"Deca", "10", 4},     {"da", "10", 2},
        {"Deci", ".1", 4},    {"d", ".1", 1},        {"Centi", "1D-2", 5},  {"c", "1D-2", 1},
        {"Milli", "1D-3", 5}, {"mi", "1D-3", 2},     {"Micro", "1D-6", 5},  {"u", "1D-6", 1},
        {"Nano", "1D-9", 4},  {"n", "1D-9", 1},      {"Pico", "1D-12", 4},  {"p", "1D-12", 1},
        {"Femto", "1D-15", 5}, {"f", "1D-15", 1},    {"Atto", "1D-18", 4},  {"a", "1D-18", 1},
    };
    // clang-format on
    for (int k = 0; k < 32; ++k) {
        const PrefixRow& row = Tables().prefixes[k];
        EXPECT_EQ(row.name, expected[k].name) << k;
        // Exact comparison is right even for .1 or 1D-15, which no double holds exactly: both
        // sides must round to the same nearest double.
        EXPECT_EQ(row.value, Number(expected[k].value)) << expected[k].name;
        EXPECT_EQ(row.length, expected[k].length) << expected[k].name;
    }
}

// A unit is known by its row number, so this order is fixed. It is not strictly alphabetical, as
// CubicIn stands before CubicCentiMetre; sorting the list would break the test.
TEST_F(LoadedTables, RowsInCatalogOrder)
{
    // clang-format off
    const char* const expected[] = {
    "Acre", "AcreFt", "Ampere", "AmpereHour", "AmpereTurn", "Angstrom", "APdrachm", "APscruple",
    "ArcMinute", "ArcSecond", "Are", "AstronomicalUnit", "Atmosphere", "Bar", "Barn", "Barrel",
    "Becquerel", "BoardFt", "BritishThermalUnit", "Bushel", "Cable", "CalendarYear", "Caliber",
    "Calorie", "CanBarrel", "CanCent", "CanCup", "Candela", "CanDollar", "CanFluidOunce",
    "CanGallon", "CanHospTablespoon", "CanHospTeaspoon", "CanPint", "CanQuart", "CanTablespoon",
    "CanTeaspoon", "Carbon12Faraday", "Cent", "Cental", "Century", "ChemicalFaraday", "CircularMil",
    "CoalTub", "Cord", "Coulomb", "CubicFt", "CubicIn", "CubicCentiMetre", "CubicMetre",
    "CubicYard", "CUnit", "Curie", "Day", "Decade", "Degree", "Demiard", "Dram", "Drop", "Dyne",
    "ElectronVolt", "Ell", "EmuCap", "EmuCur", "EmuInd", "EmuPot", "EmuRes", "EsuCap", "EsuCur",
    "EsuInd", "EsuPot", "EsuRes", "Eon", "Erg", "Farad", "Fathom", "Ft", "Fermi", "FluidDram",
    "FootCandle", "FootLambert", "FootPoundal", "FootPoundForce", "Fortnight", "FrenchFt",
    "FrenchArpent", "FrenchPerch", "Furlong", "Galileo", "Gallon", "GammaMass", "GammaMagnetic",
    "Gauss", "Gilbert", "Grad", "Grain", "Gram", "GramMetre", "Gray", "GregorianMonth",
    "GregorianYear", "Gunter'sChain", "Hand", "Hectare", "Henry", "Hertz", "HorsePower",
    "HorsePowerHour", "HospitalTablespoon", "HospitalTeaspoon", "Hour", "HourSidereal",
    "Hundredweight", "In", "IntLeague", "IntNauticalMile", "Joule", "KilogramForce", "Kilohm",
    "Kilopond", "KilowattHour", "Kip", "Knot", "Lambda", "LandMile", "League", "LeapYear",
    "LegalSubdivision", "LightYear", "LinearArpent", "Link", "Litre", "LongTon", "Lumen", "Lux",
    "MagneticGamma", "MassGamma", "Maxwell", "MeanCalendarMonth", "MeanSolarDay", "MeanSolarHour",
    "MeanSolarMinute", "MeanSolarSecond", "Megohm", "Metre", "MetricCarat", "MetricTon", "MicroIn",
    "Micron", "Mil", "Mile", "Millennium", "Minute", "MinuteSidereal", "Mole", "Month",
    "NauticalMile", "Newton", "Oersted", "Ohm", "OtherCurrency", "Ounce", "OunceForce", "ParisFt",
    "Parsec", "Pascal", "PascalSecond", "Peck", "Pennyweight", "Petrograd", "Perch", "Phot",
    "PhysicalFaraday", "Pica", "Pint", "Point", "Poise", "Pole", "Pound", "Poundal", "PoundForce",
    "PSI", "Quarter", "Quart", "Radian", "Ramden'sChain", "RefrigerationTon", "Roentgen", "Rod",
    "Rood", "Scruple", "Second", "Section", "ShortTon", "SiderealDay", "SiderealHour",
    "SiderealMinute", "SiderealSecond", "SiderealYear", "Siemens", "Slug", "Sphere", "SquareArpent",
    "SquareFt", "SquareFrenchArpent", "SquareFrenchFt", "SquareFrenchPerch", "SquareIn",
    "SquareMetre", "SquareMile", "SquarePerch", "SquareYard", "StatAmpere", "StatCoulomb",
    "StatFarad", "StatHenry", "Statmho", "StatOhm", "StatuteMile", "StatVolt", "Steradian", "Stere",
    "Stilb", "Stokes", "Tablespoon", "Teaspoon", "Tesla", "Tex", "Therm", "Ton", "Tonne",
    "TonRegister", "Torr", "Township", "TropicalYear", "TroyCarat", "TroyGrain", "TroyOunce",
    "TroyPennyweight", "TroyPound", "UkApFluidOunce", "UkBarrel", "UkBushel", "UkCup",
    "UkDryBushel", "UkFluidDrachm", "UkFluidOunce", "UkGallon", "UkGill", "UKKnot",
    "UkHundredweight", "UkLeague", "UkMinim", "UkNauticalMile", "UkPeck", "UkPint", "UkQuart",
    "UkQuarter", "UkStone", "UkTablespoon", "UkTeaspoon", "UnifiedAtomicMass", "Unit", "UnitPole",
    "UsFluidDram", "UsBarrel", "UsBushel", "UsCent", "UsCup", "UsDollar", "UsDryBarrel",
    "UsDryBushel", "UsDryPeck", "UsDryPint", "UsDryQuart", "UsFluidOunce", "UsGallon", "UsGill",
    "UsHogshead", "UsLeague", "UsMinim", "UsNauticalMile", "UsPeck", "UsPint", "UsQuart",
    "UsSurveyAcre", "UsSurveyAcreFt", "UsSurveyFt", "UsSurveyMile", "UsTablespoon", "UsTeaspoon",
    "Volt", "Watt", "WattHour", "WattSecond", "Weber", "Week", "Xunit", "Yard",
    };
    // clang-format on
    static_assert(std::size(expected) == 299);
    // The assertion on the list's size keeps this loop inside the list, and a name added or
    // dropped there stops the build.
    for (int u = 0; u < 299; ++u) {
        EXPECT_EQ(Tables().units[u].name, expected[u]) << u;
    }
}

// Checks the groups in both directions: a listed name must have its group's vector, and a row of
// the table must be listed once. A new unit therefore needs a place in one of the groups.
TEST_F(LoadedTables, EachRowHasTheVectorOfItsGroup)
{
    struct Group {
        // Powers in the order of the dimension names: distance, mass, time, angle, solid angle,
        // quantity, currency. Newton has {1, 1, -2, 0, 0, 0, 0}, which is distance times mass over
        // time squared.
        DimensionVector exponents;
        // Names parted by commas, spelled exactly as in the table.
        const char* names;
    };
    // clang-format off
    const Group groups[] = {
    {{2, 0, 0, 0, 0, 0, 0},
     "Acre, Are, Barn, CircularMil, Hectare, LegalSubdivision, Rood, Section, SquareArpent, SquareFt, SquareFrenchArpent, SquareFrenchFt, SquareFrenchPerch, SquareIn, SquareMetre, SquareMile, SquarePerch, SquareYard, Township, UsSurveyAcre"},
    {{3, 0, 0, 0, 0, 0, 0},
     "AcreFt, Barrel, BoardFt, Bushel, CanBarrel, CanCup, CanFluidOunce, CanGallon, CanHospTablespoon, CanHospTeaspoon, CanPint, CanQuart, CanTablespoon, CanTeaspoon, Cord, CubicFt, CubicIn, CubicCentiMetre, CubicMetre, CubicYard, CUnit, Demiard, Drop, FluidDram, Gallon, HospitalTablespoon, HospitalTeaspoon, Lambda, Litre, Peck, Petrograd, Pint, Quart, Stere, Tablespoon, Teaspoon, TonRegister, UkApFluidOunce, UkBarrel, UkBushel, UkCup, UkDryBushel, UkFluidDrachm, UkFluidOunce, UkGallon, UkGill, UkMinim, UkPeck, UkPint, UkQuart, UkTablespoon, UkTeaspoon, UsFluidDram, UsBarrel, UsBushel, UsCup, UsDryBarrel, UsDryBushel, UsDryPeck, UsDryPint, UsDryQuart, UsFluidOunce, UsGallon, UsGill, UsHogshead, UsMinim, UsPeck, UsPint, UsQuart, UsSurveyAcreFt, UsTablespoon, UsTeaspoon"},
    {{0, 0, -1, 0, 0, 1, 0},
     "Ampere, AmpereTurn, EmuCur, EsuCur, Gilbert, StatAmpere"},
    {{0, 0, 0, 0, 0, 1, 0},
     "AmpereHour, Candela, Carbon12Faraday, ChemicalFaraday, Coulomb, Lumen, Mole, PhysicalFaraday, StatCoulomb, Unit"},
    {{1, 0, 0, 0, 0, 0, 0},
     "Angstrom, AstronomicalUnit, Cable, Caliber, Ell, Fathom, Ft, Fermi, FrenchFt, FrenchArpent, FrenchPerch, Furlong, Gunter'sChain, Hand, In, IntLeague, IntNauticalMile, LandMile, League, LightYear, LinearArpent, Link, Metre, MicroIn, Micron, Mil, Mile, NauticalMile, ParisFt, Parsec, Perch, Pica, Point, Pole, Ramden'sChain, Rod, StatuteMile, UkLeague, UkNauticalMile, UsLeague, UsNauticalMile, UsSurveyFt, UsSurveyMile, Xunit, Yard"},
    {{0, 1, 0, 0, 0, 0, 0},
     "APdrachm, APscruple, Cental, CoalTub, Dram, GammaMass, Grain, Gram, Hundredweight, LongTon, MassGamma, MetricCarat, MetricTon, Ounce, Pennyweight, Pound, Quarter, Scruple, ShortTon, Slug, Ton, Tonne, TroyCarat, TroyGrain, TroyOunce, TroyPennyweight, TroyPound, UkHundredweight, UkQuarter, UkStone, UnifiedAtomicMass"},
    {{0, 0, 0, 1, 0, 0, 0},
     "ArcMinute, ArcSecond, Degree, Grad, Radian"},
    {{-1, 1, -2, 0, 0, 0, 0},
     "Atmosphere, Bar, Pascal, PSI, Torr"},
    {{0, 0, -1, 1, 0, 0, 0},
     "Becquerel, Curie, Hertz"},
    {{2, 1, -2, 0, 0, 0, 0},
     "BritishThermalUnit, Calorie, ElectronVolt, Erg, FootPoundal, FootPoundForce, HorsePowerHour, Joule, KilowattHour, RefrigerationTon, Therm, WattHour, WattSecond"},
    {{0, 0, 1, 0, 0, 0, 0},
     "CalendarYear, Century, Day, Decade, Eon, Fortnight, GregorianMonth, GregorianYear, Hour, HourSidereal, LeapYear, MeanCalendarMonth, MeanSolarDay, MeanSolarHour, MeanSolarMinute, MeanSolarSecond, Millennium, Minute, MinuteSidereal, Month, Second, SiderealDay, SiderealHour, SiderealMinute, SiderealSecond, SiderealYear, TropicalYear, Week"},
    {{0, 0, 0, 0, 0, 0, 1},
     "CanCent, CanDollar, Cent, OtherCurrency, UsCent, UsDollar"},
    {{1, 1, -2, 0, 0, 0, 0},
     "Dyne, KilogramForce, Kilopond, Kip, Newton, OunceForce, Poundal, PoundForce"},
    {{-2, -1, 2, 0, 0, 2, 0},
     "EmuCap, EsuCap, Farad, StatFarad"},
    {{2, 1, 0, 0, 0, -2, 0},
     "EmuInd, EsuInd, Henry, StatHenry"},
    {{2, 1, -2, 0, 0, -1, 0},
     "EmuPot, EsuPot, StatVolt, Volt"},
    {{2, 1, -1, 0, 0, -2, 0},
     "EmuRes, EsuRes, Kilohm, Megohm, Ohm, StatOhm"},
    {{-2, 0, 0, 0, 0, 1, 0},
     "FootCandle, FootLambert, Lux, Phot, Stilb"},
    {{1, 0, -2, 0, 0, 0, 0},
     "Galileo"},
    {{0, 1, -1, 0, 0, -1, 0},
     "GammaMagnetic, Gauss, MagneticGamma, Tesla"},
    {{-1, 1, 0, 0, 0, 0, 0},
     "GramMetre, Tex"},
    {{2, 0, -2, 0, 0, 0, 0},
     "Gray"},
    {{2, 1, -3, 0, 0, 0, 0},
     "HorsePower, Watt"},
    {{1, 0, -1, 0, 0, 0, 0},
     "Knot, UKKnot"},
    {{2, 1, -1, 0, 0, -1, 0},
     "Maxwell, UnitPole, Weber"},
    {{-1, 0, -1, 0, 0, 1, 0},
     "Oersted"},
    {{-1, 1, -1, 0, 0, 0, 0},
     "PascalSecond, Poise"},
    {{0, -1, 0, 0, 0, 1, 0},
     "Roentgen"},
    {{-2, -1, 1, 0, 0, 2, 0},
     "Siemens, Statmho"},
    {{0, 0, 0, 0, 1, 0, 0},
     "Sphere, Steradian"},
    {{2, 0, -1, 0, 0, 0, 0},
     "Stokes"},
    };
    // clang-format on
    std::vector<int> seen(299, 0);
    for (const Group& group : groups) {
        for (const std::string& name : Names(group.names)) {
            const int u = RowIndex(Tables(), name);
            // Stops the test here, because a missing name gives -1 and the next line would write
            // before the start of the counters.
            ASSERT_GE(u, 0) << name;
            ++seen[u];
            EXPECT_EQ(Tables().units[u].exponents, group.exponents) << name;
        }
    }
    for (int u = 0; u < 299; ++u) {
        // 0 means that the unit is in no group, 2 that it was listed twice.
        EXPECT_EQ(seen[u], 1) << Tables().units[u].name;
    }
}

// A factor says how many of the unit make one base unit, so it is the inverse of the unit's size.
// Hour is 1/3600 = 2.777...D-4, and Gram is 1000 because the base of mass is the kilogram. Hertz
// is 1/(2 pi) = 0.159..., as frequency is held as angle over time and one cycle is 2 pi radians.
TEST_F(LoadedTables, ListedFactorsAsWritten)
{
    struct Listed {
        const char* name;
        // Kept as text and turned into a number by Number, so digits beyond a double's precision
        // can stay as written.
        const char* factor;
    };
    // clang-format off
    const Listed listed[] = {
    // Currency
    {"UsDollar", "1.0"},
    {"UsCent", "100.0"},
    {"Cent", "100"},
    // Mass
    {"Gram", "1000"},
    {"Tonne", "1.0D-3"},
    {"MetricTon", ".001"},
    {"GammaMass", "1000000000"},
    {"MassGamma", "1000000000"},
    {"UnifiedAtomicMass", "6.02214075366736900322D26"},
    // Angle, frequency and magnetism, on pi; activity counted as frequency
    {"Degree", "5.72957795130823208768D1"},
    {"Grad", "6.36619772367581343076D1"},
    {"ArcMinute", "3.43774677078493925261D3"},
    {"ArcSecond", "2.06264806247096355156D5"},
    {"Hertz", "1.59154943091895335769D-1"},
    {"Becquerel", "1.59154943091895335769D-1"},
    {"Sphere", "7.95774715459476678844D-2"},
    {"Gilbert", "1.25663706143591729539"},
    {"Oersted", "1.25663706143591729539D-2"},
    {"UnitPole", "7.95774715459476678844D6"},
    {"Curie", "4.30148494842960366943D-12"},
    // Charge and amount of substance
    {"Mole", "1.03642696562621737984D-5"},
    {"Carbon12Faraday", "1.03642696562621737984D-5"},
    {"ChemicalFaraday", "1.0363156078457382038785147939234D-5"},
    {"PhysicalFaraday", "1.0360343093121871823907320514826D-5"},
    {"Unit", "6.24150907446076260778D18"},
    {"AmpereHour", ".27777777777777777777777777777777D-3"},
    {"Roentgen", "3875.96899224806201550387596899"},
    // Electromagnetic systems; the Esu and Stat rows rest on the speed of light
    {"EmuCap", "1D-9"},
    {"EmuCur", "0.1"},
    {"EmuInd", "1D9"},
    {"EmuPot", "1D8"},
    {"EmuRes", "1D9"},
    {"EsuCap", "898755178736.81764"},
    {"EsuCur", "2997924580"},
    {"EsuInd", "1.11265005605361843217D-12"},
    {"EsuPot", "3.33564095198152049576D-3"},
    {"EsuRes", "1.11265005605361843217D-12"},
    {"StatAmpere", "2997924580"},
    {"StatCoulomb", "2997924580"},
    {"StatFarad", "898755178736.81764"},
    {"StatHenry", "1.11265005605361843217D-12"},
    {"Statmho", "898755178736.81764"},
    {"StatOhm", "1.11265005605361843217D-12"},
    {"StatVolt", "3.33564095198152049576D-3"},
    // Luminous
    {"Candela", "1"},
    {"Lumen", "1"},
    {"Lux", "1"},
    {"Phot", ".0001"},
    {"Stilb", "1D-4"}, // one candela per square centimetre, as Phot is one lumen per it
    {"FootCandle", "0.09290304"},
    {"FootLambert", "2.91863507960158704825D-1"},
    // Atomic and astronomical
    {"ElectronVolt", "6.24150907446076260778D18"},
    {"Xunit", "9.97927334863308953203D12"},
    {"Fermi", "1.0D15"},
    {"Angstrom", "1D10"},
    {"AstronomicalUnit", "6.684587122268445496D-12"},
    {"LightYear", "1.05700083402461546371D-16"},
    {"Parsec", "3.24077928944436502324D-17"},
    // Time (calendar years have 365 days; Month is one twelfth of such a year)
    {"CalendarYear", "3.17097919837645865043125317097D-8"},
    {"Decade", "3.17097919837645865043125317097D-9"},
    {"Century", "3.17097919837645865043125317097D-10"},
    {"Millennium", "3.17097919837645865043125317097D-11"},
    {"Eon", "3.17097919837645865043125317097D-17"},
    {"Month", "3.80517503805175038051750380517D-7"},
    {"MeanCalendarMonth", "3.80517503805175038051750380517D-7"},
    {"GregorianYear", "3.16887385068114309645621034627D-8"},
    {"GregorianMonth", "3.80264862081737171574745241552D-7"},
    {"LeapYear", "3.16231532078526614045739728799D-8"},
    {"TropicalYear", "3.16887646408184924416D-8"},
    {"SiderealYear", "3.1687535786877787892D-8"},
    {"SiderealDay", "1.1605762839708275463D-5"},
    {"SiderealHour", "2.78538308152998611111D-4"},
    {"HourSidereal", "2.78538308152998611111D-4"},
    {"SiderealMinute", "1.67122984891799166667D-2"},
    {"MinuteSidereal", "1.67122984891799166667D-2"},
    {"SiderealSecond", "1.002737909350795"},
    // Household and small volumes
    {"Tablespoon", "7.03901594557080920087D4"},
    {"CanTablespoon", "7.03901594557080920087D4"},
    {"Teaspoon", "2.11170478367124276026D5"},
    {"CanTeaspoon", "2.11170478367124276026D5"},
    {"UkTablespoon", "5.6312127564566473607D4"},
    {"UkTeaspoon", "2.81560637822832368035D5"},
    {"UsTablespoon", "6.76280454036859943373D4"},
    {"UsTeaspoon", "2.02884136211057983012D5"},
    {"HospitalTablespoon", "66666.66666666667"},
    {"CanHospTablespoon", "66666.666666666666666666666667"},
    {"HospitalTeaspoon", "200000.0"},
    {"CanHospTeaspoon", "200000.0"},
    {"CanCup", "4.39938496598175575055D3"},
    {"UkCup", "4.39938496598175575055D3"},
    {"UsCup", "4.22675283773037464608D3"},
    {"Drop", "20000000.00000000"},
    {"Demiard", "3.51950797278540460044D3"},
    {"Lambda", "1D9"},
    {"CubicCentiMetre", "1D6"},
    {"Litre", "1000"},
    // Imperial volumes, on the gallon of 4.54609 litres
    {"Gallon", "219.969248299087787527303682945"},
    {"CanGallon", "2.19969248299087787527D2"},
    {"UkGallon", "2.19969248299087787527D2"},
    {"Pint", "1.75975398639270230022D3"},
    {"CanPint", "1.75975398639270230022D3"},
    {"UkPint", "1.75975398639270230022D3"},
    {"Quart", "8.79876993196351150109D2"},
    {"CanQuart", "8.79876993196351150109D2"},
    {"UkQuart", "8.79876993196351150109D2"},
    {"CanFluidOunce", "3.51950797278540460044D4"},
    {"UkFluidOunce", "3.51950797278540460044D4"},
    {"FluidDram", "2.81560637822832368035D5"},
    {"UkFluidDrachm", "2.81560637822832368035D5"},
    {"Barrel", "6.11025689719688298687"},
    {"CanBarrel", "6.11025689719688298687"},
    {"UkBarrel", "6.11025689719688298687"},
    {"Bushel", "27.49615603738597344"},
    {"UkBushel", "2.74961560373859734409D1"},
    {"UkDryBushel", "2.74961560373859734409D1"},
    {"Peck", "1.09984624149543893764D2"},
    {"UkPeck", "1.09984624149543893764D2"},
    // Other rows whose value is not the first published definition that comes to mind
    {"League", "1.79985601151907847372210223182D-4"},
    {"IntLeague", "1.79985601151907847372D-4"},
    {"Point", "2845.275619003937"},
    {"Pica", "2.37106301583661441033D2"},
    {"HorsePower", "1.34048257372654155495978552278D-3"},
    {"HorsePowerHour", "3.72506135998618870645D-7"},
    {"RefrigerationTon", "7.89844495415742548607D-8"},
    {"FootPoundal", "2.37303604042319369445D1"},
    {"Tex", "1000000.0"},
    {"GramMetre", "1"},
    {"Galileo", "100"},
    {"Stokes", "10000.0"},
    {"Poise", "10.0"},
    {"Kilohm", "1D-3"},
    {"Megohm", "1D-6"},
        // quoted with the worked examples, and written in the stream as quoted
        {"Mile", "6.21371192237333969617434184363D-4"},
        {"Hour", "2.77777777777777777777777777778D-4"},
        {"Hectare", "1.D-4"},
    };
    // clang-format on
    for (const Listed& row : listed) {
        // No tolerance is allowed. Two texts of different length still agree if they round to the
        // same double, but a digit changed within a double's precision fails. A misspelled name
        // fails too, through the NAN from Factor.
        EXPECT_EQ(Factor(row.name), Number(row.factor)) << row.name;
    }
}

// These units are the base units or are built from them without a scale, such as Newton, so
// converting through them must not change a number at all. A factor that is merely close to 1
// fails.
TEST_F(LoadedTables, FactorExactlyOne)
{
    // clang-format off
    const char* const ones[] = {
    "Ampere", "AmpereTurn", "Candela", "Coulomb", "CubicMetre", "Farad", "GramMetre", "Gray",
    "Henry", "Joule", "Lumen", "Lux", "MeanSolarSecond", "Metre", "Newton", "Ohm", "Pascal",
    "PascalSecond", "Radian", "Second", "Siemens", "SquareMetre", "Steradian", "Stere",
    "Tesla", "UsDollar", "Volt", "Watt", "WattSecond", "Weber",
    };
    // clang-format on
    for (const char* name : ones) {
        EXPECT_EQ(Factor(name), 1.0) << name;
    }
    // The base here is one per square metre. A square metre has 10,000 square centimetres, so one
    // candela per square metre is 0.0001 candela per square centimetre.
    EXPECT_EQ(Factor("Stilb"), 1e-4);
}

// The rate is the number of Canadian dollars to one US dollar, the base of currency. CanDollar and
// OtherCurrency take it as it is, CanCent takes a hundred times as much, and the US rows and Cent
// do not move with it.
TEST(CurrencyRows, TakeTheExchangeRateAtLoad)
{
    struct Case {
        double rate;
        double canCent;
    };
    // 1.344 gives 134.4 cents, 2 gives 200 and -0.5 gives -50: a negative rate is used as given,
    // without an error. Loading three times in a row also shows that a new rate replaces the old
    // one and does not multiply it.
    for (const Case c : {Case{1.344, 134.4}, Case{2, 200}, Case{-0.5, -50}}) {
        LoadUnitTables(c.rate);
        // CanCent is a product and may differ from the written decimal in its last bits, so a few
        // steps of rounding are allowed. The rows below hold the rate or a fixed number and are
        // compared exactly.
        EXPECT_DOUBLE_EQ(Factor("CanCent"), c.canCent) << c.rate;
        EXPECT_EQ(Factor("CanDollar"), c.rate);
        EXPECT_EQ(Factor("OtherCurrency"), c.rate);
        EXPECT_EQ(Factor("UsDollar"), 1.0);
        EXPECT_EQ(Factor("UsCent"), 100.0);
        EXPECT_EQ(Factor("Cent"), 100.0);
    }
    // The tables are shared by the whole program, so the usual rate is put back for whatever runs
    // next.
    LoadUnitTables(1.344);
}

// Two prefixes and three units; the line breaks fall anywhere.
constexpr const char* kSmallStream =
    "6, 1,\n"
    "2, Kilo, 1D3, 4,  m , .1 , 1\n"
    "A, B, C, D,\n"
    "E, F, G\n"
    "Foot, 1.D-4, 1, 0, +0, 0,\n"
    "0, 0, 0\n"
    "cancent, 134.4, 0, 0, 0, 0, 0, 0, 1\n"
    "CanDollars, 6.24D18, 0, -2, 0, 0, 0, 0, 1\n"
    "Unread, 5, 0, 0, 0, 0, 0, 0, 0\n";

// The items come in a fixed order: three bounds, then name, value and length of each prefix, seven
// dimension names, and name, factor and seven exponents of each unit. A line break parts two items
// as a comma does, and a comma followed by a break parts them once, without an empty item between.
TEST(ReadUnitTables, ReadsItemByItemUpToTheHeaderBounds)
{
    // The rate 3 differs from the 1.344 behind the stream's 134.4, so the 300 expected for cancent
    // can only come from the rate passed in.
    const StreamUnitTables tables = ReadUnitTables(kSmallStream, 3);
    EXPECT_EQ(tables.highestDimension, 6);
    EXPECT_EQ(tables.highestPrefix, 1);
    EXPECT_EQ(tables.highestUnit, 2);
    // The spaces around the item are dropped: "  m " in the stream gives m.
    EXPECT_EQ(tables.prefixes[1].name, "m");
    EXPECT_EQ(tables.prefixes[1].value, 0.1);
    EXPECT_EQ(tables.prefixes[1].length, 1);
    EXPECT_EQ(tables.dimensionNames[4], "E");
    EXPECT_EQ(tables.units[0].name, "Foot");
    EXPECT_EQ(tables.units[0].factor, 0.0001);
    // The line break among the exponents does not end the row, and +0 reads as 0.
    EXPECT_EQ(tables.units[0].exponents, (DimensionVector{1, 0, 0, 0, 0, 0, 0}));
    // the name is compared upper-cased, and only the whole name counts
    EXPECT_EQ(tables.units[1].factor, 300);
    // CanDollars is not CanDollar, so the factor from the stream stays and the rate is not put in.
    EXPECT_EQ(tables.units[2].factor, 6.24e18);
    EXPECT_EQ(tables.units[2].exponents, (DimensionVector{0, -2, 0, 0, 0, 0, 1}));
    // The header's highest unit is 2, so reading stops after three rows and the row named Unread
    // never reaches the table.
    EXPECT_TRUE(tables.units[3].name.empty());
}

// Makes the shortest stream with one unit. The highest prefix is -1, which means no prefix rows,
// so the dimension names follow the header directly. Both arguments go in as raw text, which lets
// a test put in something that is not a number.
std::string OneUnitStream(const std::string& factor, const std::string& firstExponent = "0")
{
    return "6, -1, 0, A, B, C, D, E, F, G, Row, " + factor + ", " + firstExponent + ", 0, 0, 0, 0, 0, 0";
}

// Covers the forms a number may take: a bare point at either end, D or d for the exponent, and a
// leading sign. The two long decimals differ only in their last digits but lie on either side of a
// rounding limit.
TEST(ReadUnitTables, NumbersRoundToTheNearestDouble)
{
    struct Case {
        const char* text;
        double value;
    };
    const Case cases[] = {
        {"1.D-4", 1e-4},
        {".1", 0.1},
        {"6.24D18", 6.24e18},
        {"+2.5d+1", 25},
        {"-7", -7},
        // 36 digits on either side of the halfway point between 0.1 and the next double
        {"0.100000000000000012490009027033011079", 0.1},
        {"0.100000000000000012490009027033011080", std::nextafter(0.1, 1.0)},
        {"6.0225000602250006022500060225D+26", 6.0225000602250006022500060225e26},
    };
    for (const Case& c : cases) {
        // A reader that cut the text to 17 digits or so would see the same number in both long
        // cases and fail one of them. The text must be rounded once, from all its digits.
        EXPECT_EQ(ReadUnitTables(OneUnitStream(c.text), 1).units[0].factor, c.value) << c.text;
    }
}

// Each stream has one fault, so a reader that misses a single check fails on a single line. The
// bounds are tried just past their limits: 32 prefixes up from 31, 299 units up from 298, and 7
// and 5 around the 6 that the dimensions require.
TEST(ReadUnitTables, RefusesAFaultyStream)
{
    const std::string faulty[] = {
        "6, 31",      // ends early
        "6, 32, 0",   // more prefixes than the table holds
        "6, -1, 299", // more units than the table holds
        "7, -1, 0",   // more dimensions than the table holds
        "5, -1, 0",   // no currency dimension
        OneUnitStream("1.2.3"),
        OneUnitStream("1D"),
        OneUnitStream("inf"),
        OneUnitStream("D5"),
        OneUnitStream(""),
        OneUnitStream("1", "1.5"),
        OneUnitStream("1", "40000"),
        "6, -1, 0, A, B, C, D, E, F, G, , 1, 0, 0, 0, 0, 0, 0, 0", // empty name
    };
    for (const std::string& stream : faulty) {
        // The exception type counts: any other one fails, as does a stream that is accepted. "inf"
        // is in the list because strtod would take it as a number, and an exponent must be whole
        // and within range, so 1.5 and 40000 are refused.
        EXPECT_THROW(ReadUnitTables(stream, 1), std::invalid_argument) << stream;
    }
}

// The program's tables are compiled at build time; they must be what reading
// the built-in stream makes, row by row and slot by slot, at any rate.
TEST(CompiledUnitTables, EqualWhatTheStreamReads)
{
    // Rows that depend on the rate are worked out on both sides, so several rates are tried. At
    // 1e-300 a difference in how the two sides scale the rate would still show, as the comparison
    // is exact.
    for (const double rate : {1.344, 0.5, 1e-300}) {
        LoadUnitTables(rate);
        const UnitTables& built = Tables();
        // Read from the text at the same rate, and kept apart from the shared tables that were
        // just loaded.
        const StreamUnitTables read = ReadUnitTables(UnitStreamText(), rate);
        EXPECT_EQ(built.highestDimension, read.highestDimension);
        EXPECT_EQ(built.highestPrefix, read.highestPrefix);
        EXPECT_EQ(built.highestUnit, read.highestUnit);
        // Runs to the table's capacity and not to the header's bound, so whatever a slot past the
        // bound holds must agree as well.
        for (int k = 0; k < kPrefixCapacity; ++k) {
            EXPECT_EQ(built.prefixes[k].name, read.prefixes[k].name) << k;
            EXPECT_EQ(built.prefixes[k].value, read.prefixes[k].value) << k;
            EXPECT_EQ(built.prefixes[k].length, read.prefixes[k].length) << k;
        }
        for (int d = 0; d < kDimensionCount; ++d) {
            EXPECT_EQ(built.dimensionNames[d], read.dimensionNames[d]) << d;
        }
        for (int u = 0; u < kUnitCapacity; ++u) {
            const UnitRow& row = built.units[u];
            EXPECT_EQ(row.name, read.units[u].name) << u;
            // The rate goes into the message because the currency rows change with it, while a
            // unit's name alone would not tell which round failed.
            EXPECT_EQ(row.factor, read.units[u].factor) << row.name << " at " << rate;
            EXPECT_EQ(row.exponents, read.units[u].exponents) << row.name;
            EXPECT_EQ(row.keptByNormalization, read.units[u].keptByNormalization) << row.name;
            for (int d = 0; d < kDimensionCount; ++d) {
                // Bit d of the mask must be set exactly where exponent d is not zero. For Newton,
                // {1, 1, -2, 0, 0, 0, 0} sets bits 0, 1 and 2, so the mask is 7; the sign and size
                // of an exponent do not show in it.
                EXPECT_EQ((row.dimensions >> d & 1) != 0, read.units[u].exponents[d] != 0) << row.name << " in " << d;
            }
        }
        // Stops on a difference in size, because the loop below uses one index for both tables and
        // could run past the shorter one.
        ASSERT_EQ(built.unitNames.slots.size(), read.unitNames.slots.size());
        for (std::size_t i = 0; i < read.unitNames.slots.size(); ++i) {
            // Slots are compared in place, field by field. A name that sits in another slot fails
            // even if a lookup could still find it, so both builders must place names by the same
            // rule and in the same order.
            const NameIndex::Slot& slot = built.unitNames.slots[i];
            const NameIndex::Slot& expected = read.unitNames.slots[i];
            EXPECT_EQ(slot.firstChunk, expected.firstChunk) << i;
            EXPECT_EQ(slot.row, expected.row) << i;
            EXPECT_EQ(slot.length, expected.length) << i;
            EXPECT_EQ(slot.moreChunksAt, expected.moreChunksAt) << i;
        }
        // Compares length and contents, whatever kind of range each side uses to hold them.
        EXPECT_TRUE(std::ranges::equal(built.unitNames.moreChunks, read.unitNames.moreChunks));
        EXPECT_TRUE(std::ranges::equal(built.unitNames.lengths, read.unitNames.lengths));
        EXPECT_EQ(built.prefixesByFirstLetter, read.prefixesByFirstLetter);
    }
}

} // namespace
} // namespace kalvor
