#pragma once
// The rules of the options dialog that need no window: how its number fields
// step, and what confirming or cancelling the word list choice does to the
// stored settings and the word store.

#include <chrono>
#include <string_view>

namespace quirlbax {

struct OptionValues;
class SettingsStore;
class WordStore;

// The result of the options dialog after every setting was reset to its default.
inline constexpr int kResetAllResult = 3;

inline constexpr int kMinDuration = 5;
inline constexpr int kMaxDuration = 60;
inline constexpr int kDurationStep = 5;
inline constexpr int kMinAmount = 1;
inline constexpr int kMaxAmount = 10000;

// The time limit moves on the grid 5, 10, ..., 60, steps arrow presses at a time.
int StepDuration(int value, int steps);
// The result limit moves by 1, by 10 once an arrow was held for a second and
// by 100 after three, within 1..10000.
int AmountIncrement(std::chrono::milliseconds held);
int StepAmount(int value, int steps, std::chrono::milliseconds held);

// Own-list paths compare without regard to letter case.
bool SameListPath(std::string_view a, std::string_view b);

// Confirm of the word list page, with the page's choice already in options:
// the path loses its surrounding blanks; the store is emptied when the choice
// of list changed, or an own list stays chosen under another path; then the
// section is written.
void ConfirmWordListSettings(SettingsStore& store, OptionValues& options, WordStore& words);

// Cancel of the word list page: the stored section replaces what the page had
// taken over, and a store that holds another list than the one chosen again
// is emptied so that the next use loads the right one.
void CancelWordListSettings(SettingsStore& store, OptionValues& options, WordStore& words);

}  // namespace quirlbax
