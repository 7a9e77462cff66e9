#include "convert/QuantityInput.h"

namespace kalvor {

} // namespace kalvor
