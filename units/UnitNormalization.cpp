#include "units/UnitNormalization.h"

namespace kalvor {

} // namespace kalvor
