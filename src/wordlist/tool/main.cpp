// quirlbax-wordlist: produces, dumps and checks the standard word list.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Codepage.h"
#include "wordlist/StandardListBuilder.h"
#include "wordlist/StandardListFile.h"
#include "wordlist/WordListLoader.h"
#include "wordlist/WordStore.h"

using namespace quirlbax;

namespace {

// Printed to standard error on misuse and to standard output for --help or -h.
constexpr const char* kUsage = R"(Usage: quirlbax-wordlist build --base FILE --data DIR --version V [--figures FILE] OUT
       quirlbax-wordlist pack IN OUT --version V
       quirlbax-wordlist dump FILE
       quirlbax-wordlist check FILE

pack   writes OUT in the wordlist.dat format from IN, a UTF-8 text file with one
       line WORD<TAB>CODE per word (CODE: the flag byte as two decimal digits),
       in the order given; V is the version entry (for example 1.0)
build  writes OUT, the standard list, from the base vocabulary FILE (UTF-8, one
       word per line, for example /usr/share/dict/ngerman) and the category
       lists DIR/*.txt (see data/README.md); prints figures, also to --figures
dump   prints the version entry, then WORD<TAB>CODE for every word (UTF-8)
check  reports order and format problems of FILE; exit status 1 when any
)";

// Exit status 2 for every usage error, so it differs from Fail's 1.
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

// The reason text from ReadWholeFile is not passed on. Instead, why becomes "cannot open" followed
// by the path, and only archive parse errors keep their own reason.
bool ReadPlainList(const std::string& path, std::vector<std::string>& entries, std::string& why)
{
    std::string archive;
    if (!ReadWholeFile(path, archive)) {
        why = "cannot open " + path;
        return false;
    }
    return ReadStandardArchive(archive, entries, &why);
}

bool WriteFile(const std::string& path, const std::string& contents)
{
    std::ofstream file(path, std::ios::binary);
    // The flush result is checked as well, so a write that only fails when the buffer is emptied
    // still reports failure.
    return file.write(contents.data(), static_cast<std::streamsize>(contents.size())) && file.flush();
}

int Pack(const std::string& in, const std::string& out, const std::string& version)
{
    std::string text;
    if (!ReadWholeFile(in, text))
        return Fail("cannot open " + in);
    std::vector<PlainEntry> entries;
    std::size_t lineNumber = 0;
    // Splits on '\n'. The counter also counts blank lines, so reported line numbers match the
    // file.
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        // A CRLF line ending is accepted, and lines left empty are skipped.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty())
            continue;
        const std::size_t tab = line.find('\t');
        if (tab == std::string::npos)
            return Fail(in + ":" + std::to_string(lineNumber) + ": expected WORD<TAB>CODE");
        // The split is at the first tab. The word is converted from UTF-8 to Windows-1252, and the
        // code is passed on unchanged.
        entries.push_back({Utf8ToCp1252(line.substr(0, tab)), line.substr(tab + 1)});
    }
    std::string archive, why;
    if (!BuildStandardArchive(Utf8ToCp1252(version), entries, archive, &why))
        return Fail(why);
    if (!WriteFile(out, archive))
        return Fail("cannot write " + out);
    return 0;
}

int Build(const std::vector<std::string>& args)
{
    std::string base, data, version, figuresPath, out;
    // Options with a value consume the next argument. The first bare argument becomes OUT. A
    // second bare argument, an unknown option, or an option at the end without a value ends in
    // usage.
    for (std::size_t i = 1; i < args.size(); ++i) {
        const bool hasValue = i + 1 < args.size();
        if (args[i] == "--base" && hasValue)
            base = args[++i];
        else if (args[i] == "--data" && hasValue)
            data = args[++i];
        else if (args[i] == "--version" && hasValue)
            version = args[++i];
        else if (args[i] == "--figures" && hasValue)
            figuresPath = args[++i];
        else if (out.empty() && !args[i].starts_with("--"))
            out = args[i];
        else
            return Usage();
    }
    if (base.empty() || data.empty() || version.empty() || out.empty())
        return Usage();
    // The program shows a version without a dot as "nicht verfuegbar".
    if (version.find('.') == std::string::npos)
        return Fail("version '" + version + "' has no dot (for example 1.0)");

    StandardListSources sources;
    sources.baseName = base;
    if (!ReadWholeFile(base, sources.baseText))
        return Fail("cannot open " + base + " (Debian: apt-get install wngerman)");
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // With an error_code, a directory that cannot be opened yields no entries and sets error
    // instead of throwing.
    for (const auto& item : std::filesystem::directory_iterator(data, error))
        if (item.is_regular_file() && RoleOfListFile(item.path().filename().string()))
            files.push_back(item.path());
    if (error)
        return Fail("cannot read " + data + ": " + error.message());
    std::sort(files.begin(), files.end());  // the same figures on every machine
    for (const auto& file : files) {
        CategoryList list{*RoleOfListFile(file.filename().string()), file.filename().string(), {}};
        if (!ReadWholeFile(file.string(), list.text))
            return Fail("cannot open " + file.string());
        sources.lists.push_back(std::move(list));
    }

    StandardList list;
    std::string why, archive;
    // Either step reports its reason through why.
    if (!BuildStandardList(sources, list, why) || !BuildStandardArchive(Utf8ToCp1252(version), list.entries, archive, &why))
        return Fail(why);
    // Write beside the target and rename, so a failed build never leaves half a list.
    const std::string partial = out + ".partial";
    if (!WriteFile(partial, archive))
        return Fail("cannot write " + partial);
    // The rename replaces OUT only after the whole archive has been written.
    std::filesystem::rename(partial, out, error);
    if (error)
        return Fail("cannot write " + out + ": " + error.message());
    // Figures are printed only after the list is in place, so a failed write prints none.
    const std::string figures = "version: " + version + "\n" + FormatFigures(list.figures);
    std::fputs(figures.c_str(), stdout);
    if (!figuresPath.empty() && !WriteFile(figuresPath, figures))
        return Fail("cannot write " + figuresPath);
    return 0;
}

int Dump(const std::string& path)
{
    std::vector<std::string> entries;
    std::string why;
    if (!ReadPlainList(path, entries, why))
        return Fail(path + ": " + why);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::string& entry = entries[i];
        // Entry 0, the version, and any entry too short to hold a code are printed whole.
        if (i > 0 && entry.size() >= 2) {
            const auto [word, code] = WordStore::SplitEntry(entry);
            std::printf("%s\t%.*s\n", Cp1252ToUtf8(word).c_str(), static_cast<int>(code.size()), code.data());
        } else {
            std::printf("%s\n", Cp1252ToUtf8(entry).c_str());
        }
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
    // build parses its own options. The other commands match only an exact argument count and
    // layout, so pack needs --version as its third argument.
    if (!args.empty() && args[0] == "build")
        return Build(args);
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
