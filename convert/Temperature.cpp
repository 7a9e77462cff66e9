#include "convert/Temperature.h"

namespace kalvor {

} // namespace kalvor
