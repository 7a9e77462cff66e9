#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "console/Console.h"
#include "convert/NumberExpression.h"
#include "convert/QuantityInput.h"
#include "format/ArithmeticFault.h"
#include "format/NumberText.h"
#include "support/ConsoleFixture.h"
#include "units/UnitTables.h"

namespace kalvor {
namespace {

// The number stage on a line, with METRE as its unit part (factor 1, so the
// value stays the number's value).
class NumberStage : public ConsoleFixture {
protected:
    void SetUp() override
    {
        ConsoleFixture::SetUp();
        LoadUnitTables(1.344);
    }

    QuantityOutcome Read(const std::string& numberPart)
    {
        ConsoleClear();
        line = numberPart + " METRE";
        value = 0;
        return ReadQuantityNumber(line, value);
    }

    std::string line;
    double value = 0;
};

TEST(FilterDropsOnlyThousandsCommas, AnyOtherDroppedCharacterWouldChangeTheNumber)
{
    const struct {
        const char* line;
        bool kept;
    } cases[] = {
        {"1,000 FEET", true},   {"1,234,567.5 FEET", true}, {"2*3.5 FEET", true},
        {"5 F%ET", true},       // the unit part is not the filter's
        {"1O FEET", false},     // the letter O for a zero
        {"5x3 FEET", false},    {"0x10 FEET", false},      {"1:2 FEET", false},
        {"&H10 FEET", false},   {"&O17 FEET", false},      // never let through by the filter
        {"5% FEET", false},     {"$5 US$", false},         {"2,5 KG", false}, // a decimal comma, as before
        {"\xfe" "5 FEET", false}, // a character the pipe could not show
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FilterDropsOnlyThousandsCommas(c.line), c.kept) << c.line;
    }
}

TEST_F(NumberStage, ANumberPartThatIsNotOneExpressionIsRefused)
{
    const char* const refused[] = {
        // a number is read whole
        "1.2.3", "1e3e2", "5E3.5", "5?", "1.5.", "2*E3",
        // an operator has its operands
        "5-", "5+", "5*", "5^", "2**3", "10**3", "5/", "2*/3", "2--3+", "2*--3",
        // a zero is not replaced by the leading number
        "5*0", "2-2", "1-1/2", "0*5",
        // a bracket does not run into its neighbours
        "2(3)", "(2)(3)", "5(2+3)", "(1/2)(4)", "2(-3)", "(2)3", "(2).5", "2.(3)", "(2)E3", "[2]{3}",
        // the order of operations would decide
        "1+2*3", "2^3^2", "1-2/4", "2*3^2", "(1+2)*3^2", "2*-3^2", "10-2^2",
        // a sign before a bracket whose value is negative reads as no number
        "2/-(0-4)", "2-+(0-4)", "2*-(0-3)",
    };
    for (const char* numberPart : refused) {
        EXPECT_EQ(Read(numberPart), QuantityOutcome::RefusedNumberPart) << numberPart;
    }
}

TEST_F(NumberStage, ExpressionsThatMeanTheSameEitherWayKeepWorking)
{
    const struct {
        const char* numberPart;
        double value;
    } cases[] = {
        {"1000", 1000}, {".5", 0.5}, {"5.", 5}, {"1.5E3", 1500}, {"5d3", 5000}, {"3/2", 1.5},
        {"2*3.5", 7}, {"(1+2)", 3}, {"( 1 + 2 )", 3}, {"+5", 5}, {"(0-5)", -5}, {"(0-5)*2", -10},
        {"2*3+1", 7}, {"(1+2)*3", 9}, {"6/2/3", 1}, {"1+2+3", 6}, {"1-2-3", -4}, {"2/-4", -0.5}, {"2*-(3)", -6},
        {"2^2^2", 16},    // (2^2)^2 and 2^(2^2) agree
        {"2^-1", 0.5},    {"7\\2", 3}, {"(-7\\2)", -3}, {"2E-3+1", 1.002},
        {"{(1+2)*[3/4]}", 2.25}, {"[1/3]*3", 0.999999999999999}, // a bracket's value is written back to 15 digits
        {"1E3*2", 2000},  {"5E", 5}, // an exponent letter without digits is the exponent 0
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Read(c.numberPart), QuantityOutcome::Accepted) << c.numberPart;
        EXPECT_DOUBLE_EQ(value, c.value) << c.numberPart;
    }
}

TEST_F(NumberStage, UnpairedBracketsAreTheEvaluatorsToFind)
{
    const struct {
        const char* numberPart;
        QuantityOutcome outcome;
    } cases[] = {
        {"2*(3", QuantityOutcome::RefusedUnpaired},
        {"2*3)", QuantityOutcome::RefusedUnpaired},
        {"(1]", QuantityOutcome::RefusedUnpaired},
        {"()", QuantityOutcome::RefusedUnpaired}, // an empty pair is none to the evaluator
        // the evaluator pairs ( with ) and takes the [ into the bracket's
        // value; the number part is still no paired expression
        {"(1[)", QuantityOutcome::RefusedNumberPart},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Read(c.numberPart), c.outcome) << c.numberPart;
    }
}

// Random expressions and their two readings, worked out here from a tree:
// left to right as the evaluator reads, and the usual precedence (powers
// right to left with a sign after them, then * / \, then + -). A bracket
// stands for its value written back to 15 digits.
struct Reference {
    std::string text;
    double leftToRight = 0;
    double precedence = 0;
    bool faulted = false;
};

struct Operand {
    char op = 0; // before it; 0 for the first
    bool negative = false;
    double leftToRight = 0;
    double precedence = 0;
};

double Operated(double a, char op, double b, bool& faulted)
{
    double r = 0;
    switch (op) {
    case '^':
        if (a < 0 && b != std::floor(b)) {
            faulted = true;
        }
        r = std::pow(a, b);
        break;
    case '*': r = a * b; break;
    case '/':
        faulted = faulted || b == 0;
        r = a / b;
        break;
    case '\\': {
        const double x = RoundToInteger(a);
        const double y = RoundToInteger(b);
        const double most = std::numeric_limits<std::int32_t>::max();
        const double least = std::numeric_limits<std::int32_t>::min();
        if (!(x >= least && x <= most && y >= least && y <= most) || y == 0) {
            faulted = true;
            return 0;
        }
        r = std::trunc(x / y);
        break;
    }
    case '+': r = a + b; break;
    default: r = a - b; break;
    }
    faulted = faulted || !std::isfinite(r);
    return r;
}

double WrittenBack(double value, bool& faulted)
{
    if (!std::isfinite(value)) {
        faulted = true;
        return 0;
    }
    return NumericPrefixValue(TextOf(NumberText(value)));
}

double LeftToRightOf(const std::vector<Operand>& operands, bool& faulted)
{
    double value = operands[0].negative ? -operands[0].leftToRight : operands[0].leftToRight;
    for (std::size_t i = 1; i < operands.size(); ++i) {
        const double v = operands[i].negative ? -operands[i].leftToRight : operands[i].leftToRight;
        value = Operated(value, operands[i].op, v, faulted);
    }
    return value;
}

// Folds the power chains from the right, then the products and the sums from the left.
double PrecedenceOf(const std::vector<Operand>& operands, bool& faulted)
{
    std::vector<Operand> powers;
    for (std::size_t i = 0; i < operands.size();) {
        std::size_t end = i + 1;
        while (end < operands.size() && operands[end].op == '^') {
            ++end;
        }
        double v = 0;
        for (std::size_t k = end; k-- > i;) {
            const double base = operands[k].precedence;
            v = k + 1 == end ? base : Operated(base, '^', v, faulted);
            v = operands[k].negative ? -v : v;
        }
        powers.push_back({operands[i].op, false, 0, v});
        i = end;
    }
    std::vector<Operand> products;
    for (const Operand& p : powers) {
        if (!products.empty() && (p.op == '*' || p.op == '/' || p.op == '\\')) {
            products.back().precedence = Operated(products.back().precedence, p.op, p.precedence, faulted);
        } else {
            products.push_back(p);
        }
    }
    double value = products[0].precedence;
    for (std::size_t i = 1; i < products.size(); ++i) {
        value = Operated(value, products[i].op, products[i].precedence, faulted);
    }
    return value;
}

Reference RandomExpression(std::mt19937& random, int numbers, int depth)
{
    static const char* const kNumbers[] = {"1", "2", "3", "4", "0.5", "1.5", "10", "2E1", ".25", "7", "0", "3E-1"};
    static const char kOperators[] = "+-*/\\^";
    Reference expression;
    std::vector<Operand> operands;
    int left = numbers;
    while (left > 0) {
        Operand operand;
        if (!operands.empty()) {
            operand.op = kOperators[random() % 6];
            expression.text += operand.op;
            if (random() % 8 == 0) {
                operand.negative = random() % 2 == 0;
                expression.text += operand.negative ? '-' : '+';
            }
        }
        const int inBracket = depth < 2 && left > 1 && random() % 3 == 0 ? 1 + static_cast<int>(random() % left) : 0;
        if (inBracket > 0) {
            const Reference inner = RandomExpression(random, inBracket, depth + 1);
            const char* const pair = &"()[]{}"[2 * (random() % 3)];
            expression.text += pair[0] + inner.text + pair[1];
            expression.faulted = expression.faulted || inner.faulted;
            operand.leftToRight = WrittenBack(inner.leftToRight, expression.faulted);
            operand.precedence = WrittenBack(inner.precedence, expression.faulted);
            left -= inBracket;
        } else {
            const char* number = kNumbers[random() % std::size(kNumbers)];
            expression.text += number;
            operand.leftToRight = operand.precedence = NumericPrefixValue(number);
            --left;
        }
        operands.push_back(operand);
    }
    expression.leftToRight = LeftToRightOf(operands, expression.faulted);
    expression.precedence = PrecedenceOf(operands, expression.faulted);
    return expression;
}

bool Near(double a, double b)
{
    return a == b || std::fabs(a - b) <= 1e-14 * std::fmax(std::fabs(a), std::fabs(b));
}

TEST_F(NumberStage, RandomExpressionsAreRefusedOrMeanTheSameUnderBothReadings)
{
    std::mt19937 random(18);
    int accepted = 0;
    int refused = 0;
    for (int n = 0; n < 12000; ++n) {
        const Reference expression = RandomExpression(random, 1 + static_cast<int>(random() % 5), 0);
        QuantityOutcome outcome = QuantityOutcome::RefusedNumberPart;
        try {
            outcome = Read(expression.text);
        } catch (const ArithmeticFault&) {
            // the error trap: no value either
        }
        if (outcome != QuantityOutcome::Accepted) {
            ++refused;
            continue;
        }
        ++accepted;
        EXPECT_TRUE(!expression.faulted && Near(value, expression.leftToRight) && Near(value, expression.precedence))
            << expression.text << " = " << value << ", left to right " << expression.leftToRight << ", precedence "
            << expression.precedence;
    }
    // Both outcomes are common.
    EXPECT_GT(accepted, 2000);
    EXPECT_GT(refused, 2000);
}

// Only a number part that is one number and nothing more hands its value on.
TEST(ReadNumberExpression, APlainNumberHandsItsValueOn)
{
    const struct {
        const char* line;
        std::optional<double> plainNumber;
    } cases[] = {
        {"62 MILES", 62},
        {"1.5E3 FEET", 1500},
        {"5E- FEET", 5},
        {".5", 0.5},
        {"2*3.5 FEET", std::nullopt},
        {"(2) FEET", std::nullopt},
        {"5(2) FEET", std::nullopt},
        {"+5 FEET", std::nullopt}, // a sign is an operand's, read as an expression
        {" 5 FEET", std::nullopt},
        {"1.2.3 FEET", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReadNumberExpression(c.line).plainNumber, c.plainNumber) << c.line;
    }
}

} // namespace
} // namespace kalvor
