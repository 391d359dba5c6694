/*
 * WindowFixture keeps a temporary folder with the settings file and the word lists it writes,
 * opens the main window on them and types, clicks and reads like a user. ExpectedCandidates and
 * ExpectedFullAnagrams try every combination to find what a search should return, and WordsOfLine
 * puts result lines in the same sorted form.
 */
#include "GuiTestSupport.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <functional>

#include "app/ResultListModel.h"
#include "wordlist/StandardListFile.h"

namespace quirlbax::test {

void TypeText(QWidget* widget, const QString& text)
{
    // ASCII goes through keyClick; any other character is sent as press and release with its own
    // text, so "ü" goes out with the key code of "Ü", 0xDC, and the text "ü".
    for (QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(widget, c.toLatin1());
            continue;
        }
        // Latin-1 letters have key codes of their upper-case form.
        const auto key = static_cast<Qt::Key>(c.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Press, widget, key, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, widget, key, QString(c), Qt::NoModifier);
    }
}

// m_folder is declared before m_settings, so the folder exists when the settings file path is
// taken from it.
WindowFixture::WindowFixture()
    : m_settings(std::make_unique<QtSettingsStore>(m_folder.filePath(QStringLiteral("settings.ini"))))
{
}

WindowFixture::~WindowFixture()
{
    Destroy();
}

void WindowFixture::SetNumber(const char* section, const char* name, int value)
{
    m_settings->WriteNumber(section, name, value);
}

void WindowFixture::SetText(const char* section, const char* name, const QString& value)
{
    m_settings->WriteText(section, name, value.toStdString());
}

void WindowFixture::WriteStandardList(const std::vector<ListWord>& words)
{
    // The standard list keeps its words longest first.
    std::vector<ListWord> sorted = words;
    // Words of equal length keep the order they were given in.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const ListWord& a, const ListWord& b) { return a.word.size() > b.word.size(); });
    std::vector<PlainEntry> entries;
    for (const ListWord& word : sorted) {
        char code[4];
        // Each flag byte becomes two decimal digits: 1 gives "01", 12 gives "12"; the four-byte
        // buffer holds up to "255" and its terminator.
        std::snprintf(code, sizeof code, "%02d", word.flags);
        entries.push_back({word.word.toStdString(), code});
    }
    std::string archive;
    std::string why;
    QVERIFY2(BuildStandardArchive("Test 1.0", entries, archive, &why), why.c_str());
    QFile file(Path(QStringLiteral("wordlist.dat")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(archive.data(), static_cast<qint64>(archive.size()));
}

QString WindowFixture::UseOwnList(const QStringList& words, const QString& name)
{
    const QString path = Path(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write((words.join(u'\n') + u'\n').toUtf8());
    // UseStandardList set to 1 together with WordlistPath is what points the window at this file.
    SetNumber("Wordlists", "UseStandardList", 1);
    SetText("Wordlists", "WordlistPath", path);
    return path;
}

ui::MainWindow& WindowFixture::Open()
{
    // m_options is filled from the settings before the window is built on them, on the same
    // settings store and on the folder as its data path.
    LoadStartupSettings(*m_settings, m_options);
    m_window = std::make_unique<ui::MainWindow>(m_options, *m_settings, m_folder.path().toStdString());
    m_window->ShowAtStart();
    m_window->activateWindow();
    if (!QTest::qWaitForWindowActive(m_window.get()))
        qWarning("the main window did not become active");
    return *m_window;
}

void WindowFixture::Destroy()
{
    if (!m_window)
        return;
    // The window is closed only when it is shown and no search is running; it is destroyed either
    // way.
    if (m_window->isVisible() && !m_window->IsSearchActive())
        m_window->close();
    m_window.reset();
}

void WindowFixture::TypeStartString(const QString& text)
{
    QLineEdit* edit = Panel().startString->lineEdit();
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    TypeText(edit, text);
}

void WindowFixture::ClickStart()
{
    QTest::mouseClick(Panel().start, Qt::LeftButton);
}

QStringList SlowRunWords()
{
    const QString vowels = QStringLiteral("AEIO");
    QStringList words;
    // Every order of three of the four vowels with repeats: 4 × 4 × 4 = 64 words, from AAA to OOO.
    for (QChar a : vowels)
        for (QChar b : vowels)
            for (QChar c : vowels)
                words.append(QString(a) + b + c);
    return words;
}

QString SlowRunStart()
{
    return QStringLiteral("AEIO").repeated(6);
}

bool WindowFixture::WaitUntilIdle(int timeoutMs)
{
    // qWaitFor keeps processing events while it polls IsBusy and returns false when timeoutMs runs
    // out first.
    return QTest::qWaitFor([this] { return !m_window->IsBusy(); }, timeoutMs);
}

QString WindowFixture::Status() const
{
    return m_window->Panel().status->text();
}

QStringList WindowFixture::ResultLines() const
{
    QStringList lines;
    const ui::ResultListModel& model = m_window->Results();
    for (int row = 0; row < model.rowCount(); ++row)
        lines.append(model.data(model.index(row, ui::ResultListModel::LineColumn), Qt::DisplayRole).toString());
    return lines;
}

namespace {

bool HasVowel(const QString& word)
{
    // Only the upper-case vowels AEIOU count, so "xyz" and "ÄÖÜ" have none.
    return std::any_of(word.begin(), word.end(), [](QChar c) { return QStringLiteral("AEIOU").contains(c); });
}

// Removes the letters of word from pool, one each; false when one is missing.
bool TakeLetters(QString& pool, const QString& word)
{
    // Works on a copy, so pool is untouched when a letter is missing; for pool "LAMPE" and word
    // "PALME" every letter is found and pool ends empty.
    QString rest = pool;
    for (QChar c : word) {
        const qsizetype at = rest.indexOf(c);
        if (at < 0)
            return false;
        rest.remove(at, 1);
    }
    pool = rest;
    return true;
}

}  // namespace

QStringList ExpectedCandidates(const QStringList& words, const QString& start, const SearchRules& rules)
{
    QStringList candidates;
    for (const QString& word : words) {
        const int n = static_cast<int>(word.size());
        const int rest = static_cast<int>(start.size()) - n;
        // With 8 start letters and minWordLen 3, a 6-letter word leaves 2, too few for another
        // word, and is skipped; one of 5 leaves 3 and one of 8 leaves 0, so both stay.
        if (rules.fullAnagrams && rest > 0 && rest < rules.minWordLen)
            continue;  // what is left could not be filled by another word
        QString pool = start;
        if (n >= rules.minWordLen && n <= rules.maxWordLen && word != start && HasVowel(word) &&
            TakeLetters(pool, word))
            candidates.append(word);
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const QString& a, const QString& b) { return a.size() > b.size(); });
    return candidates;
}

QSet<QString> ExpectedFullAnagrams(const QStringList& words, const QString& start, const SearchRules& rules)
{
    const QStringList candidates = ExpectedCandidates(words, start, rules);
    QSet<QString> anagrams;
    QStringList chosen;
    // Goes depth-first, each candidate only after the one chosen before it, so no candidate is
    // used twice and each set is tried once; an empty pool records the set sorted and joined.
    std::function<void(int, const QString&)> extend = [&](int from, const QString& pool) {
        if (pool.isEmpty()) {
            QStringList sorted = chosen;
            sorted.sort();
            anagrams.insert(sorted.join(u' '));
            return;
        }
        if (chosen.size() == rules.depth)
            return;
        for (int i = from; i < candidates.size(); ++i) {
            QString rest = pool;
            if (!TakeLetters(rest, candidates[i]))
                continue;
            chosen.append(candidates[i]);
            extend(i + 1, rest);
            chosen.removeLast();
        }
    };
    extend(0, start);
    return anagrams;
}

QString WordsOfLine(const QString& line)
{
    // "PALME  LAMPE" gives "LAMPE PALME"; blanks in a row are skipped.
    QStringList words = line.split(u' ', Qt::SkipEmptyParts);
    words.sort();
    return words.join(u' ');
}

}  // namespace quirlbax::test
