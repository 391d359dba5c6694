/*
 * Builds a game dialog over words a test chooses: the constructor writes them as the standard list
 * in the window fixture's folder and loads it into the store, Open creates and shows the dialog on
 * that store, the settings and the clock, and Find looks up its children by object name.
 */
#pragma once
// A game window over a small standard list, with its sounds and messages
// recorded: what the Hangman and Silbenjagd tests share.

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <vector>

#include "GuiTestSupport.h"
#include "games/GameSound.h"
#include "ui/MessageDialog.h"
#include "wordlist/WordListLoader.h"
#include "wordlist/WordStore.h"

namespace quirlbax::test {

template <typename Dialog, typename GameClock>
struct GameFixture {
    // options is declared before store, so it is already built when store takes it; a list that
    // fails to load ends the run via qFatal.
    explicit GameFixture(const std::vector<ListWord>& words) : store(options)
    {
        window.WriteStandardList(words);
        std::string why;
        if (!LoadStandardList(store, window.Path(QStringLiteral("wordlist.dat")).toStdString(), &why))
            qFatal("cannot load the test list: %s", why.c_str());
    }
    // Shows the game with its tooltips on.
    Dialog& Open()
    {
        dialog = std::make_unique<Dialog>(store, window.Settings(), clock, true);
        dialog->show();
        if (!QTest::qWaitForWindowExposed(dialog.get()))
            qFatal("the window did not show");
        return *dialog;
    }
    template <typename T>
    T* Find(const char* name) const
    {
        // Ends the run instead of returning null, so callers can use the result directly.
        T* found = dialog->template findChild<T*>(QString::fromLatin1(name));
        if (!found)
            qFatal("no child %s", name);
        return found;
    }
    QPushButton* Button(const char* name) const { return Find<QPushButton>(name); }
    QString Label(const char* name) const { return Find<QLabel>(name)->text(); }

    WindowFixture window;
    OptionValues options;
    WordStore store;
    GameClock clock;
    ui::GameSoundRecorder sounds;
    ui::MessageRecorder messages;
    std::unique_ptr<Dialog> dialog;
};

}  // namespace quirlbax::test
