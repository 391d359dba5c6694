// The update's version line as the server sends it (Version.txt) against the
// label of the list the program holds. Input: the local label, a NUL, the
// server file. Any bytes give a verdict; a malformed line shows one message.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "update/VersionCheck.h"

using namespace quirlbax;
using namespace quirlbax::update;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t nul = input.find('\0');
    const std::string_view local = input.substr(0, nul);
    const std::string_view server = nul == std::string_view::npos ? std::string_view() : input.substr(nul + 1);

    const std::string line = FirstLine(server);
    fuzz::Expect(line.find_first_of("\r\n") == std::string::npos, "the first line has no line end");
    const VersionVerdict verdict = CompareVersions(line, local);
    fuzz::CountingSink messages;
    const bool newer = IsNewerVersion(line, local, messages);
    fuzz::Expect(newer == (verdict == VersionVerdict::Newer), "the answer follows the verdict");
    fuzz::Expect(messages.shown == (verdict == VersionVerdict::Malformed ? 1 : 0),
                 "only a malformed line shows the message");
    if (verdict != VersionVerdict::Malformed && local.find('.') != std::string_view::npos)
        fuzz::Expect(CompareVersions(local, line) != VersionVerdict::Newer || verdict != VersionVerdict::Newer,
                     "two versions are never both newer than each other");
    (void)LeadingNumber(input);
    return 0;
}
