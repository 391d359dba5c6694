// The program's message box: buttons and answers per kind, its layout rule,
// and the seam that lets the other tests answer it.

#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "ui/MessageDialog.h"

using namespace quirlbax;
using namespace quirlbax::ui;

// Shows MessageDialog for real through ShowMessage or directly. Only the last test answers through
// MessageRecorder, without a window.
class MessageDialogTest : public QObject {
    Q_OBJECT

private:
    // Set when a box had to be closed because the test's action did not close it.
    bool m_leftOpen = false;

    // Shows a message for real and lets act() work on the open, active box.
    template <class Act>
    int ShowAndAct(MessageKind kind, Act act)
    {
        // Reset on each call, so a box left open in an earlier call does not mark this one.
        m_leftOpen = false;
        // The zero timer fires once the modal loop of ShowMessage is running, which is when the
        // box is the active modal widget.
        QTimer::singleShot(0, this, [this, act] {
            auto* box = qobject_cast<MessageDialog*>(QApplication::activeModalWidget());
            QVERIFY(box);
            box->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(box));
            // Never hang: a box the action leaves open is closed and the test fails.
            QTimer::singleShot(5000, box, [this, box] {
                m_leftOpen = true;
                // Closing with -1 gives a result that none of the expected answers use. m_leftOpen
                // makes the helper return -1 even so.
                box->done(-1);
            });
            act(box);
        });
        const int answer = ShowMessage(nullptr, QStringLiteral("Eine Nachricht."), kind);
        if (m_leftOpen)
            qWarning("the message box stayed open");
        return m_leftOpen ? -1 : answer;
    }

private Q_SLOTS:
    void buttonsFollowTheKind_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("yesShown");
        QTest::addColumn<bool>("okShown");
        QTest::addColumn<bool>("noShown");
        // Kinds are passed as plain numbers and cast to MessageKind in the test.
        QTest::newRow("information") << 0 << false << true << false;
        QTest::newRow("question") << 1 << true << false << true;
        QTest::newRow("error") << 2 << false << true << false;
    }

    void buttonsFollowTheKind()
    {
        QFETCH(int, kind);
        QFETCH(bool, yesShown);
        QFETCH(bool, okShown);
        QFETCH(bool, noShown);
        MessageDialog box(nullptr, QStringLiteral("Text"), static_cast<MessageKind>(kind));
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        auto* yes = box.findChild<QPushButton*>(QStringLiteral("yesButton"));
        auto* ok = box.findChild<QPushButton*>(QStringLiteral("okButton"));
        auto* no = box.findChild<QPushButton*>(QStringLiteral("noButton"));
        QCOMPARE(yes->isVisible(), yesShown);
        QCOMPARE(ok->isVisible(), okShown);
        QCOMPARE(no->isVisible(), noShown);
        QCOMPARE(yes->text(), QStringLiteral("&Ja"));
        QCOMPARE(ok->text(), QStringLiteral("OK"));
        QCOMPARE(no->text(), QStringLiteral("&Nein"));
        // The box is 41 pixels wider than the right edge of its text widget.
        QCOMPARE(box.size().width(), box.findChild<QWidget*>(QStringLiteral("messageText"))->geometry().right() + 41);
        // The buttons stand in one row, "&Ja" and "&Nein" 90 pixels either side of "OK".
        QCOMPARE(ok->x() - yes->x(), 90);
        QCOMPARE(no->x() - ok->x(), 90);
        QCOMPARE(ok->y(), yes->y());
    }

    void answersAreTheDialogResultNumbers_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("answer");
        QTest::newRow("question, Ja") << 1 << QStringLiteral("yesButton") << 6;
        QTest::newRow("question, Nein") << 1 << QStringLiteral("noButton") << 7;
        QTest::newRow("information, OK") << 0 << QStringLiteral("okButton") << 1;
        QTest::newRow("error, OK") << 2 << QStringLiteral("okButton") << 1;
    }

    void answersAreTheDialogResultNumbers()
    {
        QFETCH(int, kind);
        QFETCH(QString, button);
        QFETCH(int, answer);
        const int shown = ShowAndAct(static_cast<MessageKind>(kind), [button](MessageDialog* box) {
            QTest::mouseClick(box->findChild<QPushButton*>(button), Qt::LeftButton);
        });
        QCOMPARE(shown, answer);
    }

    void keyboardAnswersAQuestion_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("answer");
        QTest::newRow("Alt+J") << int(Qt::Key_J) << int(Qt::AltModifier) << 6;
        QTest::newRow("Alt+N") << int(Qt::Key_N) << int(Qt::AltModifier) << 7;
        QTest::newRow("Enter takes Ja") << int(Qt::Key_Return) << int(Qt::NoModifier) << 6;
        // Leaving the box by other means never counts as yes.
        QTest::newRow("Escape") << int(Qt::Key_Escape) << int(Qt::NoModifier) << 7;
    }

    void keyboardAnswersAQuestion()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, answer);
        const int shown = ShowAndAct(MessageKind::Question, [key, modifiers](MessageDialog* box) {
            QTest::keyClick(box, static_cast<Qt::Key>(key), static_cast<Qt::KeyboardModifiers>(modifiers));
        });
        QCOMPARE(shown, answer);
    }

    void longMessageGrowsTallerNotWider()
    {
        const QString shortText(40, u'x');
        const QString longText = QStringLiteral("Dies ist eine lange Nachricht. ").repeated(8);
        MessageDialog small(nullptr, shortText, MessageKind::Information);
        MessageDialog large(nullptr, longText, MessageKind::Information);
        // A long text keeps the width fixed and adds height only.
        QCOMPARE(large.width(), small.width());
        // 12 pixels for every 40 characters.
        QCOMPARE(large.height() - small.height(), (longText.size() * 12 / 40) - (shortText.size() * 12 / 40));
        QVERIFY(large.height() > small.height());
    }

    void messageBoxIsCentredOverItsOwner()
    {
        QWidget owner;
        owner.setGeometry(100, 100, 700, 500);
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        MessageDialog box(&owner, QStringLiteral("Mitte"), MessageKind::Information);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        // The two centres may lie at most two pixels apart, counting the x and y offsets together.
        QVERIFY((box.frameGeometry().center() - owner.frameGeometry().center()).manhattanLength() <= 2);
    }

    void recorderAnswersWithoutAWindow()
    {
        MessageRecorder recorder;
        // The queued answer is used by the next question only.
        recorder.QueueAnswer(kAnswerYes);
        QCOMPARE(ShowMessage(nullptr, QStringLiteral("Frage?"), MessageKind::Question), kAnswerYes);
        // With no answer queued a question is answered "Nein", anything else "OK".
        QCOMPARE(ShowMessage(nullptr, QStringLiteral("Noch eine?"), MessageKind::Question), kAnswerNo);
        QCOMPARE(ShowMessage(nullptr, QStringLiteral("Hinweis"), MessageKind::Information), kAnswerOk);
        // Every message is recorded in order, including those answered by default.
        QCOMPARE(recorder.Texts(),
                 QStringList({QStringLiteral("Frage?"), QStringLiteral("Noch eine?"), QStringLiteral("Hinweis")}));
        QCOMPARE(recorder.Messages().at(2).kind, MessageKind::Information);
    }
};

QTEST_MAIN(MessageDialogTest)
#include "MessageDialogTest.moc"
