#include "format/RatePattern.h"

namespace kalvor {

} // namespace kalvor
