#include "help/TitleScreens.h"

#include <span>
#include <string>
#include <string_view>

#include "console/Colors.h"
#include "console/Console.h"
#include "console/Cp437Glyphs.h"
#include "console/Screen.h"

namespace kalvor {

namespace {

// The inner width of a framed row of the title box.
constexpr std::size_t kBoxInside = 78;

// The rows are converted to code page 437 by the compiler.
using RowText = FixedCp437Text<kScreenColumns>;

consteval RowText Text(std::string_view utf8)
{
    return Cp437TextOf<kScreenColumns>({{utf8}});
}

// A piece of a title screen row in its own colour.
struct Segment {
    int foreground;
    RowText text;
};

// A text centred between the double bars of the title box.
consteval RowText FramedRow(std::string_view text)
{
    const std::size_t left = (kBoxInside - text.size()) / 2;
    return Cp437TextOf<kScreenColumns>({{"║"}, {" ", left}, {text}, {" ", kBoxInside - text.size() - left}, {"║"}});
}

// The top border with the name set into it, a blank on each side.
consteval RowText TopBorder()
{
    constexpr std::string_view title = " KALVOR ";
    const std::size_t left = (kBoxInside - title.size()) / 2;
    return Cp437TextOf<kScreenColumns>({{"╔"}, {"═", left}, {title}, {"═", kBoxInside - title.size() - left}, {"╗"}});
}

constexpr RowText kTitleBox[] = {
    TopBorder(),
    FramedRow("KALVOR unit converter, written and maintained by the KALVOR project"),
    FramedRow("The KALVOR project publishes no postal address and no telephone number"),
    FramedRow("All rights reserved.  Provided as is, without warranty of any kind."),
    Cp437TextOf<kScreenColumns>({{"╚"}, {"═", kBoxInside}, {"╝"}}),
};

void WriteTitleBox()
{
    for (const RowText& row : kTitleBox) {
        ConsoleWriteLine(row.View());
    }
}

// Writes one row made of coloured pieces, then returns to yellow.
void WriteSegments(std::span<const Segment> segments)
{
    for (const Segment& segment : segments) {
        ConsoleColor(segment.foreground);
        ConsoleWrite(segment.text.View());
    }
    ConsoleColor(kYellow);
    ConsoleLineBreak();
}

// One table a row, a piece a line.
// clang-format off
constexpr Segment kCommandsRow[] = {
    {kYellow, Text(" AT `┌CONVERT... ? ┐'; for (HELP=?[#])║(EXIT)│(_)│(CS)║¢=|), see A)│B)│C) below")},
};
constexpr Segment kHelpRow1[] = {
    {kYellow, Text("   A) Type  ")},
    {kBrightWhite, Text(" ? 1")},
    {kYellow, Text(" for the program description screen...")},
};
constexpr Segment kHelpRow2[] = {
    {kYellow, Text("           ")},
    {kBlinkingBrightWhite, Text("?")},
    {kYellow, Text("│")},
    {kBrightWhite, Text("? 2")},
    {kYellow, Text(" for a full listing of over 300 spell coded, distinct units...")},
};
constexpr Segment kHelpRow3[] = {
    {kYellow, Text("             ")},
    {kBrightWhite, Text("? 3")},
    {kYellow, Text(" for a complete catalog of spell coded metric prefixes...")},
};
constexpr Segment kHelpRow4[] = {
    {kYellow, Text("             ")},
    {kBrightWhite, Text("? 4")},
    {kYellow, Text(" for some illustrative examples...")},
};
constexpr Segment kHelpRow5[] = {
    {kYellow, Text("             ")},
    {kBrightWhite, Text("? 5")},
    {kYellow, Text(" for definitions... ▐")},
    {kBrightWhite, Text(" ? 6")},
    {kYellow, Text(" for disclaimer.")},
};
constexpr Segment kExitRow[] = {
    {kYellow, Text("   B) EXIT= ")},
    {kBrightWhite, Text("\\")},
    {kYellow, Text("│")},
    {kBrightWhite, Text("/")},
    {kYellow, Text(" ║ Discretionary ")},
    {kBlinkingBrightWhite, Text("_")},
    {kYellow, Text(" UNDERLINE unit spec divider ║ Clear Screen ")},
    {kBrightWhite, Text("CS")},
};
constexpr Segment kCurrencyRow[] = {
    {kYellow, Text("   C) Type ")},
    {kBrightWhite, Text("|")},
    {kYellow, Text(" for ¢")},
    {kYellow, Text(" (100_US| =1US↨$ =1.344 Canadian│OtherCurrency, default rate).")},
};
// clang-format on

} // namespace

void ShowTitleScreen()
{
    WriteTitleBox();
    WriteSegments(kCommandsRow);
    WriteSegments(kHelpRow1);
    WriteSegments(kHelpRow2);
    WriteSegments(kHelpRow3);
    WriteSegments(kHelpRow4);
    WriteSegments(kHelpRow5);
    WriteSegments(kExitRow);
    WriteSegments(kCurrencyRow);
    // Row 14 stays empty until the exchange rate has been answered.
    ConsoleWriteLine();
}

void ShowTitleAndDisclaimer()
{
    // These 14 rows follow the five of the box, which puts the prompt on row 20. LeaveHelp then
    // moves up two rows to row 18, which is one of the empty strings at the end, clear of the
    // disclaimer text.
    static const std::string disclaimer[] = {
        "",
        "  Any financial contribution will be gratefully appreciatted, however:-",
        "",
        "                                   DISCLAIMER",
        "",
        "  `KALVOR is provided by the KALVOR project \"as is\"; the KALVOR project hereby",
        "  disclaims all warranties, expressed or implied, including but not limited to",
        "  the implied warranties of merchantability and of fitness for any purpose. In",
        "  no event shall the KALVOR project be liable for any losses or damage, direct",
        "  or consequential, arising out of the use of, or inability to use, KALVOR, or",
        "  out of any error in its results.  All rights reserved.'",
        "",
        "",
        "",
    };
    ConsoleClear();
    WriteTitleBox();
    for (const std::string& row : disclaimer) {
        ConsoleWriteLine(row);
    }
}

} // namespace kalvor
