// "Optionen" as a user drives it: what each page enables, what OK, Apply and
// Cancel write, which pages write at all, and how the word list choice and a
// reset of all settings reach the next search of the main window.

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <functional>

#include "GuiTestSupport.h"
#include "engine/StopSignal.h"
#include "settings/OptionsDialog.h"
#include "ui/FileDialog.h"
#include "ui/IndicatorButton.h"
#include "ui/MessageDialog.h"
#include "wordlist/StandardListFile.h"
#include "wordlist/WordListLoader.h"
#include "wordlist/WordStore.h"

using namespace quirlbax;
using namespace quirlbax::test;
using ui::OptionsDialog;

namespace {

// Two lists that answer MAUS differently: SAUM and MUSA from the standard
// list, SUMA from the own one.
const QStringList kStandardWords{QStringLiteral("TIER"), QStringLiteral("REIT"), QStringLiteral("HAUS"),
                                 QStringLiteral("MAUS"), QStringLiteral("SAUM"), QStringLiteral("MUSA")};
const QStringList kOwnWords{QStringLiteral("MAUS"), QStringLiteral("SUMA"), QStringLiteral("UMS"),
                            QStringLiteral("IGEL")};

// Looks a child up by object name anywhere below parent. When no such child exists, the warning
// names the missing widget before the test goes on with a null pointer.
template <class Widget>
Widget* Find(QWidget* parent, const char* name)
{
    auto* widget = parent->findChild<Widget*>(QString::fromLatin1(name));
    if (!widget)
        qWarning("no widget %s", name);
    return widget;
}

// Clicks near the left edge, where a check box or radio button has its mark.
void Click(QWidget* parent, const char* name)
{
    QAbstractButton* button = Find<QAbstractButton>(parent, name);
    // The point is relative to the button. Push buttons such as okButton and applyButton are
    // clicked through the same helper at the same point.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
}

// Opens "Optionen" from the main window's "&O" button, lets act work in it
// while it is open and returns the dialog's result (-1 when it never opened).
// Should act leave the dialog open (a failed check), Cancel closes it.
int WithOptions(WindowFixture& fixture, const std::function<void(OptionsDialog&)>& act)
{
    int result = -1;
    // The timer is queued before the click. The click on "&O" opens the dialog in a nested event
    // loop, and the timer fires inside that loop, where the dialog is the active modal widget. If
    // no OptionsDialog is active then, nothing is done and -1 stays.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<OptionsDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // Records any finish code, not only Accepted or Rejected. The reset test reads
        // kResetAllResult through this.
        QObject::connect(dialog, &QDialog::finished, [&](int code) { result = code; });
        act(*dialog);
        if (dialog->isVisible())
            dialog->reject();
    });
    // mouseClick returns only after the dialog's nested loop has ended, so result already holds
    // the finish code here.
    QTest::mouseClick(fixture.Panel().options, Qt::LeftButton);
    return result;
}

// Stands in for the message box where a test loads a list itself.
struct SilentMessages final : MessageSink {
    // Answers every message with kAnswerOk, whatever its kind, so a load run by the test never
    // stops at a box.
    int ShowMessage(const std::string&, MessageKind) override { return kAnswerOk; }
};

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // QVERIFY in a void helper leaves only WriteFile, so the calling test keeps running with the
    // file unwritten and fails at a later comparison.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The full anagrams of start from words, as Searched gives them.
QStringList Expected(const QStringList& words, const QString& start)
{
    SearchRules rules;
    // The values of the expected set are sorted, so the comparison with Searched ignores the order
    // of the results.
    QStringList lines = QStringList(ExpectedFullAnagrams(words, start, rules).values());
    lines.sort();
    // An empty expectation would also equal the empty result of a search in the wrong list.
    if (lines.isEmpty())
        qWarning("no anagram of %s: the test would not see a wrong list", qPrintable(start));
    return lines;
}

QStringList Searched(WindowFixture& fixture, const QString& start)
{
    fixture.TypeStartString(start);
    fixture.ClickStart();
    // A run that never ends yields this single line, which equals no expected list, so the
    // comparison fails and shows why.
    if (!fixture.WaitUntilIdle())
        return {QStringLiteral("the run did not end")};
    QStringList lines;
    // Each result line adds the entries WordsOfLine gives for it. Both sides are sorted, as in
    // Expected.
    for (const QString& line : fixture.ResultLines())
        lines.append(WordsOfLine(line));
    lines.sort();
    return lines;
}

std::vector<ListWord> StandardList()
{
    std::vector<ListWord> words;
    // Only the first member of each ListWord is set, from kStandardWords in their order.
    for (const QString& word : kStandardWords)
        words.push_back({word});
    return words;
}

// A dialog of its own over an in-memory store, for the page rules.
struct DialogFixture {
    MemorySettingsStore settings;
    OptionValues options;
    // words takes options in its initializer, so options must stay declared before it.
    WordStore words{options};
    std::unique_ptr<OptionsDialog> dialog;

    // The own list at path stored as the choice and loaded, as after a search.
    void ChooseAndLoadOwnList(const QString& path)
    {
        // The value 1 is what a click on the ownList radio sets, as
        // wordListChoiceEnablesItsControlsAndItsButtonsAreNoChange checks.
        options.UseStandardList = 1;
        options.WordlistPath = path.toStdString();
        // Stored first so a dialog opened later starts from the own list choice. Load then reads
        // options.WordlistPath.
        SaveWordListSettings(settings, options);
        QVERIFY(Load());
    }
    // What a search or a check for a newer list does first.
    bool Load(const std::string& standardList = {})
    {
        AutoResetEvent stop;
        SilentMessages silent;
        // A fresh stop event and the silent sink. An empty standardList is the default when only
        // the own list matters.
        return LoadWordList(words, standardList, options.WordlistPath, stop, silent);
    }

    OptionsDialog& Open()
    {
        // Assigning a new dialog destroys any one opened before by the same fixture.
        dialog = std::make_unique<OptionsDialog>(options, settings, words);
        dialog->show();
        // A dialog that is not exposed only warns; the checks that follow then fail on their own.
        if (!QTest::qWaitForWindowExposed(dialog.get()))
            qWarning("the options dialog was not shown");
        return *dialog;
    }
};

}  // namespace

class OptionsDialogTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The window's inputs are stored as HAUS, 5 and 1 beforehand, and MaxAmount as 77, so every
    // value read back shows whether OK wrote over it.
    void okWithoutChangesOverwritesTheStoredInputsAndOnlyShownPagesWrite()
    {
        WindowFixture fixture;
        fixture.WriteStandardList(StandardList());
        fixture.SetText("Settings", "Word", QStringLiteral("HAUS"));
        fixture.SetNumber("Settings", "MaxDepth", 5);
        fixture.SetNumber("Settings", "HoldObligates", 1);
        fixture.SetNumber("Generation", "MaxAmount", 77);
        fixture.Open();
        const int result = WithOptions(fixture, [](OptionsDialog& dialog) {
            QCOMPARE(dialog.windowTitle(), QStringLiteral("Optionen"));
            // Apply starts disabled, since nothing has changed yet.
            QVERIFY(!Find<QPushButton>(&dialog, "applyButton")->isEnabled());
            // Only the first page exists until another is shown.
            QVERIFY(Find<QWidget>(&dialog, "generalPage"));
            // Zero children named generationPage shows that the Generation page is built only when
            // first shown.
            QCOMPARE(dialog.findChildren<QWidget*>(QStringLiteral("generationPage")).size(), 0);
            Click(&dialog, "okButton");
        });
        QCOMPARE(result, int(QDialog::Accepted));
        QtSettingsStore& stored = fixture.Settings();
        // OK writes the main window's inputs as they stand, here an empty Word, MaxDepth 2 and
        // FullSpeed 1 in place of HAUS and 5.
        QCOMPARE(stored.ReadText("Settings", "Word", "missing"), std::string());
        QCOMPARE(stored.ReadNumber("Settings", "MaxDepth", -1), 2);
        QCOMPARE(stored.ReadNumber("Settings", "FullSpeed", -1), 1);
        QCOMPARE(stored.ReadNumber("Settings", "HoldObligates", -1), 1);  // the switches stay
        QCOMPARE(stored.ReadNumber("General", "ShowTips", -1), 1);
        // Pages never shown write nothing.
        QCOMPARE(stored.ReadNumber("Generation", "MaxAmount", -1), 77);
        // The default -1 comes back only when the key is absent, which shows that no page writing
        // it was shown.
        QCOMPARE(stored.ReadNumber("Standards", "MaxDepth", -1), -1);
        QCOMPARE(stored.ReadNumber("Wordlists", "UseStandardList", -1), -1);
        // The window keeps what it shows.
        QCOMPARE(fixture.Panel().startString->currentText(), QStringLiteral("HAUS"));
    }

    // One switch on the General page drives the help label. Apply writes the switch to both
    // options and settings and then disables itself again.
    void generalHelpTextFollowsTheTipsSwitch()
    {
        DialogFixture f;
        OptionsDialog& dialog = f.Open();
        auto* help = Find<QLabel>(&dialog, "helpText");
        QVERIFY(help->isEnabled());
        // showTips starts on, so this click turns the tips off and the help label off with them.
        Click(&dialog, "showTips");
        QVERIFY(!help->isEnabled());
        QVERIFY(Find<QPushButton>(&dialog, "applyButton")->isEnabled());
        Click(&dialog, "applyButton");
        QCOMPARE(f.options.ShowTips, 0);
        QCOMPARE(f.settings.ReadNumber("General", "ShowTips", -1), 0);
        QVERIFY(!Find<QPushButton>(&dialog, "applyButton")->isEnabled());
    }

    void generationLimitsEnableTheirNumbersAndStepWithinRange()
    {
        DialogFixture f;
        OptionsDialog& dialog = f.Open();
        dialog.ShowPage(OptionsDialog::Generation);
        auto* duration = Find<QSpinBox>(&dialog, "maxDuration");
        auto* amount = Find<QSpinBox>(&dialog, "maxAmount");
        // Both spin boxes stay disabled while their switches are off.
        QVERIFY(!duration->isEnabled());
        QVERIFY(!amount->isEnabled());
        // The duration's editor is read-only, so its value changes only by stepping.
        QVERIFY(duration->findChild<QLineEdit*>()->isReadOnly());

        Click(&dialog, "useMaxDuration");
        QVERIFY(duration->isEnabled());
        // QTRY because the focus moves to the spin box through the event loop after the click.
        QTRY_VERIFY(duration->hasFocus());
        QCOMPARE(duration->value(), 5);
        QList<int> seen;
        // Thirteen steps up from 5 go up by 5 to 60 and then stay there, which proves both the
        // step and the maximum.
        for (int i = 0; i < 13; ++i) {
            QTest::keyClick(duration, Qt::Key_Up);
            seen.append(duration->value());
        }
        QCOMPARE(seen, (QList<int>{10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 60, 60}));
        QTest::keyClick(duration, Qt::Key_Down);
        QCOMPARE(duration->value(), 55);

        Click(&dialog, "useMaxAmount");
        QVERIFY(amount->isEnabled());
        QTest::keyClick(amount, Qt::Key_Up);
        // The amount starts at 100 and steps by 1.
        QCOMPARE(amount->value(), 101);
        QCOMPARE(amount->minimum(), 1);
        QCOMPARE(amount->maximum(), 10000);
        amount->setValue(10000);
        // Stepping up at the maximum leaves 10000.
        QTest::keyClick(amount, Qt::Key_Up);
        QCOMPARE(amount->text(), QStringLiteral("10000"));  // no thousands separator

        Click(&dialog, "useMaxDuration");
        QVERIFY(!duration->isEnabled());
        // Showing the page again applies the rules from the current values.
        dialog.ShowPage(OptionsDialog::General);
        dialog.ShowPage(OptionsDialog::Generation);
        QVERIFY(!duration->isEnabled());
        QVERIFY(amount->isEnabled());

        Click(&dialog, "okButton");
        // The duration value of 55 is written even though its switch is off.
        QCOMPARE(f.settings.ReadNumber("Generation", "MaxDuration", -1), 55);
        QCOMPARE(f.settings.ReadNumber("Generation", "UseMaxDuration", -1), 0);
        QCOMPARE(f.settings.ReadNumber("Generation", "MaxAmount", -1), 10000);
        QCOMPARE(f.options.UseMaxAmount, 1);
    }

    void wordListChoiceEnablesItsControlsAndItsButtonsAreNoChange()
    {
        DialogFixture f;
        ui::FileDialogRecorder files;
        OptionsDialog& dialog = f.Open();
        dialog.ShowPage(OptionsDialog::WordLists);
        auto* apply = Find<QPushButton>(&dialog, "applyButton");
        auto* path = Find<QLineEdit>(&dialog, "wordlistPath");
        auto* checkNow = Find<QPushButton>(&dialog, "checkNow");
        auto* browse = Find<QPushButton>(&dialog, "browse");
        // By default the standard list is chosen: only checkNow is enabled, while the path, browse
        // and the rules text are not.
        QVERIFY(checkNow->isEnabled());
        QVERIFY(!path->isEnabled());
        QVERIFY(!browse->isEnabled());
        QVERIFY(!Find<QLabel>(&dialog, "rulesText")->isEnabled());

        QList<QWidget*> checkOwners;
        // The check is replaced by a recorder. A click must call it once with the dialog as owner,
        // and it must not enable Apply.
        dialog.SetUpdateCheck([&](QWidget* owner) { checkOwners.append(owner); });
        QTest::mouseClick(checkNow, Qt::LeftButton);
        QCOMPARE(checkOwners, QList<QWidget*>{&dialog});
        QVERIFY(!apply->isEnabled());

        Click(&dialog, "ownList");
        QVERIFY(path->isEnabled());
        QVERIFY(browse->isEnabled());
        QVERIFY(!checkNow->isEnabled());
        QVERIFY(!Find<QLabel>(&dialog, "checkText")->isEnabled());
        QTRY_VERIFY(path->hasFocus());
        QCOMPARE(f.options.UseStandardList, 1);  // a radio click takes its value at once
        QVERIFY(apply->isEnabled());
        // Applying disables Apply, so the browse step below starts from no pending change.
        Click(&dialog, "applyButton");
        QVERIFY(!apply->isEnabled());

        // The recorder answers the next file dialog with this path. Browse proposes "Wordlist" as
        // the name, fills the path in and leaves Apply disabled; only typing enables it.
        files.QueueFile(QStringLiteral("/tmp/liste.txt"));
        QTest::mouseClick(browse, Qt::LeftButton);
        QCOMPARE(files.ProposedNames(), QStringList{QStringLiteral("Wordlist")});
        QCOMPARE(path->text(), QStringLiteral("/tmp/liste.txt"));
        QVERIFY(!apply->isEnabled());
        QTest::keyClicks(path, QStringLiteral("x"));
        QVERIFY(apply->isEnabled());
    }

    void confirmingAPathInOtherLetterCaseKeepsTheLoadedList()
    {
        QTemporaryDir folder;
        const QString listPath = folder.filePath(QStringLiteral("Eigene.txt"));
        // A list of two words, so GetEntryCount() == 2 tells that the loaded own list is still in
        // place after OK.
        WriteFile(listPath, "maus\nsaum\n");

        struct Case {
            const char* what;
            QString typed;
            bool kept;
        };
        // The first two typed paths name the same file as listPath, by letter case and by blanks;
        // the third names a file that does not exist.
        const Case cases[] = {
            {"same path, other letter case", listPath.toUpper(), true},
            {"blanks around the path", QStringLiteral("  ") + listPath + QStringLiteral(" "), true},
            {"another file", listPath + QStringLiteral(".alt"), false},
        };
        for (const Case& c : cases) {
            DialogFixture f;
            f.ChooseAndLoadOwnList(listPath);
            OptionsDialog& dialog = f.Open();
            dialog.ShowPage(OptionsDialog::WordLists);
            auto* path = Find<QLineEdit>(&dialog, "wordlistPath");
            // Select all first so that typing replaces the path instead of adding to it.
            path->selectAll();
            QTest::keyClicks(path, c.typed);
            Click(&dialog, "okButton");
            QCOMPARE(f.words.GetEntryCount() == 2, c.kept);
            // The path is stored trimmed but in the letter case typed: "  /d/Eigene.txt " is
            // stored as "/d/Eigene.txt".
            QCOMPARE(f.options.WordlistPath, c.typed.trimmed().toStdString());
        }
    }

    void cancelAfterTheStandardListWasLoadedBringsTheOwnListBack()
    {
        QTemporaryDir folder;
        const QString own = folder.filePath(QStringLiteral("eigene.txt"));
        WriteFile(own, "maus\nsaum\n");
        const std::string standard = folder.filePath(QStringLiteral("wordlist.dat")).toStdString();
        std::string archive;
        // A one-entry archive with TIER, written where Load(standard) looks for the standard list.
        QVERIFY(BuildStandardArchive("1.0", {{"TIER", "01"}}, archive));
        WriteFile(QString::fromStdString(standard), QByteArray::fromStdString(archive));

        DialogFixture f;
        f.ChooseAndLoadOwnList(own);
        OptionsDialog& dialog = f.Open();
        dialog.ShowPage(OptionsDialog::WordLists);
        // The radio click takes its value at once, so the Load below already follows the standard
        // list choice.
        Click(&dialog, "standardList");
        // What a check for a newer standard list does: it loads the standard list.
        QVERIFY(f.Load(standard));
        QVERIFY(f.words.UsesStandardList());
        // Cancel brings the own list choice back into options. The next Load then replaces the
        // standard list with the own file, whose first word "maus" reads as MAUS.
        Click(&dialog, "cancelButton");
        QVERIFY(f.options.UsesOwnList());
        QVERIFY(f.Load(standard));
        QVERIFY(!f.words.UsesStandardList());
        QCOMPARE(f.words.GetEntry(0), std::string("MAUS"));
    }

    void standardsAreWrittenAndTheirRangesHold()
    {
        DialogFixture f;
        OptionsDialog& dialog = f.Open();
        dialog.ShowPage(OptionsDialog::Standards);
        // Each spin box ranges from 1 to the given maximum: 26, 26 and 32.
        const std::pair<const char*, int> ranges[] = {{"minWordLength", 26}, {"maxWordLength", 26}, {"maxDepth", 32}};
        for (const auto& [name, maximum] : ranges) {
            auto* spin = Find<QSpinBox>(&dialog, name);
            QCOMPARE(spin->minimum(), 1);
            QCOMPARE(spin->maximum(), maximum);
        }
        // One step up each. The stored 3 and 4 show that the starting values were 2 and 3, while
        // MaxWordLength is written at 12 though it was never touched.
        QTest::keyClick(Find<QSpinBox>(&dialog, "maxDepth"), Qt::Key_Up);
        QTest::keyClick(Find<QSpinBox>(&dialog, "minWordLength"), Qt::Key_Up);
        Click(&dialog, "okButton");
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(f.settings.ReadNumber("Standards", "MaxDepth", -1), 3);
        QCOMPARE(f.settings.ReadNumber("Standards", "MinWordLength", -1), 4);
        QCOMPARE(f.settings.ReadNumber("Standards", "MaxWordLength", -1), 12);
    }

    void anOwnListChosenWithBrowseIsSearchedAndItsLongPathKept()
    {
        WindowFixture fixture;
        fixture.WriteStandardList(StandardList());
        // A path longer than the other texts of the settings may be.
        QDir(fixture.Path(QString())).mkpath(QString(120, u'v') + u'/' + QString(120, u'w'));
        const QString longPath =
            fixture.Path(QString(120, u'v') + u'/' + QString(120, u'w') + QStringLiteral("/Wörter.txt"));
        QVERIFY(longPath.size() > 255);
        // The file name holds an umlaut, and the words are written as UTF-8 with one word per
        // line.
        WriteFile(longPath, (kOwnWords.join(u'\n') + u'\n').toUtf8());
        fixture.Open();
        // Before the change a search reads the standard list.
        QCOMPARE(Searched(fixture, QStringLiteral("Tier")), Expected(kStandardWords, QStringLiteral("TIER")));

        ui::FileDialogRecorder files;
        files.QueueFile(longPath);
        ui::MessageRecorder messages;
        WithOptions(fixture, [](OptionsDialog& dialog) {
            dialog.ShowPage(OptionsDialog::WordLists);
            Click(&dialog, "ownList");
            // Browse takes the queued long path from the file dialog recorder.
            Click(&dialog, "browse");
            Click(&dialog, "okButton");
        });
        // The window shows the shortened form of the path, not the path itself.
        QCOMPARE(fixture.Panel().wordListName->text(), ui::MainWindow::ShortenListPath(longPath));
        QCOMPARE(Searched(fixture, QStringLiteral("Maus")), Expected(kOwnWords, QStringLiteral("MAUS")));

        // The path survives a restart in full.
        fixture.Destroy();
        // Reads settings.ini afresh after the window is gone: the stored path must come back in
        // full with the own list chosen.
        QtSettingsStore restarted(fixture.Path(QStringLiteral("settings.ini")));
        OptionValues options;
        LoadStartupSettings(restarted, options);
        QCOMPARE(QString::fromStdString(options.WordlistPath), longPath);
        QVERIFY(options.UsesOwnList());
    }

    void resetAllWithAnOwnListLoadedSearchesTheStandardListNext()
    {
        WindowFixture fixture;
        fixture.WriteStandardList(StandardList());
        // Own list, amount limit and hold exceptions are all set up beforehand, so the reset has
        // something to undo in each.
        fixture.UseOwnList(kOwnWords);
        fixture.SetNumber("Generation", "UseMaxAmount", 1);
        fixture.SetNumber("Settings", "HoldExceptions", 1);
        fixture.Open();
        QCOMPARE(Searched(fixture, QStringLiteral("Maus")), Expected(kOwnWords, QStringLiteral("MAUS")));
        fixture.TypeStartString(QStringLiteral("Igel"));
        // The amount limit is visible before the reset, so its disappearance below is a change.
        QVERIFY(fixture.Panel().amountLimit->isVisibleTo(&fixture.Window()));

        ui::MessageRecorder messages;
        const int result = WithOptions(fixture, [](OptionsDialog& dialog) {
            dialog.ShowPage(OptionsDialog::Standards);
            Click(&dialog, "resetAllSettings");
        });
        // The dialog ends with kResetAllResult instead of Accepted, and without asking a question
        // first.
        QCOMPARE(result, kResetAllResult);
        QVERIFY(messages.Texts().isEmpty());  // no question asked

        ui::MainPanel& panel = fixture.Panel();
        QCOMPARE(panel.wordListName->text(), QStringLiteral("QUIRLBAX-STANDARD"));
        QCOMPARE(panel.startString->currentText(), QString());  // the reset button's action ran
        QVERIFY(!panel.amountLimit->isVisibleTo(&fixture.Window()));
        QCOMPARE(panel.holdExceptions->State(), ui::IndicatorState::Off);
        // -1 means the Wordlists key is gone from the stored settings.
        QCOMPARE(fixture.Settings().ReadNumber("Wordlists", "UseStandardList", -1), -1);
        // The next search reads the standard list, not the own list's words as if scrambled.
        QCOMPARE(Searched(fixture, QStringLiteral("Maus")), Expected(kStandardWords, QStringLiteral("MAUS")));
        // A second search shows that the standard list stays in use and was not a one-time load.
        QCOMPARE(Searched(fixture, QStringLiteral("Reit")), Expected(kStandardWords, QStringLiteral("REIT")));
    }

    void dynamicLimitsSwitchedOffRestoreTheStandardLengths()
    {
        WindowFixture fixture;
        fixture.WriteStandardList(StandardList());
        // With dynamic limits on, the eight letters of "Tierhaus" set the maximum word length to 8
        // in place of the stored 9.
        fixture.SetNumber("Generation", "DynamicLimits", 1);
        fixture.SetNumber("Standards", "MaxWordLength", 9);
        fixture.SetNumber("Standards", "MinWordLength", 4);
        fixture.Open();
        fixture.TypeStartString(QStringLiteral("Tierhaus"));
        QCOMPARE(fixture.Panel().maxWordLen->value(), 8);
        WithOptions(fixture, [](OptionsDialog& dialog) {
            dialog.ShowPage(OptionsDialog::Generation);
            Click(&dialog, "dynamicLimits");
            Click(&dialog, "okButton");
        });
        // Switching dynamic limits off and pressing OK brings back the stored 9 and 4 and hides
        // the dynamic limits control.
        QCOMPARE(fixture.Panel().maxWordLen->value(), 9);
        QCOMPARE(fixture.Panel().minWordLen->value(), 4);
        QVERIFY(!fixture.Panel().dynamicLimits->isVisibleTo(&fixture.Window()));
    }
};

QTEST_MAIN(OptionsDialogTest)
#include "OptionsDialogTest.moc"
