/*
 * Keeps the construction kit's rules on plain strings. TakeOver freezes the start string on first
 * use, then moves a candidate's letters from it into the anagram string. ReturnLetters moves
 * marked anagram letters back, and the other tools rearrange letters or blanks within one string.
 * Five flags (editable, start tools, anagram tools, refresh, export) are what the window reads
 * back after each call, and State derives the phase from them. Every change to the candidate list
 * bumps m_revision. FindKitCandidates stands apart from the kit: it scans the store and hands
 * matching words out in batches.
 */
#include "kit/ConstructionKit.h"

#include <algorithm>
#include <utility>

#include "engine/TextRoutines.h"
#include "engine/WordScan.h"
#include "export/ResultExport.h"

namespace quirlbax {

namespace kit {

// A count of 1 gives the singular; 0 and every other count give the plural.
std::string FoundText(std::size_t count)
{
    return std::to_string(count) + (count == 1 ? " Kandidat gefunden" : " Kandidaten gefunden");
}

}  // namespace kit

namespace {

// Shuffling draws from all arrangements up to this length, and swaps letters
// beyond it (8! arrangements would be too many to list).
constexpr std::size_t kLongestListedShuffle = 7;

// Works on a copy and passes allowed through to NormalizeTextDefault, so callers pick whether
// blanks may stay.
std::string Normalized(std::string text, std::string_view allowed)
{
    NormalizeTextDefault(text, allowed);
    return text;
}

std::string Trimmed(std::string_view text)
{
    return std::string(TrimWhitespace(text));
}

std::string TrimmedEnd(const std::string& text)
{
    // Only space, tab, CR and LF count as blanks here; all-blank text gives an empty string.
    const std::size_t last = text.find_last_not_of(" \t\r\n");
    return last == std::string::npos ? std::string() : text.substr(0, last + 1);
}

std::string TrimmedStart(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    return first == std::string::npos ? std::string() : text.substr(first);
}

// A selection cut to the text it marks.
TextSelection Clamped(TextSelection selection, std::size_t length)
{
    // A selection {3, 9} on a five-character text becomes {3, 5}; {7, 9} becomes {5, 5}, which is
    // empty.
    selection.end = std::min(selection.end, length);
    selection.start = std::min(selection.start, selection.end);
    return selection;
}

}  // namespace

ConstructionKit::ConstructionKit(std::string startString, std::string exportName, bool sortAlphabetically,
                                 std::uint32_t seed)
    : sortAlphabetically(sortAlphabetically),
      m_start(std::move(startString)),
      m_exportName(std::move(exportName)),
      m_random(seed)
{
}

void ConstructionKit::SetStartString(std::string text)
{
    if (m_startEditable)
        m_start = std::move(text);
}

KitState ConstructionKit::State() const
{
    // The order of tests matters: while the start string is editable it is Editing whatever the
    // other flags say, and after that a complete anagram wins over the tools flag.
    if (m_startEditable)
        return KitState::Editing;
    if (m_exportEnabled)
        return KitState::Complete;
    return m_anagramTools ? KitState::Building : KitState::TakenOver;
}

void ConstructionKit::ClearCandidates()
{
    m_candidates.clear();
    ++m_revision;
}

void ConstructionKit::AddCandidates(std::vector<std::string> words)
{
    if (words.empty())
        return;
    const auto middle = static_cast<std::ptrdiff_t>(m_candidates.size());
    m_candidates.insert(m_candidates.end(), std::make_move_iterator(words.begin()),
                        std::make_move_iterator(words.end()));
    // Only the new tail is sorted, then merged with the front, which is already sorted. [AB, CD]
    // plus [BC, AA] gives the tail [AA, BC], merged to [AA, AB, BC, CD]. With sorting off, words
    // keep their arrival order.
    if (sortAlphabetically) {
        std::sort(m_candidates.begin() + middle, m_candidates.end());
        std::inplace_merge(m_candidates.begin(), m_candidates.begin() + middle, m_candidates.end());
    }
    ++m_revision;
}

KitOutcome ConstructionKit::TakeOver()
{
    KitOutcome outcome;
    // Blanks are kept only so that trimming can remove them. Input of nothing but blanks empties
    // the field and sends the focus back to it.
    std::string start = Trimmed(Normalized(m_start, kAllowBlank));
    if (start.empty()) {
        m_start.clear();
        outcome.focus = KitField::StartString;
        return outcome;
    }
    // Only the first call saves the trimmed start string (for Reset and the export name) and makes
    // the field read-only. A refresh is requested here only when the candidate text is empty.
    if (m_savedStart.empty()) {
        m_savedStart = start;
        outcome.lettersChanged = true;
        outcome.refresh = m_candidate.empty() && autoRefresh;
        m_startTools = true;
        m_refreshEnabled = true;
        m_startEditable = false;
    }
    // From here on, the start string holds no blanks.
    m_start = Normalized(std::move(start), kAllowNothing);

    const std::string letters = Normalized(m_candidate, kAllowNothing);
    // A candidate without a single letter adds nothing.
    if (letters.empty()) {
        m_candidate.clear();
        return outcome;
    }
    // The candidate keeps its blanks for the anagram string, while letters, without blanks, is
    // what gets subtracted.
    const std::string candidate = Normalized(m_candidate, kAllowBlank);
    std::string rest;
    // When SubtractLetters reports false, nothing changes and the whole candidate text is marked
    // for correction.
    if (!SubtractLetters(m_start, letters, rest)) {
        outcome.status = kit::kNotContained;
        outcome.focus = KitField::Candidate;
        outcome.markCandidate = true;
        return outcome;
    }

    // Joins with one blank: trailing blanks of the anagram are cut first, and the leading blank is
    // trimmed again when the anagram was empty. "HAUS " plus "BOOT" gives "HAUS BOOT"; "" plus
    // "BOOT" gives " BOOT", then "BOOT".
    m_anagram = TrimmedStart(TrimmedEnd(m_anagram) + ' ' + candidate);
    // Only the first equal entry leaves the list.
    const auto listed = std::find(m_candidates.begin(), m_candidates.end(), candidate);
    if (listed != m_candidates.end()) {
        m_candidates.erase(listed);
        ++m_revision;
    }
    m_start = std::move(rest);
    m_candidate.clear();
    m_startTools = !m_start.empty();
    m_anagramTools = true;
    // The letters changed, so a listed permutation set for the old letters is dropped.
    m_permutations.clear();
    // No letters left means a full anagram; the list is cleared because no further word can fit.
    if (m_start.empty()) {
        outcome.status = kit::kComplete;
        m_exportEnabled = true;
        ClearCandidates();
    }
    outcome.lettersChanged = true;
    outcome.refresh = autoRefresh;
    return outcome;
}

KitField ConstructionKit::Shuffle()
{
    const std::size_t n = m_start.size();
    if (n < 2)
        return KitField::StartString;
    // For 2 to 7 letters, the arrangements are listed once (7 letters: 5040) and drawn without
    // putting back. The list is refilled only when it is empty; TakeOver, ReturnLetters and Reset
    // empty it when the letters change.
    if (n <= kLongestListedShuffle) {
        // Every arrangement comes once before the list is made again.
        if (m_permutations.empty())
            EnumeratePermutations(m_start, static_cast<int>(n) - 1, m_permutations);
        const auto index = static_cast<std::ptrdiff_t>(m_random.NextIndex(static_cast<int>(m_permutations.size())));
        m_start = std::move(m_permutations[static_cast<std::size_t>(index)]);
        m_permutations.erase(m_permutations.begin() + index);
    } else {
        // Each position swaps with a partner; a new partner is drawn only
        // when the last one is the position itself.
        std::size_t partner = 0;
        // partner starts at 0, so position 0 always draws, and later positions reuse the last
        // partner unless it is themselves. For n = 8 with 5 drawn at i = 0, positions 0 to 4 each
        // swap with 5, and a new partner is drawn at i = 5.
        for (std::size_t i = 0; i < n; ++i) {
            while (partner == i)
                partner = static_cast<std::size_t>(m_random.NextIndex(static_cast<int>(n)));
            SwapChars(m_start, i, partner);
        }
    }
    return KitField::Candidate;
}

void ConstructionKit::MoveBlock(std::string& text, BlockMove move, TextSelection& selection)
{
    const TextSelection s = Clamped(selection, text.size());
    // An empty marking, or one lying wholly past the text, leaves the text and the selection
    // untouched.
    if (s.Empty())
        return;
    const std::size_t length = s.end - s.start;
    switch (move) {
    case BlockMove::Left:
        if (s.start == 0)
            return;
        // The letter before the block is copied behind it, then its original is removed. "ABCD"
        // with {1, 3} marked becomes "ABCA D" without the gap, that is "BCAD", with {0, 2} marked.
        text.insert(s.end, 1, text[s.start - 1]);
        text.erase(s.start - 1, 1);
        selection = {s.start - 1, s.end - 1};
        return;
    case BlockMove::Right:
        if (s.end >= text.size())
            return;
        // "ABCD" with {1, 3}: D is inserted at 1 to give "ADBCD", the old D at 4 is erased to give
        // "ADBC", and {2, 4} is marked.
        text.insert(s.start, 1, text[s.end]);
        text.erase(s.end + 1, 1);
        selection = {s.start + 1, s.end + 1};
        return;
    case BlockMove::FarLeft: {
        if (s.start == 0)
            return;
        // The block is cut out and put at the front, and the marking follows it there.
        const std::string block = text.substr(s.start, length);
        text.erase(s.start, length);
        text.insert(0, block);
        selection = {0, length};
        return;
    }
    case BlockMove::FarRight: {
        if (s.end >= text.size())
            return;
        // The block is cut out and appended, and the marking covers the last length characters.
        const std::string block = text.substr(s.start, length);
        text.erase(s.start, length);
        text += block;
        selection = {text.size() - length, text.size()};
        return;
    }
    }
}

void ConstructionKit::ReverseStartBlock(const TextSelection& selection)
{
    const TextSelection s = Clamped(selection, m_start.size());
    if (s.Empty())
        return;
    // Only the order inside the marking changes, so the caller's selection stays valid.
    std::string block = m_start.substr(s.start, s.end - s.start);
    ReverseText(block);
    m_start.replace(s.start, block.size(), block);
}

bool ConstructionKit::CopyStartBlock(const TextSelection& selection)
{
    const TextSelection s = Clamped(selection, m_start.size());
    if (s.Empty())
        return false;
    // Replaces any candidate text; the start string itself is left as it was.
    m_candidate = m_start.substr(s.start, s.end - s.start);
    return true;
}

KitOutcome ConstructionKit::ReturnLetters(const TextSelection& selection)
{
    KitOutcome outcome;
    const TextSelection s = Clamped(selection, m_anagram.size());
    if (s.Empty()) {
        outcome.focus = KitField::Anagram;
        return outcome;
    }
    const std::string block = m_anagram.substr(s.start, s.end - s.start);
    m_anagram.erase(s.start, s.end - s.start);
    // The block's blanks are dropped and its letters appended to the start string. "HAUS BOOT"
    // with {4, 9} marked returns " BOOT" as "BOOT", leaving "HAUS".
    m_start += Normalized(block, kAllowNothing);
    if (m_anagram.empty())
        m_anagramTools = false;
    m_startTools = true;
    // The letters are back in the start string, so the anagram is no longer complete. The start
    // string stays read-only.
    m_exportEnabled = false;
    m_permutations.clear();
    outcome.lettersChanged = true;
    outcome.refresh = autoRefresh;
    outcome.focus = KitField::Candidate;
    return outcome;
}

void ConstructionKit::InsertBlank(std::size_t caret, TextSelection& selection)
{
    caret = std::min(caret, m_anagram.size());
    TextSelection shifted = selection;
    // A marking that begins at the caret moves one place right, along with the text behind the new
    // blank.
    if (shifted.start == caret && !shifted.Empty())
        shifted = {shifted.start + 1, shifted.end + 1};
    m_anagram.insert(caret, 1, ' ');
    // Folds the new blank into a neighbouring one: blanks never stand twice.
    NormalizeTextDefault(m_anagram, kAllowBlank);
    // Clamped because folding blanks can shorten the text below the shifted marking.
    selection = Clamped(shifted, m_anagram.size());
}

void ConstructionKit::RemoveBlank(std::size_t caret, TextSelection& selection)
{
    const TextSelection s = Clamped(selection, m_anagram.size());
    // With a marking, every blank inside it goes and the marking shrinks by their count: "A B C"
    // with {0, 5} becomes "ABC" with {0, 3}.
    if (!s.Empty()) {
        const auto first = m_anagram.begin() + static_cast<std::ptrdiff_t>(s.start);
        const auto last = m_anagram.begin() + static_cast<std::ptrdiff_t>(s.end);
        const auto kept = std::remove(first, last, ' ');
        const auto removed = static_cast<std::size_t>(last - kept);
        m_anagram.erase(kept, last);
        selection = {s.start, s.end - removed};
        return;
    }
    caret = std::min(caret, m_anagram.size());
    // Without a marking, the blank after the caret is removed first, otherwise the one before it.
    // When neither is a blank, nothing changes.
    if (caret < m_anagram.size() && m_anagram[caret] == ' ') {
        m_anagram.erase(caret, 1);
        selection = {caret, caret};
    } else if (caret > 0 && m_anagram[caret - 1] == ' ') {
        m_anagram.erase(caret - 1, 1);
        selection = {caret - 1, caret - 1};
    }
}

void ConstructionKit::TrimAnagram(TextSelection& selection)
{
    m_anagram = Trimmed(m_anagram);
    selection = {0, m_anagram.size()};
}

void ConstructionKit::RemoveAllBlanks(TextSelection& selection)
{
    NormalizeTextDefault(m_anagram, kAllowNothing);
    selection = {0, m_anagram.size()};
}

KitOutcome ConstructionKit::Reset()
{
    // m_start takes the saved string before that is cleared, and the flags return the kit to
    // Editing.
    m_start = m_savedStart;
    m_anagram.clear();
    m_candidate.clear();
    m_savedStart.clear();
    m_permutations.clear();
    ClearCandidates();
    m_startEditable = true;
    m_startTools = false;
    m_anagramTools = false;
    m_refreshEnabled = false;
    m_exportEnabled = false;
    KitOutcome outcome;
    outcome.status = kit::kReady;
    outcome.focus = KitField::StartString;
    return outcome;
}

std::string ConstructionKit::ProposedExportName() const
{
    // TitleCase applies whichever of the two names is used.
    return TitleCase(m_exportName.empty() ? m_savedStart : m_exportName);
}

bool FindKitCandidates(const WordStore& store, const std::string& startLetters, bool filterCategories,
                       const std::function<bool()>& stop,
                       const std::function<void(std::vector<std::string>&&)>& found, std::size_t batchSize)
{
    // Empty start letters find nothing and still count as completed.
    if (startLetters.empty())
        return true;
    LetterPool pool(startLetters);
    std::vector<std::string> batch;
    const bool completed = ScanWords(store, startLetters.size(), filterCategories, stop, [&](std::string_view word) {
        // An empty line of an own list is no word.
        if (word.empty() || !pool.Contains(word))
            return;
        // std::exchange hands out the full batch and leaves batch empty for the next words.
        batch.emplace_back(word);
        if (batch.size() >= batchSize)
            found(std::exchange(batch, {}));
    });
    // When stopped, the last partial batch is not handed out; batches delivered earlier stay
    // delivered.
    if (!completed)
        return false;
    if (!batch.empty())
        found(std::move(batch));
    return true;
}

}  // namespace quirlbax
