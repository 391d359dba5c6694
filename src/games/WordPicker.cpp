#include "games/WordPicker.h"

#include <algorithm>

#include "engine/TextRoutines.h"
#include "wordlist/WordStore.h"

namespace quirlbax {

std::size_t RandomIndex(int r, std::size_t count)
{
    return static_cast<std::size_t>(static_cast<double>(r) * static_cast<double>(count - 1) / 32767.0);
}

std::size_t WordPicker::Rebuild(const WordStore& store)
{
    m_pool.clear();
    const bool standardList = store.GetFirstWordPosition() == 1;
    int first = 0;
    int end = store.GetEntryCount() - 1;
    if (standardList) {
        // The standard list runs longest first, so the range is the run from
        // the longest allowed length down to the shortest. A length without a
        // run has no position: the range then starts at the first word, or
        // ends at the next shorter length that has one, or at the list's end
        // (rather than leaving the pool empty when no word is one letter
        // shorter than the minimum).
        first = std::max(store.FindFirstPositionOfLength(m_maximum), store.GetFirstWordPosition());
        end = store.GetEntryCount();
        for (int shorter = m_minimum - 1; shorter > 0; --shorter) {
            if (const int position = store.FindFirstPositionOfLength(shorter); position > 0) {
                end = position;
                break;
            }
        }
        if (end <= first)
            return 0;
    }
    std::string entry;
    for (int position = first; position < end; ++position) {
        store.GetEntryInto(position, entry);
        std::string_view word = entry;
        if (standardList) {
            const auto [plain, code] = WordStore::SplitEntry(entry);
            if (!store.IsCategoryCodeEnabled(code))
                continue;
            word = plain;
        }
        word = TrimWhitespace(word);
        const int length = static_cast<int>(word.size());
        if (length >= m_minimum && length <= m_maximum)
            m_pool.emplace_back(word);
    }
    return m_pool.size();
}

std::optional<std::string> WordPicker::Pick(const WordStore& store, GameRandom& random, std::int64_t nowSeconds)
{
    if (m_pool.empty() && Rebuild(store) == 0)
        return std::nullopt;
    random = GameRandom(static_cast<std::uint32_t>(nowSeconds + random.Next()));
    const std::size_t index = RandomIndex(random.Next(), m_pool.size());
    std::string word = std::move(m_pool[index]);
    m_pool.erase(m_pool.begin() + static_cast<std::ptrdiff_t>(index));
    return word;
}

}  // namespace quirlbax
