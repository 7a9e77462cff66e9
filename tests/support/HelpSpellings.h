/*
 * Lists spellings a user may type for a unit, each paired with the name of the unit row it stands
 * for. The prefix reading tests loop over the table, read each typed form by itself and then use
 * that reading as the yardstick for the same word behind prefixes and beside national qualifiers.
 * The data is constant and built at compile time, and nothing else needs to be included before it.
 */
#pragma once

namespace kalvor {

// A plain aggregate, filled by position from the brace lists below. The first two fields have the
// same type, so swapping them in an entry or in the struct still compiles. One added entry brings
// many readings: the qualifier test joins it with 10 qualifiers, before and after, with and
// without an underscore, which makes 40 words, and reads nearly all of them behind each prefix as
// well as without one.
struct Spelling {
    // Must be readable as a unit without any prefix or qualifier in front, because the test that
    // puts prefixes before it first asserts that the bare word was accepted, and one refusal ends
    // that test. Order in the table does not matter there, since each word is read with a new
    // dialogue state.
    const char* typed;
    // Several spellings may share one row: five surveying names lead to Gunter'sChain. A few, such
    // as PSI and Pint, name themselves. Do not infer the country from a similar entry: "Cent"
    // stands for CanCent, but "|s" for UsCent and "$" for UsDollar.
    const char* row;
    // How many of the row's unit one typed word means, for a spelling with a prefix already inside
    // it. Only KG sets it: one KG is 1000 Gram, so KILOKG comes to 1000 * 1000 = 1e6 Gram. KGF
    // keeps the 1, because its row, KilogramForce, already includes the kilo.
    double prefixProduct = 1;
};

// The abbreviated and alternative spellings of the help pages, each with the
// unit it stands for.
// clang-format off
constexpr Spelling kPseudoUnits[] = {
    {"CAN|", "CanCent"}, {"CAN|s", "CanCent"}, {"Cent", "CanCent"}, {"CentCAN", "CanCent"},
    {"Cents", "CanCent"}, {"CentsCAN", "CanCent"}, {"CentsUS", "UsCent"}, {"CentUS", "UsCent"},
    {"US|", "UsCent"}, {"US|s", "UsCent"}, {"|CANs", "CanCent"}, {"|s", "UsCent"},
    {"|sCAN", "CanCent"}, {"|sUS", "UsCent"}, {"|USs", "UsCent"}, {"$", "UsDollar"},
    {"$CAN", "CanDollar"}, {"$s", "UsDollar"}, {"$sCAN", "CanDollar"}, {"$sUS", "UsDollar"},
    {"$US", "UsDollar"}, {"CAN$", "CanDollar"}, {"CAN$s", "CanDollar"}, {"DollarUS", "UsDollar"},
    {"DollarsUS", "UsDollar"}, {"DollarCAN", "CanDollar"}, {"DollarsCAN", "CanDollar"},
    {"US$", "UsDollar"}, {"US$s", "UsDollar"},
    {"12Faraday", "Carbon12Faraday"}, {"12cFaraday", "Carbon12Faraday"},
    {"12CarbonFaraday", "Carbon12Faraday"}, {"APgr", "Grain"}, {"ATM", "Atmosphere"},
    {"AU", "AstronomicalUnit"}, {"AUs", "AstronomicalUnit"}, {"AcreFootUSsurvey", "UsSurveyAcreFt"},
    {"AcreUSsurvey", "UsSurveyAcre"}, {"Amp", "Ampere"}, {"ArcMin", "ArcMinute"},
    {"ArcSec", "ArcSecond"}, {"AvCalMo", "MeanCalendarMonth"}, {"AverageCalMo", "MeanCalendarMonth"},
    {"AverageCalendarMo", "MeanCalendarMonth"}, {"AverageCalendarMonth", "MeanCalendarMonth"},
    {"BTU", "BritishThermalUnit"}, {"BTUs", "BritishThermalUnit"}, {"BU", "Bushel"},
    {"BUs", "Bushel"}, {"BdFeet", "BoardFt"}, {"BdFoot", "BoardFt"}, {"BdFt", "BoardFt"},
    {"Bq", "Becquerel"}, {"BrdFeet", "BoardFt"}, {"BrdFoot", "BoardFt"}, {"BrdFt", "BoardFt"},
    {"Cal", "Calorie"}, {"Calories", "Calorie"}, {"CanFLoz", "CanFluidOunce"},
    {"CanGal", "CanGallon"}, {"CanPt", "CanPint"}, {"CanQt", "CanQuart"}, {"Cd", "Candela"},
    {"ChainGunter", "Gunter'sChain"}, {"ChainRamden", "Ramden'sChain"}, {"Chopine", "CanPint"},
    {"CoolTon", "RefrigerationTon"}, {"CubicCentiM", "CubicCentiMetre"}, {"CubicFeet", "CubicFt"},
    {"CubicFoot", "CubicFt"}, {"CubicInch", "CubicIn"}, {"CubicM", "CubicMetre"},

    {"CubicYd", "CubicYard"}, {"Cup", "CanCup"}, {"Da", "Day"}, {"DaySidereal", "SiderealDay"},
    {"Dy", "Day"}, {"DySid", "SiderealDay"}, {"Engineer'sChain", "Ramden'sChain"},
    {"EngineerChain", "Ramden'sChain"}, {"EngineeringChain", "Ramden'sChain"},
    {"Faraday12", "Carbon12Faraday"}, {"Faraday12C", "Carbon12Faraday"},
    {"Faraday12Carbon", "Carbon12Faraday"}, {"FaradayChem", "ChemicalFaraday"},
    {"FaradayChemical", "ChemicalFaraday"}, {"FaradayPhy", "PhysicalFaraday"},
    {"FaradayPhysical", "PhysicalFaraday"}, {"Feet", "Ft"}, {"FeetUS", "UsSurveyFt"},
    {"FeetUSsurvey", "UsSurveyFt"}, {"FLoz", "CanFluidOunce"}, {"Foot", "Ft"},
    {"FootUS", "UsSurveyFt"}, {"FootUSsurvey", "UsSurveyFt"}, {"FrFt", "FrenchFt"},
    {"FrPerch", "FrenchPerch"}, {"FrSqArpent", "SquareFrenchArpent"}, {"FrSqFt", "SquareFrenchFt"},
    {"FrSqPerch", "SquareFrenchPerch"}, {"FtUS", "UsSurveyFt"}, {"FtUSsurvey", "UsSurveyFt"},
    {"G", "Gram"}, {"GAUSS", "Gauss"}, {"Gal", "CanGallon"}, {"GalUS", "UsGallon"},
    {"GallonUS", "UsGallon"}, {"GammaMagnetic", "MagneticGamma"}, {"GammaMass", "MassGamma"},
    {"GregMo", "GregorianMonth"}, {"GregYr", "GregorianYear"}, {"Gy", "Gray"}, {"H", "Henry"},
    {"HourSidereal", "SiderealHour"}, {"Hr", "Hour"}, {"HrSid", "SiderealHour"}, {"Hz", "Hertz"},
    {"ImpGal", "UkGallon"}, {"ImpPt", "UkPint"}, {"ImpQt", "UkQuart"}, {"Inch", "In"},
    {"KG", "Gram", 1000}, {"KGF", "KilogramForce"}, {"L", "Litre"}, {"LYr", "LightYear"},
    {"Lb", "Pound"}, {"LbF", "PoundForce"}, {"Liter", "Litre"}, {"Lm", "Lumen"}, {"Lt", "LongTon"},
    {"LtYr", "LightYear"}, {"Lx", "Lux"}, {"M", "Metre"}, {"MeanCalMo", "MeanCalendarMonth"},
    {"Meter", "Metre"}, {"Mi", "Mile"}, {"Millennia", "Millennium"}, {"Min", "Minute"},
    {"MinuteSidereal", "SiderealMinute"}, {"MinSid", "SiderealMinute"}, {"Mo", "Month"},
    {"MoGreg", "GregorianMonth"}, {"Mol", "Mole"}, {"MonthGreg", "GregorianMonth"},

    {"OC", "OtherCurrency"}, {"Oz", "Ounce"}, {"OzFo", "OunceForce"}, {"PSI", "PSI"},
    {"Pa", "Pascal"}, {"PaSec", "PascalSecond"}, {"Pint", "Pint"}, {"Pt", "Pint"}, {"Qt", "Quart"},
    {"Quart", "Quart"}, {"Rad", "Radian"}, {"RefTon", "RefrigerationTon"}, {"S", "Siemens"},
    {"Sec", "Second"}, {"SecSID", "SiderealSecond"}, {"SecondSidereal", "SiderealSecond"},
    {"SidHr", "SiderealHour"}, {"SidMin", "SiderealMinute"}, {"SidSec", "SiderealSecond"},
    {"SidYr", "SiderealYear"}, {"SquareArp", "SquareArpent"}, {"SquareArpent", "SquareArpent"},
    {"SquareFeet", "SquareFt"}, {"SquareFoot", "SquareFt"}, {"SquareFrFt", "SquareFrenchFt"},
    {"SquareInch", "SquareIn"}, {"SquareM", "SquareMetre"}, {"SquareYd", "SquareYard"},
    {"Sr", "Steradian"}, {"SurveyingChain", "Gunter'sChain"}, {"SurveyChain", "Gunter'sChain"},
    {"Surveyor'sChain", "Gunter'sChain"}, {"SurveyorChain", "Gunter'sChain"},
    {"TonCool", "RefrigerationTon"}, {"TonRef", "RefrigerationTon"}, {"TropYr", "TropicalYear"},
    {"TroyLb", "TroyPound"}, {"UAM", "UnifiedAtomicMass"}, {"UkBu", "UkBushel"},
    {"UkBus", "UkBushel"}, {"UkDryBu", "UkDryBushel"}, {"UkDryBus", "UkDryBushel"},
    {"UkFLoz", "UkFluidOunce"}, {"UkGal", "UkGallon"}, {"UkPt", "UkPint"}, {"UkQt", "UkQuart"},
    {"UsBu", "UsBushel"}, {"UsBus", "UsBushel"}, {"UsDryBu", "UsDryBushel"},
    {"UsDryBus", "UsDryBushel"}, {"UsDryPk", "UsDryPeck"}, {"UsDryPt", "UsDryPint"},
    {"UsDryQt", "UsDryQuart"}, {"UsFLoz", "UsFluidOunce"}, {"UsFt", "UsSurveyFt"},
    {"UsGal", "UsGallon"}, {"UsPt", "UsPint"}, {"UsQt", "UsQuart"}, {"V", "Volt"}, {"W", "Watt"},
    {"Wb", "Weber"}, {"Wk", "Week"}, {"Yd", "Yard"}, {"Year", "CalendarYear"},
    {"YearGregorian", "GregorianYear"}, {"YearSidereal", "SiderealYear"},
    {"YearTropical", "TropicalYear"}, {"Yr", "CalendarYear"}, {"YrGreg", "GregorianYear"},
    {"YrSid", "SiderealYear"}, {"YrTrop", "TropicalYear"},
};
// clang-format on

} // namespace kalvor
