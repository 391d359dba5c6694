/*
 * Tests reading and writing word list files. It covers scrambling of entries with the classic
 * rand() generator and the length-prefixed string archive. Standard lists built by the program's
 * own producer must load back, and broken ones must fail with one error message and an empty
 * store. Plain-text own lists, a stopped load and the entry checker are covered too. Load goes
 * through LoadWordList as a search does, with a RecordingView catching messages, and Header
 * assembles the archive's leading tag, schema and class name so broken files can be built byte by
 * byte.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/Codepage.h"
#include "engine/StopSignal.h"
#include "settings/OptionValues.h"
#include "TestSupport.h"
#include "wordlist/Scrambler.h"
#include "wordlist/StringArchive.h"
#include "wordlist/WordListLoader.h"
#include "wordlist/WordStore.h"

using namespace quirlbax;
using namespace quirlbax::test;

namespace {

// Loads path as the standard list (or as a user list) the way a search does.
struct Loaded {
    // ok, messages and entryCount are copied out because the store and view they come from end
    // with Load.
    bool ok;
    std::vector<std::pair<std::string, MessageKind>> messages;
    int entryCount;
};

// UseStandardList is 1 for an own list and 0 for the standard list. The same path is passed as
// both kinds, so this option alone decides which one is read.
Loaded Load(const std::string& path, bool userList = false)
{
    OptionValues options;
    options.UseStandardList = userList ? 1 : 0;
    options.WordlistPath = path;
    WordStore store(options);
    AutoResetEvent stop;
    RecordingView view;
    const bool ok = LoadWordList(store, path, path, stop, view);
    return {ok, view.messages, store.GetEntryCount()};
}

// Tag and schema are written low byte first, then the name length with a zero high byte, then the
// name: tag 0xFFFF, schema 0 and "CStringArray" give FF FF 00 00 0C 00 and 12 name bytes.
std::string Header(std::uint16_t tag, std::uint16_t schema, const std::string& name)
{
    std::string bytes;
    bytes += static_cast<char>(tag & 0xFF);
    bytes += static_cast<char>(tag >> 8);
    bytes += static_cast<char>(schema & 0xFF);
    bytes += static_cast<char>(schema >> 8);
    bytes += static_cast<char>(name.size());
    bytes += '\0';
    return bytes + name;
}

}  // namespace

TEST(Scrambling, UsesTheClassicRuntimeGenerator)
{
    MsvcRandom random(1);  // srand(1): the well-known first values of rand()
    EXPECT_EQ(random.Next(), 41);
    EXPECT_EQ(random.Next(), 18467);
    EXPECT_EQ(random.Next(), 6334);

    const std::string plain = "ANAGRAMM01";
    const std::string scrambled = ScrambleEntry(plain, 7);
    // Scrambling keeps the length, and the key depends on the position, so unscrambling at
    // position 8 does not give back what was scrambled at 7.
    EXPECT_NE(scrambled, plain);
    EXPECT_EQ(scrambled.size(), plain.size());
    EXPECT_EQ(UnscrambleEntry(scrambled, 7), plain);
    EXPECT_EQ(UnscrambleEntry(scrambled, 7), UnscrambleEntry(scrambled, 7));
    EXPECT_NE(UnscrambleEntry(scrambled, 8), plain);
}

TEST(Scrambling, KeysAreTheGeneratorValueTimes255DividedByTheSeed)
{
    // The rule as written, with its division: seeds are the generator's values
    // plus 1, drawn from the seed constant, one per position.
    MsvcRandom seeds(kScrambleSeedConstant);
    const std::string zeros(64, '\0');
    // Unscrambling 64 zero bytes must give the key bytes themselves, so the raw key stream is
    // compared for each of 5000 positions.
    for (int position = 0; position < 5000; ++position) {
        const std::int32_t seed = seeds.Next() + 1;
        MsvcRandom random(static_cast<std::uint32_t>(seed));
        std::string keys;
        for (std::size_t i = 0; i < zeros.size(); ++i)
            keys += static_cast<char>(((random.Next() * 255) / seed) & 0xFF);
        ASSERT_EQ(UnscrambleEntry(zeros, position), keys) << "position " << position;
    }
}

TEST(StringArchive, WritesEachLengthFormAndReadsItBack)
{
    const std::string entry300(300, 'A');
    // Lengths 0, 254, 255 and 300 sit on both sides of the limit between a one-byte length and the
    // form that starts with 0xFF.
    const std::string bytes = SerializeStringArchive({"", std::string(254, 'B'), std::string(255, 'C'), entry300});
    // The 300-byte entry: prefix 0xFF, then 300 as two bytes.
    const std::size_t at = bytes.size() - 300 - 3;
    // 300 is 0x012C, written low byte first after the 0xFF prefix.
    EXPECT_EQ(bytes.substr(at, 3), std::string("\xFF\x2C\x01", 3));
    const ArchiveReadResult read = ParseStringArchive(bytes);
    ASSERT_TRUE(read.ok) << read.error;
    ASSERT_EQ(read.entries.Count(), 4u);
    EXPECT_EQ(read.entries.At(1).size(), 254u);
    EXPECT_EQ(read.entries.At(2).size(), 255u);
    EXPECT_EQ(read.entries.At(3), entry300);

    // 0x10000 is one more than two bytes can count, so this entry needs a wider length form than
    // the 300-byte one.
    const std::string huge(0x10000, 'D');
    const ArchiveReadResult hugeRead = ParseStringArchive(SerializeStringArchive({huge}));
    ASSERT_TRUE(hugeRead.ok);
    EXPECT_EQ(hugeRead.entries.At(0), huge);
}

// An own list past 4 GiB is packed with offsets that reach that far (a file
// of that size in a test would take gigabytes of memory; the width is the fix).
TEST(StringArchive, PackedOffsetsReachPast4GiB)
{
    // The offset type's width is checked when compiling, so no file of that size has to be built.
    static_assert(std::numeric_limits<decltype(PackedEntries::offsets)::value_type>::max() >= (std::uint64_t{1} << 40));
    PackedEntries entries;
    entries.Append("HAUS");
    // The last offset marks where the last entry ends: after "HAUS" in an empty set it is 4.
    EXPECT_EQ(entries.offsets.back(), 4u);
}

TEST(StringArchive, ConvertsWideStringsToTheCodePage)
{
    // 0xFF, marker 0xFFFE, then the length in characters and UTF-16LE bytes of "Öl€".
    std::string bytes = Header(0xFFFF, 0, "CStringArray") + std::string("\x01\x00", 2);
    // The header and the count of 1 are followed by 0xFF, the marker FE FF (0xFFFE read low byte
    // first) and a length of 3 characters.
    bytes += std::string("\xFF\xFE\xFF\x03", 4);
    // U+00D6, 'l' and U+20AC, two bytes each; € must map to its Windows-1252 byte.
    bytes += std::string("\xD6\x00l\x00\xAC\x20", 6);
    const ArchiveReadResult read = ParseStringArchive(bytes);
    ASSERT_TRUE(read.ok) << read.error;
    EXPECT_EQ(Cp1252ToUtf8(read.entries.At(0)), "Öl€");
}

TEST(WordListFiles, RoundTripThroughTheProducer)
{
    // Both count forms: below and above 0xFFFF entries; entries of 255 and 300 bytes.
    for (const std::size_t wordCount : {std::size_t{3}, std::size_t{70000}}) {
        // With their two-letter codes these entries take 300 and 255 bytes, so both long length
        // forms occur.
        std::vector<PlainEntry> entries = {{std::string(298, 'Q'), "01"}, {std::string(253, 'P'), "33"}};
        for (std::size_t i = 0; i < wordCount; ++i) {
            std::string word;
            // Writes i in base 26, lowest digit first, padded to four letters: i = 27 gives
            // "BBAA". Each i below 26^4 gives its own word, so all 70000 are distinct.
            for (std::size_t n = i; word.size() < 4; n /= 26)
                word += static_cast<char>('A' + n % 26);
            entries.push_back({word, i % 2 ? "04" : "01"});
        }
        std::string archive;
        ASSERT_TRUE(BuildStandardArchive("1.0", entries, archive));
        // Bytes 18 and 19 follow an 18-byte header like the one Header builds for CStringArray;
        // they read FF FF exactly when the count, words plus the version entry, reaches 0xFFFF.
        EXPECT_EQ(archive.substr(18, 2) == std::string("\xFF\xFF", 2), entries.size() + 1 >= 0xFFFF);

        TempFile file("wordlist.dat");
        file.Write(archive);
        OptionValues options;
        WordStore store(options);
        std::string why;
        ASSERT_TRUE(LoadStandardList(store, file.Path(), &why)) << why;
        // Position 0 holds the version, so word i sits at i + 1, stored as word then code, and the
        // word count leaves the version out.
        ASSERT_EQ(store.GetWordCount(), static_cast<int>(entries.size()));
        // 298 is the Q word's length without its code.
        EXPECT_EQ(store.GetLongestWordLength(), 298);
        EXPECT_EQ(store.GetEntry(0), "1.0");
        for (std::size_t i = 0; i < entries.size(); ++i)
            ASSERT_EQ(store.GetEntry(static_cast<int>(i + 1)), entries[i].word + entries[i].code) << i;

        std::vector<std::string> dumped;
        ASSERT_TRUE(ReadStandardArchive(archive, dumped));
        ASSERT_EQ(dumped.size(), entries.size() + 1);
        EXPECT_EQ(dumped[2], entries[1].word + "33");
        // The producer's order, 298 letters, then 253, then distinct four-letter words, breaks
        // neither the falling-length rule nor the no-duplicate rule.
        EXPECT_TRUE(CheckStandardEntries(dumped).empty());
    }
}

TEST(WordListFiles, RejectsBrokenStandardListsAndStaysEmpty)
{
    // The version plus two words give the three entries expected below.
    const std::string good = StandardArchive({{"HAUS", 1}, {"AST", 1}});
    const std::string header = Header(0xFFFF, 0, "CStringArray");
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"empty file", ""},
        {"wrong tag", Header(0x8001, 0, "CStringArray") + std::string("\x01\x00\x00", 3)},
        {"wrong class name", Header(0xFFFF, 0, "CObArray") + std::string("\x01\x00\x00", 3)},
        {"schema 1", Header(0xFFFF, 1, "CStringArray") + std::string("\x02\x00\x01X\x01Y", 6)},
        {"truncated entry", good.substr(0, good.size() - 2)},
        {"count larger than the file", header + std::string("\xFF\xFF\xFF\xFF\xFF\x7F\x01X", 8)},
        {"no word after the version", header + std::string("\x01\x00\x03" "1.0", 6)},
        {"word entry without a code", header + std::string("\x02\x00\x01X\x01Y", 6)},
    };
    for (const Case& c : cases) {
        TempFile file;
        file.Write(c.bytes);
        const Loaded loaded = Load(file.Path());
        EXPECT_FALSE(loaded.ok) << c.what;
        // Each failure must leave the store empty and report exactly one error, whatever the
        // cause.
        EXPECT_EQ(loaded.entryCount, 0) << c.what;
        ASSERT_EQ(loaded.messages.size(), 1u) << c.what;
        EXPECT_EQ(loaded.messages[0].first, "Wortlistendatei konnte nicht geöffnet werden.");
        EXPECT_EQ(loaded.messages[0].second, MessageKind::Error);
    }
    const Loaded missing = Load("/nonexistent/wordlist.dat");
    EXPECT_FALSE(missing.ok);
    EXPECT_EQ(missing.messages.size(), 1u);

    TempFile file;
    file.Write(good);
    const Loaded loaded = Load(file.Path());
    EXPECT_TRUE(loaded.ok);
    EXPECT_EQ(loaded.entryCount, 3);
    EXPECT_TRUE(loaded.messages.empty());
}

// Own-list words are prepared as the standard list's producer prepares its
// words, so that they meet the spelled-out start string; a word is kept once.
TEST(WordListFiles, ReadsAndPreparesUserLists)
{
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<std::string> entries;  // UTF-8
    };
    const Case cases[] = {
        {"CR LF, last line without line end", "abc\r\nDef", {"ABC", "DEF"}},
        {"LF and an empty line", "haus\n\nbaum\n", {"HAUS", "", "BAUM"}},
        {"UTF-8 umlauts spelled out", "äpfel\nÖl\nÜBEL\n", {"AEPFEL", "OEL", "UEBEL"}},
        {"ß spelled out", "Straße\nfuß\n", {"STRASSE", "FUSS"}},
        {"Windows-1252 umlauts and ß", "\xE4pfel\nstra\xDF" "e\n", {"AEPFEL", "STRASSE"}},
        {"a word more than once is kept once", "Mops\nMOPS\nOtto\nmops\n", {"MOPS", "OTTO"}},
        {"the same after spelling out", "Bär\nBAER\n", {"BAER"}},
        {"the same but for CR LF", "Mops\r\nMops\n", {"MOPS"}},
        {"UTF-8 byte order mark", "\xEF\xBB\xBFhaus\n", {"HAUS"}},
        {"other characters stay", "O'Neil-2 é\n", {"O'NEIL-2 É"}},
        {"empty file", "", {}},
    };
    for (const Case& c : cases) {
        TempFile file;
        file.Write(c.bytes);
        OptionValues options;
        options.UseStandardList = 1;
        WordStore store(options);
        AutoResetEvent stop;
        // Even the empty file counts as loaded. An empty line stays as an empty entry, and repeats
        // are dropped after spelling out, keeping the first one in its place.
        ASSERT_EQ(LoadUserList(store, file.Path(), stop), UserListResult::Loaded) << c.what;
        std::vector<std::string> entries;
        for (int i = 0; i < store.GetEntryCount(); ++i)
            entries.push_back(Cp1252ToUtf8(store.GetEntry(i)));
        EXPECT_EQ(entries, c.entries) << c.what;
    }
    const Loaded missing = Load("/nonexistent/list.txt", true);
    EXPECT_FALSE(missing.ok);
    ASSERT_EQ(missing.messages.size(), 1u);
    EXPECT_EQ(missing.messages[0].first, "Wortlistendatei konnte nicht geöffnet werden.");
}

TEST(WordListFiles, StoppingAUserListLoadLeavesTheStoreEmpty)
{
    TempFile file;
    file.Write("eins\nzwei\ndrei\n");
    OptionValues options;
    options.UseStandardList = 1;
    WordStore store(options);
    AutoResetEvent stop;
    RecordingView view;
    // The signal is set before the load starts. The load returns false with no message, leaves
    // nothing behind, and resets the auto-reset event.
    stop.Set();
    EXPECT_FALSE(LoadWordList(store, "", file.Path(), stop, view));
    EXPECT_EQ(store.GetEntryCount(), 0);
    EXPECT_TRUE(view.messages.empty());
    EXPECT_FALSE(stop.IsSet());  // the load consumed the signal
    // The next load reads the whole file again.
    EXPECT_TRUE(LoadWordList(store, "", file.Path(), stop, view));
    EXPECT_EQ(store.GetEntryCount(), 3);
}

TEST(WordListFiles, CheckReportsOrderAndFormatProblems)
{
    // "10" has no dot, BAUMHAUS is longer than HAUS before it, "1X" is no number, Ä is no A-Z
    // letter, and HAUS after the two-letter word is both longer and repeated. "X" is too short to
    // hold a code.
    const std::vector<std::string> entries = {"10", "HAUS01", "BAUMHAUS01", "AST1X", "A\xC4" "01", "HAUS01", "X"};
    const std::vector<std::string> problems = CheckStandardEntries(entries);
    const char* expected[] = {"entry 0: the version has no dot", "entry 2: word 'BAUMHAUS' is longer",
                              "entry 3: code '1X'", "entry 4: word 'A\xC4' holds characters",
                              "entry 5: word 'HAUS' is longer", "entry 5: word 'HAUS' occurs twice",
                              "entry 6: too short"};
    ASSERT_EQ(problems.size(), std::size(expected));
    for (std::size_t i = 0; i < problems.size(); ++i)
        EXPECT_EQ(problems[i].rfind(expected[i], 0), 0u) << problems[i];
}
