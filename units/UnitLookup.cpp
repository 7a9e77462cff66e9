#include "units/UnitLookup.h"

namespace kalvor {

} // namespace kalvor
