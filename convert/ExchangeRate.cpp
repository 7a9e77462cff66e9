#include "convert/ExchangeRate.h"

#include <string>

#include "console/Colors.h"
#include "console/Console.h"
#include "console/Cp437Glyphs.h"
#include "console/Screen.h"
#include "console/StatusRow.h"
#include "format/ArithmeticFault.h"
#include "format/NumberText.h"
#include "format/RatePattern.h"

namespace kalvor {

namespace {

// The answer field starts here, after the 58-character question.
constexpr int kAnswerColumn = 59;

// The empty last row of the title screen, completed once the rate is known.
constexpr int kTitleLastRow = 14;

constexpr auto kRateStatus =
    Cp437TextOf<kScreenColumns>({{"  Overwrite New Exchange Rate│ ◄─┘ (with no input) for DEFAULT ║EXIT   / ◄──┘   "}});
constexpr auto kRateQuestion =
    Cp437TextOf<kScreenColumns>({{"Input Exchange Rate│ENTER with no input =DEFAULT; 1 US_$ ="}});
constexpr auto kRateNoteEnd = Cp437TextOf<kScreenColumns>({{" Canadian│OtherCurrency│OC ..."}});

} // namespace

RateAnswer AskExchangeRate(double& exchangeRate)
{
    const int savedRow = ConsoleRow();
    WriteStatusRow(kRateStatus.View());
    ConsoleLocate(savedRow, kAnswerColumn, std::nullopt, kBlockCursor);
    ConsoleColor(kGrey);
    ConsoleWrite("1.344");
    ConsoleColor(kYellow);
    ConsoleWriteLine("  Other_Currency");
    ConsoleLocate(savedRow, std::nullopt, std::nullopt, kBlockCursor);
    const std::string answer = ConsoleReadField(kRateQuestion.View());
    const int rowAfterAnswer = ConsoleRow();
    if (answer == "/" || answer == "\\") {
        return RateAnswer::Exit;
    }
    try {
        exchangeRate = NumericPrefixValue(answer);
    } catch (const ArithmeticFault&) {
        // A number too large for a double is no rate either: it gets the default.
        exchangeRate = 0;
    }

    // A long answer, or one asked again, went on below the question's row:
    // the confirmation and the rows under it would show its tail.
    for (int row = savedRow + 1; row < rowAfterAnswer; ++row) {
        ConsoleLocate(row, 1);
        ConsoleBlankRestOfRow();
    }
    ConsoleLocate(kTitleLastRow, 1);
    ConsoleWrite("   D) Type ");
    ConsoleColor(kBrightWhite);
    ConsoleWrite("? E");
    ConsoleColor(kYellow);
    ConsoleWriteLine(" at any time, for a reminder of the selected Exchange rate.");
    ConsoleWriteLine(std::string(80, ' '));

    if (exchangeRate == 0) {
        exchangeRate = kDefaultExchangeRate;
        ConsoleWrite("DEFAULT EXCHANGE RATE!  1 US_$ = ");
    } else {
        ConsoleWrite("New EXCHANGE RATE will now be:  1 US_$ = ");
    }
    ConsoleWrite(FormatRatePattern(exchangeRate));
    ConsoleWriteLine(kRateNoteEnd.View());
    ConsoleWriteLine();
    return RateAnswer::Rate;
}

void RateReminder(double exchangeRate, ReminderForm form)
{
    if (form == ReminderForm::ConvertWhat) {
        ConsoleWrite("The SELECTED Exchange Rate was: 1 US_$ = ");
        ConsoleWrite(FormatRatePattern(exchangeRate));
        ConsoleWriteLine(" Canadian OR Other Currency.");
        return;
    }
    ConsoleWrite("Exchange rate:   1 CAN_$ = ");
    ConsoleWrite(FormatRatePattern(CheckedResult(1 / exchangeRate)));
    ConsoleWriteLine(" US_$ (In this program, at this time).");
}

} // namespace kalvor
