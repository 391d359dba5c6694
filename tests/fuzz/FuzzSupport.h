#pragma once
// Small pieces shared by the fuzz targets: a message sink that only counts,
// a scratch file per process, and the way a target gives up on a finding.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <unistd.h>

#include "engine/CandidateFinder.h"
#include "engine/TextRoutines.h"
#include "ui/MessageSink.h"
#include "wordlist/WordStore.h"

namespace quirlbax::fuzz {

class CountingSink final : public MessageSink {
public:
    int ShowMessage(const std::string&, MessageKind) override
    {
        ++shown;
        return kAnswerOk;
    }
    int shown = 0;
};

// A path in the temporary folder that no other fuzzing process uses.
inline std::string ScratchPath(std::string_view name)
{
    return (std::filesystem::temp_directory_path() /
            ("quirlbax-fuzz-" + std::to_string(getpid()) + "-" + std::string(name)))
        .string();
}

inline void WriteFile(const std::string& path, std::string_view bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A broken promise of the code under test: libFuzzer records the input that
// led here as a crash.
[[noreturn]] inline void Finding(const char* what)
{
    std::fprintf(stderr, "finding: %s\n", what);
    std::abort();
}

inline void Expect(bool condition, const char* what)
{
    if (!condition)
        Finding(what);
}

// A search's first step over a loaded store: every candidate must fit the
// start letters and come longest first, whatever the list held.
inline void FindSomeCandidates(const WordStore& store)
{
    SearchSettings settings;
    settings.startLetters = "AEIOUANAGRAMMHAUSOTTOBERLINSTRASSE";
    settings.minWordLen = 1;
    settings.maxWordLen = 40;
    SilentSearchView view;
    AutoResetEvent stop;
    PauseGate pause;
    SystemClock clock;
    RunContext context(view, stop, pause, clock);
    CandidateList candidates;
    Expect(FindCandidates(settings, store, context, candidates), "an unstopped scan finishes");
    for (std::size_t i = 0; i < candidates.words.size(); ++i) {
        Expect(ContainsLetters(settings.startLetters, candidates.words[i]), "a candidate fits the start letters");
        Expect(i == 0 || candidates.words[i].size() <= candidates.words[i - 1].size(), "candidates longest first");
    }
}

}  // namespace quirlbax::fuzz
