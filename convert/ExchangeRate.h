#pragma once

#include "dialogue/DialogueState.h"

namespace kalvor {

// The rate that Enter at the question gives: Canadian dollars per US dollar.
inline constexpr double kDefaultExchangeRate = 1.344;

// The exchange-rate question at start (cursor in column 1 of row 15). Sets
// state.exchangeRate, or ends the program on "/" or "\".
void AskExchangeRate(DialogueState& state);

enum class ReminderForm { ConvertWhat, ConvertTo };

// The "?E" reminder of the selected exchange rate.
void RateReminder(const DialogueState& state, ReminderForm form);

} // namespace kalvor
