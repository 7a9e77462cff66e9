#include "help/HelpNavigation.h"

namespace kalvor {

} // namespace kalvor
