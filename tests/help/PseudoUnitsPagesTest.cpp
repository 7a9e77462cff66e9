/*
 * Checks the three pages of abbreviated units against lists written out here in printing order. A
 * test shows a page on the console that the fixture has started, then PlaceEntries walks the
 * screen and returns where each entry stands. Those places feed the layout checks: zones of 14
 * columns, blank rows under the last entry, and the cursor waiting for the prompt. PlaceEntries
 * reads the live console, so the page must be shown first. A change to a page's text or order has
 * to be made in its list too.
 */
#include <string>
#include <vector>

#include "console/Cp437.h"
#include "help/HelpPages.h"
#include "help/HelpTestSupport.h"

namespace kalvor {
namespace {

// The entries of the three pages, in printing order.
// clang-format off
const std::vector<std::string> kPage1 = {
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
const std::vector<std::string> kPage2 = {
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
const std::vector<std::string> kPage3 = {
    "OC (OtherCurrency)", "Oz (ounce)", "OzFo (ounce-force)", "PSI (PoundsPerSquareInch)",
    "Pa (pascal)", "PaSec", "Pint", "Pt", "Qt", "Quart", "Rad", "RefTon", "S (siemens)",
    "Sec (second)", "SecSID", "SecondSidereal", "SidHr", "SidMin", "SidSec", "SidYr", "Sq (Square)",
    "SquareArp", "SquareArpent", "SquareFeet", "SquareFoot", "SquareFrFt", "SquareInch", "SquareM",
    "SquareYd", "Sr(steradian)", "SurveyingChain", "SurveyChain", "Surveyor'sChain",
    "SurveyorChain", "TonCool", "TonRef", "TropYr", "TroyLb", "UAM (UnifiedAtomicMass)",
    "Uk (United Kingdom)", "UkBu", "UkBus", "UkDryBu (UK Dry Bushel)", "UkDryBus", "UkFLoz",
    "UkGal", "UkPt", "UkQt", "US USA U.S.A. (Us)", "UsBu", "UsBus", "UsDryBu (US Dry Bushel)",
    "UsDryBus", "UsDryPk", "UsDryPt", "UsDryQt", "UsFLoz", "UsFt", "UsGal", "UsPt", "UsQt",
    "V (volt)", "W (watt)", "Wb (weber)", "Wk (week)", "Yd (yard)", "Year (CalendarYear)",
    "YearGregorian", "YearSidereal", "YearTropical", "Yr (CalendarYear)", "YrGreg", "YrSid",
    "YrTrop ■",
};
// clang-format on

struct Placed {
    int row;
    int column;
};

// Finds the entries one after another on rows 2 to 24, each at a print zone
// start, with only blanks between them.
std::vector<Placed> PlaceEntries(const std::vector<std::string>& entries)
{
    // ASSERT macros need a void function, so a missing entry is reported by hand and ends the
    // walk. A mismatched entry is still recorded, so the list comes back short only when an entry
    // was not found.
    std::vector<Placed> placed;
    int row = 2;
    int column = 1;
    for (const std::string& utf8 : entries) {
        // After the conversion one byte is one screen column. "YrTrop ■" has 10 bytes in UTF-8 but
        // takes 8 columns, and the UTF-8 length would carry the walk too far.
        const std::string entry = Cp437FromUtf8(utf8);
        // An entry that ends in column 80 leaves the walk at 81, past the row's last byte, so the
        // column is tested before the row is read.
        while (row <= 24 &&
               (column > kScreenColumns || ScreenRowBytes(row)[static_cast<std::size_t>(column - 1)] == ' ')) {
            if (++column > kScreenColumns) {
                ++row;
                column = 1;
            }
        }
        if (row > 24) {
            ADD_FAILURE() << utf8 << " is missing";
            break;
        }
        EXPECT_EQ((column - 1) % 14, 0) << utf8 << " starts in column " << column;
        // Only the entry's own length is compared. With CAN|s on the screen in place of CAN|, this
        // passes, but the walk goes on at the s in column 5 and the next entry fails the zone
        // check there.
        EXPECT_EQ(ScreenRowBytes(row).substr(static_cast<std::size_t>(column - 1), entry.size()), entry)
            << "row " << row << " column " << column;
        placed.push_back({row, column});
        // The jump covers the whole entry, so the blank inside "Da (day)" is not taken for a gap.
        column += static_cast<int>(entry.size());
    }
    return placed;
}

using PseudoUnitsPagesTest = HelpFixture;

TEST_F(PseudoUnitsPagesTest, PagesHoldTheirEntriesInOrderInPrintZones)
{
    const std::vector<std::string>* pages[] = {&kPage1, &kPage2, &kPage3};
    for (int page = 1; page <= 3; ++page) {
        SCOPED_TRACE("page " + std::to_string(page));
        ShowPseudoUnitsPage(page);
        EXPECT_EQ(ScreenRowText(1), "");
        const std::vector<Placed> placed = PlaceEntries(*pages[page - 1]);
        // Must end the test on a short list, because placed.back() below is taken as the page's
        // last entry.
        ASSERT_EQ(placed.size(), pages[page - 1]->size());
        // Below the entries: the closing rows of blanks, and the cursor in
        // column 1 of row 20 for the prompt.
        for (int row = placed.back().row + 1; row <= 24; ++row) {
            EXPECT_EQ(ScreenRowText(row), "") << "row " << row;
        }
        EXPECT_EQ(ConsoleRow(), 20);
        EXPECT_EQ(ConsoleColumn(), 1);
        // Blank cells must have the colour too, not just the entries.
        for (int row = 1; row <= 24; ++row) {
            for (int column = 1; column <= kScreenColumns; ++column) {
                ASSERT_EQ(ScreenForeground(row, column), 14);
            }
        }
    }
}

TEST_F(PseudoUnitsPagesTest, ShortEntriesGoFiveToALineAndLongOnesTakeTwoZones)
{
    ShowPseudoUnitsPage(1);
    const std::vector<Placed> placed = PlaceEntries(kPage1);
    // The columns are 1, 15, 29, 43 and 57. Column 71 is a zone start as well, but the sixth entry
    // goes to the next row.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(placed[static_cast<std::size_t>(i)].row, 2);
        EXPECT_EQ(placed[static_cast<std::size_t>(i)].column, 1 + 14 * i);
    }
    EXPECT_EQ(placed[5].row, 3);
    EXPECT_EQ(placed[5].column, 1);
    // "AU (astronomical units)" starts a line and fills two zones; "AUs" follows in the third.
    EXPECT_EQ(kPage1[34], "AU (astronomical units)");
    EXPECT_EQ(placed[34].column, 1);
    EXPECT_EQ(placed[35].row, placed[34].row);
    EXPECT_EQ(placed[35].column, 29);
    // "ATM (atmosphere)" fits into the rest of the line from the fifth zone.
    EXPECT_EQ(kPage1[33], "ATM (atmosphere)");
    // "12CarbonFaraday" has 15 characters, one more than a zone, so from column 15 it pushes
    // "APgr" to 43 and this entry to 57, where its 16 characters end in column 72.
    EXPECT_EQ(placed[33].column, 57);
}

TEST_F(PseudoUnitsPagesTest, TheLastPageEndsWithYrTropInItsZone)
{
    ShowPseudoUnitsPage(3);
    const std::vector<Placed> placed = PlaceEntries(kPage3);
    EXPECT_EQ(placed.back().column, 29);
    EXPECT_EQ(ScreenRowText(placed.back().row), "YrGreg        YrSid         YrTrop ■");
    // The first test wants the cursor on row 20 for every page, so the last entries of this one
    // stand on row 18.
    EXPECT_EQ(ConsoleRow(), placed.back().row + 2);
}

} // namespace
} // namespace kalvor
