/*
 * Checks the block of lines printed for a conversion result, and the pieces it is built from.
 * GroupFractionDigits and ScientificSingleText are tested alone on plain values; FormatResult is
 * tested through the ResultBlock fixture, which prints from row 3 of the screen and reads the rows
 * back. FormatResult also works on its arguments: it fills the texts kept for reuse and may
 * replace the value by a repaired integer, so the tests look at the fixture's fields after the
 * screen. A case in a loop clears the screen and sets the cursor again, since the block before it
 * has moved both.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "console/Console.h"
#include "console/Cp437.h"
#include "console/TestBackend.h"
#include "format/ArithmeticFault.h"
#include "format/ResultFormatting.h"
#include "support/ConsoleFixture.h"

namespace kalvor {
namespace {

TEST(GroupFractionDigits, PointWithThreeDecimalsThenGroupsOfThree)
{
    // The first chunk is the point with three decimals, and each chunk is followed by a blank,
    // even the last, so ".5778" becomes ".577 8 ". The exponent comes after that blank. In the
    // long case .123 and seven more groups use up 24 digits, and the remaining 56789 are dropped.
    const struct {
        const char* fraction;
        const char* exponent;
        const char* grouped;
    } cases[] = {
        {".57777777778", "", ".577 777 777 78 "},
        {".5", "D+20", ".5 D+20"},
        {"", "D+16", " D+16"},
        {".5778", "", ".577 8 "},
        {".577", "", ".577 "},
        {".5777", "", ".577 7 "},
        {".577777", "D-17", ".577 777 D-17"},
        {".23456789012345", "D+20", ".234 567 890 123 45 D+20"},
        {"0", "", "0 "},
        // at most seven groups after the first four characters
        {".12345678901234567890123456789", "", ".123 456 789 012 345 678 901 234 "},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TextOf(GroupFractionDigits(c.fraction, c.exponent)), c.grouped) << c.fraction;
    }
}

TEST(ScientificSingleText, SevenDigitsInTwoGroupsAndTheExponent)
{
    // The text brings two blanks at its end, which separate it from the unit. 12345665 shows the
    // direction of a half: its digits are 1.234566 and then a 5, which gives 1.234567, where
    // rounding to even would stay at 1.234566.
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {2344.578f, "2.344 578 E+03  "},
        {0.000125f, "1.250 000 E-04  "},
        {1e25f, "1.000 000 E+25  "},
        {-0.5f, "-5.000 000 E-01  "},
        {0.0f, "0.000 000 E+00  "},
        {1e-40f, "9.999 946 E-41  "}, // a subnormal keeps its exact digits
        // exact halves at the eighth digit round away from zero
        {12345665.0f, "1.234 567 E+07  "},
        {16777215.0f, "1.677 722 E+07  "},
        {1234567.5f, "1.234 568 E+06  "},
        {1234568.5f, "1.234 569 E+06  "},
        {12345678.0f, "1.234 568 E+07  "},
        {999999.9375f, "9.999 999 E+05  "},
        {99999992.0f, "9.999 999 E+07  "},
        {0.1f, "1.000 000 E-01  "},     // 0.100000001490116...
        {1e-38f, "9.999 999 E-39  "},   // 9.99999935...E-39
        {1e-21f, "1.000 000 E-21  "},   // 9.99999968...E-22
        {1.5e-45f, "1.401 298 E-45  "}, // the least subnormal
        {3e38f, "3.000 000 E+38  "},
        {-3e38f, "-3.000 000 E+38  "},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ScientificSingleText(c.value), c.text) << c.value;
    }
}

// When this note follows, the unit ends in a comma, and without the note it ends in a semicolon;
// the expected lines below depend on that.
const std::string kExact = " (±Absolutely or effectively so);";

// Lines 3 and 4 for a result unit of watts.
std::string Single(const std::string& text)
{
    // No blank is added before the unit, because the scientific text already ends in two; Raw has
    // to add its own.
    return "     or:  " + text + "watts,  (Single Precision);";
}

std::string Raw(const std::string& text)
{
    return "      x:  " + text + " watts,  (RAW answer!).";
}

// Holds the arguments of FormatResult as fields, so that a test can change one of them and see
// what the call left in the others.
class ResultBlock : public ConsoleFixture {
protected:
    void SetUp() override
    {
        ConsoleFixture::SetUp();
        previousTo = "watts";
        sourceUnitText = "BTU PER Hour";
        // The rows read by Show are fixed at 3 to 7, so the block has to start here.
        ConsoleLocate(3, 1);
    }

    // Prints the block for a result and returns rows 3 to 7.
    std::vector<std::string> Show(double result)
    {
        // Set anew for each call, because the call before may have replaced it by a repaired
        // integer.
        value = result;
        Format();
        std::vector<std::string> rows;
        // Row 3 holds the target unit, row 4 the result, row 5 the single precision form, row 6
        // the raw answer, and row 7 the additional line of the verbose mode or nothing. A text
        // that wraps moves the later ones down.
        for (int row = 3; row <= 7; ++row) {
            rows.push_back(ScreenRowText(row));
        }
        return rows;
    }

    // Kept apart from Show so that a test can expect a fault from the call and then look at the
    // rows already printed.
    void Format() { FormatResult(texts, value, isCurrency, previousTo, sourceUnitText, mode); }

    ResultTexts texts;
    double value = 0;
    bool isCurrency = false;
    std::string previousTo;
    std::string sourceUnitText;
    OutputMode mode = OutputMode::Brief;
};

// The result line is a whole row of the screen, while the other texts are numbers without their
// unit, which the loops add.
struct BlockCase {
    double result;
    std::string resultLine;
    std::string single;
    std::string raw;
    std::string absResult;
};

TEST_F(ResultBlock, WorkedExampleWithTheReuseTexts)
{
    EXPECT_EQ(Show(2344.57777777778), (std::vector<std::string>{
                                          "watts",
                                          " RESULT:  2,344.577 777 777 78   watts;",
                                          Single("2.344 578 E+03  "),
                                          Raw("2344.57777777778"),
                                          "",
                                      }));
    // Read with its blanks, which ScreenRowText leaves out: after the semicolon the row is filled
    // with blanks up to its end.
    EXPECT_EQ(Cp437ToUtf8(ScreenRowBytes(4)).substr(38), ";              " + std::string(27, ' '));
    // The raw text is the number as NumberText writes it, without the leading blank; the groups
    // and commas of the result line do not enter the reuse texts.
    EXPECT_EQ(texts.rawAnswerText, "2344.57777777778 watts");
    EXPECT_EQ(texts.absResultText, "2344.57777777778 watts");
    EXPECT_EQ(ConsoleRow(), 7);
    EXPECT_EQ(ConsoleColumn(), 1);
}

TEST_F(ResultBlock, RepairsLayoutsAndExactness)
{
    // A repair shown here agrees with the value's seven digits: 2.9999996 is 3.000000 to seven
    // digits and shows as 3., but 2.9991 is 2.999100 and stays. A repaired 2.5 has one blank
    // before the unit, while 0.5, which needed no repair, has two. Commas change the start of the
    // line: if the group before the first comma has two or three digits, as in 12,345, three
    // blanks follow RESULT: and otherwise two, as for 1,234,567.
    const BlockCase cases[] = {
        {5, " RESULT:  5. watts," + kExact, "5.000 000 E+00  ", "5", "5."},
        {12345, " RESULT:   12,345. watts," + kExact, "1.234 500 E+04  ", "12345", "12345."},
        {1e14, " RESULT:   100,000,000,000,000. watts," + kExact, "1.000 000 E+14  ", "100000000000000",
         "100000000000000."},
        // A repair that would move the value beyond its seventh significant
        // digit is not made: the line shows the result as it stands.
        {2.9991, " RESULT:  2.999 1  watts," + kExact, "2.999 100 E+00  ", "2.9991", "2.9991"},
        {2.9995, " RESULT:  2.999 5  watts," + kExact, "2.999 500 E+00  ", "2.9995", "2.9995"},
        {2.99999999999999, " RESULT:  3. watts," + kExact, "3.000 000 E+00  ", "2.99999999999999", "3."},
        {2.9999996, " RESULT:  3. watts," + kExact, "3.000 000 E+00  ", "2.9999996", "3."},
        {1.1999, " RESULT:  1.199 9  watts," + kExact, "1.199 900 E+00  ", "1.1999", "1.1999"},
        {0.00999, " RESULT:  0.009 99  watts," + kExact, "9.990 000 E-03  ", ".00999", "0.00999"},
        {0.000001, " RESULT:  0.000 001  watts," + kExact, "1.000 000 E-06  ", ".000001", "0.000001"},
        {1.2999999999, " RESULT:  1.299 999 999 9   watts;", "1.300 000 E+00  ", "1.2999999999", "1.2999999999"},
        {1.0000009, " RESULT:  1.000 000 9   watts;", "1.000 001 E+00  ", "1.0000009", "1.0000009"},
        {1234567.0000001, " RESULT:  1,234,567. watts," + kExact, "1.234 567 E+06  ", "1234567.0000001",
         "1234567."},
        {2.99, " RESULT:  2.99  watts," + kExact, "2.990 000 E+00  ", "2.99", "2.99"},
        {0.0000012, " RESULT:  0.000 001 2  watts," + kExact, "1.200 000 E-06  ", ".0000012", "0.0000012"},
        {1e-13, " RESULT:  0.000 000 000 000 1   watts;", "1.000 000 E-13  ", ".0000000000001", "0.0000000000001"},
        {5.0000000000001, " RESULT:  5. watts," + kExact, "5.000 000 E+00  ", "5.0000000000001", "5."},
        {7.0000001, " RESULT:  7. watts," + kExact, "7.000 000 E+00  ", "7.0000001", "7."},
        {2.50001, " RESULT:  2.500 01  watts," + kExact, "2.500 010 E+00  ", "2.50001", "2.50001"},
        {2.5000001, " RESULT:  2.5 watts," + kExact, "2.500 000 E+00  ", "2.5000001", "2.5"},
        {12.49999999, " RESULT:  12.5 watts," + kExact, "1.250 000 E+01  ", "12.49999999", "12.5"},
        {1234.4999, " RESULT:  1,234.5 watts," + kExact, "1.234 500 E+03  ", "1234.4999", "1234.5"},
        {0.5, " RESULT:  0.5  watts," + kExact, "5.000 000 E-01  ", ".5", "0.5"},
        {0.1299999, " RESULT:  0.129 999 9  watts," + kExact, "1.299 999 E-01  ", ".1299999", "0.1299999"},
        {21.1299999999, " RESULT:  21.129 999 999 9   watts;", "2.113 000 E+01  ", "21.1299999999", "21.1299999999"},
        {21.12999999999, " RESULT:  21.129 999 999 99   watts;", "2.113 000 E+01  ", "21.12999999999", "21.12999999999"},
        {123456.12999999, " RESULT:   123,456.129  watts," + kExact, "1.234 561 E+05  ", "123456.12999999", "123456.129"},
        {3.14159265358979, " RESULT:  3.141 592 653 589 79   watts;", "3.141 593 E+00  ", "3.14159265358979",
         "3.14159265358979"},
        {21162.1662367394, " RESULT:   21,162.166 236 739 4   watts;", "2.116 217 E+04  ", "21162.1662367394",
         "21162.1662367394"},
        {1.23456789012345e20, " RESULT:  1.234 567 890 123 45 D+20  watts;", "1.234 568 E+20  ", "1.23456789012345D+20",
         "1.23456789012345D+20"},
        {1e15, " RESULT:  1.D+15 watts," + kExact, "1.000 000 E+15  ", "1D+15", "1.D+15"},
        {1.5e20, " RESULT:  1.5 D+20  watts;", "1.500 000 E+20  ", "1.5D+20", "1.5D+20"},
        {2.5e-17, " RESULT:  2.5 D-17  watts;", "2.500 000 E-17  ", "2.5D-17", "2.5D-17"},
    };
    for (const BlockCase& c : cases) {
        ConsoleClear();
        ConsoleLocate(3, 1);
        EXPECT_EQ(Show(c.result), (std::vector<std::string>{"watts", c.resultLine, Single(c.single), Raw(c.raw), ""}))
            << c.result;
        // This text has the repaired number with its point and a zero in front of a bare fraction,
        // but no commas or groups: 12345 gives "12345." and .5 gives "0.5".
        EXPECT_EQ(texts.absResultText, c.absResult + " watts") << c.result;
    }
}

TEST_F(ResultBlock, RepairedIntegersReplaceTheResult)
{
    // The repair reaches the caller's value and not just the screen, so later use of the result
    // starts from 3.
    Show(2.9999996);
    EXPECT_EQ(value, 3);
    Show(7.0000001);
    EXPECT_EQ(value, 7);
    // repairs not made keep the result
    Show(2.9991);
    EXPECT_EQ(value, 2.9991);
    Show(0.0000012);
    EXPECT_EQ(value, 0.0000012);
    // The line shows 1,234.5 for this value, but that repair is for display: the value itself is
    // not replaced.
    Show(1234.4999);
    EXPECT_EQ(value, 1234.4999);
    // twelve zeros after the point: shown as the integer, the value kept
    Show(5.0000000000001);
    EXPECT_EQ(value, 5.0000000000001);
}

TEST_F(ResultBlock, NegativeResultsShowTheMinusInFrontOfThePositiveForm)
{
    // The layout follows the size without the sign: -21162 gets the same three blanks and the
    // comma as 21162, with the minus directly before the first digit. The minus also stays in the
    // reuse text, as in "-0.5".
    const BlockCase cases[] = {
        {-0.5, " RESULT:  -0.5  watts," + kExact, "-5.000 000 E-01  ", "-.5", "-0.5"},
        {-2.0000001, " RESULT:  -2. watts," + kExact, "-2.000 000 E+00  ", "-2.0000001", "-2."},
        {-2344.57777777778, " RESULT:  -2,344.577 777 777 78   watts;", "-2.344 578 E+03  ", "-2344.57777777778",
         "-2344.57777777778"},
        {-21162, " RESULT:   -21,162. watts," + kExact, "-2.116 200 E+04  ", "-21162", "-21162."},
        {-1.5e20, " RESULT:  -1.5 D+20  watts;", "-1.500 000 E+20  ", "-1.5D+20", "-1.5D+20"},
    };
    for (const BlockCase& c : cases) {
        ConsoleClear();
        ConsoleLocate(3, 1);
        EXPECT_EQ(Show(c.result), (std::vector<std::string>{"watts", c.resultLine, Single(c.single), Raw(c.raw), ""}))
            << c.result;
        EXPECT_EQ(texts.absResultText, c.absResult + " watts") << c.result;
    }
    // Left by the last case of the loop: no repair applied, and the value still has its sign.
    EXPECT_EQ(value, -1.5e20);
    Show(-2.0000001);
    EXPECT_EQ(value, -2);
}

TEST_F(ResultBlock, MoneyIsRoundedToFourDecimalsInThePlainLayout)
{
    isCurrency = true;
    previousTo = "US_$";
    // 1234.56789 becomes 1234.5679, since the change lies beyond its seventh digit; 12.34567 keeps
    // its five decimals, because 12.3457 would alter the seventh. In the same way 0.00004 is not
    // rounded away to nothing. Money has no commas, but its decimals are still set in groups of
    // three, and a value in D form is left as it is.
    const BlockCase cases[] = {
        // Four decimals only as far as the result's seventh digit allows.
        {12.34567, " RESULT:  12.345 67  US_$," + kExact, "1.234 567 E+01  ", "12.34567", "12.34567"},
        {1234.56789, " RESULT:  1234.567 9  US_$," + kExact, "1.234 568 E+03  ", "1234.56789", "1234.5679"},
        {12.00004, " RESULT:  12.000 04  US_$," + kExact, "1.200 004 E+01  ", "12.00004", "12.00004"},
        {1200.00004, " RESULT:  1200.0  US_$," + kExact, "1.200 000 E+03  ", "1200.00004", "1200.0"},
        {134.4, " RESULT:  134.4  US_$," + kExact, "1.344 000 E+02  ", "134.4", "134.4"},
        {12345, " RESULT:  12345. US_$," + kExact, "1.234 500 E+04  ", "12345", "12345."},
        {2344.57777777778, " RESULT:  2344.577 8  US_$," + kExact, "2.344 578 E+03  ", "2344.57777777778", "2344.5778"},
        {0.00004, " RESULT:  0.000 04  US_$," + kExact, "4.000 000 E-05  ", ".00004", "0.00004"},
        {2.9991, " RESULT:  2.999 1  US_$," + kExact, "2.999 100 E+00  ", "2.9991", "2.9991"},
        {1.5e20, " RESULT:  1.5 D+20  US_$;", "1.500 000 E+20  ", "1.5D+20", "1.5D+20"},
    };
    for (const BlockCase& c : cases) {
        ConsoleClear();
        ConsoleLocate(3, 1);
        // Built here and not with Single and Raw, which have watts written into them.
        const std::vector<std::string> expected = {
            "US_$",
            c.resultLine,
            "     or:  " + c.single + "US_$,  (Single Precision);",
            "      x:  " + c.raw + " US_$,  (RAW answer!).",
            "",
        };
        EXPECT_EQ(Show(c.result), expected) << c.result;
        EXPECT_EQ(texts.absResultText, c.absResult + " US_$") << c.result;
    }
}

TEST_F(ResultBlock, VerboseModeAddsAFifthLine)
{
    mode = OutputMode::Verbose;
    EXPECT_EQ(Show(5)[4], "");
    EXPECT_EQ(ConsoleRow(), 8);
    // The fifth line is printed even when it has no unit to show: the row looks empty, but the
    // cursor has gone on to row 8.
    EXPECT_EQ(ScreenRowBytes(7).substr(0, 2), "  ");

    ConsoleClear();
    ConsoleLocate(3, 1);
    // With the source unit equal to the target, the verbose line has a text, the unit with a
    // period; the brief mode below prints none for the same pair.
    sourceUnitText = "watts";
    EXPECT_EQ(Show(5)[4], "watts.");
    EXPECT_EQ(ConsoleRow(), 8);

    ConsoleClear();
    ConsoleLocate(3, 1);
    mode = OutputMode::Brief;
    EXPECT_EQ(Show(5)[4], "");
    EXPECT_EQ(ConsoleRow(), 7);
}

TEST_F(ResultBlock, ATextThatDoesNotFitTheRowStartsOnTheNext)
{
    previousTo = "KiloMetres PER Hour PER Second PER Second PER Second PER Sec";
    ASSERT_EQ(previousTo.size(), 60u);
    const std::vector<std::string> rows = Show(5);
    // The row holds 13 characters, the 60 of the unit and the comma, 74 in all. The note of 33
    // would pass column 80, so it moves to the next row as a whole and is not split.
    EXPECT_EQ(rows[1], " RESULT:  5. " + previousTo + ",");
    EXPECT_EQ(rows[2], kExact);
    EXPECT_EQ(rows[3], "     or:  5.000 000 E+00");
    EXPECT_EQ(rows[4], previousTo);
    // The unit moved to row 7 for the same reason, and its 60 characters with these 22 make 82, so
    // this text starts one more row.
    EXPECT_EQ(ScreenRowText(8), ",  (Single Precision);");
}

TEST_F(ResultBlock, BeyondSinglePrecisionFaultsAfterTheResultLine)
{
    // Show could not return its rows once the fault is thrown, so the value is set here and Format
    // called directly.
    value = 1e300;
    EXPECT_THROW(Format(), ArithmeticFault);
    EXPECT_EQ(ScreenRowText(3), "watts");
    EXPECT_EQ(ScreenRowText(4), " RESULT:  1.D+300  watts;");
    // The fault comes from the step to single precision, whose largest value is about 3.4E+38. By
    // then the result line is printed and both reuse texts are filled, but nothing of the next
    // line has been written.
    EXPECT_EQ(ScreenRowText(5), "");
    EXPECT_EQ(texts.rawAnswerText, "1D+300 watts");
    EXPECT_EQ(texts.absResultText, "1.D+300 watts");

    ConsoleClear();
    ConsoleLocate(3, 1);
    // Just inside the range, so the block is complete again, and the earlier fault has left
    // nothing behind that disturbs it.
    EXPECT_EQ(Show(3e38)[2], Single("3.000 000 E+38  "));
}

// The Single Precision line reads the RAW answer's text, blanks passed over,
// so a target that begins with digits or an exponent letter runs the number on.
TEST_F(ResultBlock, SinglePrecisionReadsTheRawAnswerAsItStands)
{
    struct Case {
        double result;
        const char* previousTo;
        const char* single;
    };
    // The case with exponent -201 shows the other end of the range: a number too small for single
    // precision prints as zero, where one too large is a fault.
    const Case cases[] = {
        {1.5, "25 watts", "1.525 000 E+00  "},    // "1.5 25": more digits after the point
        {1.5, "e2 watts", "1.500 000 E+02  "},    // "1.5 e2": an exponent
        {1.5, "-2 watts", "1.500 000 E+00  "},    // a sign ends the number
        {1.5e-20, "1 watts", "0.000 000 E+00  "}, // "1.5D-20 1": the exponent -201, below single precision
        {-2.5, "watts", "-2.500 000 E+00  "},
    };
    for (const Case& c : cases) {
        ConsoleClear();
        ConsoleLocate(3, 1);
        previousTo = c.previousTo;
        // The unit is printed in full although its first characters were also read as part of the
        // number: "25 watts" still follows 1.525 000 E+00.
        EXPECT_EQ(Show(c.result)[2], "     or:  " + std::string(c.single) + c.previousTo + ",  (Single Precision);")
            << c.result << " " << c.previousTo;
    }
}

} // namespace
} // namespace kalvor
