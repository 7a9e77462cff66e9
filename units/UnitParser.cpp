#include "units/UnitParser.h"

namespace kalvor {

} // namespace kalvor
