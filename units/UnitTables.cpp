#include "units/UnitTables.h"

namespace kalvor {

} // namespace kalvor
