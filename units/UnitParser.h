#pragma once

#include <string>

#include "units/ParseTrace.h"
#include "units/UnitReading.h"

namespace kalvor {

// Reads the unit specification in line word by word and applies every unit
// specifier to quantityValue and accumulatedVector with the sign of side,
// wording it into worded. On an undefined unit or a bad power term it prints
// the message, sets repeatMark and ends the cycle (raises EndCycle). A trace,
// when given, gets a record of every word as it is read.
void ParseUnitSpecification(UnitReading& reading, WordedTexts& worded, std::string& line, bool& repeatMark,
                            ParseTrace* trace = nullptr);

} // namespace kalvor
