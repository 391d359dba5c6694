#pragma once
// What the search and lookup dialogs share: what they get from the main
// window, the preparation of their input fields as the user types, and
// their look.

#include <QString>

#include <functional>
#include <string>
#include <string_view>

class QLabel;
class QLineEdit;
class QWidget;

namespace quirlbax {
class WordStore;
struct OptionValues;
}

namespace quirlbax::ui {

// The main window as the modal tools see it. The word store is loaded before
// a tool opens and is not changed while it is open.
struct ToolContext {
    const WordStore& store;
    const OptionValues& options;
    std::function<bool()> mainSearchActive;
    // Makes word the main window's start string.
    std::function<void(const QString& word)> takeStartString;
};

// Prepares field's text in place (umlauts spelled out, only A-Z and allowed
// kept); the caret stays where it was, shifted by the change in length.
// Returns the prepared text, Windows-1252.
std::string PrepareField(QLineEdit* field, std::string_view allowed);

// The status line at the bottom of a tool window.
QLabel* AddStatusLine(QWidget* parent);

// The tool windows' colours, those of the main window.
void StyleToolWindow(QWidget* window);

// "%d Begriff%s gefunden."
QString WordsFoundText(int count);

}  // namespace quirlbax::ui
