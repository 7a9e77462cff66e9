#include "format/ResultFormatting.h"

namespace kalvor {

} // namespace kalvor
