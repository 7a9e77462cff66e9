#include "convert/ExpressionEvaluator.h"

namespace kalvor {

} // namespace kalvor
