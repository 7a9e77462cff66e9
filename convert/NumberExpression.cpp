#include "convert/NumberExpression.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "format/NumberText.h"

namespace kalvor {

namespace {

bool IsOpening(char c)
{
    return c == '(' || c == '[' || c == '{';
}

bool IsClosing(char c)
{
    return c == ')' || c == ']' || c == '}';
}

char ClosingFor(char opening)
{
    return opening == '(' ? ')' : opening == '[' ? ']' : '}';
}

bool IsOperator(char c)
{
    return c == '^' || c == '*' || c == '/' || c == '\\' || c == '+' || c == '-';
}

bool IsSign(char c)
{
    return c == '+' || c == '-';
}

// A number operand begins with a digit or its point.
bool StartsWithNumber(std::string_view text)
{
    return !text.empty() && ((text[0] >= '0' && text[0] <= '9') || text[0] == '.');
}

// The expression's characters: up to the first blank outside brackets, with
// the blanks inside brackets left out.
std::string ExpressionText(std::string_view line)
{
    std::string text;
    int depth = 0;
    for (const char c : line) {
        if (c == ' ') {
            if (depth <= 0) {
                break;
            }
            continue;
        }
        depth += IsOpening(c) ? 1 : IsClosing(c) ? -1 : 0;
        text += c;
    }
    return text;
}

// Every closing bracket closes the last one opened, of its kind, and no pair is empty.
bool BracketsPaired(std::string_view text)
{
    std::string open;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (IsOpening(c)) {
            open += c;
        } else if (IsClosing(c)) {
            if (open.empty() || ClosingFor(open.back()) != c || IsOpening(text[at - 1])) {
                return false;
            }
            open.pop_back();
        }
    }
    return open.empty();
}

struct Values {
    double leftToRight = 0;
    double precedence = 0;
};

// One operand: its sign, and its value under either reading.
struct Term {
    bool negative = false;
    Values values;
};

struct Reader {
    std::string_view text;
    std::size_t at = 0;
    bool malformed = false;
    bool faulted = false;
};

// An operation as the evaluator does it, with a fault noted where the
// evaluator would raise one.
double Applied(double a, char op, double b, bool& faulted)
{
    double result = 0;
    switch (op) {
    case '^':
        if (a < 0 && b != std::floor(b)) {
            faulted = true;
            return 0;
        }
        result = std::pow(a, b);
        break;
    case '*': result = a * b; break;
    case '/':
        if (b == 0) {
            faulted = true;
            return 0;
        }
        result = a / b;
        break;
    case '\\': {
        const double x = RoundToInteger(a);
        const double y = RoundToInteger(b);
        constexpr double kLowest = std::numeric_limits<std::int32_t>::min();
        constexpr double kHighest = std::numeric_limits<std::int32_t>::max();
        if (!(x >= kLowest && x <= kHighest && y >= kLowest && y <= kHighest) || y == 0) {
            faulted = true;
            return 0;
        }
        result = std::trunc(x / y);
        if (result > kHighest) {
            faulted = true;
            return 0;
        }
        break;
    }
    case '+': result = a + b; break;
    default: result = a - b; break;
    }
    if (!std::isfinite(result)) {
        faulted = true;
        return 0;
    }
    return result;
}

// A bracket's value as it is written back into the line and read again.
double WrittenBack(double value, bool& faulted)
{
    if (!std::isfinite(value)) {
        faulted = true;
        return 0;
    }
    const NumberChars text = NumberText(value);
    return NumericPrefixValue(TextOf(text));
}

double Signed(const Term& term, double value)
{
    return term.negative ? -value : value;
}

Values ReadExpression(Reader& reader);

// One operand: an optional sign, then a number read whole or a bracket pair.
bool ReadOperand(Reader& reader, Term& term)
{
    const std::string_view text = reader.text;
    const bool signed_ = reader.at < text.size() && IsSign(text[reader.at]);
    if (signed_) {
        term.negative = text[reader.at] == '-';
        ++reader.at;
    }
    if (reader.at < text.size() && IsOpening(text[reader.at])) {
        ++reader.at;
        const Values inner = ReadExpression(reader);
        if (reader.malformed) {
            return false;
        }
        ++reader.at; // the closing bracket
        term.values = {WrittenBack(inner.leftToRight, reader.faulted), WrittenBack(inner.precedence, reader.faulted)};
        // Written back, a negative value's minus would follow the sign, and
        // the two together read as no number.
        return !(signed_ && term.values.leftToRight < 0);
    }
    const std::string_view rest = text.substr(reader.at);
    if (!StartsWithNumber(rest)) {
        return false;
    }
    // The text holds no blanks, so the number read from it is the number of its length.
    const NumericPrefix number = ReadNumericPrefix(rest);
    if (number.length == 0) {
        return false;
    }
    term.values = {number.value, number.value};
    reader.at += number.length;
    return true;
}

// The operands and operators of one bracket level (or of the whole text), up
// to its closing bracket or the end. They are read in their order: each
// operand goes on the left-to-right reading as it comes, while the descent
// from sums to powers gives the usual precedence, with no list of terms.
struct LevelReading {
    Reader& reader;
    double leftToRight = 0;
    bool begun = false;

    // The operator that follows, or 0 where none does or the text is refused.
    char NextOperator() const
    {
        const std::string_view text = reader.text;
        return !reader.malformed && reader.at < text.size() && IsOperator(text[reader.at]) ? text[reader.at] : 0;
    }

    // The operand after `op`, which is 0 for the first.
    Term NextTerm(char op)
    {
        Term term;
        const std::string_view text = reader.text;
        if (reader.malformed || !ReadOperand(reader, term) ||
            !(reader.at == text.size() || IsClosing(text[reader.at]) || IsOperator(text[reader.at]))) {
            reader.malformed = true;
            return term;
        }
        const double value = Signed(term, term.values.leftToRight);
        leftToRight = begun ? Applied(leftToRight, op, value, reader.faulted) : value;
        begun = true;
        return term;
    }

    // A sign applies to the power that follows it: -3^2 is -9.
    double SignedPower(char op)
    {
        const Term term = NextTerm(op);
        double value = term.values.precedence;
        if (NextOperator() == '^') {
            ++reader.at;
            value = Applied(value, '^', SignedPower('^'), reader.faulted);
        }
        return Signed(term, value);
    }

    double Product(char op)
    {
        double value = SignedPower(op);
        for (char next = NextOperator(); next == '*' || next == '/' || next == '\\'; next = NextOperator()) {
            ++reader.at;
            value = Applied(value, next, SignedPower(next), reader.faulted);
        }
        return value;
    }

    double Sum()
    {
        double value = Product(0);
        for (char next = NextOperator(); IsSign(next); next = NextOperator()) {
            ++reader.at;
            value = Applied(value, next, Product(next), reader.faulted);
        }
        return value;
    }
};

Values ReadExpression(Reader& reader)
{
    LevelReading level{reader};
    const double precedence = level.Sum();
    if (reader.malformed) {
        return {};
    }
    return {level.leftToRight, precedence};
}

bool Agree(double a, double b)
{
    return a == b || std::fabs(a - b) <= 4 * DBL_EPSILON * std::fmax(std::fabs(a), std::fabs(b));
}

} // namespace

NumberExpression ReadNumberExpression(std::string_view line)
{
    NumberExpression expression;
    // Most number parts are one number and nothing more, with no bracket and
    // no blank: both readings are its value, with no terms to gather.
    const std::string_view numberPart = line.substr(0, line.find(' '));
    if (StartsWithNumber(numberPart)) {
        const NumericPrefix number = ReadNumericPrefix(numberPart);
        if (number.length == numberPart.size()) {
            expression.shape = ExpressionShape::Wellformed;
            expression.leftToRight = number.value;
            expression.precedence = number.value;
            expression.plainNumber = number.value;
            return expression;
        }
    }
    const std::string text = ExpressionText(line);
    if (!BracketsPaired(text)) {
        expression.shape = ExpressionShape::Unpaired;
        return expression;
    }
    Reader reader{text};
    const Values values = ReadExpression(reader);
    if (reader.malformed) {
        // The evaluator pairs the brackets of the whole line, the unit part's too.
        std::string whole(line);
        std::erase(whole, ' ');
        expression.shape = BracketsPaired(whole) ? ExpressionShape::Malformed : ExpressionShape::Unpaired;
        return expression;
    }
    expression.shape = ExpressionShape::Wellformed;
    expression.faulted = reader.faulted;
    expression.leftToRight = values.leftToRight;
    expression.precedence = values.precedence;
    return expression;
}

bool ReadsAsBothReadings(const NumberExpression& expression, double value)
{
    return expression.shape == ExpressionShape::Wellformed && !expression.faulted &&
           Agree(value, expression.leftToRight) && Agree(value, expression.precedence);
}

} // namespace kalvor
