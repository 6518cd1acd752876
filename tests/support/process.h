// Child processes, temporary folders and waiting, for the tests.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

// Polls the condition. False if it has not come true after a generous time.
bool eventually(const std::function<bool()>& condition);

// Empty if there is no such file.
std::string readFile(const std::filesystem::path& path);

class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

// Runs in a home folder of its own, and outlives neither this object nor the test's process.
class Process {
public:
    using Environment = std::map<std::string, std::string>;

    explicit Process(std::vector<std::string> arguments, const Environment& environment = {});
    Process(const Process&) = delete;
    ~Process();

    bool running();
    // Waits for the end. Nothing if it does not come; 128 + the signal if one brought it.
    std::optional<int> exitStatus();

    std::string output() const { return readFile(m_home.path() / "output"); }
    std::string errors() const { return readFile(m_home.path() / "errors"); }

private:
    TemporaryFolder m_home;
    pid_t m_pid;
    std::optional<int> m_exitStatus;
};
