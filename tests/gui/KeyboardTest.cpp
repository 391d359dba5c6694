// The main window worked with the keyboard alone: the start string shows what
// was typed, "&Start" leaves it marked, Tab walks every control once and
// leaves the result list, Space switches the switches and categories, Ctrl+C
// copies the marked lines, and Alt with the letter of a disabled button types
// nothing.

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "GuiTestSupport.h"
#include "app/ResultListModel.h"
#include "app/ResultListView.h"
#include "ui/IndicatorButton.h"
#include "ui/MessageDialog.h"

using namespace quirlbax;
using namespace quirlbax::test;

namespace {

QString StateOf(const QWidget* indicator)
{
    return indicator->property("indicatorState").toString();
}

QWidget* Focused()
{
    return QApplication::focusWidget();
}

// A key as the platform delivers it: to the window, which hands it to the
// widget with the focus (accelerators and shortcuts included).
void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(QApplication::activeWindow()->windowHandle(), key, modifiers);
}

// Presses Tab until widget has the focus; false when a whole round did not reach it.
bool TabTo(QWidget* widget)
{
    for (int i = 0; i < 80 && Focused() != widget; ++i)
        Press(Qt::Key_Tab);
    return Focused() == widget;
}

QStringList HistoryOf(const QComboBox* box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items.append(box->itemText(i));
    return items;
}

}  // namespace

class KeyboardTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<WindowFixture> m_fixture;
    std::unique_ptr<ui::MessageRecorder> m_messages;

    ui::MainPanel& Panel() { return m_fixture->Panel(); }
    QLineEdit* StartEdit() { return Panel().startString->lineEdit(); }

    void ClickRow(int row, Qt::KeyboardModifiers modifiers = {})
    {
        ui::ResultListView* list = Panel().resultList;
        const QModelIndex index = list->model()->index(row, ui::ResultListModel::LineColumn);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, list->visualRect(index).center());
    }

    void OpenWithLines(const QStringList& lines)
    {
        m_fixture->Open();
        for (const QString& line : lines)
            m_fixture->Window().AddResultLine(line.toStdString(), false);
    }

    // Alt+S presses "&Start" visibly, so the run begins a moment later;
    // its final status shows it ran.
    void WaitForRunStartedByKey()
    {
        QTRY_COMPARE(m_fixture->Status(), QStringLiteral("Suchvorgang abgeschlossen."));
        QVERIFY(m_fixture->WaitUntilIdle());
    }

private Q_SLOTS:
    void init()
    {
        m_messages = std::make_unique<ui::MessageRecorder>();
        m_fixture = std::make_unique<WindowFixture>();
        m_fixture->WriteStandardList({{QStringLiteral("OSTERN")}, {QStringLiteral("EIER")}, {QStringLiteral("ROSE")},
                                      {QStringLiteral("TEE")}, {QStringLiteral("REST")}, {QStringLiteral("TOS")}});
    }
    void cleanup()
    {
        m_fixture.reset();
        QVERIFY2(m_messages->Messages().isEmpty(), qPrintable(m_messages->Texts().join(u'|')));
        m_messages.reset();
    }

    // A start string of the history that begins with what is typed is not
    // shown in its place: field, length and the run all go by the typed text.
    void typingBesideTheHistoryShowsWhatWasTyped()
    {
        m_fixture->Open();
        m_fixture->TypeStartString(QStringLiteral("Ostern Eier"));
        Press(Qt::Key_S, Qt::AltModifier);
        WaitForRunStartedByKey();
        QCOMPARE(HistoryOf(Panel().startString), QStringList{QStringLiteral("OSTERN EIER")});

        m_fixture->TypeStartString(QStringLiteral("ost"));
        QCOMPARE(Panel().startString->currentText(), QStringLiteral("OST"));
        QCOMPARE(StartEdit()->text(), QStringLiteral("OST"));
        QCOMPARE(Panel().length->text(), QStringLiteral("3"));

        // The first Enter starts the run, on what is shown.
        m_fixture->Window().SetStatus("Bereit.");
        Press(Qt::Key_Return);
        WaitForRunStartedByKey();
        QCOMPARE(HistoryOf(Panel().startString), QStringList({QStringLiteral("OST"), QStringLiteral("OSTERN EIER")}));
        QCOMPARE(Panel().startString->currentText(), QStringLiteral("OST"));
    }

    void startLeavesTheStartStringMarked_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("Alt+S") << true;
        QTest::newRow("click on Start") << false;
    }

    // After "&Start" the focus is in the start string with all of it marked,
    // so the next typing replaces it.
    void startLeavesTheStartStringMarked()
    {
        QFETCH(bool, byKey);
        m_fixture->Open();
        m_fixture->TypeStartString(QStringLiteral("Tee Rose"));
        if (byKey) {
            Press(Qt::Key_S, Qt::AltModifier);
            WaitForRunStartedByKey();
        } else {
            m_fixture->ClickStart();
            QVERIFY(m_fixture->WaitUntilIdle());
        }
        QCOMPARE(Focused(), Panel().startString);
        QCOMPARE(StartEdit()->selectedText(), QStringLiteral("TEEROSE"));
        TypeText(StartEdit(), QStringLiteral("rest"));
        QCOMPARE(Panel().startString->currentText(), QStringLiteral("REST"));
        QCOMPARE(Panel().length->text(), QStringLiteral("4"));
    }

    // Tab from the start string visits every control once, the switches,
    // the category indicators and the result list included, and comes back.
    void tabVisitsEveryControlOnce()
    {
        OpenWithLines({QStringLiteral("AB"), QStringLiteral("CD"), QStringLiteral("EF")});
        ui::MainPanel& p = Panel();
        p.startString->setFocus();
        QList<QWidget*> visited;
        for (int i = 0; i < 80; ++i) {
            Press(Qt::Key_Tab);
            if (Focused() == p.startString)
                break;
            QVERIFY2(!visited.contains(Focused()), qPrintable(Focused()->objectName()));
            visited.append(Focused());
        }
        QCOMPARE(Focused(), p.startString);
        const QList<QWidget*> expected = {p.presets,       p.disableObligates, p.holdObligates, p.exceptions,
                                          p.disableExceptions, p.holdExceptions, p.femaleNames, p.maleNames,
                                          p.anglicisms,    p.acronyms,         p.places,        p.allCategories,
                                          p.resultList};
        for (QWidget* widget : expected)
            QVERIFY2(visited.contains(widget), qPrintable(widget->objectName()));
        // Nothing was marked on the way through the list.
        QVERIFY(p.resultList->MarkedRows().empty());
    }

    // Tab in the result list goes on to the next control; the marks stay.
    void tabLeavesTheResultList()
    {
        OpenWithLines({QStringLiteral("AB"), QStringLiteral("CD"), QStringLiteral("EF")});
        ui::ResultListView* list = Panel().resultList;
        ClickRow(1);
        list->setFocus();
        const std::vector<int> marked = list->MarkedRows();
        QCOMPARE(marked, std::vector<int>{1});
        Press(Qt::Key_Tab);
        QVERIFY(Focused() != list);
        QCOMPARE(list->MarkedRows(), marked);
        QVERIFY(TabTo(list));
        Press(Qt::Key_Backtab);
        QVERIFY(Focused() != list);
        QCOMPARE(list->MarkedRows(), marked);
    }

    // Ctrl+C in the result list copies the marked lines, as "&C" does, not
    // the cell under the cursor.
    void ctrlCCopiesTheMarkedLines()
    {
        OpenWithLines({QStringLiteral("AB"), QStringLiteral("XY"), QStringLiteral("CD"), QStringLiteral("EF")});
        ui::ResultListView* list = Panel().resultList;
        // Mark the first and third line; the cursor stays on the third.
        ClickRow(0);
        ClickRow(2, Qt::ControlModifier);
        QCOMPARE(list->MarkedRows(), (std::vector<int>{0, 2}));
        list->setFocus();
        QGuiApplication::clipboard()->clear();
        Press(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("AB\nCD\n"));
        QCOMPARE(m_fixture->Status(), QStringLiteral("2 Anagramme kopiert."));
    }

    void spaceSwitches_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("presets off") << QStringLiteral("disableObligates");
        QTest::newRow("exceptions kept") << QStringLiteral("holdExceptions");
        QTest::newRow("category") << QStringLiteral("anglicisms");
        QTest::newRow("all categories") << QStringLiteral("allCategories");
    }

    // Reached with Tab, a switch or indicator shows a focus frame and Space
    // switches it.
    void spaceSwitches()
    {
        QFETCH(QString, name);
        m_fixture->Open();
        auto* indicator = Panel().findChild<ui::IndicatorButton*>(name);
        QVERIFY(indicator);
        QCOMPARE(StateOf(indicator), QStringLiteral("off"));
        const QImage unfocused = indicator->grab().toImage();
        StartEdit()->setFocus();
        QVERIFY(TabTo(indicator));
        QVERIFY(indicator->grab().toImage() != unfocused);
        Press(Qt::Key_Space);
        QCOMPARE(StateOf(indicator), QStringLiteral("on"));
    }

    void altWithTheLetterOfADisabledButtonTypesNothing_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("button");
        // With an empty start string "&Start" is disabled; with no run "&A" is.
        QTest::newRow("Alt+S, start string") << QStringLiteral("startString") << QString() << int(Qt::Key_S)
                                             << QStringLiteral("start");
        QTest::newRow("Alt+A, start string") << QStringLiteral("startString") << QStringLiteral("ROSE")
                                             << int(Qt::Key_A) << QStringLiteral("stop");
        QTest::newRow("Alt+A, presets") << QStringLiteral("presets") << QStringLiteral("TEE") << int(Qt::Key_A)
                                        << QStringLiteral("stop");
        QTest::newRow("Alt+A, exceptions") << QStringLiteral("exceptions") << QStringLiteral("TEE")
                                           << int(Qt::Key_A) << QStringLiteral("stop");
    }

    void altWithTheLetterOfADisabledButtonTypesNothing()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(int, key);
        QFETCH(QString, button);
        m_fixture->Open();
        QVERIFY(!Panel().findChild<QPushButton*>(button)->isEnabled());
        QLineEdit* edit = field == QStringLiteral("startString") ? StartEdit() : Panel().findChild<QLineEdit*>(field);
        edit->setFocus();
        TypeText(edit, text);
        Press(static_cast<Qt::Key>(key), Qt::AltModifier);
        QCOMPARE(edit->text(), text);
        QCOMPARE(Panel().length->text(), field == QStringLiteral("startString") ? QString::number(text.size())
                                                                                : QStringLiteral("0"));
        // Typing goes on as before.
        TypeText(edit, QStringLiteral("n"));
        QCOMPARE(edit->text(), text + QStringLiteral("N"));
    }
};

QTEST_MAIN(KeyboardTest)
#include "KeyboardTest.moc"
