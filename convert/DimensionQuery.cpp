#include "convert/DimensionQuery.h"

namespace kalvor {

} // namespace kalvor
