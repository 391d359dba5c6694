#pragma once
// The rules of the anagram construction kit, without a window: the start
// string whose letters are still free, the anagram string that collects the
// chosen words, the candidate list, and every tool that moves letters
// between and within them. The window copies its fields in, calls one
// operation and shows what comes back. Texts are Windows-1252; status texts
// are UTF-8.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "wordlist/Scrambler.h"

namespace quirlbax {

class WordStore;

namespace kit {

inline constexpr const char* kReady = "Bereit.";
inline constexpr const char* kSearching = "Kandidaten werden gesucht...";
inline constexpr const char* kNotContained = "Wort ist kein Teilanagramm der Startzeichenfolge";
inline constexpr const char* kComplete = "Vollanagramm gefunden.";
inline constexpr const char* kExported = "Anagramm exportiert.";
// "%d Kandidat%s gefunden": singular for exactly one.
std::string FoundText(std::size_t count);

}  // namespace kit

// A marked range of a text field, [start, end).
struct TextSelection {
    std::size_t start = 0;
    std::size_t end = 0;
    bool Empty() const { return end <= start; }
    bool operator==(const TextSelection&) const = default;
};

enum class KitState { Editing, TakenOver, Building, Complete };
enum class KitField { None, StartString, Candidate, Anagram };
enum class BlockMove { Left, Right, FarLeft, FarRight };

// What the window does after an operation besides showing the fields.
struct KitOutcome {
    std::string status;                   // empty: the status line stays
    KitField focus = KitField::None;      // the field to focus
    bool markCandidate = false;           // mark the candidate text whole
    bool lettersChanged = false;          // a list found for the old letters is stale
    bool refresh = false;                 // the list refreshes itself now
};

class ConstructionKit {
public:
    // seed: the random generator's start, the current time when the window opens.
    ConstructionKit(std::string startString, std::string exportName, bool sortAlphabetically,
                    std::uint32_t seed);

    // Fields.
    const std::string& StartString() const { return m_start; }
    // The user's typing; taken only while the start string is editable.
    void SetStartString(std::string text);
    const std::string& SavedStartString() const { return m_savedStart; }
    const std::string& Anagram() const { return m_anagram; }
    const std::string& CandidateText() const { return m_candidate; }
    void SetCandidateText(std::string text) { m_candidate = std::move(text); }
    const std::string& ExportName() const { return m_exportName; }

    // The three switches.
    bool autoRefresh = true;
    bool sortAlphabetically = false;
    bool filterCategories = true;

    // What may be used now.
    KitState State() const;
    bool StartEditable() const { return m_startEditable; }
    bool StartToolsEnabled() const { return m_startTools; }
    bool AnagramToolsEnabled() const { return m_anagramTools; }
    bool RefreshEnabled() const { return m_refreshEnabled; }
    bool ExportEnabled() const { return m_exportEnabled; }

    // The candidate list; Revision() changes whenever it does.
    const std::vector<std::string>& Candidates() const { return m_candidates; }
    std::uint64_t Revision() const { return m_revision; }
    void ClearCandidates();
    // Words in word-list order; merged alphabetically when sorting is on.
    void AddCandidates(std::vector<std::string> words);
    // The permutations still to be drawn by Shuffle (2 to 7 letters).
    std::size_t PermutationsLeft() const { return m_permutations.size(); }

    // "&Ü": takes the start string over on first use, then adds the candidate.
    KitOutcome TakeOver();
    // "&S": a new order of the start string's letters. Focus: the candidate
    // box, or the start string when it has fewer than two letters.
    KitField Shuffle();
    // The arrow buttons, on the start string or the anagram string.
    void MoveStartBlock(BlockMove move, TextSelection& selection) { MoveBlock(m_start, move, selection); }
    void MoveAnagramBlock(BlockMove move, TextSelection& selection) { MoveBlock(m_anagram, move, selection); }
    // "&I": reverses the marked letters of the start string in place.
    void ReverseStartBlock(const TextSelection& selection);
    // "&C": the marked letters become the candidate text; false when nothing is marked.
    bool CopyStartBlock(const TextSelection& selection);
    // "&U": the marked part of the anagram goes back to the start string.
    KitOutcome ReturnLetters(const TextSelection& selection);
    // "&B" and "&D" at the caret of the anagram string.
    void InsertBlank(std::size_t caret, TextSelection& selection);
    void RemoveBlank(std::size_t caret, TextSelection& selection);
    // "&T" and "&L"; both mark the whole anagram string afterwards.
    void TrimAnagram(TextSelection& selection);
    void RemoveAllBlanks(TextSelection& selection);
    // "&Z": the first press restores the start string as taken over, the next empties it.
    KitOutcome Reset();
    // The file name "&E" proposes: the export name, else the saved start string.
    std::string ProposedExportName() const;

private:
    static void MoveBlock(std::string& text, BlockMove move, TextSelection& selection);

    std::string m_start;
    std::string m_savedStart;
    std::string m_exportName;
    std::string m_anagram;
    std::string m_candidate;
    std::vector<std::string> m_candidates;
    std::uint64_t m_revision = 0;
    std::vector<std::string> m_permutations;
    MsvcRandom m_random;

    bool m_startEditable = true;
    bool m_startTools = false;
    bool m_anagramTools = false;
    bool m_refreshEnabled = false;
    bool m_exportEnabled = false;
};

// The candidate search of a refresh: every word of the store whose letters
// the start letters hold, in word-list order, with no length limit. stop is
// asked once per entry; found receives the words in batches of at most
// batchSize. False when stopped.
bool FindKitCandidates(const WordStore& store, const std::string& startLetters, bool filterCategories,
                       const std::function<bool()>& stop,
                       const std::function<void(std::vector<std::string>&&)>& found, std::size_t batchSize = 512);

}  // namespace quirlbax
