#include "convert/ExchangeRate.h"

namespace kalvor {

} // namespace kalvor
