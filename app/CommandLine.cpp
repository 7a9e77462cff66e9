/*
 * Turns argv into an Invocation, or answers or refuses it on the spot and sets its status. A lone
 * --help or --version and a leading --explain are settled first; a loop then sorts the rest into
 * operands and options, and the functions in kOptions write each option into the Invocation.
 * Checks that depend on the whole line (the rate's text, the number of operands, -t without one)
 * wait until the loop ends. Refusals go through RefuseUsage, which prints one line on err and
 * yields status 2.
 */
#include "app/CommandLine.h"

#include <string_view>

#include "app/ArgumentKeys.h"

namespace kalvor {

namespace {

// This text is kept apart from kOptions, so an option added to that table shows up in --help only
// when it is described here too.
constexpr std::string_view kUsage =
    "Usage: kalvor [--rate R]\n"
    "       kalvor [--rate R] [-t | --terse] WHAT [TO]\n"
    "       kalvor --explain SPEC\n"
    "       kalvor --help | --version\n"
    "\n"
    "KALVOR is an interactive unit converter for an 80x25 colour text console.\n"
    "Without WHAT it asks for the exchange rate, then CONVERT WHAT? and\n"
    "CONVERT TO? in turn. To exit, type / or \\ at any prompt; at CONVERT WHAT\n"
    "and CONVERT TO, Escape on an empty line exits too, and at CONVERT TO so do\n"
    "END and EXIT.\n"
    "\n"
    "When standard input and standard output are both terminals, the program\n"
    "draws its screen there and reads keys. Otherwise it runs in pipe mode:\n"
    "standard input is the keys typed, a line feed is Enter, and the first line\n"
    "answers the exchange-rate question (an empty line takes the default), so a\n"
    "script that leaves it out has its first quantity taken as the rate. Where\n"
    "the program waits for one key (the question of a word such as FARADAY, a\n"
    "help page, the error trap), one byte is that key, with no line feed after\n"
    "it. Nothing is drawn; when input runs out or an exit command is typed, the\n"
    "transcript (every row that left the screen, then the final 25 rows, as\n"
    "UTF-8 text) is written to standard output.\n"
    "\n"
    "With WHAT, and TO for a conversion, it runs one cycle of the dialogue with\n"
    "these lines as if typed at the prompts, without the terminal, and prints\n"
    "the WHAT line as the dialogue echoes it and the rows that the cycle writes\n"
    "after the CONVERT TO line (the RESULT block; for a ? query or a temperature\n"
    "given alone, its screen; for a temperature with a scale as TO, the row of\n"
    "that scale):\n"
    "\n"
    "  kalvor '62 MILES PER HOUR' 'KILOMETRES PER HOUR'\n"
    "  kalvor -t '10 atmospheres' 'poundforce per foot^2'\n"
    "  kalvor --rate 1.5 '3 CAN_$' 'US_$'\n"
    "  kalvor '-40 C'\n"
    "  kalvor -t '20 C' F\n"
    "  kalvor '? watts'\n"
    "\n"
    "Exit status 0 with a result. 1 when the cycle ends without one (its\n"
    "message goes to standard error, with what a symbol typed reads as here and\n"
    "spellings for what was meant), or when a word such as FARADAY would ask\n"
    "which unit it means (the message names a spelling for each). 2 for a\n"
    "usage error, such as a WHAT that needs a TO, or a command of the prompts\n"
    "(help, CS, V, B, ?E, an exit) given as WHAT or TO.\n"
    "\n"
    "  --rate R        answer the exchange-rate question with R, as if typed\n"
    "                  (Canadian dollars or other currency per US dollar); R\n"
    "                  must start with a number\n"
    "  -t, --terse     print only the number of the RAW answer line, as C,\n"
    "                  Python, awk and the shells read it (3.0857e+16); for a\n"
    "                  temperature with a scale as TO, its value there\n"
    "  --explain SPEC  print how each word of the unit specification is read:\n"
    "                  the prefixes and their values, the name after\n"
    "                  normalization, the table row with its factor and\n"
    "                  dimensions, the power and the plural mark; then the\n"
    "                  dimensions of the whole; first, for a symbol of other\n"
    "                  programs (mm, NMI, km/h), what it reads as here and how to\n"
    "                  spell what was meant. A word that does not resolve gets\n"
    "                  the program's message and up to three suggestions\n"
    "                  (status 1). For example:\n"
    "                  kalvor --explain 'KILOMETRES PER HOUR'\n"
    "  --help          show this text and exit\n"
    "  --version       show the version and exit\n"
    "\n"
    "At a terminal, Up and Down recall the lines typed earlier at the same\n"
    "prompt and Tab completes unit names; with KALVOR_HISTORY set to a file\n"
    "name, that history is kept there between runs, merged with what other\n"
    "programs write there (never in pipe mode).\n"
    "\n"
    "The manual page tells the whole dialogue: `man kalvor' once installed, or\n"
    "`man -l build/kalvor.1' in the source tree after `make'.\n";

// An option of the command line and what it sets.
struct OptionRow {
    std::string_view shortName; // empty when there is none
    std::string_view longName;
    bool takesValue; // the next argument, or after "=" in the long form
    // Writes the option into the Invocation; an option that takes no value is called with an empty
    // view.
    void (*take)(Invocation& invocation, std::string_view value);
};

constexpr OptionRow kOptions[] = {
    {"", "--rate", true, [](Invocation& invocation, std::string_view value) { invocation.rate = std::string(value); }},
    {"-t", "--terse", false, [](Invocation& invocation, std::string_view) { invocation.terse = true; }},
};

// Answered alone, with nothing else on the line.
bool IsAnsweredAlone(std::string_view argument)
{
    return argument == "--help" || argument == "--version";
}

// An argument that is meant as an option. A minus and a digit or a point
// begins a quantity ("-40 C"), not an option.
bool LooksLikeOption(std::string_view argument)
{
    // Too short to have a second character: an empty argument counts as an operand, which
    // RunOneShot refuses later, while a lone minus counts as an option and is then refused as
    // unknown.
    if (argument.size() < 2 || argument.front() != '-') {
        return argument == "-";
    }
    const char second = argument[1];
    // `-40 C' and `-.5 C' become operands, `-t' and `--' options. An operand that starts with a
    // minus and a letter has to come after `--'.
    return !((second >= '0' && second <= '9') || second == '.');
}

// The rate question reads a number from the start of its answer; one that
// starts with none would silently take the default. A comma the question
// refuses and asks again.
bool IsRateAnswer(std::string_view rate)
{
    std::size_t i = rate.find_first_not_of(' ');
    if (i == std::string_view::npos || rate.find(',') != std::string_view::npos) {
        return false;
    }
    if (rate[i] == '+' || rate[i] == '-') {
        ++i;
    }
    if (i < rate.size() && rate[i] == '.') {
        ++i;
    }
    // One sign and one point may come before the first digit: `-.5' passes with i on the 5, while
    // `-' and `+.' run off the end and fail. What follows that digit is not examined, so `1.5 abc'
    // passes.
    return i < rate.size() && rate[i] >= '0' && rate[i] <= '9';
}

int RefuseArgument(std::FILE* err, std::string_view argument)
{
    return RefuseUsage(err, "unknown argument `" + std::string(argument) + "'");
}

} // namespace

int RefuseUsage(std::FILE* err, const std::string& text)
{
    // The text goes in through %s and not as the format, because it can quote what the user typed,
    // and a percent sign there must print as itself.
    std::fprintf(err, "kalvor: %s; try `kalvor --help'.\n", text.c_str());
    return 2;
}

// For `--rate=1.5 -t WHAT TO' the loop sets rate and terse and appends two operands; status stays
// empty, so the conversion is still to be run. Look at status before the other fields, as a
// refusal leaves those read so far filled in.
Invocation ReadCommandLine(int argc, const char* const* argv, std::FILE* out, std::FILE* err)
{
    Invocation invocation;
    if (argc == 2 && std::string_view(argv[1]) == "--help") {
        std::fwrite(kUsage.data(), 1, kUsage.size(), out);
        invocation.status = 0;
        return invocation;
    }
    if (argc == 2 && std::string_view(argv[1]) == "--version") {
        std::fprintf(out, "kalvor %s\n", KALVOR_VERSION);
        invocation.status = 0;
        return invocation;
    }
    // Recognized only as the first argument, with exactly one after it; where the loop meets it as
    // an option, it has no row in kOptions and is refused. The specification is taken as it
    // stands, even when it starts with a minus.
    if (argc >= 2 && std::string_view(argv[1]) == "--explain") {
        if (argc != 3) {
            invocation.status = RefuseUsage(err, "--explain takes one unit specification, quoted");
        } else {
            invocation.explain = argv[2];
        }
        return invocation;
    }
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (optionsEnded || !LooksLikeOption(argument)) {
            invocation.operands.emplace_back(argument);
            continue;
        }
        // Has to be tested before the lookup, which would refuse it as unknown. Everything after
        // the first `--' is an operand, a second `--' included.
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        if (IsAnsweredAlone(argument) && argc > 2) {
            // Name what came with it: the first argument that is not it.
            invocation.status = RefuseArgument(err, i == 1 ? std::string_view(argv[2]) : argument);
            return invocation;
        }
        // `--rate=1.5' splits into the name `--rate' and the value `1.5'. Without an equals sign,
        // find gives npos and substr keeps the whole argument. The short name is compared with the
        // whole argument, so `-t=1' matches no row.
        const std::size_t equals = argument.find('=');
        const std::string_view name = argument.substr(0, equals);
        const OptionRow* option = nullptr;
        for (const OptionRow& row : kOptions) {
            if (name == row.longName || (!row.shortName.empty() && argument == row.shortName)) {
                option = &row;
            }
        }
        if (option == nullptr || (equals != std::string_view::npos && !option->takesValue)) {
            invocation.status = RefuseArgument(err, argument);
            return invocation;
        }
        std::string_view value;
        if (option->takesValue && equals != std::string_view::npos) {
            value = argument.substr(equals + 1);
        } else if (option->takesValue) {
            if (i + 1 == argc) {
                invocation.status = RefuseUsage(err, std::string(argument) + " needs a value");
                return invocation;
            }
            // The next argument is the value whatever it looks like, so `--rate -1.5' works, and
            // `--rate -t' takes `-t' as the rate, which the check after the loop refuses. The
            // increment keeps the loop from reading it again.
            value = argv[++i];
        }
        option->take(invocation, value);
    }

    // Checked once the loop is over, so of several --rate options just the last is judged. An
    // empty value, as from `--rate=', is refused too.
    if (invocation.rate) {
        const std::optional<std::string> keys = KeysOfArgument(*invocation.rate);
        if (!IsRateAnswer(*invocation.rate) || !keys) {
            invocation.status = RefuseUsage(err, "the rate `" + *invocation.rate +
                                                     "' does not start with a number"
                                                     " (or holds a comma or a control)");
            return invocation;
        }
        // From here on rate holds code page 437 bytes instead of UTF-8; the message above still
        // needs the text as given.
        invocation.rate = keys;
    }
    if (invocation.operands.size() > 2) {
        invocation.status = RefuseUsage(err, "too many arguments: WHAT, and TO for a conversion, at most");
    } else if (invocation.terse && invocation.operands.empty()) {
        invocation.status = RefuseUsage(err, "-t is for a one-shot conversion: kalvor -t WHAT TO");
    }
    return invocation;
}

} // namespace kalvor
