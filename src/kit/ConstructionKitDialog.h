#pragma once
// The construction kit window ("Anagramm-Baukasten"): the user builds one
// full anagram by hand from the letters of a start string. The rules are
// ConstructionKit's; the window copies its fields in, runs one rule, shows
// the result, and refreshes the candidate list on a ToolWorker.

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>

#include <functional>

#include "kit/ConstructionKit.h"
#include "ui/Tooltips.h"

class QLabel;
class QPushButton;
class QStringListModel;
class QToolButton;

namespace quirlbax {
struct OptionValues;
class WordStore;
}  // namespace quirlbax

namespace quirlbax::ui {

class IndicatorButton;
class ToolWorker;

// A text field whose marking survives a click on a tool button, since the
// tools work on what is marked. With typing off it still shows its caret and
// lets the user move it and mark text, but takes no input.
class KitTextField final : public QLineEdit {
public:
    explicit KitTextField(QWidget* parent);
    void SetTypingAllowed(bool allowed) { m_typingAllowed = allowed; }
    TextSelection Marked() const;
    void Mark(const TextSelection& selection);

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool m_typingAllowed = true;
};

// The candidate box. Opening its empty list adds one empty entry first, so
// the list can open at all.
class CandidateBox final : public QComboBox {
public:
    explicit CandidateBox(QWidget* parent);
    void showPopup() override;
};

class ConstructionKitDialog final : public QDialog {
public:
    // startString: the text the kit starts with; exportName: the base of the
    // proposed export file name (empty: the start string as taken over).
    ConstructionKitDialog(const WordStore& store, const OptionValues& options, const QString& startString,
                          const QString& exportName, QWidget* parent = nullptr);
    ~ConstructionKitDialog() override;

    const ConstructionKit& Kit() const { return m_kit; }
    bool IsRefreshing() const;

    KitTextField* startString;
    CandidateBox* candidate;
    QPushButton* takeOver;
    KitTextField* anagram;
    QPushButton* refresh;
    QPushButton* shuffle;
    QToolButton* startFarLeft;
    QToolButton* startLeft;
    QToolButton* startRight;
    QToolButton* startFarRight;
    QPushButton* reverse;
    QPushButton* copyBlock;
    QToolButton* anagramFarLeft;
    QToolButton* anagramLeft;
    QToolButton* anagramRight;
    QToolButton* anagramFarRight;
    QPushButton* giveBack;
    QPushButton* insertBlank;
    QPushButton* removeBlank;
    QPushButton* trim;
    QPushButton* removeBlanks;
    QPushButton* reset;
    QPushButton* exportAnagram;
    QPushButton* quit;
    IndicatorButton* autoRefresh;
    IndicatorButton* sortAlphabetically;
    IndicatorButton* filterCategories;
    QLabel* status;

protected:
    // Escape, the close box and "&Q" all pass through the closing question.
    void reject() override;

private:
    void BuildControls();
    void ConnectControls();
    void SetUpTooltips();

    void ReadFields();
    void ShowFields();
    void ShowCandidates();
    void ShowSwitches();
    void Apply(const KitOutcome& outcome);
    void Focus(KitField field);

    void OnTakeOver();
    void OnShuffle();
    void RunOnMarking(KitTextField* field, const std::function<void(TextSelection&)>& tool);
    void OnCopyBlock();
    void OnGiveBack();
    void OnReset();
    void OnExport();

    // Refreshes the candidate list on the worker. A refresh still running
    // is stopped first when the letters changed, else the request is ignored.
    void RefreshCandidates(bool lettersChanged);
    void StopRefresh();
    void OnRefreshFinished(bool failed);
    void SetRefreshing(bool refreshing);
    bool ConfirmClose();

    const WordStore& m_store;
    const OptionValues& m_options;
    ConstructionKit m_kit;
    ToolWorker* m_worker;
    QStringListModel* m_candidateModel;
    std::uint64_t m_shownRevision = ~std::uint64_t{0};
    bool m_refreshing = false;
    Tooltips m_tooltips;
};

}  // namespace quirlbax::ui
