#include "units/ResultWording.h"

namespace kalvor {

} // namespace kalvor
