#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "units/UnitNameTables.h"

namespace kalvor {

// What the parser did with a specification, word by word, for a reader who
// wants to see how a word was taken apart. The parser always keeps it: a
// trace kept from one reading to the next keeps its capacity, and its texts
// are places in the line read or in one buffer, so that it is cheap.

// Where a text of the trace stands in its buffer.
struct TraceText {
    std::uint32_t at = 0;
    std::uint32_t size = 0;
};

// What NormalizeUnitName did beyond rewriting the word.
struct NormalizationTrace {
    const AmbiguousWord* asked = nullptr; // the question whose answer it took
    const UnitAlias* alias = nullptr;     // the alias row that named the unit
};

// One round of lookups on a word: a unit found, a prefix split off, or neither.
struct LookupPass {
    TraceText formed;       // after the plural and word forms, before normalization
    TraceText pluralEnding; // as the plural and word forms left them
    TraceText pluralMark;
    bool normalized = false; // false: a table name kept by normalization, looked up as it stands
    NormalizationTrace normalization;
    TraceText name;           // the word as looked up
    int prefixRow = -1;       // the prefix split off, when no unit matched
    TraceText meantQualifier; // no prefix split off: it would take letters of this qualifier
};

struct WordTrace {
    TraceText word;   // as the parser took it, power term included
    bool per = false; // the word PER
    double power = 1; // of the power term; no rounds when it was refused
    double perSign = 1;
    std::uint32_t firstPass = 0; // its rounds: passes[firstPass] on
    std::uint32_t passCount = 0;
    int unitRow = -1; // the row applied, -1 when the word failed
    double prefixProduct = 1;
};

// The texts of the rounds are in their own buffer, in the line read or, for
// the plural endings "s" and "es", in kEndings; the top bits of a text's
// `at` say which.
struct ParseTrace {
    static constexpr std::string_view kEndings = "es";
    static constexpr std::uint32_t kInLine = std::uint32_t{1} << 31;
    static constexpr std::uint32_t kInEndings = std::uint32_t{1} << 30;

    std::string line;
    std::vector<WordTrace> words;
    std::vector<LookupPass> passes;
    std::string texts;

    // Starts a trace of the line, which it takes over: the line is left empty.
    void Start(std::string& read)
    {
        words.clear();
        passes.clear();
        texts.clear();
        line.swap(read);
        read.clear();
    }
    std::string_view Text(TraceText text) const
    {
        const std::string_view buffer = (text.at & kInLine) != 0      ? std::string_view(line)
                                        : (text.at & kInEndings) != 0 ? kEndings
                                                                      : std::string_view(texts);
        return buffer.substr(text.at & ~(kInLine | kInEndings), text.size);
    }
    TraceText Keep(std::string_view text)
    {
        if (text.empty()) {
            return {};
        }
        const TraceText kept{static_cast<std::uint32_t>(texts.size()), static_cast<std::uint32_t>(text.size())};
        texts.append(text);
        return kept;
    }
    // The text, where the line has it at `at` without a copy.
    TraceText Keep(std::string_view text, std::size_t at)
    {
        if (at <= line.size() && std::string_view(line).substr(at).starts_with(text)) {
            return {static_cast<std::uint32_t>(at) | kInLine, static_cast<std::uint32_t>(text.size())};
        }
        return Keep(text);
    }
    TraceText KeepEnding(const std::string& text)
    {
        if (text.empty()) {
            return {};
        }
        if (text.size() == 1 && text[0] == 's') {
            return {kInEndings | 1, 1};
        }
        return text.size() == 2 && text[0] == 'e' && text[1] == 's' ? TraceText{kInEndings, 2} : Keep(text);
    }
    std::span<const LookupPass> PassesOf(const WordTrace& word) const
    {
        return std::span<const LookupPass>(passes).subspan(word.firstPass, word.passCount);
    }
};

} // namespace kalvor
