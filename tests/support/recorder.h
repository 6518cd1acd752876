// A test's side of the recording SDK library. The two meet in a folder, so the library may be in
// another process.
#pragma once

#include "support/process.h"

#include <cstdint>
#include <fstream>

class Recorder {
public:
    // What makes a program load the library and find the folder.
    Process::Environment environment() const
    {
        return {{"LD_LIBRARY_PATH", CORVANE_BUILD "/tests/recording"},
                {"RECORDER_FOLDER", m_folder.path()}};
    }

    // Until it is told, the library fails or succeeds at random.
    void answerWith(std::uint32_t result, std::uint32_t timeout = 0) const
    {
        std::ofstream(m_folder.path() / "result") << result;
        std::ofstream(m_folder.path() / "timeout") << timeout;
    }

    // Puts an entry of the test's own among the calls.
    void note(const std::string& entry) const
    {
        std::ofstream(calls(), std::ios::app) << entry << "; ";
    }

    // The entries since the last time, each ended by "; ".
    std::string take() const
    {
        std::string entries = readFile(calls());
        std::filesystem::remove(calls());
        return entries;
    }

private:
    std::filesystem::path calls() const { return m_folder.path() / "calls"; }

    TemporaryFolder m_folder;
};
