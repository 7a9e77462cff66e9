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
// wants to see how a word was taken apart. Its texts are kept one after the
// other in one buffer, so that a trace kept from one reading to the next
// reads without allocating.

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
    std::size_t firstPass = 0; // its rounds: passes[firstPass] on
    std::size_t passCount = 0;
    int unitRow = -1; // the row applied, -1 when the word failed
    double prefixProduct = 1;
};

// The buffer begins with the plural endings, then the line read, then the
// texts of the rounds.
struct ParseTrace {
    static constexpr std::string_view kEndings = "es";
    static constexpr std::uint32_t kLineAt = kEndings.size();

    std::vector<WordTrace> words;
    std::vector<LookupPass> passes;
    std::string texts;

    // Starts a trace of the line.
    void Start(std::string_view line)
    {
        words.clear();
        passes.clear();
        texts.assign(kEndings).append(line);
    }
    std::string_view Text(TraceText text) const { return std::string_view(texts).substr(text.at, text.size); }
    TraceText Keep(std::string_view text)
    {
        if (text.empty()) {
            return {};
        }
        const TraceText kept{static_cast<std::uint32_t>(texts.size()), static_cast<std::uint32_t>(text.size())};
        texts.append(text);
        return kept;
    }
    // A plural ending or mark, "s" and "es" without a copy.
    TraceText KeepEnding(std::string_view text)
    {
        if (text == "s") {
            return {1, 1};
        }
        return text == kEndings ? TraceText{0, 2} : Keep(text);
    }
    std::span<const LookupPass> PassesOf(const WordTrace& word) const
    {
        return std::span<const LookupPass>(passes).subspan(word.firstPass, word.passCount);
    }
};

} // namespace kalvor
