#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "console/Console.h"
#include "console/TestBackend.h"
#include "convert/ExpressionEvaluator.h"
#include "format/ArithmeticFault.h"
#include "support/ConsoleFixture.h"

namespace kalvor {
namespace {

// The value of a line whose brackets pair.
double Evaluate(std::string line)
{
    double value = -1;
    EXPECT_TRUE(EvaluateExpression(line, value)) << line;
    return value;
}

using ExpressionEvaluator = ConsoleFixture;

struct ValueCase {
    const char* line;
    double value;
};

TEST_F(ExpressionEvaluator, OperatorsApplyLeftToRight)
{
    const ValueCase cases[] = {
        {"2*3.5 FEET", 7},
        {"1/2/3", 0.5 / 3},
        {"1+2*3", 9},
        {"2^3^2", 64},
        {"7\\2", 3},
        {"(-7\\2)", -3},
        {"2E-3+1", 0.002 + 1},
        {"{(1+2)*[3/4]}", 2.25},
        {"[1/3]*3", 0.333333333333333 * 3}, // the bracket value comes back with 15 digits
        {"+5", 5},
        {"(0-5)*2", -10},
        {"(1E3*2)", 2000},
        {"2*1.5E3", 3000},
        {"5E3 METRES", 5000},
        {"5d3 METRES", 5000},
        {"2/-4", -0.5},
        {"2*.5", 1},
        {"2*-3", -6},
        {"2*+3", 6},
        {"2^-1", 0.5},
        {"2^+2", 4},
        {"2*--3", 3},    // after "*-" the scan goes on at the second "-", an operator
        {"2^*3", 1},     // a stray "*" after "^" leaves no number: the power 0
        {"2*3E+2", 600}, // the exponent's sign is passed over, not added
        {"(-2)^3", -8},
        {"10\\3.5", 2}, // 3.5 rounds to the even 4
        {"10\\2.5", 5}, // 2.5 rounds to the even 2
        {"-9\\2", -4},  // the quotient is truncated toward zero
        {"7.5\\2", 4},  // the dividend is rounded too: 7.5 to the even 8
        {"[(1+1)*(2+2)]^.5", std::sqrt(8.0)},
    };
    for (const ValueCase& c : cases) {
        EXPECT_EQ(Evaluate(c.line), c.value) << c.line;
    }
    EXPECT_EQ(ScreenRowText(1), "");
}

// A value of 0 stays 0, for the number stage to refuse as a typed 0.
TEST_F(ExpressionEvaluator, AZeroValueStaysZero)
{
    // clang-format off
    const ValueCase cases[] = {
        {"2**3", 0}, // the number after the first * is read from "*3": none
        {"5*0", 0},
        {"2-2 FEET", 0},
        {"1-1/2", 0}, // left to right
        {"*5", 0},   // a * in the first position is no operator
        {"0 FEET", 0},
        {"(0)", 0},
    };
    // clang-format on
    for (const ValueCase& c : cases) {
        EXPECT_EQ(Evaluate(c.line), c.value) << c.line;
    }
}

// The unit part may begin with digits or an exponent letter; none of it is read as number.
TEST_F(ExpressionEvaluator, TheNumberEndsAtTheBlankThatEndsTheNumberPart)
{
    const ValueCase cases[] = {
        {"1 12FARADAY", 1},   {"2 12cFARADAY", 2},        {"1 e12FARADAY", 1}, // exa on 12Faraday, not 1E12
        {"3 D2 METRES", 3},                                                    // not 3D2
        {"2+ 12FARADAY", 2},                              // an operand ends at the blank too: 2+0, then 2 stays
        {"2*3 4 FEET", 6},    {"( 1 + 2 ) 12FARADAY", 3}, // blanks inside a bracket pair still vanish
        {"(1 +2) 4 FEET", 3},
    };
    for (const ValueCase& c : cases) {
        EXPECT_EQ(Evaluate(c.line), c.value) << c.line;
    }
}

TEST_F(ExpressionEvaluator, BracketsAreRewrittenAndExponentLettersBecomeD)
{
    const struct {
        const char* line;
        const char* rewritten;
    } cases[] = {
        {"( 1 + 2 ) FEET", "3 FEET"},
        {"{(1+2)*[3/4]} KM", "2.25 KM"},
        {"(0-5) FEET", "-5 FEET"},
        {"(1/3) FEET", ".333333333333333 FEET"},
        {"(1E20*3) FEET", "3D+20 FEET"},
        {"2E-3+1 FEET", "2D-3+1 FEET"},
        // the scan stops at the blank after a trailing exponent letter
        {"5E METRE", "5D METRE"},
        {"3d METRE", "3d METRE"},
        {"1E3 EE", "1D3 EE"},
    };
    for (const auto& c : cases) {
        std::string line = c.line;
        double value = 0;
        EXPECT_TRUE(EvaluateExpression(line, value)) << c.line;
        EXPECT_EQ(line, c.rewritten) << c.line;
    }
    EXPECT_EQ(Evaluate("5E METRE"), 5);
}

TEST_F(ExpressionEvaluator, UnpairedBracketsAreReportedWithZeroAndNothingWritten)
{
    for (const char* typed : {"2*(3", "2*3)", "()", "5)", "(5]", "[(2)", "((2)", "2*3) FEET", "2 (3 FEET"}) {
        std::string line = typed;
        double value = -1;
        EXPECT_FALSE(EvaluateExpression(line, value)) << typed;
        EXPECT_EQ(value, 0) << typed;
    }
    EXPECT_EQ(ScreenRowText(1), "");
    EXPECT_EQ(ConsoleRow(), 1);
}

TEST_F(ExpressionEvaluator, ArithmeticFaultsAreRaised)
{
    // clang-format off
    const char* lines[] = {
        "1/0",
        "5/(2-2)", // no fallback inside a bracket: its value is 0
        "(-8)^.5",
        "0^-1",
        "2^2000",
        "1D200*1D200",
        "1D308+1D308",
        "7\\0",
        "7\\.4",
        "3000000000\\2",
        "7\\-3000000000",
        "1D400",
    };
    // clang-format on
    for (const char* line : lines) {
        EXPECT_THROW(Evaluate(line), ArithmeticFault) << line;
    }
    EXPECT_EQ(ScreenRowText(1), "");
}

} // namespace
} // namespace kalvor
