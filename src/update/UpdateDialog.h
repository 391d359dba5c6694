#pragma once
// "Wordlisten-Update": reads the server's version, offers a newer list,
// downloads it on the window's tool worker with progress and cancel, and puts
// it in place. RunWordListUpdate is what the options dialog's "Jetzt &prüfen"
// calls.

#include <QDialog>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "update/FtpTransfer.h"
#include "update/UpdateSettings.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace quirlbax {
class SettingsStore;
class WordStore;
}  // namespace quirlbax

namespace quirlbax::ui {
class ToolWorker;
}

namespace quirlbax::update {

class UpdateAnimation;

// What the update needs from the main window.
struct UpdateHost {
    WordStore& store;          // loaded anew for its version; emptied after an installation
    SettingsStore& settings;   // section Update: server, account, transfer mode, time-outs
    std::string listPath;      // the standard list the program reads now
    std::string installDirectory;  // where a new list goes: the user's data folder
    std::chrono::milliseconds checkDelay{2000};
};

// The button "Jetzt &prüfen": loads the standard list into host.store (a list
// that cannot be read has the version "nicht verfügbar"), stops with a
// message when there is no network, else runs the dialog modally. True when
// a new list was installed; the store is then empty, so the next use loads it.
bool RunWordListUpdate(QWidget* owner, const UpdateHost& host);

// Replaces the platform's answer to "is there a network?" (tests); an empty
// function restores it.
void OverrideConnectionCheck(std::function<bool()> check);
// The platform's answer; an unknown state counts as connected.
bool HasNetworkConnection();

class UpdateDialog final : public QDialog {
    Q_OBJECT
public:
    // Waiting until the check starts, Checking the server, then the answer:
    // NoUpdate or Offer; Downloading after "&Ja", Installing at its end.
    enum class Phase { Waiting, Checking, NoUpdate, Offer, Downloading, Installing };

    // A fixed estimate of the list's size for the progress bar, used while
    // the server does not announce the real one.
    static constexpr int kEstimatedListSize = 4700000;

    UpdateDialog(QWidget* owner, UpdateSettings settings, std::string localVersion, std::string installDirectory,
                 std::chrono::milliseconds checkDelay = std::chrono::milliseconds(2000));
    ~UpdateDialog() override;

    Phase CurrentPhase() const { return m_phase; }
    bool ListInstalled() const { return m_installed; }

    // Escape, the close box and every "&Abbrechen": during a download it asks
    // first, otherwise it closes.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildControls();
    void StartCheck();
    void OnVersionRead(const TransferOutcome& outcome, const std::string& line);
    void ShowAnswer(bool newer);
    void StartDownload();
    void ShowProgress(std::int64_t received, std::int64_t total);
    void OnDownloadEnded(const TransferOutcome& outcome);
    void InstallDownloadedList();
    void AskToCancel();
    void Close();

    UpdateSettings m_settings;
    std::string m_localVersion;
    std::string m_installDirectory;
    std::chrono::milliseconds m_checkDelay;
    Phase m_phase = Phase::Waiting;
    std::string m_serverLine;
    bool m_installed = false;
    bool m_started = false;
    bool m_asking = false;
    bool m_cancelConfirmed = false;
    // A download end that arrived while the cancel question was open.
    std::optional<TransferOutcome> m_pendingEnd;

    ui::ToolWorker* m_worker;
    UpdateAnimation* m_animation = nullptr;
    QLabel* m_searchText = nullptr;
    QLabel* m_messageText = nullptr;
    QLabel* m_downloadText = nullptr;
    QProgressBar* m_progress = nullptr;
    QPushButton* m_checkCancel = nullptr;
    QPushButton* m_yes = nullptr;
    QPushButton* m_no = nullptr;
    QPushButton* m_finish = nullptr;
    QPushButton* m_downloadCancel = nullptr;
};

}  // namespace quirlbax::update
