// An own word list as the program reads it: any bytes, any line ends, UTF-8
// or the classic code page. Every line must become one word (repeats kept
// once), prepared as the standard list's words are.

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "FuzzSupport.h"
#include "engine/StopSignal.h"
#include "settings/OptionValues.h"
#include "wordlist/WordListLoader.h"
#include "wordlist/WordStore.h"

using namespace quirlbax;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    OptionValues options;
    options.UseStandardList = 1;  // an own list
    WordStore store(options);
    AutoResetEvent stop;
    std::istringstream input(std::string(reinterpret_cast<const char*>(data), size));
    std::string why;
    const UserListResult result = LoadUserList(store, input, stop, &why);
    fuzz::Expect(result == UserListResult::Loaded, "a readable stream always loads");

    std::size_t lines = size == 0 ? 0 : 1;
    for (std::size_t i = 0; i + 1 < size; ++i)
        lines += data[i] == '\n';
    fuzz::Expect(static_cast<std::size_t>(store.GetEntryCount()) <= lines, "no more words than lines");

    std::string entry;
    for (int position = store.GetFirstWordPosition(); position < store.GetEntryCount(); ++position) {
        store.GetEntryInto(position, entry);
        fuzz::Expect(entry.size() <= store.GetLongestWordLength(), "no word is longer than the longest");
        fuzz::Expect(entry.find('\n') == std::string::npos, "a word holds no line end");
    }
    (void)store.GetWordListVersion();
    fuzz::FindSomeCandidates(store);
    return 0;
}
