/*
 * Checks the question for the exchange rate, from the default shown in the input field to the
 * confirmation, and the reminder lines that repeat the rate later. Ask draws the title screen,
 * queues the keys and puts the question, so the rows checked are those of the real dialogue. Keys
 * that run out before Enter raise EndOfInput, which leaves the screen as it stands in the middle
 * of the question. The rate is stored in the dialogue state, from where the reminders take it.
 */
#include <string>

#include "console/Console.h"
#include "convert/ExchangeRate.h"
#include "dialogue/DialogueState.h"
#include "format/ArithmeticFault.h"
#include "format/CycleEnd.h"
#include "help/TitleScreens.h"
#include "support/ConsoleFixture.h"

namespace kalvor {
namespace {

// The question takes up columns 1 to 58, so typing starts in column 59.
const std::string kQuestion = "Input Exchange Rate│ENTER with no input =DEFAULT; 1 US_$ =";
const std::string kRateStatus = "  Overwrite New Exchange Rate│ ◄─┘ (with no input) for DEFAULT ║EXIT   / ◄──┘";

class ExchangeRate : public ConsoleFixture {
protected:
    // The question as the program asks it: right after the title screen.
    RateAnswer Ask(std::string_view keys)
    {
        ShowTitleScreen();
        // The keys are queued first because the question reads them before it returns.
        backend.Type(keys);
        return AskExchangeRate(state.exchangeRate);
    }

    DialogueState state;
};

TEST_F(ExchangeRate, QuestionShowsTheGreyDefaultWhereTypingStarts)
{
    // With no key typed the read fails at once, and the screen shows what the user sees before
    // answering.
    EXPECT_THROW(Ask(""), EndOfInput);
    EXPECT_EQ(ScreenRowText(15), kQuestion + "1.344  Other_Currency");
    EXPECT_EQ(ConsoleRow(), 15);
    EXPECT_EQ(ConsoleColumn(), 59);
    // The five characters of 1.344 stand in columns 59 to 63, grey between the yellow of the
    // question and of the text behind.
    for (int column = 59; column <= 63; ++column) {
        EXPECT_EQ(ScreenForeground(15, column), 7) << column;
    }
    EXPECT_EQ(ScreenForeground(15, 58), 14);
    EXPECT_EQ(ScreenForeground(15, 64), 14);
    EXPECT_EQ(ScreenForeground(15, 79), 14);
    EXPECT_EQ(ScreenRowText(25), kRateStatus);
    for (int column = 1; column <= 80; ++column) {
        EXPECT_EQ(ScreenForeground(25, column), 1) << column;
        EXPECT_EQ(ScreenBackground(25, column), 3) << column;
    }
    EXPECT_EQ(ScreenRowText(14), "");
}

TEST_F(ExchangeRate, TypingOverwritesTheDefaultOnly)
{
    EXPECT_THROW(Ask("2"), EndOfInput);
    // The typed 2 replaces only the first character of the default; the rest stays visible, and
    // grey, until it is typed over.
    EXPECT_EQ(ScreenRowText(15), kQuestion + "2.344  Other_Currency");
    EXPECT_EQ(ScreenForeground(15, 59), 14);
    EXPECT_EQ(ScreenForeground(15, 60), 7);
}

// An empty confirmation stands for the answers that fall back to the default rate, whose line has
// a different wording.
struct AnswerCase {
    const char* keys;
    double rate;
    const char* confirmation;
};

TEST_F(ExchangeRate, AnswerSetsTheRateAndConfirmsIt)
{
    const std::string fallback = "DEFAULT EXCHANGE RATE!  1 US_$ = 1.34400 Canadian│OtherCurrency│OC ...";
    // Rates have five decimals in a field of seven characters. 1.50000 fits; 12.50000 and -2.00000
    // need eight and get a percent sign in front instead of being cut.
    const std::string chosen = "New EXCHANGE RATE will now be:  1 US_$ = ";
    // clang-format off
    const AnswerCase cases[] = {
        {"\n", 1.344, ""},
        {"   \n", 1.344, ""},
        {"abc\n", 1.344, ""},
        {"0\n", 1.344, ""},
        {"1D400\n", 1.344, ""}, // too large for a double: no usable rate
        {"1.5\n", 1.5, "1.50000"},
        {"1.5 CAN\n", 1.5, "1.50000"},
        {" 2 \n", 2, "2.00000"},
        {"-2\n", -2, "%-2.00000"},
        {"12.5\n", 12.5, "%12.50000"},
    };
    // clang-format on
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(c.keys);
        // A restarted console keeps the rows and colours of one case out of the next.
        ConsoleStart(backend);
        state = DialogueState{};
        EXPECT_EQ(Ask(c.keys), RateAnswer::Rate);
        EXPECT_EQ(state.exchangeRate, c.rate);
        const std::string expected =
            *c.confirmation == '\0' ? fallback : chosen + c.confirmation + " Canadian│OtherCurrency│OC ...";
        EXPECT_EQ(ScreenRowText(14), "   D) Type ? E at any time, for a reminder of the selected Exchange rate.");
        EXPECT_EQ(ScreenRowText(15), "");
        EXPECT_EQ(ScreenRowText(16), expected);
        EXPECT_EQ(ScreenRowText(17), "");
        EXPECT_EQ(ConsoleRow(), 18);
        EXPECT_EQ(ConsoleColumn(), 1);
        // The answer must be read to its end, or the rest would be taken for the next input.
        EXPECT_EQ(backend.KeysLeft(), 0u);
    }
}

TEST_F(ExchangeRate, ReminderLineColours)
{
    Ask("\n");
    for (int column = 1; column <= 73; ++column) {
        // Columns 12 to 14 hold "? E", the command to type, which stands out in bright white from
        // the 73 characters of the line.
        const bool command = column >= 12 && column <= 14;
        EXPECT_EQ(ScreenForeground(14, column), command ? 15 : 14) << column;
    }
    EXPECT_EQ(ConsoleScreen().foreground, 14);
    EXPECT_EQ(ScreenRowText(25), kRateStatus);
}

TEST_F(ExchangeRate, CommaIsRefusedAndTheFieldReadAgain)
{
    // The first line is refused for its comma, and the second answers the repeated question.
    Ask("1,5\n1.5\n");
    EXPECT_EQ(state.exchangeRate, 1.5);
    // The second question stood below the refusal on row 17; once the rate is
    // known the confirmation takes row 16 and no part of either stays.
    EXPECT_EQ(ScreenRowText(16).substr(0, 30), "New EXCHANGE RATE will now be:");
    EXPECT_EQ(ScreenRowText(17), "");
    EXPECT_EQ(ConsoleRow(), 18);
}

TEST_F(ExchangeRate, EveryRowOfALongAnswerIsBlankedAfterTheConfirmation)
{
    // 22 letters fit behind the question on row 15, 80 on row 16, the last 18 on row 17.
    Ask(std::string(120, 'x') + "\n");
    EXPECT_EQ(ScreenRowText(15), "");
    EXPECT_EQ(ScreenRowText(16), "DEFAULT EXCHANGE RATE!  1 US_$ = 1.34400 Canadian│OtherCurrency│OC ...");
    EXPECT_EQ(ScreenRowText(17), "");
    EXPECT_EQ(ConsoleRow(), 18);
}

TEST_F(ExchangeRate, RefusalIsShown)
{
    // The keys end after the refused line, so the refusal and the repeated question are still on
    // the screen.
    EXPECT_THROW(Ask("1,5\n"), EndOfInput);
    EXPECT_EQ(ScreenRowText(16), "Redo from start");
    // The repeated question ends at its equals sign: the grey default and the text behind it are
    // not drawn again.
    EXPECT_EQ(ScreenRowText(17), kQuestion);
}

// The question reports the exit; the dialogue shows the exit screen.
TEST_F(ExchangeRate, SlashOrBackslashReportsTheExitBeforeAnythingIsSet)
{
    // Blanks around the slash do not matter.
    for (const char* keys : {"/\n", "\\\n", "  /  \n"}) {
        SCOPED_TRACE(keys);
        ConsoleStart(backend);
        state = DialogueState{};
        EXPECT_EQ(Ask(keys), RateAnswer::Exit);
        // Zero is the rate of a fresh state, so the exit has stored nothing, and row 14 shows that
        // the reminder line has not been written either.
        EXPECT_EQ(state.exchangeRate, 0);
        EXPECT_EQ(ScreenRowText(14), "");
        EXPECT_EQ(ScreenRowText(25), kRateStatus);
    }
}

struct ReminderCase {
    double rate;
    ReminderForm form;
    const char* text;
};

TEST_F(ExchangeRate, RemindersShowTheRateAndItsReciprocal)
{
    // The ConvertTo form prints the reciprocal: 1 / 1.344 = 0.744047... is rounded to 0.74405, and
    // 1 / 0.05 = 20.00000 is too wide for the field and gets the percent sign.
    const ReminderCase cases[] = {
        {1.344, ReminderForm::ConvertWhat,
         "The SELECTED Exchange Rate was: 1 US_$ = 1.34400 Canadian OR Other Currency."},
        {1.344, ReminderForm::ConvertTo, "Exchange rate:   1 CAN_$ = 0.74405 US_$ (In this program, at this time)."},
        {1.5, ReminderForm::ConvertWhat,
         "The SELECTED Exchange Rate was: 1 US_$ = 1.50000 Canadian OR Other Currency."},
        {1.5, ReminderForm::ConvertTo, "Exchange rate:   1 CAN_$ = 0.66667 US_$ (In this program, at this time)."},
        {0.05, ReminderForm::ConvertTo, "Exchange rate:   1 CAN_$ = %20.00000 US_$ (In this program, at this time)."},
    };
    for (const ReminderCase& c : cases) {
        ConsoleStart(backend);
        state.exchangeRate = c.rate;
        ConsoleLocate(5, 1);
        RateReminder(state.exchangeRate, c.form);
        EXPECT_EQ(ScreenRowText(5), c.text);
        EXPECT_EQ(ConsoleRow(), 6);
        EXPECT_EQ(ConsoleColumn(), 1);
    }
}

TEST_F(ExchangeRate, ReciprocalOfATinyRateIsAnArithmeticFault)
{
    // The rate itself can still be held in a double, but its reciprocal 1e310 is beyond the
    // largest one, about 1.8e308.
    state.exchangeRate = 1e-310;
    EXPECT_THROW(RateReminder(state.exchangeRate, ReminderForm::ConvertTo), ArithmeticFault);
}

} // namespace
} // namespace kalvor
