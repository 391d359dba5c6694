// The result list as a user works it: numbering, sorted insertion, marking
// with the mouse, the result list menu, export to a file and the clipboard,
// and lists far larger than the screen.

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFile>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QMenu>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTest>
#include <QToolTip>

#include "GuiTestSupport.h"
#include "app/MainWindowTexts.h"
#include "app/ResultListModel.h"
#include "app/ResultListView.h"
#include "ui/FileDialog.h"
#include "ui/MessageDialog.h"

using namespace quirlbax;
using namespace quirlbax::test;

namespace {

// Reads the display text of the number column for each row in turn.
QStringList NumbersShown(const ui::ResultListModel& model)
{
    QStringList numbers;
    for (int row = 0; row < model.rowCount(); ++row)
        numbers.append(model.data(model.index(row, ui::ResultListModel::NumberColumn), Qt::DisplayRole).toString());
    return numbers;
}

QStringList CountingNumbers(int count)
{
    QStringList numbers;
    // The number column shows each number followed by a blank, as in "1 ", "2 ", "3 ".
    for (int i = 1; i <= count; ++i)
        numbers.append(QStringLiteral("%1 ").arg(i));
    return numbers;
}

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty, so a failed export differs from any expected
    // content that is not empty.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class ResultListTest : public QObject {
    Q_OBJECT

private:
    // Created anew by init and dropped by cleanup for each test function and data row, so no
    // window state carries over.
    std::unique_ptr<WindowFixture> m_fixture;

    ui::MainWindow& Window() { return m_fixture->Window(); }
    ui::ResultListView* List() { return m_fixture->Panel().resultList; }

    // The word frequency ranks beside the test's word list.
    void WriteRanks(const QByteArray& words)
    {
        // One word per line. The expected orders of the ranking tests depend on which words appear
        // here.
        QFile file(m_fixture->Path(QStringLiteral("wordranks.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(words);
    }

    // A window whose list holds lines, as a run would have added them.
    void OpenWithLines(const QStringList& lines, bool sorted = false)
    {
        m_fixture->Open();
        for (const QString& line : lines)
            Window().AddResultLine(line.toStdString(), sorted);
        // The count shown is set to the number of lines added. The removal tests expect it to keep
        // that value after lines are removed.
        Window().SetNumber(DisplayField::AnagramCount, static_cast<std::uint64_t>(lines.size()));
    }

    void ClickRow(int row, Qt::KeyboardModifiers modifiers = {})
    {
        const QModelIndex index = List()->model()->index(row, ui::ResultListModel::LineColumn);
        // Clicks the centre of the line cell of the row, with any modifiers such as Shift or Ctrl.
        QTest::mouseClick(List()->viewport(), Qt::LeftButton, modifiers, List()->visualRect(index).center());
    }

    // Right click on a line, then a click on the entry of the menu that opens there.
    void ChooseFromResultMenu(const char* actionName)
    {
        const QModelIndex index = List()->model()->index(0, ui::ResultListModel::LineColumn);
        const QPoint at = List()->visualRect(index).center();
        QWidget* viewport = List()->viewport();
        // The right button, then the context-menu request the platform sends with it.
        QTest::mouseClick(viewport, Qt::RightButton, {}, at);
        // The global position comes from the same point in the viewport, so the menu opens where
        // the right click landed.
        QContextMenuEvent request(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
        QApplication::sendEvent(viewport, &request);
        auto* menu = Window().findChild<QMenu*>(QStringLiteral("resultMenu"));
        // QTRY because the menu becomes visible through the event loop.
        QTRY_VERIFY(menu->isVisible());
        QAction* action = menu->findChild<QAction*>(QString::fromLatin1(actionName));
        QVERIFY(action);
        // Clicks the centre of the entry's area; the menu must then close.
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
        QTRY_VERIFY(!menu->isVisible());
    }

    // Runs one of the window's copy or export commands the way a user would.
    void Trigger(const QString& how)
    {
        // Any text not listed here falls through to the export entry of the result menu.
        if (how == QStringLiteral("button C"))
            QTest::mouseClick(m_fixture->Panel().copy, Qt::LeftButton);
        else if (how == QStringLiteral("button E"))
            QTest::mouseClick(m_fixture->Panel().exportResults, Qt::LeftButton);
        else if (how == QStringLiteral("Datei menu copy"))
            Window().findChild<QAction*>(QStringLiteral("copyAction"))->trigger();
        else if (how == QStringLiteral("Datei menu export"))
            Window().findChild<QAction*>(QStringLiteral("exportAction"))->trigger();
        else if (how == QStringLiteral("result menu copy"))
            ChooseFromResultMenu("menuCopyAction");
        else
            ChooseFromResultMenu("menuExportAction");
    }

private Q_SLOTS:
    void init() { m_fixture = std::make_unique<WindowFixture>(); }
    void cleanup() { m_fixture.reset(); }

    void linesAreNumberedInTheirOrder_data()
    {
        QTest::addColumn<bool>("sorted");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("sorted") << true
                                << QStringList{QStringLiteral("AST"), QStringLiteral("HAUS"), QStringLiteral("MOND")};
        QTest::newRow("appended") << false
                                  << QStringList{QStringLiteral("MOND"), QStringLiteral("AST"), QStringLiteral("HAUS")};
    }

    // The same three lines are added either sorted or appended. Both orders are numbered 1 to 3
    // from the top, under the headers "Nr." and "Anagramm".
    void linesAreNumberedInTheirOrder()
    {
        QFETCH(bool, sorted);
        QFETCH(QStringList, shown);
        OpenWithLines({QStringLiteral("MOND"), QStringLiteral("AST"), QStringLiteral("HAUS")}, sorted);
        QCOMPARE(m_fixture->ResultLines(), shown);
        QCOMPARE(NumbersShown(Window().Results()), CountingNumbers(3));
        auto* model = List()->model();
        QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Nr."));
        QCOMPARE(model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Anagramm"));
    }

    // "Natürlichste zuerst" puts the common words first, the numbering and
    // the marks follow; "Ursprüngliche Reihenfolge" brings the list order
    // back. The choice is remembered.
    void rankingSortsAndListOrderComesBack_data()
    {
        QTest::addColumn<bool>("sorted");
        QTest::addColumn<QStringList>("listOrder");
        QTest::newRow("appended") << false
                                  << QStringList{QStringLiteral("WAMS ZUNFT QX"), QStringLiteral("ROSE GARTEN"),
                                                 QStringLiteral("HAUS MANN"), QStringLiteral("GARTENHAUS")};
        QTest::newRow("sorted") << true
                                << QStringList{QStringLiteral("GARTENHAUS"), QStringLiteral("HAUS MANN"),
                                               QStringLiteral("ROSE GARTEN"), QStringLiteral("WAMS ZUNFT QX")};
    }

    void rankingSortsAndListOrderComesBack()
    {
        QFETCH(bool, sorted);
        QFETCH(QStringList, listOrder);
        WriteRanks("HAUS\nMANN\nROSE\nGARTEN\n");
        m_fixture->SetNumber("General", "SortResults", sorted ? 1 : 0);
        OpenWithLines({QStringLiteral("WAMS ZUNFT QX"), QStringLiteral("ROSE GARTEN"), QStringLiteral("HAUS MANN"),
                       QStringLiteral("GARTENHAUS")},
                      sorted);
        QCOMPARE(m_fixture->ResultLines(), listOrder);
        // Marks GARTENHAUS wherever it stands in list order, so the checks below can see that the
        // mark follows the line.
        ClickRow(static_cast<int>(listOrder.indexOf(QStringLiteral("GARTENHAUS"))));

        ChooseFromResultMenu("rankAction");
        const QStringList ranked{QStringLiteral("HAUS MANN"), QStringLiteral("ROSE GARTEN"),
                                 QStringLiteral("GARTENHAUS"), QStringLiteral("WAMS ZUNFT QX")};
        // QTRY because the ranked order may appear only after the event loop has run.
        QTRY_COMPARE(m_fixture->ResultLines(), ranked);
        QCOMPARE(NumbersShown(Window().Results()), CountingNumbers(4));
        QCOMPARE(List()->MarkedLines(), std::vector<std::string>{"GARTENHAUS"});
        // The default 0 here and 1 below differ from the expected value, so a missing key fails
        // each check.
        QCOMPARE(m_fixture->Settings().ReadNumber("General", "RankResults", 0), 1);

        ChooseFromResultMenu("listOrderAction");
        QCOMPARE(m_fixture->ResultLines(), listOrder);
        QCOMPARE(NumbersShown(Window().Results()), CountingNumbers(4));
        QCOMPARE(List()->MarkedLines(), std::vector<std::string>{"GARTENHAUS"});
        QCOMPARE(m_fixture->Settings().ReadNumber("General", "RankResults", 1), 0);
    }

    // With the choice remembered, a run shows its results ranked once it has
    // ended; a fresh install keeps the list order of the run.
    void aRunEndsRankedWhenTheChoiceIsRemembered_data()
    {
        QTest::addColumn<int>("rankResults");
        QTest::addColumn<QStringList>("shown");
        // -1 leaves RankResults unstored, as on a fresh install. The run on HAUSMANN over the four
        // words then gives its two lines in the order the run produced them.
        QTest::newRow("fresh install") << -1 << QStringList{QStringLiteral("HANN MAUS"), QStringLiteral("HAUS MANN")};
        QTest::newRow("ranked") << 1 << QStringList{QStringLiteral("HAUS MANN"), QStringLiteral("HANN MAUS")};
    }

    void aRunEndsRankedWhenTheChoiceIsRemembered()
    {
        QFETCH(int, rankResults);
        QFETCH(QStringList, shown);
        WriteRanks("HAUS\nMANN\n");
        m_fixture->WriteStandardList({{QStringLiteral("HANN")}, {QStringLiteral("HAUS")}, {QStringLiteral("MANN")},
                                      {QStringLiteral("MAUS")}});
        if (rankResults >= 0)
            m_fixture->SetNumber("General", "RankResults", rankResults);
        m_fixture->Open();
        m_fixture->TypeStartString(QStringLiteral("HAUSMANN"));
        m_fixture->ClickStart();
        QVERIFY(m_fixture->WaitUntilIdle());
        // QTRY because the ranking is applied after the run has ended.
        QTRY_COMPARE(m_fixture->ResultLines(), shown);
        QCOMPARE(NumbersShown(Window().Results()), CountingNumbers(2));
    }

    void secondClickOnTheOnlyMarkedLineUnmarksIt()
    {
        OpenWithLines({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")});
        ClickRow(1);
        QCOMPARE(List()->MarkedRows(), std::vector<int>{1});
        // A second click on the only marked line unmarks it, and a third marks it again.
        ClickRow(1);
        QCOMPARE(List()->MarkedRows(), std::vector<int>{});
        ClickRow(1);
        QCOMPARE(List()->MarkedRows(), std::vector<int>{1});
        // Shift extends, Ctrl adds; a plain click on another line marks only that one.
        ClickRow(3, Qt::ShiftModifier);
        QCOMPARE(List()->MarkedRows(), std::vector<int>({1, 2, 3}));
        ClickRow(0, Qt::ControlModifier);
        QCOMPARE(List()->MarkedRows(), std::vector<int>({0, 1, 2, 3}));
        ClickRow(2);
        QCOMPARE(List()->MarkedRows(), std::vector<int>{2});
        // Clicking another line after that one marks the new line, not nothing.
        ClickRow(0);
        QCOMPARE(List()->MarkedRows(), std::vector<int>{0});
    }

    void removingMarkedLinesRenumbers()
    {
        const QStringList five{QStringLiteral("EINS"), QStringLiteral("ZWEI"), QStringLiteral("DREI"),
                               QStringLiteral("VIER"), QStringLiteral("FUENF")};
        OpenWithLines(five);
        ClickRow(1);
        // Rows 1 and 3 are marked, ZWEI and VIER, and removing them renumbers the rest as 1 to 3.
        ClickRow(3, Qt::ControlModifier);
        ChooseFromResultMenu("removeMarkedAction");
        QCOMPARE(m_fixture->ResultLines(),
                 QStringList({QStringLiteral("EINS"), QStringLiteral("DREI"), QStringLiteral("FUENF")}));
        QCOMPARE(NumbersShown(Window().Results()), CountingNumbers(3));
        // The count of the run stays as it was.
        QCOMPARE(m_fixture->Panel().anagramCount->text(), QStringLiteral("5"));
        // After removing, the focus returns to the start string.
        QVERIFY(m_fixture->Panel().startString->hasFocus());
    }

    void removingUnmarkedLinesKeepsTheMarkedInOrder()
    {
        OpenWithLines({QStringLiteral("EINS"), QStringLiteral("ZWEI"), QStringLiteral("DREI"), QStringLiteral("VIER")});
        ClickRow(2);
        // Row 2 is marked before row 0, yet the lines left keep list order: EINS, DREI.
        ClickRow(0, Qt::ControlModifier);
        ChooseFromResultMenu("removeUnmarkedAction");
        QCOMPARE(m_fixture->ResultLines(), QStringList({QStringLiteral("EINS"), QStringLiteral("DREI")}));
        QCOMPARE(NumbersShown(Window().Results()), CountingNumbers(2));
        QCOMPARE(m_fixture->Panel().anagramCount->text(), QStringLiteral("4"));
    }

    void removingWithNothingMarked_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("left");
        QTest::newRow("marked: nothing happens") << QStringLiteral("removeMarkedAction") << 3;
        // With no marks, removing the marked lines keeps all three, while removing the unmarked
        // ones empties the list.
        QTest::newRow("unmarked: the list empties") << QStringLiteral("removeUnmarkedAction") << 0;
    }

    void removingWithNothingMarked()
    {
        QFETCH(QString, action);
        QFETCH(int, left);
        OpenWithLines({QStringLiteral("EINS"), QStringLiteral("ZWEI"), QStringLiteral("DREI")});
        ChooseFromResultMenu(action.toLatin1().constData());
        QCOMPARE(Window().Results().Count(), left);
    }

    void markingAllAndNone()
    {
        OpenWithLines({QStringLiteral("EINS"), QStringLiteral("ZWEI"), QStringLiteral("DREI")});
        ChooseFromResultMenu("markAllAction");
        QCOMPARE(List()->MarkedRows(), std::vector<int>({0, 1, 2}));
        ChooseFromResultMenu("unmarkAllAction");
        QCOMPARE(List()->MarkedRows(), std::vector<int>{});
    }

    void exportWritesTheMarkedLinesInListOrder_data()
    {
        QTest::addColumn<int>("exportNumbers");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("numbered, button") << 1 << QStringLiteral("button E")
                                          << QByteArray("1.\tZWEI\r\n2.\tFUENF\r\n3.\tNEUN\r\n");
        QTest::newRow("plain, menu") << 0 << QStringLiteral("Datei menu export")
                                     << QByteArray("ZWEI\r\nFUENF\r\nNEUN\r\n");
        QTest::newRow("plain, result menu") << 0 << QStringLiteral("result menu export")
                                            << QByteArray("ZWEI\r\nFUENF\r\nNEUN\r\n");
    }

    void exportWritesTheMarkedLinesInListOrder()
    {
        QFETCH(int, exportNumbers);
        QFETCH(QString, how);
        QFETCH(QByteArray, file);
        m_fixture->SetNumber("General", "ExportNumbers", exportNumbers);
        OpenWithLines({QStringLiteral("EINS"), QStringLiteral("ZWEI"), QStringLiteral("DREI"), QStringLiteral("VIER"),
                       QStringLiteral("FUENF"), QStringLiteral("SECHS"), QStringLiteral("SIEBEN"),
                       QStringLiteral("ACHT"), QStringLiteral("NEUN")});
        // Marked in the order 5, 2, 9.
        ClickRow(4);
        ClickRow(1, Qt::ControlModifier);
        ClickRow(8, Qt::ControlModifier);
        ui::FileDialogRecorder files;
        const QString path = m_fixture->Path(QStringLiteral("export.txt"));
        files.QueueFile(path);
        Trigger(how);
        // The file holds the lines in list order, ZWEI, FUENF, NEUN, with CRLF line ends. It uses
        // "n." and a tab when ExportNumbers is 1.
        QCOMPARE(ReadFile(path), file);
        QCOMPARE(m_fixture->Status(), QStringLiteral("3 Anagramme exportiert."));
        QVERIFY(m_fixture->Panel().startString->hasFocus());
    }

    void exportOfOneLineIsNeverNumbered()
    {
        m_fixture->SetNumber("General", "ExportNumbers", 1);
        OpenWithLines({QStringLiteral("EINS"), QStringLiteral("ZWEI")});
        ClickRow(1);
        ui::FileDialogRecorder files;
        const QString path = m_fixture->Path(QStringLiteral("one.txt"));
        files.QueueFile(path);
        QTest::mouseClick(m_fixture->Panel().exportResults, Qt::LeftButton);
        // With a single line, ExportNumbers 1 writes no number, and the status uses the singular.
        QCOMPARE(ReadFile(path), QByteArray("ZWEI\r\n"));
        QCOMPARE(m_fixture->Status(), QStringLiteral("1 Anagramm exportiert."));
    }

    void exportThatCannotWriteSaysSo()
    {
        OpenWithLines({QStringLiteral("EINS")});
        ClickRow(0);
        ui::FileDialogRecorder files;
        ui::MessageRecorder messages;
        // The folder does not exist, so writing fails. Both an error box and a status line must
        // report it.
        files.QueueFile(m_fixture->Path(QStringLiteral("missing-folder/export.txt")));
        QTest::mouseClick(m_fixture->Panel().exportResults, Qt::LeftButton);
        QCOMPARE(messages.Texts(), QStringList{QStringLiteral("Beim Schreiben in die Datei ist ein Fehler aufgetreten.")});
        QCOMPARE(messages.Messages().first().kind, MessageKind::Error);
        QCOMPARE(m_fixture->Status(), QStringLiteral("Es ist ein Fehler aufgetreten."));
    }

    void nothingMarkedIsExplained_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("message");
        const QString exportText = QStringLiteral("Markieren Sie zunächst die Anagramme, die Sie exportieren möchten.");
        const QString copyText = QStringLiteral("Markieren Sie zunächst die Anagramme, die Sie kopieren möchten.");
        QTest::newRow("export button") << QStringLiteral("button E") << exportText;
        QTest::newRow("export menu") << QStringLiteral("Datei menu export") << exportText;
        QTest::newRow("copy button") << QStringLiteral("button C") << copyText;
        QTest::newRow("copy from the result menu") << QStringLiteral("result menu copy") << copyText;
    }

    void nothingMarkedIsExplained()
    {
        QFETCH(QString, how);
        QFETCH(QString, message);
        OpenWithLines({QStringLiteral("EINS")});
        ui::FileDialogRecorder files;
        ui::MessageRecorder messages;
        Trigger(how);
        QCOMPARE(messages.Texts(), QStringList{message});
        // With nothing marked, an information box explains this, and no file dialog asks for a
        // name.
        QCOMPARE(messages.Messages().first().kind, MessageKind::Information);
        // No file dialog without marked lines.
        QVERIFY(files.ProposedNames().isEmpty());
    }

    void copyPutsTheMarkedLinesOnTheClipboard_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("marked");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("status");
        QTest::newRow("two, button") << QStringLiteral("button C") << 2 << QStringLiteral("AB\nCD\n")
                                     << QStringLiteral("2 Anagramme kopiert.");
        QTest::newRow("one, menu") << QStringLiteral("Datei menu copy") << 1 << QStringLiteral("AB\n")
                                   << QStringLiteral("1 Anagramm kopiert.");
        QTest::newRow("two, result menu") << QStringLiteral("result menu copy") << 2 << QStringLiteral("AB\nCD\n")
                                          << QStringLiteral("2 Anagramme kopiert.");
    }

    void copyPutsTheMarkedLinesOnTheClipboard()
    {
        QFETCH(QString, how);
        QFETCH(int, marked);
        QFETCH(QString, clipboard);
        QFETCH(QString, status);
        // Even with numbered exports the clipboard is never numbered.
        m_fixture->SetNumber("General", "ExportNumbers", 1);
        OpenWithLines({QStringLiteral("AB"), QStringLiteral("XY"), QStringLiteral("CD")});
        ClickRow(0);
        if (marked == 2)
            ClickRow(2, Qt::ControlModifier);
        // Cleared first so that text left on the clipboard from before cannot pass the comparison.
        QGuiApplication::clipboard()->clear();
        Trigger(how);
        QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
        QCOMPARE(m_fixture->Status(), status);
    }

    void longLineShowsWholeInATooltip_data()
    {
        QTest::addColumn<int>("showTips");
        QTest::newRow("tips on") << 1;
        QTest::newRow("tips off") << 0;
    }

    // A line cut short shows whole in a tooltip, whatever the tips option
    // says; over a line that fits, the list's help text (when tips are on).
    void longLineShowsWholeInATooltip()
    {
        QFETCH(int, showTips);
        m_fixture->SetNumber("General", "ShowTips", showTips);
        // Forty words of 8 letters joined by blanks make 359 characters.
        const QString longLine = QStringList(40, QStringLiteral("ANAGRAMM")).join(u' ');
        OpenWithLines({QStringLiteral("AB"), longLine});
        // Hides any tooltip left from before so the visibility checks start from none shown.
        QToolTip::hideText();
        QTRY_VERIFY(!QToolTip::isVisible());
        QWidget* lines = List()->viewport();
        auto hover = [&](int row) {
            const QPoint at = List()->visualRect(List()->model()->index(row, ui::ResultListModel::LineColumn)).center();
            // A tooltip request sent straight to the viewport at the cell's centre, as a hover
            // would send it.
            QHelpEvent event(QEvent::ToolTip, at, lines->mapToGlobal(at));
            QApplication::sendEvent(lines, &event);
        };
        hover(0);
        if (showTips)
            QTRY_COMPARE(QToolTip::text(), QString::fromUtf8(ui::texts::kTipResultList));
        else
            QVERIFY(!QToolTip::isVisible());
        hover(1);
        QTRY_VERIFY(QToolTip::isVisible());
        QTRY_COMPARE(QToolTip::text(), longLine);
        QToolTip::hideText();
    }

    void sortedBatchesKeepMarksOnTheirLines()
    {
        m_fixture->Open();
        // A fixed seed makes the words the same on every run. Each word has 2 to 5 letters from A
        // to F, so duplicates are likely.
        QRandomGenerator random(4711);
        auto randomWord = [&random] {
            QString word;
            for (int i = 0, n = 2 + random.bounded(4); i < n; ++i)
                word.append(QChar(u'A' + random.bounded(6)));
            return word.toStdString();
        };
        std::vector<std::string> first;
        for (int i = 0; i < 300; ++i)
            first.push_back(randomWord());
        // 300 lines, then 20 batches of 50, make 1300 in all, each batch inserted sorted.
        Window().AddResultLines(std::vector<std::string>(first), true);
        ClickRow(10);
        ClickRow(100, Qt::ControlModifier);
        ClickRow(250, Qt::ControlModifier);
        // The marked lines are read before the batches arrive; they must stay the same lines after
        // all the insertions shift their rows.
        const std::vector<std::string> markedBefore = List()->MarkedLines();
        for (int batch = 0; batch < 20; ++batch) {
            std::vector<std::string> more;
            for (int i = 0; i < 50; ++i)
                more.push_back(randomWord());
            Window().AddResultLines(std::move(more), true);
        }
        // Waits until every queued batch has been placed before the model is checked.
        QVERIFY(m_fixture->WaitUntilIdle());
        const ui::ResultListModel& model = Window().Results();
        QCOMPARE(model.Count(), 1300);
        // Each line is at most the next one, so the list is in ascending order across all the
        // batches.
        for (int row = 1; row < model.Count(); ++row)
            QVERIFY(model.Line(row - 1) <= model.Line(row));
        QCOMPARE(List()->MarkedLines(), markedBefore);
        QCOMPARE(List()->MarkedRows().size(), std::size_t(3));
    }

    void hugeBatchesArriveWhole_data()
    {
        QTest::addColumn<bool>("sorted");
        QTest::newRow("appended") << false;
        QTest::newRow("sorted") << true;
    }

    void hugeBatchesArriveWhole()
    {
        QFETCH(bool, sorted);
        m_fixture->Open();
        // More than one turn of the event loop takes, in falling order.
        const int count = 300000;
        std::vector<std::string> lines;
        // Zero-padded to seven digits, so text order equals number order: from W0300000 down to
        // W0000001.
        for (int i = count; i > 0; --i)
            lines.push_back(QStringLiteral("W%1").arg(i, 7, 10, QChar(u'0')).toStdString());
        Window().AddResultLines(std::vector<std::string>(lines), sorted);
        QVERIFY(m_fixture->WaitUntilIdle());
        const ui::ResultListModel& model = Window().Results();
        QCOMPARE(model.Count(), count);
        // Sorted, the first row is the last line built, W0000001; appended, it is the first,
        // W0300000.
        QCOMPARE(model.Line(0), sorted ? lines.back() : lines.front());
        QCOMPARE(model.Line(count - 1), sorted ? lines.front() : lines.back());
        // The last row's number is "300000 ", so numbering covers the whole batch.
        QCOMPARE(model.data(model.index(count - 1, 0), Qt::DisplayRole).toString(), QStringLiteral("%1 ").arg(count));
        // Marking all of them and removing the rest keeps every line.
        ChooseFromResultMenu("markAllAction");
        QCOMPARE(List()->MarkedRows().size(), std::size_t(count));
        // With every line marked, removing the unmarked lines leaves all 300000.
        ChooseFromResultMenu("removeUnmarkedAction");
        QCOMPARE(model.Count(), count);
    }
};

QTEST_MAIN(ResultListTest)
#include "ResultListTest.moc"
