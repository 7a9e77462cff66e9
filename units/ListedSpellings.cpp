/*
 * Holds the entries of the pseudo units help pages as three constant arrays and hands out a view
 * of the one asked for. The arrays are compile-time constants with static lifetime, so a call
 * builds and copies nothing and the caller has nothing to free. The page number alone picks the
 * array; no state is kept between calls. Nothing here takes an entry apart: a spelling and its
 * bracketed explanation are one string.
 */
#include "units/ListedSpellings.h"

#include <array>

namespace kalvor {

namespace {

// clang-format off
constexpr std::array<std::string_view, 74> kPage1 = {
    "CAN|", "CAN|s", "Cent", "CentCAN", "Cents", "CentsCAN", "CentsUS", "CentUS", "US|", "US|s",
    "|CANs", "|s", "|sCAN", "|sUS", "|USs", "$", "$CAN", "$s", "$sCAN", "$sUS", "$US", "CAN$",
    "CAN$s", "DollarUS", "DollarsUS", "DollarCAN", "DollarsCAN", "US$", "US$s", "12Faraday",
    "12cFaraday", "12CarbonFaraday", "APgr", "ATM (atmosphere)", "AU (astronomical units)", "AUs",
    "AcreFootUSsurvey", "AcreUSsurvey", "Amp", "ArcMin", "ArcSec", "AvCalMo", "AverageCalMo",
    "AverageCalendarMo", "AverageCalendarMonth", "BTU", "BTUs", "BU (bushel)", "BUs", "BdFeet",
    "BdFoot", "BdFt", "Bq (becqerel)", "BrdFeet", "BrdFoot", "BrdFt", "Cal", "Calories", "CanFLoz",
    "CanGal", "CanPt", "CanQt", "Cd (candela)", "Chain", "ChainGunter", "ChainRamden",
    "Chopine (CanPint)", "CoolTon", "Cu (Cubic)", "CubicCentiM", "CubicFeet", "CubicFoot",
    "CubicInch", "CubicM",
};
// clang-format on

// clang-format off
constexpr std::array<std::string_view, 75> kPage2 = {
    "CubicYd", "Cup", "Da (day)", "DaySidereal", "Dy (day)", "DySid", "Engineer'sChain",
    "EngineerChain", "EngineeringChain", "Faraday", "Faraday12", "Faraday12C", "Faraday12Carbon",
    "FaradayChem", "FaradayChemical", "FaradayPhy", "FaradayPhysical", "Feet", "FeetUS",
    "FeetUSsurvey", "FLoz", "Foot", "FootUS", "FootUSsurvey", "FrFt", "FrPerch", "FrSqArpent",
    "FrSqFt", "FrSqPerch", "FtUS", "FtUSsurvey", "G (gram)", "GAUSS", "Gal", "GalUS", "GallonUS",
    "Gamma", "GammaMagnetic", "GammaMass", "GregMo", "GregYr", "Gy (gray)", "H (henry)",
    "HourSidereal", "Hr (hour)", "HrSid", "Hz (hertz)", "Imperial (Uk)", "ImpGal", "ImpPt", "ImpQt",
    "Inch", "KG (kilogram)", "KGF", "L (litre)", "LYr (LightYear)", "Lb (pound)",
    "LbF (pound force)", "Liter (litre)", "Lm", "Lt", "LtYr", "Lx (lux)", "M (metre)", "MeanCalMo",
    "Meter", "Mi (mile)", "Millennia", "Min (minute)", "MinuteSidereal", "MinSid", "Mo (month)",
    "MoGreg", "Mol", "MonthGreg",
};
// clang-format on

// clang-format off
constexpr std::array<std::string_view, 74> kPage3 = {
    "OC (OtherCurrency)", "Oz (ounce)", "OzFo (ounce-force)", "PSI (PoundsPerSquareInch)",
    "Pa (pascal)", "PaSec", "Pint", "Pt", "Qt", "Quart", "Rad", "RefTon", "S (siemens)",
    "Sec (second)", "SecSID", "SecondSidereal", "SidHr", "SidMin", "SidSec", "SidYr", "Sq (Square)",
    "SquareArp", "SquareArpent", "SquareFeet", "SquareFoot", "SquareFrFt", "SquareInch", "SquareM",
    "SquareYd", "Sr(steradian)", "SurveyingChain", "SurveyChain", "Surveyor'sChain",
    "SurveyorChain", "TonCool", "TonRef", "TropYr", "TroyLb", "UAM (UnifiedAtomicMass)",
    "Uk (United Kingdom)", "UkBu", "UkBus", "UkDryBu (UK Dry Bushel)", "UkDryBus", "UkFLoz", "UkGal",
    "UkPt", "UkQt", "US USA U.S.A. (Us)", "UsBu", "UsBus", "UsDryBu (US Dry Bushel)", "UsDryBus",
    "UsDryPk", "UsDryPt", "UsDryQt", "UsFLoz", "UsFt", "UsGal", "UsPt", "UsQt", "V (volt)",
    "W (watt)", "Wb (weber)", "Wk (week)", "Yd (yard)", "Year (CalendarYear)", "YearGregorian",
    "YearSidereal", "YearTropical", "Yr (CalendarYear)", "YrGreg", "YrSid", "YrTrop ■",
};
// clang-format on

} // namespace

// The span points straight into the page's array, so it stays valid for the whole run, and its
// size is the array's declared length: 74 entries for page 1, 75 for page 2. A changed list needs
// its declared length changed too: too many entries do not compile, while too few compile and
// leave empty strings at the end of the page.
std::span<const std::string_view> PseudoUnitsPageEntries(int page)
{
    switch (page) {
    case 1:
        return kPage1;
    case 2:
        return kPage2;
    // Page 3 lands here, and so does any number outside 1 to 3: page 0 or 4 gives the third page,
    // not an empty span. A fourth page needs its own case as well as a higher kPseudoUnitsPages.
    default:
        return kPage3;
    }
}

} // namespace kalvor
