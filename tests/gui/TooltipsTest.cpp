// Every window's help texts, reached the way a user reaches the window: with
// the option on, each control that carries a text shows it when hovered, and
// the window's texts are exactly the expected ones; with the option off, no
// control of any window shows a tooltip.

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QHelpEvent>
#include <QScopeGuard>
#include <QTimer>
#include <QToolTip>

#include <functional>
#include <set>
#include <utility>

#include "GuiTestSupport.h"
#include "ui/MessageDialog.h"

using namespace quirlbax;
using quirlbax::test::WindowFixture;

namespace {

// A help text by its first line and its number of lines.
using Tip = std::pair<QString, int>;
using Inspect = std::function<void(QWidget*)>;
using Reach = std::function<void(ui::MainWindow&, const Inspect&)>;

// One row per window: a name for the data row, how to reach the window from the main window, and
// the expected help texts. An empty set demands that the window have none.
struct WindowCase {
    const char* name;
    Reach reach;
    // A set, so controls sharing a first line and a line count are counted once.
    std::set<Tip> tips;
};

// Runs inspect on the modal window that action opens from owner, then closes it.
void ViaModal(QWidget& owner, const char* action, const Inspect& inspect)
{
    // Queued before the trigger, since trigger() blocks in the modal window's event loop and this
    // call runs inside it. The scope guard closes the window even when inspect returns early on a
    // failed check, which lets trigger() return.
    QTimer::singleShot(0, [inspect] {
        QWidget* modal = QApplication::activeModalWidget();
        QVERIFY(modal);
        const auto closeIt = qScopeGuard([modal] { modal->close(); });
        inspect(modal);
    });
    QAction* trigger = owner.findChild<QAction*>(QString::fromLatin1(action));
    // The failure message names the missing action.
    QVERIFY2(trigger, action);
    trigger->trigger();
}

Reach Modal(const char* action)
{
    return [action](ui::MainWindow& window, const Inspect& inspect) { ViaModal(window, action, inspect); };
}

// A window the Silbenjagd game opens from its own menu.
Reach FromSilbenjagd(const char* action)
{
    return [action](ui::MainWindow& window, const Inspect& inspect) {
        // Two nested modal loops: the game opens, and inside its loop the action opens the second
        // window. Closing that one returns control to the game, which its own guard then closes.
        ViaModal(window, "silbenjagdAction", [action, inspect](QWidget* game) { ViaModal(*game, action, inspect); });
    };
}

QList<QWidget*> WindowAndChildren(QWidget* top)
{
    // findChildren searches all descendants, not only direct children; the window itself is put
    // first.
    QList<QWidget*> widgets = top->findChildren<QWidget*>();
    widgets.prepend(top);
    return widgets;
}

// Hovers widget where a user would: over the visible area of a list.
void Hover(QWidget* widget)
{
    // A scroll area shows tips for its viewport, so the help event goes there.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget))
        widget = area->viewport();
    const QPoint centre = widget->rect().center();
    // A ToolTip help event at the centre, with the matching global position, as a resting mouse
    // would produce.
    QHelpEvent hover(QEvent::ToolTip, centre, widget->mapToGlobal(centre));
    QApplication::sendEvent(widget, &hover);
}

void ExpectTipsShown(QWidget* top, const std::set<Tip>& expected)
{
    std::set<Tip> seen;
    for (QWidget* widget : WindowAndChildren(top)) {
        const QString text = widget->toolTip();
        if (text.isEmpty())
            continue;
        // Records the first line and the line count: a text with three newlines counts as 4 lines.
        seen.insert({text.section(QLatin1Char('\n'), 0, 0), static_cast<int>(text.count(QLatin1Char('\n'))) + 1});
        // Hides any earlier tip so that the visibility check reflects only this widget's hover.
        QToolTip::hideText();
        Hover(widget);
        // QTRY waits because the tip may show after the event; a failure names the widget and its
        // text.
        QTRY_VERIFY2(QToolTip::isVisible(), qPrintable(widget->objectName() + QStringLiteral(": ") + text));
        QCOMPARE(QToolTip::text(), text);
    }
    QToolTip::hideText();
    // The whole set is compared, so a missing text or an extra one fails too.
    QCOMPARE(seen, expected);
}

void ExpectNoTips(QWidget* top)
{
    QToolTip::hideText();
    for (QWidget* widget : WindowAndChildren(top)) {
        // Every widget, hidden or not, must have an empty tooltip; only visible ones are also
        // hovered.
        QVERIFY2(widget->toolTip().isEmpty(), qPrintable(widget->objectName()));
        if (widget->isVisible())
            Hover(widget);
    }
    // A tip raised by any of the hovers would still be showing here.
    QVERIFY(!QToolTip::isVisible());
}

const std::vector<WindowCase>& Cases()
{
    // Built once on first use; the _data function and the test index the same vector, so row
    // numbers stay valid.
    static const std::vector<WindowCase> cases = {
        {"Hauptfenster",
         [](ui::MainWindow& window, const Inspect& inspect) { inspect(&window); },
         {{"Geben Sie hier die Zeichenfolge (eines oder mehrere Worte)", 4},
          {"Geben Sie hier eine Wortvorgabe ein, wenn Sie möchten.", 7},
          {"Hier können Sie Begriffe und/oder Wortmuster angeben,", 5},
          {"Mit dieser Einstellung veranlassen Sie die Generierung", 4},
          {"In dieser Einstellung werden keine Vollanagramme", 12},
          {"Anagramme werden aus Teilanagrammen (Kandidaten)", 3},
          {"Hier können Sie bestimmen, aus wievielen Teilanagrammen", 5},
          {"Startet den Suchlauf.", 2},
          {"Unterbricht den aktiven Suchlauf.", 2},
          {"Setzt die Werte für die minimale und maximale", 5},
          {"Beendet das Programm. Ein eventueller aktiver", 3},
          {"Hier werden entweder erzeugte Anagramme oder", 5},
          {"Die Zahl geeigneter Teilanagramme. Diese ist von den", 3},
          {"Die Zahl gefundener Teil- oder Vollanagramme, je", 2},
          {"Die größte auftretende Wortlänge innerhalb", 2},
          {"Die größte bisher im aktuellen Suchlauf erreichte", 7},
          {"Der Anagrammgenerator versucht Vollanagramme zu erzeugen,", 4},
          {"Als Trefferquote wird der prozentuale Anteil gefundener", 3},
          {"Die Anzahl aller verfügbarer Worte, unabhängig von den", 2},
          {"Die insgesamt größte auftretende Wortlänge.", 1},
          {"Öffnet den Dialog zum Durchsuchen", 3},
          {"Öffnet den Dateiauswahldialog, um markierte", 3},
          {"Kopiert die markierten Anagramme aus der", 3},
          {"Öffnet den Optionendialog.", 2}}},
        {"Ergebnisliste durchsuchen",
         [](ui::MainWindow& window, const Inspect& inspect) {
             // One result line is added before the search window is opened. That window is not
             // modal: it is found by object name and closed here.
             window.AddResultLine("HAUS", false);
             window.findChild<QAction*>(QStringLiteral("findAction"))->trigger();
             QWidget* search = window.findChild<QWidget*>(QStringLiteral("resultSearchDialog"));
             QVERIFY(search && search->isVisible());
             inspect(search);
             search->close();
         },
         {{"Startet die Suche", 1}}},
        {"Begriff nachschlagen", Modal("lookupWordAction"), {{"Startet die Suche.", 2}}},
        {"Kategorie nachschlagen", Modal("lookupCategoryAction"), {{"Startet die Suche.", 2}}},
        {"Wildcard-Suche",
         Modal("wildcardAction"),
         {{"Die Zahl zu kopierender Zeilen ist auf maximal 500 begrenzt.", 1}, {"Die Zahl zu exportierender", 2}}},
        {"Anagramm-Baukasten",
         Modal("kitAction"),
         {{"Geben Sie hier die Zeichenfolge ein, welche Sie auf mögliche", 4},
          {"Geben Sie einen Kandidaten ein oder wählen Sie", 2},
          {"Fügt den aktuell angegebenen Kandidaten zur", 6},
          {"Hier wird die bisher \"zusammengebaute\"", 4},
          {"Bestimmt geeignete Kandidaten zur aktuellen", 6},
          {"Ordnet die Buchstaben der Startzeichenfolge in zufälliger", 4},
          {"Verschiebt die aktuelle Markierung innerhalb der", 2},
          {"Verschiebt die aktuell markierten Buchstaben der", 2},
          {"Kehrt die Reihenfolge der Buchstaben innerhalb", 4},
          {"Kopiert die aktuell markierte Teilzeichenfolge", 3},
          {"Entfernt die aktuell markierten Zeichen aus der", 4},
          {"Fügt ein Leerzeichen an der aktuellen Cursor-", 4},
          {"Entfernt ein Leerzeichen an der aktuellen", 3},
          {"Trimmen - Entfernt führende und endende Leer-", 3},
          {"Entfernt alle Leerzeichen aus", 3},
          {"Nach einmaligem Drücken wird die Startzeichenfolge", 5},
          {"Öffnet einen Dateiauswahl-Dialog und schreibt die", 6},
          {"Beendet den Anagramm-Baukasten.", 3}}},
        {"Hangman",
         Modal("hangmanAction"),
         {{"Wählt einen Ratebegriff aus und", 5},
          {"Wählt einen neuen Ratebegriff aus und", 2},
          {"Bricht die laufende Runde ab.", 4},
          {"Schließt das Hangman-Fenster. Ein", 2}}},
        {"Silbenjagd",
         Modal("silbenjagdAction"),
         {{"Wählt einen zufälligen Ausgangsbegriff und startet das", 5},
          {"\"Schüttelt\" die Buchstaben des Ausgangswortes in", 4},
          {"Legt ausgewählte Buchstaben wieder zurück, bzw.", 4},
          {"Trägt das eingegebene Teilanagramm in die Ergebnisliste", 5},
          {"Beendet ein laufendes Spiel. Nicht erratene Teilanagramme", 3},
          {"Schließt das Silbenjagd-Fenster.", 2},
          {"Hier werden in grüner Schrift alle erratenen Worte", 3}}},
        {"Silbenjagd Spieleinstellungen",
         FromSilbenjagd("moreAction"),
         {{"Stellen Sie ein, in welchem Bereich sich die Längen", 4},
          {"Hier können Sie festlegen, wieviele Buchstaben", 10},
          {"Schaltet das Zeitlimit ein oder aus.", 1},
          {"Wählen Sie ein Zeitlimit zwischen 5 und 60 Minuten", 2},
          {"Speichert die aktuellen Einstellungen", 3},
          {"Schließt das Dialogfenster. Alle", 3}}},
        {"Ausgangswort angeben",
         FromSilbenjagd("startWordAction"),
         {{"Geben Sie hier das gewünschte", 4},
          {"Übernimmt das angegebene Ausgangswort", 3},
          {"Schließt das Fenster ohne das Spiel zu starten.", 2}}},
        // These windows have no help texts: nothing may show there either.
        {"Optionen", Modal("optionsAction"), {}},
        {"Info", Modal("aboutAction"), {}},
    };
    return cases;
}

}  // namespace

class TooltipsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyWindowShowsItsTextsOnlyWhileTheOptionIsOn_data()
    {
        QTest::addColumn<int>("window");
        QTest::addColumn<int>("showTips");
        // Two rows per window, tips on first and then off.
        for (int i = 0; i < static_cast<int>(Cases().size()); ++i)
            for (int showTips : {1, 0})
                QTest::addRow("%s, ShowTips %d", Cases()[static_cast<std::size_t>(i)].name, showTips) << i << showTips;
    }

    void everyWindowShowsItsTextsOnlyWhileTheOptionIsOn()
    {
        QFETCH(int, window);
        QFETCH(int, showTips);
        const WindowCase& tested = Cases()[static_cast<std::size_t>(window)];
        WindowFixture fixture;
        // Three words give the main window a list to open on.
        fixture.WriteStandardList({{"GARTEN"}, {"RATEN"}, {"HAUS"}});
        // ShowTips in the settings switches the help texts of every window.
        fixture.SetNumber("General", "ShowTips", showTips);
        // Records any message box; none may appear while the windows open and close.
        ui::MessageRecorder messages;
        bool inspected = false;
        tested.reach(fixture.Open(), [&](QWidget* top) {
            inspected = true;
            if (showTips)
                ExpectTipsShown(top, tested.tips);
            else
                ExpectNoTips(top);
        });
        // Fails when reach never called inspect, for example when a window did not open.
        QVERIFY(inspected);
        QCOMPARE(messages.Texts(), QStringList());
    }
};

QTEST_MAIN(TooltipsTest)
#include "TooltipsTest.moc"
