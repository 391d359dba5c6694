// quirlbax-wordlist: produces, dumps and checks the standard word list.

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Codepage.h"
#include "wordlist/StandardListFile.h"
#include "wordlist/WordListLoader.h"

using namespace quirlbax;

namespace {

constexpr const char* kUsage = R"(Usage: quirlbax-wordlist pack IN OUT --version V
       quirlbax-wordlist dump FILE
       quirlbax-wordlist check FILE

pack   writes OUT in the wordlist.dat format from IN, a UTF-8 text file with one
       line WORD<TAB>CODE per word (CODE: the flag byte as two decimal digits),
       in the order given; V is the version entry (for example 1.0)
dump   prints the version entry, then WORD<TAB>CODE for every word (UTF-8)
check  reports order and format problems of FILE; exit status 1 when any
)";

int Usage()
{
    std::fputs(kUsage, stderr);
    return 2;
}

int Fail(const std::string& message)
{
    std::fprintf(stderr, "quirlbax-wordlist: %s\n", message.c_str());
    return 1;
}

bool ReadPlainList(const std::string& path, std::vector<std::string>& entries, std::string& why)
{
    std::string archive;
    if (!ReadWholeFile(path, archive)) {
        why = "cannot open " + path;
        return false;
    }
    return ReadStandardArchive(archive, entries, &why);
}

int Pack(const std::string& in, const std::string& out, const std::string& version)
{
    std::string text;
    if (!ReadWholeFile(in, text))
        return Fail("cannot open " + in);
    std::vector<PlainEntry> entries;
    std::size_t lineNumber = 0;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty())
            continue;
        const std::size_t tab = line.find('\t');
        if (tab == std::string::npos)
            return Fail(in + ":" + std::to_string(lineNumber) + ": expected WORD<TAB>CODE");
        entries.push_back({Utf8ToCp1252(line.substr(0, tab)), line.substr(tab + 1)});
    }
    std::string archive, why;
    if (!BuildStandardArchive(Utf8ToCp1252(version), entries, archive, &why))
        return Fail(why);
    std::ofstream file(out, std::ios::binary);
    if (!file.write(archive.data(), static_cast<std::streamsize>(archive.size())) || !file.flush())
        return Fail("cannot write " + out);
    return 0;
}

int Dump(const std::string& path)
{
    std::vector<std::string> entries;
    std::string why;
    if (!ReadPlainList(path, entries, why))
        return Fail(path + ": " + why);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        std::string line = entries[i];
        if (i > 0 && line.size() >= 2)
            line.insert(line.size() - 2, "\t");
        std::printf("%s\n", Cp1252ToUtf8(line).c_str());
    }
    return 0;
}

int Check(const std::string& path)
{
    std::vector<std::string> entries;
    std::string why;
    if (!ReadPlainList(path, entries, why))
        return Fail(path + ": " + why);
    const std::vector<std::string> problems = CheckStandardEntries(entries);
    for (const std::string& problem : problems)
        std::printf("%s: %s\n", path.c_str(), Cp1252ToUtf8(problem).c_str());
    if (problems.empty())
        std::printf("%s: %zu words, no problems\n", path.c_str(), entries.size() - 1);
    return problems.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 5 && args[0] == "pack" && args[3] == "--version")
        return Pack(args[1], args[2], args[4]);
    if (args.size() == 2 && args[0] == "dump")
        return Dump(args[1]);
    if (args.size() == 2 && args[0] == "check")
        return Check(args[1]);
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    return Usage();
}
