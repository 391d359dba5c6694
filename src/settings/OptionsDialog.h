#pragma once
// "Optionen": the option values of the sections General, Generation,
// Wordlists and Standards on four pages. A page reads its section when it is
// first shown and writes it when the user confirms (OK or Apply); a page
// never shown writes nothing. The dialog ends with QDialog::Accepted,
// QDialog::Rejected or kResetAllResult after "&Zurücksetzen".

#include <QDialog>

#include <array>
#include <functional>

#include "settings/OptionsRules.h"

class QPushButton;
class QTabWidget;

namespace quirlbax {

struct OptionValues;
class SettingsStore;
class WordStore;

namespace ui {

class OptionsPage;

class OptionsDialog final : public QDialog {
    Q_OBJECT
public:
    enum Page { General, Generation, WordLists, Standards, PageCount };

    OptionsDialog(OptionValues& options, SettingsStore& settings, WordStore& words, QWidget* parent = nullptr);
    ~OptionsDialog() override;

    void ShowPage(Page page);
    // What "Jetzt &prüfen" runs, over the dialog as owner. It changes no
    // setting, so it does not enable Apply.
    void SetUpdateCheck(std::function<void(QWidget* owner)> check);

    // OK: confirms every page that was shown, then closes.
    void accept() override;
    // Cancel: only the word list page undoes what it took over.
    void reject() override;

private:
    void Apply();
    void EnsurePage(int index);
    void MarkModified();
    void ResetAll();

    OptionValues& m_options;
    SettingsStore& m_settings;
    WordStore& m_words;
    QTabWidget* m_tabs;
    QPushButton* m_apply;
    std::array<OptionsPage*, PageCount> m_pages{};
    std::function<void(QWidget*)> m_updateCheck;
};

}  // namespace ui
}  // namespace quirlbax
