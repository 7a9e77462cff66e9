#pragma once

namespace kalvor {

// The rate that Enter at the question gives: Canadian dollars per US dollar.
inline constexpr double kDefaultExchangeRate = 1.344;

enum class RateAnswer { Rate, Exit };

// The exchange-rate question at start (cursor in column 1 of row 15). Sets
// exchangeRate, or reports the exit command ("/" or "\") and sets nothing.
[[nodiscard]] RateAnswer AskExchangeRate(double& exchangeRate);

enum class ReminderForm { ConvertWhat, ConvertTo };

// The "?E" reminder of the selected exchange rate.
void RateReminder(double exchangeRate, ReminderForm form);

} // namespace kalvor
