// The standard word list through the program's own load path: a file on disk,
// LoadWordList with the standard list chosen, then every read the tools and
// the engine make of a loaded store. A malformed file must be refused with
// the message and leave the store empty; a file that loads must be readable.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "FuzzSupport.h"
#include "engine/StopSignal.h"
#include "settings/OptionValues.h"
#include "wordlist/WordListLoader.h"
#include "wordlist/WordStore.h"

using namespace quirlbax;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::string path = fuzz::ScratchPath(kStandardListFileName);
    fuzz::WriteFile(path, std::string_view(reinterpret_cast<const char*>(data), size));

    OptionValues options;  // the standard list is chosen by default
    options.UseMaleNames = options.UseFemaleNames = options.UseAnglicisms = 1;
    WordStore store(options);
    AutoResetEvent stop;
    fuzz::CountingSink messages;
    std::string why;
    const bool loaded = LoadWordList(store, path, "", stop, messages, &why);
    std::filesystem::remove(path);

    if (!loaded) {
        fuzz::Expect(messages.shown == 1, "a refused list shows exactly one message");
        fuzz::Expect(store.GetEntryCount() == 0, "a refused list leaves the store empty");
        fuzz::Expect(!why.empty(), "a refused list says why");
        return 0;
    }
    fuzz::Expect(messages.shown == 0, "a loaded list shows no message");
    fuzz::Expect(store.GetEntryCount() >= 2, "a loaded list holds a version and a word");
    (void)store.GetWordListVersion();
    std::string entry;
    for (int position = store.GetFirstWordPosition(); position < store.GetEntryCount(); ++position) {
        store.GetEntryInto(position, entry);
        const auto [word, code] = WordStore::SplitEntry(entry);
        fuzz::Expect(word.size() + code.size() == entry.size(), "split keeps every byte");
        (void)store.IsCategoryCodeEnabled(code);
    }
    for (int length = 0; length <= static_cast<int>(store.GetLongestWordLength()) + 1; ++length) {
        const int first = store.FindFirstPositionOfLength(length);
        fuzz::Expect(first < store.GetEntryCount() || first < 0 || store.GetEntryCount() == 0,
                     "the length index points into the store");
    }
    fuzz::FindSomeCandidates(store);
    return 0;
}
