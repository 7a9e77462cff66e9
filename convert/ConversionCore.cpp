#include "convert/ConversionCore.h"

namespace kalvor {

} // namespace kalvor
