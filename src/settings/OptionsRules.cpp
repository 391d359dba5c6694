/*
 * Implements the header's window-free rules: clamped stepping for the two number fields, a
 * case-folding path comparison, and the confirm and cancel steps for the word list section.
 * Confirm reads the stored section before it writes, so it can compare the page's choice with what
 * was saved last. Cancel reloads the stored section over the options before the word store is
 * asked to clear.
 */
#include "settings/OptionsRules.h"

#include <algorithm>
#include <string>

#include "engine/Codepage.h"
#include "engine/TextRoutines.h"
#include "settings/OptionValues.h"
#include "wordlist/WordStore.h"

namespace quirlbax {

int StepDuration(int value, int steps)
{
    // An off-grid value first snaps down to the grid, then moves. For value 12 and steps 1,
    // (12-5)/5 is 1, plus 1 gives slot 2, so the result is 15. A negative result is caught by the
    // final clamp.
    const int slot = (std::clamp(value, kMinDuration, kMaxDuration) - kMinDuration) / kDurationStep + steps;
    return std::clamp(kMinDuration + slot * kDurationStep, kMinDuration, kMaxDuration);
}

int AmountIncrement(std::chrono::milliseconds held)
{
    using namespace std::chrono_literals;
    // Checked from the longest hold down, so a hold of 3 s or more wins over the 1 s rule.
    if (held >= 3s)
        return 100;
    if (held >= 1s)
        return 10;
    return 1;
}

int StepAmount(int value, int steps, std::chrono::milliseconds held)
{
    // Computed in long long so that steps times 100 cannot overflow before the clamp. For example,
    // 9990 with steps 2 after a 3 s hold gives 10190, which is clamped to 10000.
    const long long moved = static_cast<long long>(value) + static_cast<long long>(steps) * AmountIncrement(held);
    return static_cast<int>(std::clamp<long long>(moved, kMinAmount, kMaxAmount));
}

bool SameListPath(std::string_view a, std::string_view b)
{
    // Letter case is folded for the characters of the classic code page;
    // a path with any other character must match exactly.
    std::string foldedA = Utf8ToCp1252(a);
    std::string foldedB = Utf8ToCp1252(b);
    // If either text changes in the round trip through Utf8ToCp1252 and Cp1252ToUtf8, the texts
    // are compared exactly, without case folding.
    if (Cp1252ToUtf8(foldedA) != a || Cp1252ToUtf8(foldedB) != b)
        return a == b;
    ToUpperCp1252(foldedA);
    ToUpperCp1252(foldedB);
    return foldedA == foldedB;
}

void ConfirmWordListSettings(SettingsStore& store, OptionValues& options, WordStore& words)
{
    OptionValues stored;
    LoadWordListSettings(store, stored);
    // The path is trimmed before both the comparison and the save, so " a.txt" and "a.txt" count
    // as the same path.
    options.WordlistPath = std::string(TrimWhitespace(options.WordlistPath));
    const bool otherKind = stored.UseStandardList != options.UseStandardList;
    // A different path only counts while an own list is chosen.
    const bool otherOwnList = options.UsesOwnList() && !SameListPath(stored.WordlistPath, options.WordlistPath);
    if (otherKind || otherOwnList)
        words.ClearWordStore();
    SaveWordListSettings(store, options);
}

void CancelWordListSettings(SettingsStore& store, OptionValues& options, WordStore& words)
{
    // The stored values overwrite the page's choice in options before ClearIfNotChosen runs.
    LoadWordListSettings(store, options);
    words.ClearIfNotChosen();
}

}  // namespace quirlbax
