// Prints what the conversions between doubles and text give for a fixed set
// of doubles, so that the browser build (with web/LibcxxCompat.h) can be
// compared with a complete C++ library: the shortest and the nine-decimal
// scientific forms, whether the shortest reads back, and the results of
// from_chars for texts at the edges of its format.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <system_error>
#include <vector>

namespace {

const char* ErrorName(std::errc error)
{
    if (error == std::errc()) {
        return "ok";
    }
    if (error == std::errc::invalid_argument) {
        return "invalid";
    }
    return error == std::errc::result_out_of_range ? "out-of-range" : "other";
}

} // namespace

int main()
{
    std::vector<double> values = {
        1.0, 0.1, 0.3, 123.456, 99.779328, 5e-324, 2.2250738585072014e-308, 1.7976931348623157e308, 9007199254740992.0};
    for (int exponent = -1074; exponent <= 1023; ++exponent) {
        values.push_back(std::ldexp(1.0, exponent)); // where the spacing of doubles changes
    }
    std::mt19937_64 random(20270102);
    for (int i = 0; i < 100000; ++i) {
        const std::uint64_t bits = random() & 0x7fefffffffffffffULL;
        double value = 0;
        std::memcpy(&value, &bits, sizeof value);
        values.push_back(value);
    }
    for (int i = 0; i < 10000; ++i) {
        values.push_back(static_cast<double>(random() % 100000000) / 1000.0);
    }
    for (const double value : values) {
        char shortest[64];
        char nine[64];
        const auto a = std::to_chars(shortest, shortest + sizeof shortest, value, std::chars_format::scientific);
        const auto b = std::to_chars(nine, nine + sizeof nine, value, std::chars_format::scientific, 9);
        double back = 0;
        const auto c = std::from_chars(shortest, a.ptr, back);
        std::printf("%.*s %.*s %s %d\n", static_cast<int>(a.ptr - shortest), shortest, static_cast<int>(b.ptr - nine),
                    nine, ErrorName(c.ec), back == value);
    }
    const char* texts[] = {"1e400", "1e-400", "4e-320", "0x10", "+1",      " 1",    ".5",   "5.",
                           ".",     "-",      "1e",     "1e+",  "-0.5e-3", "12abc", "1.5D3"};
    for (const char* text : texts) {
        double value = -7;
        const auto result = std::from_chars(text, text + std::strlen(text), value);
        std::printf("%s: %s after %d, %.17g\n", text, ErrorName(result.ec), static_cast<int>(result.ptr - text), value);
    }
}
