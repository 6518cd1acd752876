/*
 * Runs a child in a temporary home folder, with its output and errors sent to files there, and
 * learns of its end by polling. running() collects the exit status once and keeps it; exitStatus()
 * and the destructor build on that, with eventually() limiting each wait.
 */
#include "support/process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

using namespace std::chrono_literals;

bool eventually(const std::function<bool()>& condition)
{
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(200us);
    }
    return true;
}

std::string readFile(const std::filesystem::path& path)
{
    std::ostringstream contents;
    contents << std::ifstream(path).rdbuf();
    return contents.str();
}

TemporaryFolder::TemporaryFolder()
{
    // mkdtemp writes the real name over the six X's in place, so this must be a modifiable string.
    std::string name = std::filesystem::temp_directory_path() / "corvane-test-XXXXXX";
    if (!mkdtemp(name.data()))
        throw std::runtime_error("cannot create " + name);
    m_path = name;
}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

Process::Process(std::vector<std::string> arguments, const Environment& environment) : m_pid(fork())
{
    if (m_pid < 0)
        throw std::runtime_error("cannot start " + arguments[0]);
    if (m_pid > 0)
        return;

    // The setting survives execvp, so the new program is still the one that gets the signal.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    std::filesystem::current_path(m_home.path());
    // These relative names depend on the change of folder above; output() and errors() look for
    // the files there.
    dup2(creat("output", 0600), STDOUT_FILENO);
    dup2(creat("errors", 0600), STDERR_FILENO);
    setenv("HOME", m_home.path().c_str(), 1);
    for (const auto& [name, value] : environment)
        setenv(name.c_str(), value.c_str(), 1);

    std::vector<char*> argv(arguments.size() + 1);
    for (std::size_t i = 0; i < arguments.size(); ++i)
        argv[i] = arguments[i].data();
    execvp(argv[0], argv.data());
    // Reached only if execvp fails. _exit leaves out the exit handlers and buffered output
    // inherited from the parent, which then sees status 127.
    _exit(127);
}

Process::~Process()
{
    // SIGKILL follows only if the child is still running after exitStatus() has waited its 20
    // seconds for SIGTERM to work.
    for (const int signal : {SIGTERM, SIGKILL}) {
        if (running() && kill(m_pid, signal) == 0)
            exitStatus();
    }
}

bool Process::running()
{
    int status = 0;
    // A child can be collected only once, so a stored status prevents a second waitpid. An end by
    // SIGTERM, signal 15, is stored as 143.
    if (!m_exitStatus && waitpid(m_pid, &status, WNOHANG) == m_pid)
        m_exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return !m_exitStatus;
}

std::optional<int> Process::exitStatus()
{
    eventually([this] { return !running(); });
    return m_exitStatus;
}
