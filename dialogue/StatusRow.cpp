#include "dialogue/StatusRow.h"

namespace kalvor {

} // namespace kalvor
