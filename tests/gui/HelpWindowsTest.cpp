// The help viewer, the About box with its links, and the splash picture.

#include <QDesktopServices>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include "GuiTestSupport.h"
#include "ui/AboutDialog.h"
#include "ui/FileViewerDialog.h"
#include "ui/HyperlinkLabel.h"
#include "ui/MessageDialog.h"
#include "ui/SplashWindow.h"

using namespace quirlbax;
using namespace quirlbax::ui;
using namespace std::chrono_literals;

// Takes the links the About box opens, instead of the desktop.
class LinkCatcher : public QObject {
    Q_OBJECT
public:
    // The URLs handed to Open, in order.
    QList<QUrl> opened;
public Q_SLOTS:
    // Named as a string in setUrlHandler below, so it must stay a slot of this name taking a QUrl.
    void Open(const QUrl& url) { opened.append(url); }
};

class HelpWindowsTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_folder;

    // Writes text unchanged into the shared folder; QVERIFY returns from this helper, not from the
    // test, if the file cannot be opened.
    void Write(const QString& name, const QByteArray& text)
    {
        QFile file(m_folder.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    QString ShownText(FileViewerDialog& viewer)
    {
        return viewer.findChild<QPlainTextEdit*>(QStringLiteral("viewerText"))->toPlainText();
    }

private Q_SLOTS:
    void init()
    {
        // Runs before each test function; the folder is shared by all of them, so removing both
        // files keeps one test's files from showing up in the next, such as an Anleitung.txt in
        // aMissingFileKeepsTheTextShown.
        QFile::remove(m_folder.filePath(QStringLiteral("README.txt")));
        QFile::remove(m_folder.filePath(QStringLiteral("Anleitung.txt")));
    }

    void viewerSwitchesTextsAndStartsAtTheTop()
    {
        QByteArray longText;
        // 300 lines, enough for the text field to scroll.
        for (int i = 0; i < 300; ++i)
            longText += "Zeile " + QByteArray::number(i) + " der Anleitung\n";
        Write(QStringLiteral("README.txt"), "Willkommen bei Quirlbax – größer, schöner.\n");
        Write(QStringLiteral("Anleitung.txt"), longText);
        // The viewer reads from the folder given here and opens on README.txt, as the next check
        // shows.
        FileViewerDialog viewer(m_folder.path(), nullptr);
        viewer.show();
        viewer.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&viewer));
        QVERIFY(ShownText(viewer).startsWith(QStringLiteral("Willkommen bei Quirlbax – größer")));

        auto* text = viewer.findChild<QPlainTextEdit*>(QStringLiteral("viewerText"));
        QTest::mouseClick(viewer.findChild<QPushButton*>(QStringLiteral("manualButton")), Qt::LeftButton);
        QVERIFY(ShownText(viewer).startsWith(QStringLiteral("Zeile 0")));
        text->verticalScrollBar()->setValue(text->verticalScrollBar()->maximum());
        // Proves the text really scrolled, so the later return to 0 means something.
        QVERIFY(text->verticalScrollBar()->value() > 0);
        // Loading again goes back to the first line.
        QTest::keyClick(&viewer, Qt::Key_A, Qt::AltModifier);
        // QTRY_COMPARE retries until the scroll bar reaches 0 or the time runs out.
        QTRY_COMPARE(text->verticalScrollBar()->value(), 0);
        QVERIFY(text->hasFocus());
    }

    void aMissingFileKeepsTheTextShown()
    {
        Write(QStringLiteral("README.txt"), "Nur die Kurzbeschreibung.\n");
        MessageRecorder messages;
        FileViewerDialog viewer(m_folder.path(), nullptr);
        viewer.show();
        auto* readMe = viewer.findChild<QPushButton*>(QStringLiteral("readMeButton"));
        auto* manual = viewer.findChild<QPushButton*>(QStringLiteral("manualButton"));
        // Anleitung.txt is missing here, so the manual button gives an error message.
        QTest::mouseClick(manual, Qt::LeftButton);
        QCOMPARE(messages.Texts(), QStringList{QStringLiteral("Datei konnte nicht geöffnet werden.")});
        QCOMPARE(messages.Messages().first().kind, MessageKind::Error);
        QCOMPARE(ShownText(viewer), QStringLiteral("Nur die Kurzbeschreibung.\n"));
        // The button of the text still shown stays checked and the failed one does not.
        QVERIFY(readMe->isChecked());
        QVERIFY(!manual->isChecked());
    }

    void viewerLaysOutByItsRuleAndKeepsItsMinimumSize()
    {
        Write(QStringLiteral("README.txt"), "x\n");
        FileViewerDialog viewer(m_folder.path(), nullptr);
        viewer.show();
        viewer.resize(900, 600);
        // QTRY_COMPARE waits until the resize has been applied before the geometries are read.
        QTRY_COMPARE(viewer.size(), QSize(900, 600));
        QCOMPARE(viewer.findChild<QPlainTextEdit*>(QStringLiteral("viewerText"))->geometry(), QRect(0, 0, 900, 570));
        // Buttons are 75 by 20 at y 575, 5 below the 570-high text field; Manual starts at 90, 10
        // after the first ends at 80, and Close at 819 ends at 894, 6 from the right edge of 900.
        QCOMPARE(viewer.findChild<QPushButton*>(QStringLiteral("readMeButton"))->geometry(), QRect(5, 575, 75, 20));
        QCOMPARE(viewer.findChild<QPushButton*>(QStringLiteral("manualButton"))->geometry(), QRect(90, 575, 75, 20));
        QCOMPARE(viewer.findChild<QPushButton*>(QStringLiteral("closeButton"))->geometry(), QRect(819, 575, 75, 20));
        viewer.resize(300, 200);
        // Smaller sizes are held at the viewer's minimum.
        QCOMPARE(viewer.size(), QSize(FileViewerDialog::kMinimumWidth, FileViewerDialog::kMinimumHeight));
    }

    void aboutBoxShowsTheWordListVersion_data()
    {
        QTest::addColumn<QString>("version");
        QTest::newRow("standard list") << QStringLiteral("1.0");
        QTest::newRow("own list") << QStringLiteral("benutzerdefiniert");
    }

    void aboutBoxShowsTheWordListVersion()
    {
        QFETCH(QString, version);
        AboutDialog about(version, nullptr);
        auto* field = about.findChild<QLineEdit*>(QStringLiteral("wordListVersion"));
        QCOMPARE(field->text(), version);
        // The version is shown as given and cannot be edited.
        QVERIFY(field->isReadOnly());
    }

    // The main window loads the list first, so the box names the list in use.
    void mainWindowsAboutBoxNamesTheListInUse_data()
    {
        QTest::addColumn<bool>("ownList");
        QTest::addColumn<QString>("version");
        // "Test 1.0" is the name WriteStandardList gives the archive, so the box shows the
        // standard list's own version.
        QTest::newRow("standard list") << false << QStringLiteral("Test 1.0");
        QTest::newRow("own list") << true << QStringLiteral("benutzerdefiniert");
    }

    void mainWindowsAboutBoxNamesTheListInUse()
    {
        QFETCH(bool, ownList);
        QFETCH(QString, version);
        test::WindowFixture fixture;
        fixture.WriteStandardList({{QStringLiteral("LAMPE")}, {QStringLiteral("PALME")}});
        if (ownList)
            fixture.UseOwnList({QStringLiteral("Lampe")});
        ui::MainWindow& window = fixture.Open();
        QString shown;
        // Fires inside the About box's event loop; a failed QVERIFY only leaves the lambda, so
        // shown stays empty and the comparison below fails. Return closes the box.
        QTimer::singleShot(0, [&] {
            auto* about = qobject_cast<AboutDialog*>(QApplication::activeModalWidget());
            QVERIFY(about);
            shown = about->findChild<QLineEdit*>(QStringLiteral("wordListVersion"))->text();
            QTest::keyClick(about, Qt::Key_Return);
        });
        window.findChild<QAction*>(QStringLiteral("aboutAction"))->trigger();
        QCOMPARE(shown, version);
    }

    void mainWindowOpensTheViewerAsItsOneToolWindow()
    {
        test::WindowFixture fixture;
        // README.txt goes into the fixture folder, which the window gets as its data folder in
        // Open.
        QFile readMe(fixture.Path(QStringLiteral("README.txt")));
        QVERIFY(readMe.open(QIODevice::WriteOnly));
        readMe.write("Hallo.\n");
        readMe.close();
        ui::MainWindow& window = fixture.Open();
        window.findChild<QAction*>(QStringLiteral("helpFilesAction"))->trigger();
        auto* viewer = window.findChild<FileViewerDialog*>();
        QVERIFY(viewer);
        QTRY_VERIFY(viewer->isVisible());
        QCOMPARE(ShownText(*viewer), QStringLiteral("Hallo.\n"));
        // Opening it again replaces the first one rather than stacking a second.
        QPointer<FileViewerDialog> first = viewer;
        window.findChild<QAction*>(QStringLiteral("helpFilesAction"))->trigger();
        QTRY_VERIFY(first.isNull());
        QCOMPARE(window.findChildren<FileViewerDialog*>().size(), 1);
    }

    void linksChangeColourOnHoverAndAfterAClick()
    {
        LinkCatcher catcher;
        // https links go to catcher.Open instead of the desktop until the handler is unset at the
        // end.
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "Open");
        AboutDialog about(QStringLiteral("1.0"), nullptr);
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        // Each link label is found by "link:" followed by its URL.
        auto* link = about.findChild<HyperlinkLabel*>(QStringLiteral("link:https://www.qt.io"));
        QVERIFY(link);
        QCOMPARE(link->CurrentColour(), HyperlinkLabel::kNormalColour);
        // The enter event is sent straight to the label, with local position (2, 2), instead of
        // moving the real mouse.
        QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), link->mapToGlobal(QPointF(2, 2)));
        QCoreApplication::sendEvent(link, &enter);
        QCOMPARE(link->CurrentColour(), HyperlinkLabel::kHoverColour);
        QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(2, 2));
        QCOMPARE(catcher.opened, QList<QUrl>{QUrl(QStringLiteral("https://www.qt.io"))});
        // Visited wins, also while the mouse stays over it.
        QVERIFY(link->IsHovering());
        QCOMPARE(link->CurrentColour(), HyperlinkLabel::kVisitedColour);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(link, &leave);
        QCOMPARE(link->CurrentColour(), HyperlinkLabel::kVisitedColour);
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    }

    void splashClosesByItselfAndLeavesAnOpenDialogInCharge()
    {
        QWidget mainWindow;
        mainWindow.resize(800, 600);
        mainWindow.show();
        // The splash closes by itself after 100 ms; the QPointer turns null when it is deleted.
        QPointer<SplashWindow> splash = SplashWindow::ShowOver(&mainWindow, 100ms);
        QVERIFY(splash->isVisible());
        bool dialogStillModal = false;
        // Fires inside dialog.exec below, while the dialog is the active modal widget, and waits
        // there for the splash to go before checking and accepting.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            QTRY_VERIFY(splash.isNull());
            // The main window stays blocked behind the dialog.
            dialogStillModal = QApplication::activeModalWidget() == dialog && dialog->isVisible();
            // Accepting ends exec, so the test goes on to the checks after it.
            dialog->accept();
        });
        QDialog dialog(&mainWindow);
        dialog.exec();
        QVERIFY(splash.isNull());
        QVERIFY(dialogStillModal);
    }
};

QTEST_MAIN(HelpWindowsTest)
#include "HelpWindowsTest.moc"
