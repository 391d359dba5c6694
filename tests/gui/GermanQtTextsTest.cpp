// Qt's own texts speak German: the standard buttons other dialogs use, the
// edit menu of a text field, and the file dialog for exports and own lists,
// which is Qt's own dialog so it is German on every desktop.

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>

#include "ui/FileDialog.h"
#include "ui/QtTranslations.h"

using namespace quirlbax::ui;

namespace {

// Keeps each non-separator action's text up to the first tab, dropping a shortcut shown after it,
// so "&Kopieren\tCtrl+C" becomes "&Kopieren".
QStringList TextsOf(const QList<QAction*>& actions)
{
    QStringList texts;
    for (const QAction* action : actions)
        if (!action->isSeparator())
            texts.append(action->text().section(u'\t', 0, 0));
    return texts;
}

}  // namespace

class GermanQtTextsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the test functions, so every widget built below already gets the German
    // translations; the whole run fails if they cannot be installed.
    void initTestCase() { QVERIFY(InstallGermanQtTranslations()); }

    // The button is stored as an int and cast back in the test, so the table needs no extra
    // metatype.
    void standardButtonsSpeakGerman_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("text");
        QTest::newRow("OK") << int(QDialogButtonBox::Ok) << QStringLiteral("OK");
        QTest::newRow("Cancel") << int(QDialogButtonBox::Cancel) << QStringLiteral("Abbrechen");
        QTest::newRow("Apply") << int(QDialogButtonBox::Apply) << QStringLiteral("Anwenden");
        QTest::newRow("Close") << int(QDialogButtonBox::Close) << QStringLiteral("Schließen");
        QTest::newRow("Yes") << int(QDialogButtonBox::Yes) << QStringLiteral("&Ja");
    }

    void standardButtonsSpeakGerman()
    {
        QFETCH(int, button);
        QFETCH(QString, text);
        // The box holds just the one standard button, whose translated text, mnemonic ampersand
        // included, is then compared.
        QDialogButtonBox box(static_cast<QDialogButtonBox::StandardButton>(button));
        QCOMPARE(box.button(static_cast<QDialogButtonBox::StandardButton>(button))->text(), text);
    }

    void editMenuOfATextFieldSpeaksGerman()
    {
        QLineEdit field;
        field.setText(QStringLiteral("ABC"));
        // createStandardContextMenu hands ownership of the menu to the caller, so the unique_ptr
        // deletes it.
        const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
        QCOMPARE(TextsOf(menu->actions()),
                 QStringList({QStringLiteral("&Rückgängig"), QStringLiteral("Wieder&herstellen"),
                              QStringLiteral("&Ausschneiden"), QStringLiteral("&Kopieren"),
                              QStringLiteral("Einf&ügen"), QStringLiteral("Löschen"),
                              QStringLiteral("Alles auswählen")}));
    }

    void fileDialogSpeaksGerman()
    {
        QStringList labels;
        QStringList buttons;
        QString proposed;
        bool sawDialog = false;
        // ChooseTextFile blocks in the dialog's own event loop, so this zero-delay timer fires
        // while the dialog is the active modal widget; it records its texts and rejects it so the
        // call returns.
        QTimer::singleShot(0, this, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            sawDialog = true;
            for (const QLabel* label : dialog->findChildren<QLabel*>())
                labels.append(label->text());
            for (const QPushButton* button : dialog->findChildren<QPushButton*>())
                buttons.append(button->text());
            // If the file-name field is not found, proposed stays empty and the last comparison
            // fails.
            if (const auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                proposed = name->text();
            dialog->reject();
        });
        QString path;
        // Rejecting the dialog makes ChooseTextFile return false.
        QVERIFY(!ChooseTextFile(nullptr, FileDialogMode::Save, QStringLiteral("Ostern Eier"), path));
        // Fails here, not at the label checks, when the timer found no file dialog.
        QVERIFY(sawDialog);
        // Qt's own widgets, in German, with the proposed name filled in.
        for (const char* label : {"Suchen in:", "Datei&name:", "Dateien des Typs:"})
            QVERIFY2(labels.contains(QString::fromUtf8(label)), label);
        QVERIFY(buttons.contains(QStringLiteral("S&peichern")));
        QVERIFY(buttons.contains(QStringLiteral("Abbrechen")));
        QCOMPARE(proposed, QStringLiteral("Ostern Eier"));
    }
};

QTEST_MAIN(GermanQtTextsTest)
#include "GermanQtTextsTest.moc"
