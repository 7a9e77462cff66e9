#include "dialogue/DialogueLoop.h"

namespace kalvor {

} // namespace kalvor
