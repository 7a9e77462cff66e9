/*
 * Shows one of five fixed help pages that define the SI units. The page texts are constant arrays
 * of UTF-8 lines, and a selector turns a page number into a view of one array without copying it.
 * The display function clears the console, then converts the lines one by one to code page 437 and
 * writes them in array order. Nothing is kept between calls, so the caller supplies the page
 * number each time and does the paging and the waiting for keys. Layout, headings and page marks
 * are all part of the text and none of it is computed.
 */
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "console/Console.h"
#include "console/Cp437.h"
#include "help/HelpPages.h"

namespace kalvor {

namespace {

// Each unit line holds the name and the symbol; its definition follows,
// indented by eight blanks. Every page ends with an empty line; page 3 with
// two, so that the header drawn after leaving help covers no definition.
constexpr std::array<std::string_view, 23> kPage1 = {
    "              DEFINITIONS OF THE BASE UNITS, SUPPLEMENTARY UNITS        P1/5",
    "                AND DERIVED UNITS WITH SPECIAL NAMES OF THE SI",
    "═══════════════════════════════════════════════════════════════════════════════",
    "BASE UNITS",
    "══════════",
    "metre│m",
    "        The metre is the length equal to 1,650,763.73 wavelengths in vacuum of",
    "        the radiation corresponding to the transition between the levels 2p10",
    "        and 5d5 of the krypton-86 atom.",
    "kilogram│kg",
    "        The kilogram is the unit of mass; it is equal to the mass of the",
    "        international prototype of the kilogram.",
    "second│sec",
    "        The second is the duration of 9,192,631,770 periods of the radiation",
    "        corresponding to the transition between the two hyperfine levels of the",
    "        ground state of the cesium-133 atom.",
    "ampere│amp",
    "        The ampere is that constant current which, if maintained in two",
    "        straight parallel conductors of infinite length, of negligible circular",
    "        cross-section, and placed 1 metre apart in vacuum, would produce",
    "        between these conductors a force equal to 2 x 10^-7 newton per metre",
    "        of length.",
    "",
};

// The sections run on across pages: the base units begun on page 1 end here with the candela, and
// the supplementary units begun here end on page 3 with the steradian, with no heading repeated.
// Moving a unit to another page therefore means checking which heading it then stands under. The
// figures, such as 1/273.16, are display text only; no calculation reads them.
constexpr std::array<std::string_view, 22> kPage2 = {
    "kelvin│K                                                                P2/5",
    "        The kelvin, unit of thermodynamic temperature, is the fraction 1/273.16",
    "        of the thermodynamic temperature of the triple point of water.  The",
    "        Rankine degree is 5/9 of a kelvin.",
    "mole│mol",
    "        The mole is the amount of substance of a system which contains as many",
    "        elementary entities as there are atoms in 0.012 kilogram of carbon 12.",
    "        When the mole is used, the elementary entities must be specified and",
    "        may be atoms, molecules, ions, electrons, other particles, or specified",
    "        groups of such particles.",
    "candela│cd",
    "        The candela is the luminous intensity, in a given direction, of a",
    "        source that emits monochromatic radiation of frequency 540 x 10^12",
    "        hertz and that has a radiant intensity in that direction of 1/683 watt",
    "        per steradian.",
    "",
    "SUPPLEMENTARY UNITS",
    "═══════════════════",
    "radian│rad",
    "        The radian is the plane angle between two radii of a circle which cut",
    "        off on the circumference an arc equal in length to the radius.",
    "",
};

// The 22 entries include both empty lines at the end. The count is written out by hand: one entry
// too many does not compile, but one too few leaves an empty view at the end, which prints as a
// further blank line. A lost comma has the same effect, as it joins two neighbouring texts into
// one long line and leaves the array one entry short.
constexpr std::array<std::string_view, 22> kPage3 = {
    "steradian│sr                                                            P3/5",
    "        The steradian is the solid angle which, having its vertex in the",
    "        centre of a sphere, cuts off an area of the surface of the sphere equal",
    "        to that of a square with sides of length equal to the radius of the",
    "        sphere.",
    "DERIVED UNITS",
    "═════════════",
    "newton│n",
    "        The newton is that force which, when applied to a body having a mass of",
    "        1 kilogram, gives it an acceleration of 1 metre per second squared.",
    "pascal│pa",
    "        The pascal is the pressure produced by a force of 1 newton applied,",
    "        uniformly distributed, over an area of 1 square metre.",
    "joule│j",
    "        The joule is the work done when the point of application of a force of",
    "        1 newton is displaced a distance of 1 metre in the direction of the",
    "        force.",
    "watt│w",
    "        The watt is the power which in 1 second gives rise to an energy of",
    "        1 joule.",
    "",
    "",
};

// The hertz is the exception to the layout of the units: its definition starts on the name's own
// line and goes on at an indent of eleven, which saves a line on a page that already has 23. Its
// text ends at column 62 and ten blanks follow, so the page mark starts at column 73, as on page
// 1.
constexpr std::array<std::string_view, 23> kPage4 = {
    "hertz│hz   The hertz is the frequency of a periodic phenomenon          P4/5",
    "           of which the period is 1 second.",
    "coulomb│C",
    "        The coulomb is the quantity of electricity carried in 1 second by a",
    "        current of 1 ampere.",
    "volt│v",
    "        The volt is the difference of electric potential between two points of",
    "        a conducting wire carrying a constant current of 1 ampere, when the",
    "        power dissipated between these points is equal to 1 watt.",
    "farad│F",
    "        The farad is the capacitance of a capacitor between the plates of which",
    "        there appears a difference of potential of 1 volt when it is charged by",
    "        a quantity of electricity equal to 1 coulomb.",
    "henry│H",
    "        The henry is the inductance of a closed circuit in which an electro-",
    "        motive force of 1 volt is produced when the electric current in the",
    "        circuit varies uniformly at a rate of 1 ampere per second.",
    "ohm│Ω",
    "        The ohm is the electric resistance between two points of a conductor",
    "        when a constant difference of potential of 1 volt, applied between",
    "        these two points, produces in this conductor a current of 1 ampere,",
    "        this conductor not being the source of any electromotive force.",
    "",
};

// The page marks are typed into the first line of each page, so adding a page means changing the
// "/5" in all five arrays as well as adding a case to the selector.
constexpr std::array<std::string_view, 22> kPage5 = {
    "siemens│S                                                               P5/5",
    "        The siemens is the electric conductance of a conductor in which a",
    "        current of 1 ampere is produced by a potential difference of 1 volt.",
    "weber│Wb",
    "        The weber is the magnetic flux which, linking a circuit of one turn,",
    "        would produce in it an electromotive force of 1 volt if it were reduced",
    "        to zero at a uniform rate in 1 second.",
    "tesla│T",
    "        The tesla is the magnetic flux density of 1 weber per square metre.",
    "lumen│lm",
    "        The lumen is the luminous flux emitted in a solid angle of 1 steradian",
    "        by a point source having a uniform intensity of 1 candela.",
    "lux│lx",
    "        The lux is the illuminance produced by a luminous flux of 1 lumen",
    "        uniformly distributed over a surface of 1 square metre.",
    "becquerel│Bq",
    "        The becquerel is the activity of a radionuclide decaying at the rate of",
    "        one spontaneous nuclear transition per second.",
    "gray│Gy",
    "        The gray is the absorbed dose when the energy per unit mass imparted to",
    "        matter by ionizing radiation is 1 joule per kilogram.",
    "",
};
// The arrays hold 22 or 23 lines and so differ in type; the span gives them one return type that
// carries the length. It stays valid after the return because the arrays have static storage.
std::span<const std::string_view> PageLines(int page)
{
    // Page 5 has no case of its own. The default gives it for 5 and equally for any number outside
    // 1 to 4, so 0 or 6 also shows page 5 and no number is refused.
    switch (page) {
    case 1:
        return kPage1;
    case 2:
        return kPage2;
    case 3:
        return kPage3;
    case 4:
        return kPage4;
    default:
        return kPage5;
    }
}

} // namespace

// Draws the page and returns at once, without reading a key.
void ShowDefinitionsPage(int page)
{
    // The clearing has to come before the loop, or it would wipe the page just written. It also
    // keeps rows of a longer page from staying below a shorter one, such as page 1 with 23 lines
    // followed by page 2 with 22.
    ConsoleClear();
    for (const std::string_view line : PageLines(page)) {
        ConsoleWriteLine(Cp437FromUtf8(line));
    }
}

} // namespace kalvor
