#include "app/CommandLine.h"

#include <string_view>

#include "app/UnitExplanation.h"

namespace kalvor {

namespace {

constexpr std::string_view kUsage =
    "Usage: kalvor [--help | --version | --explain SPEC]\n"
    "\n"
    "KALVOR is an interactive unit converter for an 80x25 colour text console.\n"
    "It takes no other arguments than those below: the exchange rate, the\n"
    "quantities and the target units are all asked in the dialogue.\n"
    "\n"
    "When standard input and standard output are both terminals, the program\n"
    "draws its screen there and reads keys. Otherwise it runs in pipe mode:\n"
    "every line of standard input is one typed line ended by Enter, nothing is\n"
    "drawn, and when input runs out or an exit command is typed, the transcript\n"
    "(every row that left the screen, then the final 25 rows, as UTF-8 text)\n"
    "is written to standard output.\n"
    "\n"
    "  --help     show this text and exit\n"
    "  --version  show the version and exit\n"
    "  --explain SPEC  show how each word of a unit specification is read, and exit\n"
    "             (example: kalvor --explain 'KILOMETRES PER HOUR')\n";

bool IsAnsweredHere(std::string_view argument)
{
    return argument == "--help" || argument == "--version";
}

} // namespace

std::optional<int> HandleCommandLine(int argc, const char* const* argv,
                                     std::FILE* out, std::FILE* err)
{
    if (argc <= 1) {
        return std::nullopt;
    }
    const std::string_view first = argv[1];
    if (argc == 2 && first == "--help") {
        std::fwrite(kUsage.data(), 1, kUsage.size(), out);
        return 0;
    }
    if (argc == 2 && first == "--version") {
        std::fprintf(out, "kalvor %s\n", KALVOR_VERSION);
        return 0;
    }
    if (first == "--explain") {
        if (argc != 3) {
            std::fputs("kalvor: --explain takes one unit specification, quoted; try `kalvor --help'.\n", err);
            return 2;
        }
        return ExplainUnitSpecification(argv[2], out);
    }
    // Name the first argument that is not one of the two, or the second one
    // when two are given together.
    const std::string_view refused = IsAnsweredHere(first) ? std::string_view(argv[2]) : first;
    std::fprintf(err, "kalvor: unknown argument `%.*s'; try `kalvor --help'.\n",
                 static_cast<int>(refused.size()), refused.data());
    return 2;
}

} // namespace kalvor
