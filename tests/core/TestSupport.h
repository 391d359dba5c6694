#pragma once
// Shared pieces of the core tests: a view that records what a run shows, word
// lists made with the program's own writer, and temporary files.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/Clock.h"
#include "engine/SearchView.h"
#include "wordlist/StandardListFile.h"

namespace quirlbax::test {

// Records every call; safe to call from the worker and the test thread.
class RecordingView final : public SearchView {
public:
    void SetNumber(DisplayField field, std::uint64_t value) override
    {
        std::lock_guard lock(m_mutex);
        numbers[field] = value;
    }
    void SetText(DisplayField field, const std::string& text) override
    {
        std::lock_guard lock(m_mutex);
        texts[field] = text;
    }
    void SetStatus(const std::string& text) override
    {
        std::lock_guard lock(m_mutex);
        statuses.push_back(text);
    }
    void EnableCommand(Command command, bool enabled) override
    {
        std::lock_guard lock(m_mutex);
        commands[command] = enabled;
    }
    void SetProgressRange(int maximum) override { progressRange = maximum; }
    void SetProgress(int position) override { progress = position; }
    void AddResultLine(const std::string& line, bool sorted) override
    {
        std::lock_guard lock(m_mutex);
        lines.push_back(line);
        sortedFlags.push_back(sorted);
        if (lines.size() == blockAfterLines)
            BlockHere();
    }
    void ClearResults() override
    {
        std::lock_guard lock(m_mutex);
        lines.clear();
    }
    void WriteInputs(const std::string& start, const std::string& presets, const std::string& exceptions) override
    {
        std::lock_guard lock(m_mutex);
        writtenInputs = {start, presets, exceptions};
    }
    void FocusInput(InputField field, bool) override
    {
        std::lock_guard lock(m_mutex);
        focus.push_back(field);
    }
    int ShowMessage(const std::string& text, MessageKind kind) override
    {
        std::lock_guard lock(m_mutex);
        messages.push_back({text, kind});
        return answer;
    }

    std::string LastStatus() const
    {
        std::lock_guard lock(m_mutex);
        return statuses.empty() ? std::string() : statuses.back();
    }
    std::vector<std::string> Lines() const
    {
        std::lock_guard lock(m_mutex);
        return lines;
    }
    // Holds the worker inside AddResultLine once that many lines have come in,
    // until Release(); so a test can stop a run in the middle of generation.
    bool WaitUntilBlocked(std::chrono::seconds timeout)
    {
        std::unique_lock lock(m_blockMutex);
        return m_blockChanged.wait_for(lock, timeout, [this] { return m_blocked; });
    }
    void Release()
    {
        std::lock_guard lock(m_blockMutex);
        m_released = true;
        m_blockChanged.notify_all();
    }

    std::map<DisplayField, std::uint64_t> numbers;
    std::map<DisplayField, std::string> texts;
    std::vector<std::string> statuses;
    std::map<Command, bool> commands;
    std::atomic<int> progressRange{-1};
    std::atomic<int> progress{-1};
    std::vector<std::string> lines;
    std::vector<bool> sortedFlags;
    std::vector<std::string> writtenInputs;
    std::vector<InputField> focus;
    std::vector<std::pair<std::string, MessageKind>> messages;
    int answer = kAnswerOk;
    std::size_t blockAfterLines = 0;

private:
    void BlockHere()
    {
        // Called with m_mutex held: let go of it so the test can read the view.
        m_mutex.unlock();
        {
            std::unique_lock lock(m_blockMutex);
            m_blocked = true;
            m_blockChanged.notify_all();
            m_blockChanged.wait(lock, [this] { return m_released; });
        }
        m_mutex.lock();
    }

    mutable std::mutex m_mutex;
    std::mutex m_blockMutex;
    std::condition_variable m_blockChanged;
    bool m_blocked = false;
    bool m_released = false;
};

// A clock that the test moves by hand.
class ManualClock final : public Clock {
public:
    std::int64_t NowSeconds() override { return now.load(); }
    std::atomic<std::int64_t> now{1000};
};

// A clock that moves one second on every reading.
class RacingClock final : public Clock {
public:
    std::int64_t NowSeconds() override { return ++now; }
    std::atomic<std::int64_t> now{0};
};

// A file in a fresh temporary folder, removed with the object.
class TempFile {
public:
    explicit TempFile(const std::string& name = "file")
    {
        static std::atomic<int> counter{0};
        m_folder = std::filesystem::temp_directory_path() /
                   ("quirlbax-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(m_folder);
        m_path = (m_folder / name).string();
    }
    ~TempFile() { std::filesystem::remove_all(m_folder); }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    const std::string& Path() const { return m_path; }
    void Write(const std::string& bytes) const
    {
        std::ofstream file(m_path, std::ios::binary);
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

private:
    std::filesystem::path m_folder;
    std::string m_path;
};

// A standard list file from (word, flags) pairs in the order given.
inline std::string StandardArchive(const std::vector<std::pair<std::string, int>>& words,
                                   const std::string& version = "1.0")
{
    std::vector<PlainEntry> entries;
    for (const auto& [word, flags] : words) {
        char code[3];
        std::snprintf(code, sizeof code, "%02d", flags);
        entries.push_back({word, code});
    }
    std::string archive;
    BuildStandardArchive(version, entries, archive);
    return archive;
}

}  // namespace quirlbax::test
