#include "dialogue/DialogueState.h"

namespace kalvor {

} // namespace kalvor
