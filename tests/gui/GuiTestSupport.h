#pragma once
// What the widget tests share: a temporary folder with a settings file and
// word lists made by the test, the main window opened on them, and a plain
// model of the search rules to compare the window's results with.

#include <QLabel>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/MainPanel.h"
#include "app/MainWindow.h"
#include "settings/OptionValues.h"
#include "settings/QtSettingsStore.h"

namespace quirlbax::test {

// A word of a standard list made by a test, with its category flags.
struct ListWord {
    QString word;
    std::uint8_t flags = 0x01;
};

// Types text into widget key by key, umlauts included (QTest::keyClicks
// takes ASCII only).
void TypeText(QWidget* widget, const QString& text);

class WindowFixture {
public:
    WindowFixture();
    ~WindowFixture();

    QString Path(const QString& name) const { return m_folder.filePath(name); }

    // Settings the window finds when it opens (and reads back after it closed).
    QtSettingsStore& Settings() { return *m_settings; }
    void SetNumber(const char* section, const char* name, int value);
    void SetText(const char* section, const char* name, const QString& value);

    // wordlist.dat in the data folder; the words in any order.
    void WriteStandardList(const std::vector<ListWord>& words);
    // A plain text list, one word per line (UTF-8), selected as the own list.
    QString UseOwnList(const QStringList& words, const QString& name = QStringLiteral("eigene.txt"));

    // Opens the main window as the program does at start and waits until it is active.
    ui::MainWindow& Open();
    ui::MainWindow& Window() { return *m_window; }
    ui::MainPanel& Panel() { return m_window->Panel(); }
    // Destroys the window (closing it first when it is still open).
    void Destroy();

    // Typing into the start string, as a user does.
    void TypeStartString(const QString& text);
    void ClickStart();
    // Waits until no run is active and everything it reported is shown.
    bool WaitUntilIdle(int timeoutMs = 60000);
    QString Status() const;
    // The result lines as shown, top to bottom.
    QStringList ResultLines() const;

private:
    QTemporaryDir m_folder;
    std::unique_ptr<QtSettingsStore> m_settings;
    OptionValues m_options;
    std::unique_ptr<ui::MainWindow> m_window;
};

// A list on which a run with the generator slowed down goes on for a long
// time while finding anagrams steadily: every three-letter word of four
// vowels, and a start string of each vowel six times.
QStringList SlowRunWords();
QString SlowRunStart();

// The rules of a search, written plainly, for lists small enough to try
// every combination.
struct SearchRules {
    int minWordLen = 3;
    int maxWordLen = 12;
    int depth = 2;
    bool fullAnagrams = true;
};

// Candidates in the order the engine lists them: longest first, list order within a length.
QStringList ExpectedCandidates(const QStringList& words, const QString& start, const SearchRules& rules);
// Every full anagram as its words sorted and joined by blanks.
QSet<QString> ExpectedFullAnagrams(const QStringList& words, const QString& start, const SearchRules& rules);
// A result line in the same form.
QString WordsOfLine(const QString& line);

}  // namespace quirlbax::test
