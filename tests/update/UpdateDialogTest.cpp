// The update dialog against a real FTP server on 127.0.0.1: every answer of
// the check, the download with its failures and the cancel question, and the
// whole road from the main window to a search on the new list.

#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <memory>

#include "../core/TestSupport.h"
#include "../gui/GuiTestSupport.h"
#include "FtpTestServer.h"
#include "engine/StopSignal.h"
#include "ui/MessageDialog.h"
#include "ui/QtText.h"
#include "update/UpdateAnimation.h"
#include "update/UpdateDialog.h"
#include "update/UpdateTexts.h"
#include "update/VersionCheck.h"
#include "update/WordListInstall.h"
#include "wordlist/WordListLoader.h"
#include "wordlist/WordStore.h"

using namespace quirlbax;
using namespace quirlbax::update;
using namespace std::chrono_literals;
using test::FtpTestServer;
using test::StandardArchive;

namespace {

// Each list holds one anagram of LAGER (REGAL, GLARE), so a search shows which list is loaded.
const std::vector<std::pair<std::string, int>> kOldWords = {{"ALTWORT", 1}, {"REGAL", 1}};
const std::vector<std::pair<std::string, int>> kNewWords = {{"NEUWORT", 1}, {"GLARE", 1}};

// One dialog on one server, with the download folder of a test.
class DialogRun {
public:
    // The server is started first, then the settings are pointed at it with five-second limits.
    explicit DialogRun(FtpTestServer::Setup setup = {}) : server(std::move(setup))
    {
        settings.Server = server.Address();
        settings.User = server.Account().user;
        settings.Password = server.Account().password;
        settings.ConnectTimeout = 5;
        settings.StallTimeout = 5;
    }

    UpdateDialog& Open(const std::string& localVersion)
    {
        // The last argument is 0ms here; cancelBeforeTheCheckCloses passes 60s so that its click
        // lands before the check.
        dialog = std::make_unique<UpdateDialog>(nullptr, settings, localVersion, folder.path().toStdString(), 0ms);
        dialog->show();
        return *dialog;
    }
    template <class Widget = QWidget>
    Widget* Control(const char* name) const
    {
        // Finds the control by object name; a missing name gives null, which Shown would
        // dereference.
        return dialog->findChild<Widget*>(QString::fromLatin1(name));
    }
    bool Shown(const char* name) const { return Control(name)->isVisible(); }
    // The dialog installs into its download folder, so the installed list is wordlist.dat there.
    std::string Installed() const { return folder.filePath(QStringLiteral("wordlist.dat")).toStdString(); }
    std::string Download() const { return folder.filePath(QString::fromLatin1(kDownloadFileName)).toStdString(); }
    std::string VersionOf(const std::string& path) const
    {
        const OptionValues standard;
        WordStore store(standard);
        return LoadLocalVersion(store, path);
    }
    void WriteOldList() const
    {
        // The old list carries version 2.9, the local version the tests open the dialog with.
        std::ofstream(Installed(), std::ios::binary) << StandardArchive(kOldWords, "2.9");
    }

    // Members are destroyed in reverse order, so the dialog goes before the server it talks to.
    FtpTestServer server;
    UpdateSettings settings;
    QTemporaryDir folder;
    ui::MessageRecorder messages;
    std::unique_ptr<UpdateDialog> dialog;
};

// Runs action on the update dialog while it runs modally, once ready says so.
void WhenDialog(std::function<bool(UpdateDialog&)> ready, std::function<void(UpdateDialog&)> action)
{
    // The timer has no parent and deletes itself after the action. It polls every 20 ms because
    // the caller is blocked in the modal dialog's event loop.
    auto* timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, ready, action] {
        // Ticks pass until the active modal widget is an UpdateDialog and ready accepts it.
        auto* dialog = qobject_cast<UpdateDialog*>(QApplication::activeModalWidget());
        if (!dialog || !ready(*dialog))
            return;
        // The timer stops before the action, so an action that runs the event loop cannot fire it
        // again.
        timer->stop();
        timer->deleteLater();
        action(*dialog);
    });
    timer->start();
}

}  // namespace

class UpdateDialogTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void checkAnswersNoUpdateForAnEqualOrOlderServerList()
    {
        // An equal, an older ("2.8\r\n") and an empty version file all end in NoUpdate with no
        // message.
        for (const char* serverVersion : {"2.9", "2.8\r\n", ""}) {
            DialogRun run;
            QVERIFY(run.server.Running());
            run.server.WriteVersionFile(serverVersion);
            run.Open("2.9");
            // The animation runs during the check and must have stopped once NoUpdate shows.
            QVERIFY(run.Control<UpdateAnimation>("updateAnimation")->IsRunning());
            QTRY_COMPARE(run.dialog->CurrentPhase(), UpdateDialog::Phase::NoUpdate);
            QVERIFY(run.messages.Messages().isEmpty());
            QCOMPARE(run.Control<QLabel>("messageText")->text(), ui::FromUtf8(kNoUpdate));
            QVERIFY(run.Shown("messageText") && run.Shown("finishButton"));
            QVERIFY(!run.Shown("checkCancelButton") && !run.Shown("yesButton") && !run.Shown("noButton"));
            QVERIFY(run.Control<QPushButton>("finishButton")->isDefault());
            QVERIFY(!run.Control("searchText")->isEnabled());
            QVERIFY(!run.Control<UpdateAnimation>("updateAnimation")->IsRunning());
            QTest::mouseClick(run.Control<QPushButton>("finishButton"), Qt::LeftButton);
            QVERIFY(!run.dialog->isVisible());
        }
    }

    void checkOffersANewerList_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("local");
        QTest::newRow("minor 10 after 9") << "2.10" << "2.9";
        QTest::newRow("new major") << "3.0" << "2.99";
        // With no readable local list, version 1.0 is still offered.
        QTest::newRow("no readable list") << "1.0" << QString::fromLatin1(kVersionNotAvailable);
    }

    void checkOffersANewerList()
    {
        QFETCH(QString, server);
        QFETCH(QString, local);
        DialogRun run;
        run.server.WriteVersionFile(server.toStdString() + "\n");
        run.Open(local.toLatin1().toStdString());
        QTRY_COMPARE(run.dialog->CurrentPhase(), UpdateDialog::Phase::Offer);
        QCOMPARE(run.Control<QLabel>("messageText")->text(), ui::FromUtf8(kOffer));
        QVERIFY(run.Shown("yesButton") && run.Shown("noButton") && !run.Shown("finishButton"));
        QVERIFY(run.Control<QPushButton>("yesButton")->isDefault());
        QTest::mouseClick(run.Control<QPushButton>("noButton"), Qt::LeftButton);
        QVERIFY(!run.dialog->isVisible());
        // Answering No closes the dialog and installs nothing.
        QVERIFY(!std::filesystem::exists(run.Installed()));
    }

    void aMalformedVersionIsReportedThenNoUpdateShows()
    {
        // Each malformed line gives exactly one Error message before NoUpdate.
        for (const char* line : {".5", "5.", "25"}) {
            DialogRun run;
            run.server.WriteVersionFile(line);
            run.Open("2.9");
            QTRY_COMPARE(run.dialog->CurrentPhase(), UpdateDialog::Phase::NoUpdate);
            QCOMPARE(run.messages.Texts(), QStringList{ui::FromUtf8(kVersionMalformed)});
            QCOMPARE(run.messages.Messages().first().kind, MessageKind::Error);
        }
    }

    void aFailedCheckIsReportedAndCloses()
    {
        // A refused login, nothing listening and a missing version file each close the dialog with
        // kVersionReadFailed alone.
        for (const char* fault : {"login", "down", "missing"}) {
            DialogRun run;
            run.server.WriteVersionFile("3.0\n");
            if (QByteArray(fault) == "login")
                run.settings.Password = "falsch";
            else if (QByteArray(fault) == "down")
                run.settings.Server = FtpTestServer::AddressWithoutServer();
            else
                run.server.RemoveVersionFile();
            run.Open("2.9");
            QTRY_VERIFY(!run.dialog->isVisible());
            QCOMPARE(run.messages.Texts(), QStringList{ui::FromUtf8(kVersionReadFailed)});
        }
    }

    void cancelBeforeTheCheckCloses()
    {
        DialogRun run;
        // A 60s wait keeps the check from starting, so the cancel closes the dialog with no
        // message.
        run.dialog = std::make_unique<UpdateDialog>(nullptr, run.settings, "2.9", run.folder.path().toStdString(), 60s);
        run.dialog->show();
        QTest::mouseClick(run.Control<QPushButton>("checkCancelButton"), Qt::LeftButton);
        QVERIFY(!run.dialog->isVisible());
        QVERIFY(run.messages.Messages().isEmpty());
    }

    void downloadInstallsTheListAndReplacesTheOldOne()
    {
        // Runs once without an old list and once replacing the 2.9 list.
        for (const bool firstInstall : {true, false}) {
            DialogRun run;
            if (!firstInstall)
                run.WriteOldList();
            run.server.WriteVersionFile("2.10\n");
            run.server.WriteList(StandardArchive(kNewWords, "2.10"));
            run.Open("2.9");
            QTRY_COMPARE(run.dialog->CurrentPhase(), UpdateDialog::Phase::Offer);
            QTest::mouseClick(run.Control<QPushButton>("yesButton"), Qt::LeftButton);
            QTRY_VERIFY(!run.dialog->isVisible());
            QCOMPARE(run.messages.Texts(), QStringList{ui::FromUtf8(kInstalled)});
            QVERIFY(run.dialog->ListInstalled());
            // A successful install ends Accepted, and ListInstalled reports it.
            QCOMPARE(run.dialog->result(), int(QDialog::Accepted));
            QCOMPARE(run.VersionOf(run.Installed()), std::string("2.10"));
            QVERIFY(!std::filesystem::exists(run.Download()));
        }
    }

    void aBadDownloadIsReportedAndTheOldListStays_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QByteArray>("list");
        const std::string good = StandardArchive(kNewWords, "2.10");
        // Rows: half an archive, a sound archive of the wrong version, and a padded archive that
        // breaks off or stalls after 2000 bytes.
        QTest::newRow("damaged") << "" << QByteArray::fromStdString(good.substr(0, good.size() / 2));
        QTest::newRow("other version") << "" << QByteArray::fromStdString(StandardArchive(kNewWords, "2.8"));
        QTest::newRow("broken mid-file") << "break" << QByteArray::fromStdString(good + std::string(8000, ' '));
        QTest::newRow("stalled mid-file") << "stall" << QByteArray::fromStdString(good + std::string(8000, ' '));
    }

    void aBadDownloadIsReportedAndTheOldListStays()
    {
        QFETCH(QString, fault);
        QFETCH(QByteArray, list);
        DialogRun run({.fault = fault.toStdString(), .faultAfter = 2000});
        run.settings.StallTimeout = 1;
        run.WriteOldList();
        run.server.WriteVersionFile("2.10\n");
        run.server.WriteList(list.toStdString());
        run.Open("2.9");
        QTRY_COMPARE(run.dialog->CurrentPhase(), UpdateDialog::Phase::Offer);
        QTest::mouseClick(run.Control<QPushButton>("yesButton"), Qt::LeftButton);
        // The phase switches to Downloading at once on the click, with the progress controls
        // visible.
        QCOMPARE(run.dialog->CurrentPhase(), UpdateDialog::Phase::Downloading);
        QVERIFY(run.Shown("downloadProgress") && run.Shown("downloadText") && run.Shown("downloadCancelButton"));
        // Ten seconds leave room for the one-second stall limit plus the connection.
        QTRY_VERIFY_WITH_TIMEOUT(!run.dialog->isVisible(), 10000);
        QCOMPARE(run.messages.Texts(), QStringList{ui::FromUtf8(kDownloadFailed)});
        QVERIFY(!run.dialog->ListInstalled());
        QCOMPARE(run.VersionOf(run.Installed()), std::string("2.9"));
        QVERIFY(!std::filesystem::exists(run.Download()));
    }

    void cancelAsksHoldsTheDownloadAndRemovesTheFile()
    {
        // The server stalls after 3000 bytes and the stall limit is 60 seconds, so the download
        // hangs until it is cancelled.
        DialogRun run({.fault = "stall", .faultAfter = 3000});
        run.settings.StallTimeout = 60;
        run.WriteOldList();
        run.server.WriteVersionFile("2.10\n");
        run.server.WriteList(std::string(20000, 'w'));
        run.Open("2.9");
        QTRY_COMPARE(run.dialog->CurrentPhase(), UpdateDialog::Phase::Offer);
        QTest::mouseClick(run.Control<QPushButton>("yesButton"), Qt::LeftButton);
        // Waiting for progress makes sure the partial download file exists before the cancel.
        QTRY_VERIFY(run.Control<QProgressBar>("downloadProgress")->value() > 0);
        QVERIFY(std::filesystem::exists(run.Download()));

        // "&Nein": the download goes on.
        run.messages.QueueAnswer(kAnswerNo);
        QTest::mouseClick(run.Control<QPushButton>("downloadCancelButton"), Qt::LeftButton);
        QCOMPARE(run.messages.Texts(), QStringList{ui::FromUtf8(kConfirmCancel)});
        QCOMPARE(run.messages.Messages().first().kind, MessageKind::Question);
        // The 300 ms wait shows that answering No did not stop the download.
        QTest::qWait(300);
        QCOMPARE(run.dialog->CurrentPhase(), UpdateDialog::Phase::Downloading);
        QVERIFY(run.dialog->isVisible());
        QVERIFY(run.Control<UpdateAnimation>("updateAnimation")->IsRunning());

        // The close box asks the same; "&Ja" ends it without a further message.
        run.messages.QueueAnswer(kAnswerYes);
        // Closing asks the same question, so a second message appears; after Yes no third message
        // follows, the partial file is removed and the old list stays.
        run.dialog->close();
        QCOMPARE(run.messages.Texts().size(), 2);
        QTRY_VERIFY_WITH_TIMEOUT(!run.dialog->isVisible(), 5000);
        QCOMPARE(run.messages.Texts().size(), 2);
        QVERIFY(!std::filesystem::exists(run.Download()));
        QCOMPARE(run.VersionOf(run.Installed()), std::string("2.9"));
    }

    void closingDuringAStalledDownloadWaitsOnlyBriefly()
    {
        // The stall starts at byte 0 with a 60-second limit, yet destroying the dialog
        // mid-download must take under 2.5 seconds.
        DialogRun run({.fault = "stall", .faultAfter = 0});
        run.settings.StallTimeout = 60;
        run.server.WriteVersionFile("2.10\n");
        run.server.WriteList(std::string(1000, 'w'));
        run.Open("2.9");
        QTRY_COMPARE(run.dialog->CurrentPhase(), UpdateDialog::Phase::Offer);
        QTest::mouseClick(run.Control<QPushButton>("yesButton"), Qt::LeftButton);
        QTest::qWait(300);
        QElapsedTimer closing;
        closing.start();
        run.dialog.reset();
        QVERIFY(closing.elapsed() < 2500);
    }

    void noNetworkStopsBeforeTheDialog()
    {
        QTemporaryDir folder;
        MemorySettingsStore settings;
        const OptionValues options;
        WordStore store(options);
        ui::MessageRecorder messages;
        // The connection check is forced to fail, so RunWordListUpdate returns false with
        // kNoConnection; passing {} afterwards clears the override.
        OverrideConnectionCheck([] { return false; });
        const UpdateHost host{store, settings, folder.filePath("wordlist.dat").toStdString(), folder.path().toStdString()};
        QVERIFY(!RunWordListUpdate(nullptr, host));
        OverrideConnectionCheck({});
        QCOMPARE(messages.Texts(), QStringList{ui::FromUtf8(kNoConnection)});
    }

    // From the main window: the list in the user's folder wins from then on,
    // and the next search finds the new words.
    void anInstalledListIsWhatTheNextSearchUses()
    {
        test::WindowFixture window;
        window.WriteStandardList({{QStringLiteral("REGAL")}, {QStringLiteral("ALTWORT")}});
        const QString userFolder = window.Path(QStringLiteral("user"));
        // The user folder must be set before the window opens and before the install writes there.
        qputenv("QUIRLBAX_USER_DATA_DIR", userFolder.toUtf8());
        FtpTestServer server;
        window.SetText("Update", "Server", QString::fromStdString(server.Address()));
        window.SetText("Update", "User", QString::fromStdString(server.Account().user));
        window.SetText("Update", "Password", QString::fromStdString(server.Account().password));
        server.WriteVersionFile("2.10\n");
        server.WriteList(StandardArchive(kNewWords, "2.10"));
        window.Open();

        window.TypeStartString(QStringLiteral("LAGER"));
        window.ClickStart();
        QVERIFY(window.WaitUntilIdle());
        // Before the update the search finds REGAL, from the old list.
        QCOMPARE(window.ResultLines(), QStringList{QStringLiteral("REGAL")});

        ui::MessageRecorder messages;
        // The click is scheduled first because CheckForWordListUpdate runs the dialog modally and
        // returns only when it closes.
        WhenDialog([](UpdateDialog& d) { return d.CurrentPhase() == UpdateDialog::Phase::Offer; },
                   [](UpdateDialog& d) { QTest::mouseClick(d.findChild<QPushButton*>("yesButton"), Qt::LeftButton); });
        window.Window().CheckForWordListUpdate(&window.Window());
        QCOMPARE(messages.Texts(), QStringList{ui::FromUtf8(kInstalled)});
        QVERIFY(std::filesystem::exists((userFolder + QStringLiteral("/wordlist.dat")).toStdString()));
        // The store holds no entries after the install, and the next search then finds GLARE from
        // the new list in the user's folder.
        QCOMPARE(window.Window().Store().GetEntryCount(), 0);

        window.TypeStartString(QStringLiteral("LAGER"));
        window.ClickStart();
        QVERIFY(window.WaitUntilIdle());
        QCOMPARE(window.ResultLines(), QStringList{QStringLiteral("GLARE")});
        // Unset at the end so later tests see the normal folders.
        qunsetenv("QUIRLBAX_USER_DATA_DIR");
    }
};

QTEST_MAIN(UpdateDialogTest)
#include "UpdateDialogTest.moc"
