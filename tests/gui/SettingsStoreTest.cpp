// The persistent settings store: values by section and name in an INI file,
// defaults for anything missing or unreadable, and the group routines on top.

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "settings/OptionValues.h"
#include "settings/QtSettingsStore.h"

using namespace quirlbax;

class SettingsStoreTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_folder;
    int m_fileNumber = 0;

    // Each call counts up first, so the files are settings-1.ini, settings-2.ini and so on, and no
    // two tests or data rows share a file.
    QString NewFile() { return m_folder.filePath(QStringLiteral("settings-%1.ini").arg(++m_fileNumber)); }

    // Gives an empty string when the file can't be opened, so every contains() check on it then
    // fails.
    static QString FileText(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

private Q_SLOTS:
    void valuesSurviveInTheFile()
    {
        const QString path = NewFile();
        {
            QtSettingsStore store(path);
            store.WriteNumber("Generation", "MaxAmount", 250);
            store.WriteNumber("Position", "left", -40);
            store.WriteText("Settings", "Word", "Äpfel und Birnen");
            store.WriteText("Settings", "Obligates", "A, B");
            store.WriteNumber("General", "ShowTips", 0);
            store.Flush();
        }
        const QString text = FileText(path);
        // Checked in the raw text, so the INI layout itself is tested and not just what the store
        // reads back.
        QVERIFY2(text.contains(QStringLiteral("[Settings]")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("MaxAmount=250")), qPrintable(text));
        // A fresh store on the same path has to take its values from the file.
        QtSettingsStore again(path);
        QCOMPARE(again.ReadNumber("Generation", "MaxAmount", 100), 250);
        QCOMPARE(again.ReadNumber("Position", "left", 118), -40);
        // The umlaut has to survive the trip through the file unchanged.
        QCOMPARE(again.ReadText("Settings", "Word", ""), std::string("Äpfel und Birnen"));
        QCOMPARE(again.ReadText("Settings", "Obligates", ""), std::string("A, B"));
        QCOMPARE(again.ReadNumber("General", "ShowTips", 1), 0);
    }

    // The section General as a user writes it by hand, and as files of
    // earlier versions kept it, both count; what is written shows as [General].
    void generalSectionAsWrittenByHand_data()
    {
        QTest::addColumn<QString>("header");
        QTest::newRow("by hand") << QStringLiteral("[General]");
        QTest::newRow("earlier file") << QStringLiteral("[%General]");
    }

    void generalSectionAsWrittenByHand()
    {
        QFETCH(QString, header);
        const QString path = NewFile();
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // Written byte by byte rather than through the store, the way a hand-edited file would
            // look.
            file.write((header + QStringLiteral("\nSaveSettings=0\nShowTips=0\nStorePosition=1\n"
                                                "[Generation]\nMaxAmount=7\n")).toUtf8());
        }
        {
            QtSettingsStore store(path);
            OptionValues options;
            LoadStartupSettings(store, options);
            QCOMPARE(options.SaveSettings, 0);
            QCOMPARE(options.ShowTips, 0);
            QCOMPARE(options.StorePosition, 1);
            // ResetAll is not in the file, so the default of 1 comes through.
            QCOMPARE(options.ResetAll, 1);
            QCOMPARE(options.MaxAmount, 7);
            store.WriteNumber("General", "ShowTips", 1);
            store.Flush();
        }
        const QString text = FileText(path);
        QVERIFY2(text.contains(QStringLiteral("[General]")), qPrintable(text));
        // %General may stay only in the row whose own header used it.
        QVERIFY2(!text.contains(QStringLiteral("%General")) || header.contains(u'%'), qPrintable(text));
        QtSettingsStore again(path);
        QCOMPARE(again.ReadNumber("General", "ShowTips", 0), 1);
        QCOMPARE(again.ReadNumber("General", "SaveSettings", 1), 0);
        // DeleteValue gives 0 on success, and a later read falls back to the caller's default.
        QCOMPARE(again.DeleteValue("General", "SaveSettings"), 0);
        QCOMPARE(again.ReadNumber("General", "SaveSettings", 1), 1);
    }

    void unreadableValuesGiveTheDefault_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::newRow("text where a number belongs") << QStringLiteral("zwölf");
        // 4294967296 is 2 to the power 32, one more than the largest unsigned 32-bit value.
        QTest::newRow("too big for 32 bits") << QStringLiteral("4294967296");
        QTest::newRow("empty") << QString();
    }

    void unreadableValuesGiveTheDefault()
    {
        QFETCH(QString, stored);
        const QString path = NewFile();
        {
            // QSettings writes the value as it stands, with no check by the store, and syncs it to
            // the file when it leaves the scope.
            QSettings raw(path, QSettings::IniFormat);
            raw.setValue(QStringLiteral("Standards/MaxDepth"), stored);
        }
        QtSettingsStore store(path);
        QCOMPARE(store.ReadNumber("Standards", "MaxDepth", 2), 2);
        QCOMPARE(store.ReadNumber("Standards", "Missing", 7), 7);
    }

    void textLongerThan255CharactersGivesTheDefault()
    {
        QtSettingsStore store(NewFile());
        // 255 characters are the longest text that still reads back; 256 give the default "x".
        store.WriteText("Search", "SearchPattern", std::string(255, 'a'));
        QCOMPARE(store.ReadText("Search", "SearchPattern", "x").size(), std::size_t(255));
        store.WriteText("Search", "SearchPattern", std::string(256, 'a'));
        QCOMPARE(store.ReadText("Search", "SearchPattern", "x"), std::string("x"));
    }

    void deletedValuesFallBackToTheirDefaults()
    {
        QtSettingsStore store(NewFile());
        store.WriteNumber("Hangman", "Level", 4);
        QCOMPARE(store.DeleteValue("Hangman", "Level"), 0);
        QCOMPARE(store.ReadNumber("Hangman", "Level", 2), 2);
    }

    void emptyStoreGivesTheDefaults()
    {
        QtSettingsStore store(NewFile());
        OptionValues options;
        LoadStartupSettings(store, options);
        QCOMPARE(options.SaveSettings, 1);
        QCOMPARE(options.ResetAll, 1);
        QCOMPARE(options.ShowTips, 1);
        QCOMPARE(options.StorePosition, 0);
        QCOMPARE(options.MaxDepth, 2);
        // With nothing stored, the position is the default rectangle from left 118, top 91 to
        // right 906, bottom 646.
        const WindowPosition position = RestoreWindowPosition(store);
        QCOMPARE(position.left, 118);
        QCOMPARE(position.top, 91);
        QCOMPARE(position.right, 906);
        QCOMPARE(position.bottom, 646);
    }

    void mainWindowGroupRoundTrips()
    {
        QtSettingsStore store(NewFile());
        OptionValues options;
        options.UsePlaces = 1;
        MainWindowSettings saved;
        saved.Word = "TIERHAUS";
        saved.Exceptions = "HAUS #ER";
        saved.MaxDepth = 5;
        saved.HoldObligates = 1;
        // Word, Exceptions, MaxDepth and HoldObligates go through the settings group, and
        // UsePlaces goes through the options; a load from the same store must give all of them
        // back.
        SaveMainWindowSettings(store, saved, options);

        OptionValues loadedOptions;
        MainWindowSettings loaded;
        LoadMainWindowSettings(store, loaded, loadedOptions);
        QCOMPARE(loaded.Word, saved.Word);
        QCOMPARE(loaded.Exceptions, saved.Exceptions);
        QCOMPARE(loaded.MaxDepth, 5);
        QCOMPARE(loaded.HoldObligates, 1);
        QCOMPARE(loadedOptions.UsePlaces, 1);
    }
};

QTEST_GUILESS_MAIN(SettingsStoreTest)
#include "SettingsStoreTest.moc"
