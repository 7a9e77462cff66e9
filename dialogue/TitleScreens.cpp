#include "dialogue/TitleScreens.h"

namespace kalvor {

} // namespace kalvor
