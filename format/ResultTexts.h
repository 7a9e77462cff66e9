#pragma once

#include <string>

namespace kalvor {

enum class OutputMode { Brief, Verbose };

// The texts a result block leaves for the reuse forms: the RAW answer and
// the answer number with the TO wording.
struct ResultTexts {
    std::string rawAnswerText;
    std::string absResultText;
};

} // namespace kalvor
