#include "engine/CandidateFinder.h"

#include <algorithm>
#include <optional>

#include "engine/TextRoutines.h"
#include "engine/WordScan.h"
#include "tools/WildcardPattern.h"

namespace quirlbax {

namespace {

// One exception entry: a plain word or a compiled wildcard pattern.
struct ExceptionEntry {
    std::string word;
    std::optional<TextPattern> pattern;

    bool Matches(const std::string& candidate) const
    {
        return pattern ? pattern->Matches(candidate) : candidate == word;
    }
};

std::vector<ExceptionEntry> CompileExceptions(const SearchSettings& settings)
{
    std::vector<ExceptionEntry> entries;
    if (!settings.exceptionsInUse)
        return entries;
    for (const std::string& text : settings.exceptions) {
        ExceptionEntry entry{text, std::nullopt};
        if (HasWildcard(text))
            entry.pattern = TextPattern::FromWildcards(text);
        entries.push_back(std::move(entry));
    }
    return entries;
}

// Longest first, equal lengths in the order found: a counting sort, since the
// standard list arrives in that order already and a list has few lengths.
void SortLongestFirst(std::vector<std::string>& words)
{
    std::size_t longest = 0;
    for (const std::string& word : words)
        longest = std::max(longest, word.size());
    std::vector<std::size_t> next(longest + 2, 0);  // next[longest - n + 1]: where words of length n go
    for (const std::string& word : words)
        ++next[longest - word.size() + 1];
    for (std::size_t i = 1; i < next.size(); ++i)
        next[i] += next[i - 1];
    std::vector<std::string> sorted(words.size());
    for (std::string& word : words)
        sorted[next[longest - word.size()]++] = std::move(word);
    words = std::move(sorted);
}

}  // namespace

bool FindCandidates(const SearchSettings& settings, const WordStore& store, RunContext& context,
                    CandidateList& candidates)
{
    const std::string& start = settings.startLetters;
    const std::size_t startLength = start.size();
    const std::vector<ExceptionEntry> exceptions = CompileExceptions(settings);
    LetterPool pool(start);
    candidates = CandidateList{};

    const bool completed = ScanWords(
        store, startLength, true, [&] { return context.StopRequested(); },
        [&](std::string_view word) {
            const std::size_t n = word.size();
            // Unsigned on purpose: a word longer than the start letters wraps and passes here.
            if (!settings.candidateMode && startLength - n > 0 && startLength - n < settings.minWordLen)
                return;
            if (n < settings.minWordLen || n > settings.maxWordLen)
                return;
            if (!settings.presetsInUse && word == start)
                return;
            if (!settings.allowNoVowels && HasNoVowel(word))
                return;
            if (!pool.Contains(word)) {
                context.ClockChance();  // a long scan of misfits still shows its time
                return;
            }
            std::string candidate(word);
            if (std::none_of(exceptions.begin(), exceptions.end(),
                             [&](const ExceptionEntry& e) { return e.Matches(candidate); }))
                candidates.words.push_back(std::move(candidate));
            context.view.SetNumber(DisplayField::CandidateCount, candidates.words.size());
            context.ClockChance();
        });
    if (!completed)
        return false;

    context.view.SetStatus(status::kSorting);
    SortLongestFirst(candidates.words);
    if (!candidates.words.empty()) {
        context.view.SetNumber(DisplayField::LongestCandidate, candidates.words.front().size());
        BuildLengthIndex(candidates, store.GetLongestWordLength());
    }
    return true;
}

void BuildLengthIndex(CandidateList& candidates, std::size_t longestWordLength)
{
    // No candidate is longer than the first: lengths above it have no entry
    // either way, and a huge longest word of a list costs no huge index.
    const std::size_t longestCandidate = candidates.words.empty() ? 0 : candidates.words.front().size();
    std::size_t limit = std::min(longestWordLength, longestCandidate) + 1;
    candidates.lengthIndex.assign(limit, -1);
    for (std::size_t p = 0; p < candidates.words.size(); ++p) {
        const std::size_t n = candidates.words[p].size();
        if (n < limit) {
            candidates.lengthIndex[n] = static_cast<int>(p);
            limit = n;
        }
    }
}

}  // namespace quirlbax
