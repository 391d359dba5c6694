// The main window's inputs as a user works them before any search: typing,
// the length display, when "&Start" may be pressed, the exceptions, dynamic
// limits, the switches, reset, categories, the word list display, tooltips,
// menus, and the settings and position kept from one start to the next.

#include <QAction>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QTest>
#include <QToolTip>

#include "GuiTestSupport.h"
#include "app/MainWindowTexts.h"
#include "app/ResultListModel.h"
#include "app/ResultListView.h"
#include "ui/IndicatorButton.h"
#include "ui/MessageDialog.h"

using namespace quirlbax;
using namespace quirlbax::test;

namespace {

// Reads the indicator's "indicatorState" property as text; the tests compare it with "on", "off",
// "mixed" and "unavailable", and an unset property gives an empty string.
QString StateOf(const QWidget* indicator)
{
    return indicator->property("indicatorState").toString();
}

// Presses Up for a positive count and Down for a negative one, one key per step, so -8 presses
// Down eight times and 0 presses nothing. The spin box gets focus first, so the keys reach it as a
// user's keys would.
void StepSpin(QSpinBox* spin, int steps)
{
    spin->setFocus();
    for (int i = 0; i < std::abs(steps); ++i)
        QTest::keyClick(spin, steps > 0 ? Qt::Key_Up : Qt::Key_Down);
}

}  // namespace

// Each private slot is one test, and each slot ending in _data supplies the rows for the slot of
// the same name. Every test builds its own WindowFixture, stores any settings it needs before
// Open, and then works the panel.
class InputFieldsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The length counts letters only, and an umlaut or ß counts as two: "äpfel" has 5 characters
    // but length 6, "straße" has 6 but length 7, and the blank in "Haus Baum" is left out, giving
    // 8.
    void startStringIsUpperCasedAndCounted_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("length");
        QTest::newRow("umlaut spelled out") << QStringLiteral("äpfel") << QStringLiteral("ÄPFEL") << 6;
        QTest::newRow("sharp s spelled out") << QStringLiteral("straße") << QStringLiteral("STRAßE") << 7;
        QTest::newRow("blanks do not count") << QStringLiteral("Haus Baum") << QStringLiteral("HAUS BAUM") << 8;
        QTest::newRow("digits and punctuation only") << QStringLiteral("123 !?") << QStringLiteral("123 !?") << 0;
    }

    // The start string is shown upper-cased with its umlauts and ß kept as typed, while the length
    // field holds the letter count. Start is enabled exactly when that count is above zero.
    void startStringIsUpperCasedAndCounted()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(int, length);
        WindowFixture fixture;
        fixture.Open();
        fixture.TypeStartString(typed);
        ui::MainPanel& panel = fixture.Panel();
        QCOMPARE(panel.startString->currentText(), shown);
        QCOMPARE(panel.length->text(), QString::number(length));
        QCOMPARE(panel.start->isEnabled(), length > 0);
    }

    // "2024" has no letters, so Start stays off. The appended "a" gives a length of 1 and turns
    // Start on, and Backspace removes that letter again, which turns Start off.
    void startNeedsLettersInTheStartString()
    {
        WindowFixture fixture;
        fixture.Open();
        ui::MainPanel& panel = fixture.Panel();
        QVERIFY(!panel.start->isEnabled());
        fixture.TypeStartString(QStringLiteral("2024"));
        QVERIFY(!panel.start->isEnabled());
        TypeText(panel.startString->lineEdit(), QStringLiteral("a"));
        QVERIFY(panel.start->isEnabled());
        QCOMPARE(panel.length->text(), QStringLiteral("1"));
        QTest::keyClick(panel.startString->lineEdit(), Qt::Key_Backspace);
        QVERIFY(!panel.start->isEnabled());
    }

    void presetsAreUpperCasedAsTyped()
    {
        WindowFixture fixture;
        fixture.Open();
        QLineEdit* presets = fixture.Panel().presets;
        presets->setFocus();
        // The double blank and the umlaut survive here, unlike in the exceptions field.
        TypeText(presets, QStringLiteral("haus  bäume"));
        // Only upper case here: the presets are normalised when a run starts.
        QCOMPARE(presets->text(), QStringLiteral("HAUS  BÄUME"));
    }

    // Exceptions are normalised on every keystroke: runs of blanks shrink to one, ä becomes AE,
    // the # wildcard stays, and digits are dropped. A field left empty, as with "12", does not
    // block Start, but a pattern made only of wildcards does.
    void exceptionsAreNormalisedAsTyped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("startEnabled");
        QTest::newRow("words") << QStringLiteral("haus  baum") << QStringLiteral("HAUS BAUM") << true;
        QTest::newRow("umlaut") << QStringLiteral("bär") << QStringLiteral("BAER") << true;
        QTest::newRow("pattern with a letter") << QStringLiteral("#er") << QStringLiteral("#ER") << true;
        // Wildcards alone are no valid exception.
        QTest::newRow("wildcards only") << QStringLiteral("#") << QStringLiteral("#") << false;
        QTest::newRow("digits vanish") << QStringLiteral("12") << QString() << true;
        // A letter the word data cannot hold must not turn into the "?" wildcard.
        QTest::newRow("letter outside the code page") << QStringLiteral("małe") << QStringLiteral("MAE") << true;
    }

    // A start string with letters is typed first, so Start depends only on whether the exceptions
    // are valid.
    void exceptionsAreNormalisedAsTyped()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(bool, startEnabled);
        WindowFixture fixture;
        fixture.Open();
        fixture.TypeStartString(QStringLiteral("Tierhaus"));
        QLineEdit* exceptions = fixture.Panel().exceptions;
        exceptions->setFocus();
        TypeText(exceptions, typed);
        QCOMPARE(exceptions->text(), shown);
        QCOMPARE(fixture.Panel().start->isEnabled(), startEnabled);
    }

    // After Home and "ü", the text becomes "UEHAUS". The caret is placed by its distance from the
    // end, not from the start: "HAUS" was 4 characters behind it, so it lands at 6 - 4 = 2, after
    // the inserted "UE".
    void exceptionCaretKeepsItsDistanceFromTheEnd()
    {
        WindowFixture fixture;
        fixture.Open();
        QLineEdit* exceptions = fixture.Panel().exceptions;
        exceptions->setFocus();
        TypeText(exceptions, QStringLiteral("HAUS"));
        QTest::keyClick(exceptions, Qt::Key_Home);
        TypeText(exceptions, QStringLiteral("ü"));
        QCOMPARE(exceptions->text(), QStringLiteral("UEHAUS"));
        QCOMPARE(exceptions->cursorPosition(), 2);
    }

    // A lone "#" makes the exceptions invalid. Switching them off must ignore that, disable the
    // field and hand focus to the start string.
    void switchingExceptionsOffAllowsAnInvalidPattern()
    {
        WindowFixture fixture;
        fixture.Open();
        ui::MainPanel& panel = fixture.Panel();
        fixture.TypeStartString(QStringLiteral("Tierhaus"));
        panel.exceptions->setFocus();
        TypeText(panel.exceptions, QStringLiteral("#"));
        QVERIFY(!panel.start->isEnabled());

        QTest::mouseClick(panel.disableExceptions, Qt::LeftButton);
        QCOMPARE(StateOf(panel.disableExceptions), QStringLiteral("on"));
        QVERIFY(!panel.exceptions->isEnabled());
        QVERIFY(panel.start->isEnabled());
        QVERIFY(panel.startString->hasFocus());

        // Switching the exceptions back on makes the kept "#" count again, so Start goes off. The
        // field regains focus with its whole text selected.
        QTest::mouseClick(panel.disableExceptions, Qt::LeftButton);
        QCOMPARE(StateOf(panel.disableExceptions), QStringLiteral("off"));
        QVERIFY(panel.exceptions->isEnabled());
        QVERIFY(!panel.start->isEnabled());
        QVERIFY(panel.exceptions->hasFocus());
        QCOMPARE(panel.exceptions->selectedText(), QStringLiteral("#"));
    }

    // The same switch pattern applies to the presets: off disables the field and moves focus to
    // the start string, and on re-enables it and focuses it.
    void switchingPresetsOffDisablesTheirField()
    {
        WindowFixture fixture;
        fixture.Open();
        ui::MainPanel& panel = fixture.Panel();
        QTest::mouseClick(panel.disableObligates, Qt::LeftButton);
        QVERIFY(!panel.presets->isEnabled());
        QVERIFY(panel.startString->hasFocus());
        QTest::mouseClick(panel.disableObligates, Qt::LeftButton);
        QVERIFY(panel.presets->isEnabled());
        QVERIFY(panel.presets->hasFocus());
    }

    // The step count is relative to the starting depth, which the row names give as 2. At depth 2,
    // 12 div 2 = 6 and 6 times 0.5555... truncates to 3. At depth 4 with 20 letters, 20 div 4 = 5,
    // which gives 2.77... and truncates to 2. Depth 1 sets the minimum to the full length. The
    // maximum always equals the length.
    void dynamicLimitsFollowLengthAndDepth_data()
    {
        QTest::addColumn<QString>("startString");
        QTest::addColumn<int>("depthSteps");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        // Twelve letters: depth 3 gives 12 div 3 = 4, times 0.5555... = 2.
        QTest::newRow("12 letters, depth 3") << QStringLiteral("Anagrammbaum") << 1 << 2 << 12;
        QTest::newRow("12 letters, depth 1") << QStringLiteral("Anagrammbaum") << -1 << 12 << 12;
        QTest::newRow("12 letters, depth 2") << QStringLiteral("Anagrammbaum") << 0 << 3 << 12;
        QTest::newRow("20 letters, depth 4") << QStringLiteral("Anagrammgeneratorenx") << 2 << 2 << 20;
    }

    // DynamicLimits is stored before Open so the window starts with the option, which also makes
    // its control visible.
    void dynamicLimitsFollowLengthAndDepth()
    {
        QFETCH(QString, startString);
        QFETCH(int, depthSteps);
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        WindowFixture fixture;
        fixture.SetNumber("Generation", "DynamicLimits", 1);
        fixture.Open();
        ui::MainPanel& panel = fixture.Panel();
        QVERIFY(panel.dynamicLimits->isVisible());
        fixture.TypeStartString(startString);
        StepSpin(panel.maxDepth, depthSteps);
        QCOMPARE(panel.minWordLen->value(), minimum);
        QCOMPARE(panel.maxWordLen->value(), maximum);
    }

    // Without the option, the control is hidden, and changing the depth leaves the word-length
    // bounds at 3 and 12.
    void limitsStayPutWithoutDynamicLimits()
    {
        WindowFixture fixture;
        fixture.Open();
        ui::MainPanel& panel = fixture.Panel();
        QVERIFY(!panel.dynamicLimits->isVisible());
        fixture.TypeStartString(QStringLiteral("Anagrammbaum"));
        StepSpin(panel.maxDepth, 1);
        QCOMPARE(panel.minWordLen->value(), 3);
        QCOMPARE(panel.maxWordLen->value(), 12);
    }

    // The minimum starts at 3, and two steps up give 5. The maximum starts at 12, and eight steps
    // down give 4. Since 4 is below 5, the minimum is pulled down to 4 to keep minimum <= maximum.
    void loweringTheMaximumBelowTheMinimumPullsTheMinimumDown()
    {
        WindowFixture fixture;
        fixture.Open();
        ui::MainPanel& panel = fixture.Panel();
        StepSpin(panel.minWordLen, 2);
        QCOMPARE(panel.minWordLen->value(), 5);
        StepSpin(panel.maxWordLen, -8);
        QCOMPARE(panel.maxWordLen->value(), 4);
        QCOMPARE(panel.minWordLen->value(), 4);
        // The text of the numeric fields cannot be typed into.
        panel.minWordLen->setFocus();
        // The typed "9" is refused and the value stays 4.
        TypeText(panel.minWordLen, QStringLiteral("9"));
        QCOMPARE(panel.minWordLen->value(), 4);
    }

    // Each row chooses which hold switches are on. The last row resets with Escape instead of the
    // Reset button.
    void resetKeepsWhatIsHeld_data()
    {
        QTest::addColumn<bool>("holdPresets");
        QTest::addColumn<bool>("holdExceptions");
        QTest::addColumn<bool>("byEscape");
        QTest::newRow("nothing held") << false << false << false;
        QTest::newRow("presets held") << true << false << false;
        QTest::newRow("exceptions held") << false << true << false;
        QTest::newRow("both held, Escape") << true << true << true;
    }

    // The Standards values are what reset must restore. The maximum is lowered to 8 before reset,
    // so a reset that left it alone would fail the check against 9.
    void resetKeepsWhatIsHeld()
    {
        QFETCH(bool, holdPresets);
        QFETCH(bool, holdExceptions);
        QFETCH(bool, byEscape);
        WindowFixture fixture;
        fixture.SetNumber("Standards", "MaxDepth", 4);
        fixture.SetNumber("Standards", "MaxWordLength", 9);
        fixture.SetNumber("Standards", "MinWordLength", 2);
        fixture.Open();
        ui::MainPanel& panel = fixture.Panel();
        fixture.TypeStartString(QStringLiteral("Tierhaus"));
        panel.presets->setFocus();
        TypeText(panel.presets, QStringLiteral("TIER"));
        panel.exceptions->setFocus();
        TypeText(panel.exceptions, QStringLiteral("HAUS"));
        StepSpin(panel.maxWordLen, -1);
        // The hold switches are clicked after typing, so a held field must keep text it already
        // contains.
        if (holdPresets)
            QTest::mouseClick(panel.holdObligates, Qt::LeftButton);
        if (holdExceptions)
            QTest::mouseClick(panel.holdExceptions, Qt::LeftButton);

        // Escape is sent to the start string, which holds focus after typing.
        if (byEscape)
            QTest::keyClick(panel.startString, Qt::Key_Escape);
        else
            QTest::mouseClick(panel.reset, Qt::LeftButton);

        // After either path, the start string, the length and Start are cleared, and only held
        // fields keep their text. The status returns to "Bereit." and focus goes back to the start
        // string.
        QCOMPARE(panel.startString->currentText(), QString());
        QCOMPARE(panel.length->text(), QStringLiteral("0"));
        QVERIFY(!panel.start->isEnabled());
        QCOMPARE(panel.presets->text(), holdPresets ? QStringLiteral("TIER") : QString());
        QCOMPARE(panel.exceptions->text(), holdExceptions ? QStringLiteral("HAUS") : QString());
        QCOMPARE(panel.maxDepth->value(), 4);
        QCOMPARE(panel.maxWordLen->value(), 9);
        QCOMPARE(panel.minWordLen->value(), 2);
        QCOMPARE(fixture.Status(), QStringLiteral("Bereit."));
        QVERIFY(panel.startString->hasFocus());
    }

    // With dynamic limits, reset does not use the stored standards. Both word-length bounds become
    // 1, matching the now empty start string.
    void resetWithDynamicLimitsSetsBothBoundsToOne()
    {
        WindowFixture fixture;
        fixture.SetNumber("Generation", "DynamicLimits", 1);
        fixture.Open();
        ui::MainPanel& panel = fixture.Panel();
        fixture.TypeStartString(QStringLiteral("Anagrammbaum"));
        QTest::mouseClick(panel.reset, Qt::LeftButton);
        QCOMPARE(panel.minWordLen->value(), 1);
        QCOMPARE(panel.maxWordLen->value(), 1);
    }

    void resetClearsTheResultsOnlyWhenTheOptionSaysSo_data()
    {
        QTest::addColumn<int>("resetAll");
        QTest::newRow("ResetAll on") << 1;
        QTest::newRow("ResetAll off") << 0;
    }

    // One result line, a count of 1 and a duration are set directly. Reset clears all three only
    // when ResetAll is 1, and otherwise leaves them as they were.
    void resetClearsTheResultsOnlyWhenTheOptionSaysSo()
    {
        QFETCH(int, resetAll);
        WindowFixture fixture;
        fixture.SetNumber("General", "ResetAll", resetAll);
        ui::MainWindow& window = fixture.Open();
        ui::MainPanel& panel = fixture.Panel();
        window.AddResultLine("HAUS", false);
        window.SetNumber(DisplayField::AnagramCount, 1);
        window.SetText(DisplayField::Duration, "00:00:07");
        QTest::mouseClick(panel.reset, Qt::LeftButton);
        QCOMPARE(window.Results().Count(), resetAll ? 0 : 1);
        QCOMPARE(panel.anagramCount->text(), resetAll ? QStringLiteral("0") : QStringLiteral("1"));
        QCOMPARE(panel.duration->text(), resetAll ? QStringLiteral("00:00:00") : QStringLiteral("00:00:07"));
    }

    // Two of the five categories stored as on make the master switch "mixed". A click from mixed
    // turns all five on, the next turns all off, and switching any single one on brings back
    // "mixed".
    void allCategoriesSwitchesTheFive()
    {
        WindowFixture fixture;
        fixture.SetNumber("Categories", "UseMaleNames", 1);
        fixture.SetNumber("Categories", "UsePlaces", 1);
        fixture.Open();
        ui::MainPanel& panel = fixture.Panel();
        const QList<ui::IndicatorButton*> five{panel.femaleNames, panel.maleNames, panel.anglicisms, panel.acronyms,
                                               panel.places};
        QCOMPARE(StateOf(panel.allCategories), QStringLiteral("mixed"));
        QCOMPARE(StateOf(panel.maleNames), QStringLiteral("on"));
        QCOMPARE(StateOf(panel.femaleNames), QStringLiteral("off"));

        QTest::mouseClick(panel.allCategories, Qt::LeftButton);
        QCOMPARE(StateOf(panel.allCategories), QStringLiteral("on"));
        for (auto* indicator : five)
            QCOMPARE(StateOf(indicator), QStringLiteral("on"));

        QTest::mouseClick(panel.allCategories, Qt::LeftButton);
        QCOMPARE(StateOf(panel.allCategories), QStringLiteral("off"));
        for (auto* indicator : five)
            QCOMPARE(StateOf(indicator), QStringLiteral("off"));

        QTest::mouseClick(panel.anglicisms, Qt::LeftButton);
        QCOMPARE(StateOf(panel.anglicisms), QStringLiteral("on"));
        QCOMPARE(StateOf(panel.allCategories), QStringLiteral("mixed"));
    }

    // With SaveSettings at 0, the categories are still written on quit. The word is not written,
    // since reading it returns the fallback "(none)".
    void categoriesAreSavedEvenWithoutSavingSettings()
    {
        WindowFixture fixture;
        fixture.SetNumber("General", "SaveSettings", 0);
        fixture.Open();
        fixture.TypeStartString(QStringLiteral("Tierhaus"));
        QTest::mouseClick(fixture.Panel().acronyms, Qt::LeftButton);
        QTest::mouseClick(fixture.Panel().quit, Qt::LeftButton);
        QVERIFY(!fixture.Window().isVisible());
        QCOMPARE(fixture.Settings().ReadNumber("Categories", "UseAcronyms", 0), 1);
        QCOMPARE(fixture.Settings().ReadText("Settings", "Word", "(none)"), std::string("(none)"));
    }

    // Every input is seeded before Open and checked after. The exceptions text "haus  #er" is
    // shown as "HAUS #ER". A stored 1 under ShowAnagrams checks candidateMode, and a stored 0
    // under FullSpeed leaves the action unchecked.
    void inputsAreRestoredAndSaved()
    {
        WindowFixture fixture;
        fixture.SetText("Settings", "Word", QStringLiteral("Tierhaus"));
        fixture.SetText("Settings", "Exceptions", QStringLiteral("haus  #er"));
        fixture.SetNumber("Settings", "MaxDepth", 3);
        fixture.SetNumber("Settings", "ShowAnagrams", 1);
        fixture.SetNumber("Settings", "HoldObligates", 1);
        fixture.SetNumber("Settings", "DisableExceptions", 1);
        fixture.SetNumber("Settings", "FullSpeed", 0);
        fixture.Open();
        ui::MainPanel& panel = fixture.Panel();
        QCOMPARE(panel.startString->currentText(), QStringLiteral("TIERHAUS"));
        QCOMPARE(panel.length->text(), QStringLiteral("8"));
        // The exceptions are normalised again when the window opens.
        QCOMPARE(panel.exceptions->text(), QStringLiteral("HAUS #ER"));
        QCOMPARE(panel.maxDepth->value(), 3);
        QVERIFY(panel.candidateMode->isChecked());
        QCOMPARE(StateOf(panel.holdObligates), QStringLiteral("on"));
        QCOMPARE(StateOf(panel.disableExceptions), QStringLiteral("on"));
        QVERIFY(!panel.exceptions->isEnabled());
        auto* fullSpeed = fixture.Window().findChild<QAction*>(QStringLiteral("fullSpeedAction"));
        QVERIFY(!fullSpeed->isChecked());

        // Each change here must appear in the settings after Quit. The fallback of -1 or "" makes
        // a key that was never written fail the comparison.
        fixture.TypeStartString(QStringLiteral("Ostern"));
        QTest::mouseClick(panel.fullAnagramMode, Qt::LeftButton);
        QVERIFY(panel.startString->hasFocus());
        fullSpeed->trigger();
        QTest::mouseClick(panel.holdExceptions, Qt::LeftButton);
        QTest::mouseClick(panel.quit, Qt::LeftButton);
        QVERIFY(!fixture.Window().isVisible());
        QtSettingsStore& stored = fixture.Settings();
        // MaxDepth was not touched, so it must be written back as the restored 3.
        QCOMPARE(stored.ReadText("Settings", "Word", ""), std::string("OSTERN"));
        QCOMPARE(stored.ReadNumber("Settings", "ShowAnagrams", -1), 0);
        QCOMPARE(stored.ReadNumber("Settings", "FullSpeed", -1), 1);
        QCOMPARE(stored.ReadNumber("Settings", "HoldExceptions", -1), 1);
        QCOMPARE(stored.ReadNumber("Settings", "MaxDepth", -1), 3);
    }

    // Paths longer than 50 characters are cut to their first part, " ... " and the file name,
    // keeping the separator of the path on both sides. Exactly 50 characters stay whole while 51
    // are cut, and a path with no separator is kept whole even at 60.
    void ownListPathIsShortened_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("shown");
        // 60 characters, as a list kept on a Windows drive would be named.
        QTest::newRow("60 characters") << QStringLiteral("C:\\WORT\\LISTEN\\SEHR\\LANG\\UND\\NOCH\\VIEL\\LAENGER\\AB\\EIGENE.TXT")
                                       << QStringLiteral("C:\\ ... \\EIGENE.TXT");
        QTest::newRow("Linux path") << QStringLiteral("/home/anna/Dokumente/Wortlisten/Sammlungen/2024/eigene-liste.txt")
                                    << QStringLiteral("/ ... /eigene-liste.txt");
        QTest::newRow("50 characters stay") << QStringLiteral("/home/anna/Wortlisten/Sammlung/2024/eigene-123.txt")
                                            << QStringLiteral("/home/anna/Wortlisten/Sammlung/2024/eigene-123.txt");
        QTest::newRow("51 characters") << QStringLiteral("/home/anna/Wortlisten/Sammlung/2024/eigene-1234.txt")
                                       << QStringLiteral("/ ... /eigene-1234.txt");
        QTest::newRow("no separator") << QString(60, u'x') << QString(60, u'x');
    }

    // A 1 under UseStandardList selects the own list, as the rows of wordListDisplay show.
    void ownListPathIsShortened()
    {
        QFETCH(QString, path);
        QFETCH(QString, shown);
        WindowFixture fixture;
        fixture.SetNumber("Wordlists", "UseStandardList", 1);
        fixture.SetText("Wordlists", "WordlistPath", path);
        fixture.SetNumber("Categories", "UsePlaces", 1);
        fixture.Open();
        ui::MainPanel& panel = fixture.Panel();
        QCOMPARE(panel.wordListName->text(), shown);
        QVERIFY(!panel.wordListWarning->isVisible());
        // An own list has no categories.
        for (auto* indicator : {panel.femaleNames, panel.places, panel.allCategories}) {
            QCOMPARE(StateOf(indicator), QStringLiteral("unavailable"));
            QVERIFY(!indicator->isEnabled());
        }
    }

    void wordListDisplay_data()
    {
        QTest::addColumn<int>("useOwnList");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("warning");
        QTest::newRow("standard list") << 0 << QString() << QStringLiteral("QUIRLBAX-STANDARD") << false;
        QTest::newRow("own list without path") << 1 << QString()
                                               << QStringLiteral("KEINE ANGABE - BITTE KORRIGIEREN!") << true;
        QTest::newRow("own list") << 1 << QStringLiteral("/tmp/liste.txt") << QStringLiteral("/tmp/liste.txt")
                                  << false;
    }

    // The standard list shows a fixed name. An own list without a path shows a request to correct
    // it along with the warning. Word count and longest word read 0 before any list has been
    // loaded.
    void wordListDisplay()
    {
        QFETCH(int, useOwnList);
        QFETCH(QString, path);
        QFETCH(QString, shown);
        QFETCH(bool, warning);
        WindowFixture fixture;
        fixture.SetNumber("Wordlists", "UseStandardList", useOwnList);
        fixture.SetText("Wordlists", "WordlistPath", path);
        fixture.Open();
        ui::MainPanel& panel = fixture.Panel();
        QCOMPARE(panel.wordListName->text(), shown);
        QCOMPARE(panel.wordListWarning->isVisible(), warning);
        QCOMPARE(panel.wordCount->text(), QStringLiteral("0"));
        QCOMPARE(panel.longestWord->text(), QStringLiteral("0"));
    }

    void tooltipsFollowTheOption_data()
    {
        QTest::addColumn<int>("showTips");
        QTest::newRow("on") << 1;
        QTest::newRow("off") << 0;
    }

    // The tooltip is hidden first, so a tip left from an earlier row cannot pass the check.
    void tooltipsFollowTheOption()
    {
        QFETCH(int, showTips);
        WindowFixture fixture;
        fixture.SetNumber("General", "ShowTips", showTips);
        fixture.Open();
        QPushButton* start = fixture.Panel().start;
        QToolTip::hideText();
        // A ToolTip help event at the button's centre, in both local and global coordinates,
        // stands in for the mouse resting there.
        QHelpEvent hover(QEvent::ToolTip, start->rect().center(), start->mapToGlobal(start->rect().center()));
        QApplication::sendEvent(start, &hover);
        if (showTips) {
            // Tips appear asynchronously, so QTRY_VERIFY polls until one shows or the wait times
            // out.
            QTRY_VERIFY(QToolTip::isVisible());
            QCOMPARE(QToolTip::text(), QStringLiteral("Startet den Suchlauf.\n(Alt+S)"));
            // Over a line of the result list, the list's own help.
            QToolTip::hideText();
            fixture.Window().AddResultLine("HAUS", false);
            // Help over the result list is asked of its viewport, at the centre of row 0, column
            // 1. That cell exists only after the line added just above.
            QWidget* lines = fixture.Panel().resultList->viewport();
            const QPoint overLine = fixture.Panel().resultList->visualRect(
                fixture.Panel().resultList->model()->index(0, 1)).center();
            QHelpEvent overList(QEvent::ToolTip, overLine, lines->mapToGlobal(overLine));
            QApplication::sendEvent(lines, &overList);
            QTRY_VERIFY(QToolTip::isVisible());
            QCOMPARE(QToolTip::text(), QString::fromUtf8(ui::texts::kTipResultList));
            QCOMPARE(fixture.Panel().exceptions->toolTip(), QString::fromUtf8(ui::texts::kTipExceptions));
        } else {
            QVERIFY(!QToolTip::isVisible());
            QVERIFY(fixture.Panel().exceptions->toolTip().isEmpty());
        }
        QToolTip::hideText();
    }

    // Every listed action must exist and be enabled, and QVERIFY2 names the failing action. The
    // full-speed action is checked here, since no FullSpeed setting is stored.
    void menusListEveryCommand()
    {
        WindowFixture fixture;
        ui::MainWindow& window = fixture.Open();
        const QStringList available{QStringLiteral("copyAction"),       QStringLiteral("exportAction"),
                                    QStringLiteral("quitAction"),       QStringLiteral("fullSpeedAction"),
                                    QStringLiteral("optionsAction"),    QStringLiteral("findAction"),
                                    QStringLiteral("lookupWordAction"), QStringLiteral("lookupCategoryAction"),
                                    QStringLiteral("wildcardAction"),   QStringLiteral("helpFilesAction"),
                                    QStringLiteral("aboutAction"),      QStringLiteral("reworkAction"),
                                    QStringLiteral("kitAction"),        QStringLiteral("hangmanAction"),
                                    QStringLiteral("silbenjagdAction")};
        for (const QString& name : available) {
            auto* action = window.findChild<QAction*>(name);
            QVERIFY2(action && action->isEnabled(), qPrintable(name));
        }
        QCOMPARE(window.findChild<QAction*>(QStringLiteral("fullSpeedAction"))->text(),
                 QStringLiteral("&Laufzeit optimieren (100% Systemauslastung)"));
        QVERIFY(window.findChild<QAction*>(QStringLiteral("fullSpeedAction"))->isChecked());
        QCOMPARE(window.windowTitle(), QStringLiteral("Quirlbax - Anagrammgenerator für die deutsche Sprache"));
    }

    // Resizing to 500 by 300 is clamped at once to the minimum of 782 by 534. Growing to 1000 by
    // 700 may settle asynchronously, hence QTRY_COMPARE.
    void windowKeepsItsMinimumSize()
    {
        WindowFixture fixture;
        ui::MainWindow& window = fixture.Open();
        window.resize(500, 300);
        QCOMPARE(window.size(), QSize(782, 534));
        window.resize(1000, 700);
        QTRY_COMPARE(window.size(), QSize(1000, 700));
        // The panels that grow follow the size.
        ui::MainPanel& panel = fixture.Panel();
        // The status field is 320 narrower than the panel. The progress bar sits at x 185, 50
        // above the bottom, and is 367 narrower and 16 high: a 1000-wide panel gives a status 680
        // wide and a bar 633 wide.
        QTRY_COMPARE(panel.status->width(), panel.width() - 320);
        QCOMPARE(panel.progress->geometry(), QRect(185, panel.height() - 50, panel.width() - 367, 16));
    }

    void storedPositionIsUsedOnlyWhenTheOptionSaysSo_data()
    {
        QTest::addColumn<int>("storePosition");
        QTest::newRow("on") << 1;
        QTest::newRow("off") << 0;
    }

    // The stored rectangle lies 10 and 20 inside the available area, so it is valid on any primary
    // screen.
    void storedPositionIsUsedOnlyWhenTheOptionSaysSo()
    {
        QFETCH(int, storePosition);
        WindowFixture fixture;
        fixture.SetNumber("General", "StorePosition", storePosition);
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        const QRect stored(area.left() + 10, area.top() + 20, 790, 560);
        fixture.SetNumber("Position", "left", stored.left());
        fixture.SetNumber("Position", "top", stored.top());
        // Right and bottom are stored as left plus width and top plus height: 790 wide from left
        // 10 gives 800, one past the last pixel.
        fixture.SetNumber("Position", "right", stored.left() + stored.width());
        fixture.SetNumber("Position", "bottom", stored.top() + stored.height());
        ui::MainWindow& window = fixture.Open();
        // The stored rectangle is the outer frame, in screen coordinates.
        if (storePosition)
            QCOMPARE(window.frameGeometry(), stored);
        else
            QVERIFY(window.frameGeometry() != stored);

        // The window is moved and resized before Quit so the saved position can be told apart from
        // the stored one.
        window.setGeometry(area.left() + 5, area.top() + 6, 800, 580);
        const QRect frame = window.frameGeometry();
        QTest::mouseClick(fixture.Panel().quit, Qt::LeftButton);
        QtSettingsStore& settings = fixture.Settings();
        // One is taken off right and bottom because QRect's right() and bottom() are the last
        // pixel, so 800 reads back as 799. With the option off, the seeded values are left
        // untouched at quit.
        const QRect saved(QPoint(settings.ReadNumber("Position", "left", -1), settings.ReadNumber("Position", "top", -1)),
                          QPoint(settings.ReadNumber("Position", "right", -1) - 1,
                                 settings.ReadNumber("Position", "bottom", -1) - 1));
        QCOMPARE(saved, storePosition ? frame : stored);
    }

    void windowOpensMaximisedWhenTheOptionSaysSo_data()
    {
        QTest::addColumn<int>("maximize");
        QTest::newRow("on") << 1;
        QTest::newRow("off") << 0;
    }

    // The Maximize option alone decides whether the window opens maximised.
    void windowOpensMaximisedWhenTheOptionSaysSo()
    {
        QFETCH(int, maximize);
        WindowFixture fixture;
        fixture.SetNumber("General", "Maximize", maximize);
        ui::MainWindow& window = fixture.Open();
        QCOMPARE(window.isMaximized(), maximize == 1);
    }

    // The stored rectangle starts at 5000, 4000, off the screens. The window must be brought back
    // so its top-left lies in the primary screen's available area, still at least its minimum
    // size.
    void positionOffEveryScreenIsMovedBack()
    {
        WindowFixture fixture;
        fixture.SetNumber("General", "StorePosition", 1);
        fixture.SetNumber("Position", "left", 5000);
        fixture.SetNumber("Position", "top", 4000);
        fixture.SetNumber("Position", "right", 5790);
        fixture.SetNumber("Position", "bottom", 4560);
        ui::MainWindow& window = fixture.Open();
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY(area.contains(window.geometry().topLeft()));
        QVERIFY(window.width() >= 782 && window.height() >= 534);
    }
};

// QTEST_MAIN creates the application object and runs every test slot. The moc include is needed
// because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(InputFieldsTest)
#include "InputFieldsTest.moc"
