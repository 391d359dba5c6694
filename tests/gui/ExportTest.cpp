// Export formatting and the text file: the proposed name, numbered and plain
// lines with CR LF, the clipboard form, replacing and failing to write.

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "export/ResultExport.h"

using namespace quirlbax;

// Every slot under private Q_SLOTS runs as a test, and a slot ending in _data supplies rows to the
// test of the same name. m_folder holds the written files, and QTemporaryDir removes it with the
// test object.
class ExportTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_folder;

    // Returns an empty array when the file cannot be opened, so a missing file compares equal only
    // to empty expected text.
    static QByteArray ReadFile(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private Q_SLOTS:
    // Each word gets an upper-case first letter and lower-case letters after it. Trailing blanks
    // are dropped, while blanks between words are kept as they are.
    void titleCase_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("two words") << QByteArray("hello WORLD") << QByteArray("Hello World");
        QTest::newRow("start string") << QByteArray("ostern EIER") << QByteArray("Ostern Eier");
        QTest::newRow("empty") << QByteArray() << QByteArray();
        QTest::newRow("trailing blanks") << QByteArray("TIERHAUS  ") << QByteArray("Tierhaus");
        QTest::newRow("inner blanks stay") << QByteArray("A  B") << QByteArray("A  B");
        // Windows-1252: Ä (0xC4) lower-cases to ä (0xE4), ä upper-cases to Ä.
        QTest::newRow("umlauts") << QByteArray("\xe4pfel \xc4PFEL") << QByteArray("\xc4pfel \xc4pfel");
    }

    void titleCase()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, name);
        QCOMPARE(QByteArray::fromStdString(TitleCase(text.toStdString())), name);
    }

    void exportText_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<bool>("numbered");
        QTest::addColumn<QByteArray>("text");
        const QStringList three{QStringLiteral("AST"), QStringLiteral("HAUS"), QStringLiteral("MOND")};
        // A numbered line is the number, a point and a tab before the word, and every line ends in
        // CR LF.
        QTest::newRow("three numbered") << three << true << QByteArray("1.\tAST\r\n2.\tHAUS\r\n3.\tMOND\r\n");
        QTest::newRow("three plain") << three << false << QByteArray("AST\r\nHAUS\r\nMOND\r\n");
        // One line is never numbered.
        QTest::newRow("one numbered") << QStringList{QStringLiteral("AST")} << true << QByteArray("AST\r\n");
        QTest::newRow("none") << QStringList() << true << QByteArray();
    }

    void exportText()
    {
        QFETCH(QStringList, lines);
        QFETCH(bool, numbered);
        QFETCH(QByteArray, text);
        std::vector<std::string> plain;
        for (const QString& line : lines)
            plain.push_back(line.toStdString());
        QCOMPARE(QByteArray::fromStdString(FormatExportText(plain, numbered)), text);

        const QString path = m_folder.filePath(QStringLiteral("export.txt"));
        // The writer returns how many lines it wrote: 3, 3, 1 and 0 for these rows.
        QCOMPARE(WriteExportFile(path.toStdString(), plain, numbered), int(plain.size()));
        QCOMPARE(ReadFile(path), text);
    }

    void clipboardTextEndsEveryLineWithALineFeed()
    {
        QCOMPARE(FormatClipboardText({"AB", "CD"}), std::string("AB\nCD\n"));
        QCOMPARE(FormatClipboardText({}), std::string());
    }

    // The file first holds 100 bytes. After the export it holds only the six bytes of HAUS and CR
    // LF, so the old content is cut off, not overwritten in place.
    void existingFileIsReplaced()
    {
        const QString path = m_folder.filePath(QStringLiteral("replace.txt"));
        QVERIFY(WriteTextFile(path.toStdString(), std::string(100, 'x')));
        QCOMPARE(WriteExportFile(path.toStdString(), {"HAUS"}, false), 1);
        QCOMPARE(ReadFile(path), QByteArray("HAUS\r\n"));
    }

    // A folder that does not exist makes the writer return -1, and no file is left behind.
    void fileThatCannotBeCreatedFails()
    {
        const QString path = m_folder.filePath(QStringLiteral("no-such-folder/export.txt"));
        QCOMPARE(WriteExportFile(path.toStdString(), {"HAUS"}, false), -1);
        QVERIFY(!QFile::exists(path));
    }

#ifndef Q_OS_WIN
    // The input byte is the Windows-1252 Ä. Away from Windows the file holds its UTF-8 form, so
    // decoding the bytes as UTF-8 gives Äpfel.
    void umlautsAreWrittenAsUtf8()
    {
        const QString path = m_folder.filePath(QStringLiteral("umlaut.txt"));
        QVERIFY(WriteTextFile(path.toStdString(), "\xc4pfel"));
        QCOMPARE(QString::fromUtf8(ReadFile(path)), QStringLiteral("Äpfel"));
    }
#endif
};

QTEST_GUILESS_MAIN(ExportTest)
#include "ExportTest.moc"
