/*
 * Draws the two screens that carry the framed title box: the start screen with its table of
 * commands and the last help page with the disclaimer. Both call WriteTitleBox first and then add
 * their own rows, the start screen through WriteSegments, which colours a row piece by piece. Text
 * is kept in UTF-8 and converted to code page 437 just before use, except for the plain ASCII
 * disclaimer. The number of rows matters, since the cursor position left behind is part of what
 * the header promises.
 */
#include "help/TitleScreens.h"

#include <initializer_list>
#include <string>
#include <string_view>

#include "console/Colors.h"
#include "console/Console.h"
#include "console/Cp437.h"

namespace kalvor {

namespace {

// The inner width of a framed row of the title box.
constexpr int kBoxInside = 78;

// A piece of a title screen row in its own colour.
struct Segment {
    int foreground;
    // A view does not own its text, so the text must outlive the WriteSegments call; the literals
    // used here do.
    std::string_view text;
};

// A UTF-8 glyph n times.
std::string Repeated(std::string_view glyph, std::size_t n)
{
    // The glyph is a string because box characters take several bytes in UTF-8: "═" has three, so
    // 78 of them make 234 bytes but 78 columns.
    std::string text;
    for (std::size_t i = 0; i < n; ++i) {
        text += glyph;
    }
    return text;
}

// A text centred between the double bars of the title box.
std::string FramedRow(std::string_view text)
{
    // size() counts bytes, so the text must be ASCII to be centred properly, and at most 78 long,
    // or the unsigned subtraction wraps. An odd blank goes to the right: 67 characters leave 11
    // blanks, 5 before and 6 after.
    const std::size_t left = (kBoxInside - text.size()) / 2;
    const std::size_t right = kBoxInside - text.size() - left;
    return "║" + std::string(left, ' ') + std::string(text) + std::string(right, ' ') + "║";
}

// The top border with the name set into it, a blank on each side.
std::string TopBorder()
{
    constexpr std::string_view title = " KALVOR ";
    // The title with its blanks is 8 long, which leaves 70 for the border, 35 on either side.
    const std::size_t left = (kBoxInside - title.size()) / 2;
    return "╔" + Repeated("═", left) + std::string(title) + Repeated("═", kBoxInside - title.size() - left) + "╗";
}

// Builds and converts its five rows on the first call and reuses them later. It neither clears the
// screen nor sets a colour; that is up to the caller.
void WriteTitleBox()
{
    static const std::string box[] = {
        Cp437FromUtf8(TopBorder()),
        Cp437FromUtf8(FramedRow("KALVOR unit converter, written and maintained by the KALVOR project")),
        Cp437FromUtf8(FramedRow("The KALVOR project publishes no postal address and no telephone number")),
        Cp437FromUtf8(FramedRow("All rights reserved.  Provided as is, without warranty of any kind.")),
        Cp437FromUtf8("╚" + Repeated("═", kBoxInside) + "╝"),
    };
    for (const std::string& row : box) {
        ConsoleWriteLine(row);
    }
}

// Writes one row made of coloured pieces, then returns to yellow.
void WriteSegments(std::initializer_list<Segment> segments)
{
    for (const Segment& segment : segments) {
        ConsoleColor(segment.foreground);
        ConsoleWrite(Cp437FromUtf8(segment.text));
    }
    // A row may end in another colour, as the one ending in "CS" does, and later output would
    // otherwise inherit it.
    ConsoleColor(kYellow);
    ConsoleLineBreak();
}

} // namespace

// Does not clear the screen, unlike ShowTitleAndDisclaimer. Five box rows, eight segment rows and
// the empty one make up the 14.
void ShowTitleScreen()
{
    WriteTitleBox();
    WriteSegments({
        {kYellow, " AT `┌CONVERT... ? ┐'; for (HELP=?[#])║(EXIT)│(_)│(CS)║¢=|), see A)│B)│C) below"},
    });
    WriteSegments({
        {kYellow, "   A) Type  "},
        {kBrightWhite, " ? 1"},
        {kYellow, " for the program description screen..."},
    });
    WriteSegments({
        {kYellow, "           "},
        {kBlinkingBrightWhite, "?"},
        {kYellow, "│"},
        {kBrightWhite, "? 2"},
        {kYellow, " for a full listing of over 300 spell coded, distinct units..."},
    });
    WriteSegments({
        {kYellow, "             "},
        {kBrightWhite, "? 3"},
        {kYellow, " for a complete catalog of spell coded metric prefixes..."},
    });
    WriteSegments({
        {kYellow, "             "},
        {kBrightWhite, "? 4"},
        {kYellow, " for some illustrative examples..."},
    });
    WriteSegments({
        {kYellow, "             "},
        {kBrightWhite, "? 5"},
        {kYellow, " for definitions... ▐"},
        {kBrightWhite, " ? 6"},
        {kYellow, " for disclaimer."},
    });
    WriteSegments({
        {kYellow, "   B) EXIT= "},
        {kBrightWhite, "\\"},
        {kYellow, "│"},
        {kBrightWhite, "/"},
        {kYellow, " ║ Discretionary "},
        {kBlinkingBrightWhite, "_"},
        {kYellow, " UNDERLINE unit spec divider ║ Clear Screen "},
        {kBrightWhite, "CS"},
    });
    WriteSegments({
        {kYellow, "   C) Type "},
        {kBrightWhite, "|"},
        {kYellow, " for ¢"},
        {kYellow, " (100_US| =1US↨$ =1.344 Canadian│OtherCurrency, default rate)."},
    });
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
