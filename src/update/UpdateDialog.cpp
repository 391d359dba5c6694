/*
 * Runs the word list update as a modal dialog that moves through phases: waiting, checking the
 * server's version line, offering or reporting no update, downloading, installing. Network work
 * runs on a ToolWorker, and its results come back as posted calls that check m_phase first, so a
 * result that arrives after the dialog has moved on is ignored. Cancelling a download asks first
 * while the worker is paused, and an end that arrives during the question waits in m_pendingEnd
 * until it is answered. Close stops the worker and ends the dialog, accepted only when a list was
 * installed.
 */
#include "update/UpdateDialog.h"

#include <QLabel>
#include <QNetworkInformation>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>

#include <algorithm>
#include <filesystem>
#include <limits>

#include "engine/StopSignal.h"
#include "ui/MessageDialog.h"
#include "ui/QtText.h"
#include "ui/ToolWorker.h"
#include "update/UpdateAnimation.h"
#include "update/UpdateTexts.h"
#include "update/VersionCheck.h"
#include "update/WordListInstall.h"
#include "wordlist/WordListLoader.h"
#include "wordlist/WordStore.h"

namespace quirlbax::update {

namespace {

// Empty until OverrideConnectionCheck sets it; when set, it replaces the system check.
std::function<bool()>& ConnectionCheckOverride()
{
    static std::function<bool()> check;
    return check;
}

// The progress bar is fed at most this often: a download of megabytes arrives
// in thousands of small pieces.
constexpr std::chrono::milliseconds kProgressInterval(100);

// The window's message box, for the core routines that show messages.
class DialogMessages final : public MessageSink {
public:
    explicit DialogMessages(QWidget* owner) : m_owner(owner) {}
    int ShowMessage(const std::string& text, MessageKind kind) override
    {
        return ui::ShowMessage(m_owner, ui::FromUtf8(text), kind);
    }

private:
    QWidget* m_owner;
};

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& label, const QRect& geometry)
{
    auto* button = new QPushButton(label, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    button->setAutoDefault(false);
    return button;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, const QRect& geometry)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(geometry);
    return label;
}

std::string InstallPath(const std::string& folder, const char* fileName)
{
    return (std::filesystem::path(folder) / fileName).string();
}

}  // namespace

void OverrideConnectionCheck(std::function<bool()> check)
{
    ConnectionCheckOverride() = std::move(check);
}

bool HasNetworkConnection()
{
    if (ConnectionCheckOverride())
        return ConnectionCheckOverride()();
    // When no network backend can be loaded, the update is tried rather than refused.
    if (!QNetworkInformation::instance() && !QNetworkInformation::loadDefaultBackend())
        return true;
    // Only a plain "disconnected" stops the update: "unknown" is what many
    // systems answer, and a local network may well reach the server.
    return QNetworkInformation::instance()->reachability() != QNetworkInformation::Reachability::Disconnected;
}

// The dialog blocks in exec. The store is cleared, and true returned, only when the dialog reports
// a list installed.
bool RunWordListUpdate(QWidget* owner, const UpdateHost& host)
{
    std::string localVersion = LoadLocalVersion(host.store, host.listPath);
    if (!HasNetworkConnection()) {
        ui::ShowMessage(owner, ui::FromUtf8(kNoConnection), MessageKind::Error);
        return false;
    }
    UpdateDialog dialog(owner, LoadUpdateSettings(host.settings), std::move(localVersion), host.installDirectory,
                        host.checkDelay);
    dialog.exec();
    if (!dialog.ListInstalled())
        return false;
    host.store.ClearWordStore();
    return true;
}

UpdateDialog::UpdateDialog(QWidget* owner, UpdateSettings settings, std::string localVersion,
                           std::string installDirectory, std::chrono::milliseconds checkDelay)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_settings(std::move(settings)),
      m_localVersion(std::move(localVersion)),
      m_installDirectory(std::move(installDirectory)),
      m_checkDelay(checkDelay),
      m_worker(new ui::ToolWorker(this))
{
    setObjectName(QStringLiteral("updateDialog"));
    setWindowTitle(ui::FromUtf8(kDialogTitle));
    setModal(true);
    BuildControls();
    // A job that ended normally has already posted its result, which arrives before Finished. A
    // job that threw posted nothing, so the current phase picks the handler that gets a made-up
    // failure.
    connect(m_worker, &ui::ToolWorker::Finished, this, [this](bool failed) {
        // A job that ended by an exception reported nothing: it failed.
        if (!failed)
            return;
        if (m_phase == Phase::Checking)
            OnVersionRead({TransferResult::Failed, "the check ended unexpectedly"}, {});
        else if (m_phase == Phase::Downloading)
            OnDownloadEnded({TransferResult::Failed, "the download ended unexpectedly"});
    });
}

UpdateDialog::~UpdateDialog()
{
    // Before any member goes: nothing the job posts may reach a half-destroyed window.
    m_worker->Stop();
}

void UpdateDialog::BuildControls()
{
    // All controls are laid out at fixed pixel positions in a fixed-size window.
    QFont windowFont = font();
    windowFont.setPixelSize(11);
    setFont(windowFont);
    setFixedSize(440, 190);

    m_animation = new UpdateAnimation(this);
    m_animation->move(18, 18);
    m_searchText = MakeLabel(this, "searchText", ui::FromUtf8(kSearching), QRect(100, 22, 320, 32));
    m_messageText = MakeLabel(this, "messageText", ui::FromUtf8(kOffer), QRect(100, 62, 320, 32));
    m_downloadText = MakeLabel(this, "downloadText", ui::FromUtf8(kDownloading), QRect(100, 102, 320, 16));
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("downloadProgress"));
    m_progress->setGeometry(100, 120, 320, 16);
    m_progress->setTextVisible(false);

    const int row = 152;
    m_checkCancel = MakeButton(this, "checkCancelButton", QStringLiteral("&Abbrechen"), QRect(180, row, 80, 24));
    m_yes = MakeButton(this, "yesButton", QStringLiteral("&Ja"), QRect(130, row, 80, 24));
    m_no = MakeButton(this, "noButton", QStringLiteral("&Nein"), QRect(230, row, 80, 24));
    m_finish = MakeButton(this, "finishButton", QStringLiteral("&Beenden"), QRect(180, row, 80, 24));
    // Beside the greyed question buttons, which stay in view while the list comes in.
    m_downloadCancel = MakeButton(this, "downloadCancelButton", QStringLiteral("&Abbrechen"), QRect(330, row, 80, 24));

    // At the start only the animation, the search text and the check's cancel button are visible.
    for (QWidget* hidden : std::initializer_list<QWidget*>{m_yes, m_no, m_finish, m_downloadCancel, m_messageText,
                                                            m_downloadText, m_progress})
        hidden->hide();
    m_checkCancel->setDefault(true);

    // reject is overridden, so these buttons, Esc and the close button all pass through the same
    // phase checks.
    connect(m_checkCancel, &QPushButton::clicked, this, &UpdateDialog::reject);
    connect(m_downloadCancel, &QPushButton::clicked, this, &UpdateDialog::reject);
    connect(m_no, &QPushButton::clicked, this, &UpdateDialog::Close);
    connect(m_finish, &QPushButton::clicked, this, &UpdateDialog::Close);
    connect(m_yes, &QPushButton::clicked, this, &UpdateDialog::StartDownload);
}

void UpdateDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // showEvent runs on every show, and m_started makes the check start only once.
    if (m_started)
        return;
    m_started = true;
    m_animation->Start();
    m_checkCancel->setFocus();
    // After the delay, the check starts only if the dialog is still waiting and visible, so a
    // dialog closed during the delay never starts one.
    QTimer::singleShot(m_checkDelay, this, [this] {
        if (m_phase == Phase::Waiting && isVisible())
            StartCheck();
    });
}

// Off the window's thread, so that the window answers and "&Abbrechen" ends
// the check at once.
void UpdateDialog::StartCheck()
{
    m_phase = Phase::Checking;
    // The settings are copied because the job must own its inputs. this is used only inside posted
    // calls, which run on the window's thread and are dropped once the worker is cut off.
    m_worker->Start([this, settings = m_settings](ui::ToolTask& task) {
        std::string line;
        const TransferOutcome outcome = FetchVersionLine(settings, line, [&task] { return task.StopRequested(); });
        task.Post([this, outcome, line] { OnVersionRead(outcome, line); });
    });
}

void UpdateDialog::OnVersionRead(const TransferOutcome& outcome, const std::string& line)
{
    // This ignores a late result, or a failure from Finished, once the dialog has left the check.
    if (m_phase != Phase::Checking)
        return;
    m_searchText->setEnabled(false);
    m_checkCancel->setEnabled(false);
    m_animation->Stop();
    if (outcome.result != TransferResult::Complete) {
        ui::ShowMessage(this, ui::FromUtf8(kVersionReadFailed), MessageKind::Error);
        Close();
        return;
    }
    m_serverLine = line;
    DialogMessages messages(this);
    // The sink lets IsNewerVersion show its messages over this dialog; it lives only for this
    // call.
    ShowAnswer(IsNewerVersion(line, m_localVersion, messages));
}

void UpdateDialog::ShowAnswer(bool newer)
{
    // One button set is swapped for the other, and the default moves so that Enter presses Yes, or
    // Finish when there is no update.
    m_phase = newer ? Phase::Offer : Phase::NoUpdate;
    m_checkCancel->hide();
    if (!newer)
        m_messageText->setText(ui::FromUtf8(kNoUpdate));
    m_messageText->show();
    m_yes->setVisible(newer);
    m_no->setVisible(newer);
    m_finish->setVisible(!newer);
    QPushButton* focus = newer ? m_yes : m_finish;
    m_checkCancel->setDefault(false);
    focus->setDefault(true);
    focus->setFocus();
}

void UpdateDialog::StartDownload()
{
    // Guards against a second press, or any phase other than the offer.
    if (m_phase != Phase::Offer)
        return;
    m_phase = Phase::Downloading;
    m_animation->Start();
    // The bar starts from the estimate until the server announces a size.
    m_progress->setRange(0, kEstimatedListSize);
    m_progress->setValue(0);
    m_downloadText->show();
    m_progress->show();
    m_downloadCancel->show();
    m_downloadCancel->setEnabled(true);
    m_messageText->setEnabled(false);
    m_yes->setEnabled(false);
    m_no->setEnabled(false);
    m_yes->setDefault(false);
    m_downloadCancel->setDefault(true);
    m_downloadCancel->setFocus();

    const std::string target = InstallPath(m_installDirectory, kDownloadFileName);
    m_worker->Start([this, settings = m_settings, target](ui::ToolTask& task) {
        // Starting one interval back lets the first report through. For reports at 0, 30, 90 and
        // 120 ms, only those at 0 and 120 are posted. Both lastReport and progress are locals of
        // the job and are used only during DownloadList.
        auto lastReport = std::chrono::steady_clock::now() - kProgressInterval;
        const ProgressReport progress = [&](std::int64_t received, std::int64_t total) {
            const auto now = std::chrono::steady_clock::now();
            if (now - lastReport < kProgressInterval)
                return;
            lastReport = now;
            task.Post([this, received, total] { ShowProgress(received, total); });
        };
        const TransferOutcome outcome =
            DownloadList(settings, target, progress, [&task] { return task.StopRequested(); });
        task.Post([this, outcome] { OnDownloadEnded(outcome); });
    });
}

// Example: with a maximum of 5,000,000, a total of -1 or 0 keeps the estimate, and 5,200,000
// received shows a full bar. A total above the int range also keeps the estimate.
void UpdateDialog::ShowProgress(std::int64_t received, std::int64_t total)
{
    // The server's own figure beats the estimate; beyond the end the bar stays full.
    if (total > 0 && total <= std::numeric_limits<int>::max() && m_progress->maximum() != total)
        m_progress->setMaximum(static_cast<int>(total));
    m_progress->setValue(static_cast<int>(std::min<std::int64_t>(received, m_progress->maximum())));
}

void UpdateDialog::OnDownloadEnded(const TransferOutcome& outcome)
{
    if (m_phase != Phase::Downloading)
        return;
    // An end that arrives while the cancel question is open is kept until the answer decides what
    // it means.
    if (m_asking) {
        m_pendingEnd = outcome;
        return;
    }
    m_animation->Stop();
    // A download that completed after the user confirmed cancelling is discarded, not installed.
    if (outcome.result == TransferResult::Complete && !m_cancelConfirmed) {
        m_progress->setValue(m_progress->maximum());
        InstallDownloadedList();
        return;
    }
    // What a stopped or failed transfer left behind; a download the user
    // cancelled after it had ended as well.
    std::error_code error;
    std::filesystem::remove(InstallPath(m_installDirectory, kDownloadFileName), error);
    if (outcome.result == TransferResult::Failed)
        ui::ShowMessage(this, ui::FromUtf8(kDownloadFailed), MessageKind::Error);
    Close();
}

void UpdateDialog::InstallDownloadedList()
{
    // The Installing phase makes reject ignore Esc and the close button while the list is being
    // put in place.
    m_phase = Phase::Installing;
    const InstallOutcome outcome =
        update::InstallDownloadedList(InstallPath(m_installDirectory, kDownloadFileName),
                                      InstallPath(m_installDirectory, kStandardListFileName), m_serverLine);
    // Only Installed sets m_installed, so only then does the dialog end accepted and
    // RunWordListUpdate clear the store.
    switch (outcome.result) {
    case InstallResult::Installed:
        m_installed = true;
        ui::ShowMessage(this, ui::FromUtf8(kInstalled), MessageKind::Information);
        break;
    case InstallResult::Damaged:
    case InstallResult::WrongVersion:
        ui::ShowMessage(this, ui::FromUtf8(kDownloadFailed), MessageKind::Error);
        break;
    case InstallResult::NotReplaced:
        ui::ShowMessage(this, ui::FromUtf8(kOldListNotReplaced), MessageKind::Error);
        ui::ShowMessage(this, ui::FromUtf8(kInstalledWithError), MessageKind::Information);
        break;
    }
    Close();
}

void UpdateDialog::reject()
{
    // While the question is open, a second Esc does not open another one.
    if (m_phase == Phase::Installing || m_asking)
        return;
    // A download whose thread has already ended closes without asking.
    if (m_phase == Phase::Downloading && m_worker->IsRunning()) {
        AskToCancel();
        return;
    }
    Close();
}

// The worker is held while the question is open; its transfer waits.
void UpdateDialog::AskToCancel()
{
    // Pause holds the job at its next stop test. OnProgress adds the held time to the deadline, so
    // the question never counts as a stall.
    m_animation->Stop();
    m_worker->Pause();
    m_asking = true;
    const bool cancel = ui::ShowMessage(this, ui::FromUtf8(kConfirmCancel), MessageKind::Question) == kAnswerYes;
    m_asking = false;
    if (cancel) {
        m_cancelConfirmed = true;
        // The event is set before Resume, so the first test after the gate already answers true
        // and the transfer ends as cancelled, which then closes the dialog.
        ToolStopEvent().Set();
    } else {
        m_animation->Start();
    }
    m_worker->Resume();
    // An end kept during the question is handled now, with the answer known. For example, a
    // completed download after a confirmed cancel is removed.
    if (m_pendingEnd) {
        const TransferOutcome outcome = *m_pendingEnd;
        m_pendingEnd.reset();
        OnDownloadEnded(outcome);
    }
}

// Stop waits at most kCloseWait, and done then ends exec in RunWordListUpdate.
void UpdateDialog::Close()
{
    // A transfer still running is stopped; the wait for it is bounded.
    m_worker->Stop();
    m_animation->Stop();
    done(m_installed ? QDialog::Accepted : QDialog::Rejected);
}

}  // namespace quirlbax::update
