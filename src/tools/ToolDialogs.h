#pragma once
// What the search and lookup dialogs share: what they get from the main
// window, the preparation of their input fields as the user types, and
// their look.

#include <QString>

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace quirlbax {
class WordStore;
struct OptionValues;
}

namespace quirlbax::ui {

class IndicatorButton;
class ToolTask;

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
QPushButton* AddPushButton(QWidget* parent, const char* name, const QString& text);
// An on/off picture with its label that the keyboard reaches too.
IndicatorButton* AddSwitch(QWidget* parent, const QString& name, const QString& text);
// The status line, then the buttons, in one row.
QHBoxLayout* BottomRow(QLabel* status, std::initializer_list<QPushButton*> buttons);

// Words a tool's job finds, handed to add on the window's thread a batch at
// a time rather than one by one.
class WordBatches {
public:
    WordBatches(ToolTask& task, std::function<void(std::vector<std::string>&&)> add)
        : m_task(task), m_add(std::move(add))
    {
    }
    void Add(std::string_view word);
    void Flush();

private:
    static constexpr std::size_t kBatchWords = 2000;
    ToolTask& m_task;
    std::function<void(std::vector<std::string>&&)> m_add;
    std::vector<std::string> m_batch;
};

// The tool windows' colours, those of the main window.
void StyleToolWindow(QWidget* window);

// "%d Begriff%s gefunden."
QString WordsFoundText(int count);

}  // namespace quirlbax::ui
