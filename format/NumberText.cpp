#include "format/NumberText.h"

namespace kalvor {

} // namespace kalvor
