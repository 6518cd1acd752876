// An SDK library that writes down each call and answers as it is told. See recorder.h.
#include "nivosdk.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

namespace {

NIVO_PORT lastPort = 0xC0DE0000; // each open gives a new handle, which fills all 32 bits

std::filesystem::path folder()
{
    const char* path = std::getenv("RECORDER_FOLDER");
    return path ? path : ".";
}

// Appends one entry and closes the file on return, so a reader in another process finds it
// complete. Setting slot 3 with the values 1, 10 and 0 gives "set 3 1 10 0; ".
template <typename... Arguments>
void record(const std::string& name, NIVO_PORT port, Arguments... arguments)
{
    std::ofstream calls(folder() / "calls", std::ios::app);
    // Only the handle opened last counts as right; an earlier one is marked even if it was never
    // closed.
    calls << name << (port == lastPort ? "" : " with a wrong handle");
    ((calls << ' ' << arguments), ...);
    calls << "; ";
}

uint32_t answer(const char* name)
{
    // The fixed seed makes the random answers come in the same order in each process.
    static std::minstd_rand random(1);
    uint32_t value = 0;
    if (std::ifstream(folder() / name) >> value)
        return value;
    // The first draw chooses between zero and a value, and the second supplies the value, which
    // this generator never makes zero.
    return random() % 2 ? random() : 0;
}

} // namespace

NIVO_PORT uart_Open(const char* connection)
{
    // The handle is raised before record() compares it, so an open is never marked as wrong.
    record(std::string("open") + connection, ++lastPort);
    return lastPort;
}

void uart_Close(NIVO_PORT port)
{
    record("close", port);
}

NIVO_FLAG nivo_SetModuleWDTConfig(NIVO_PORT port, int32_t slot, uint32_t enable, uint32_t timeout,
                                  uint32_t option)
{
    // The cast writes a timeout with its top bit set as a negative number: 0xFFFFFFFF appears as
    // -1.
    record("set", port, slot, enable, static_cast<int32_t>(timeout), option);
    return answer("result");
}

NIVO_FLAG nivo_GetModuleWDTConfig(NIVO_PORT port, int32_t slot, uint32_t* enable, uint32_t* timeout,
                                  uint32_t* option)
{
    record("get", port, slot);
    *timeout = answer("timeout"); // even when it fails
    *enable = 111;
    *option = 222;
    return answer("result");
}

NIVO_FLAG nivo_ResetModuleWDT(NIVO_PORT port, int32_t slot)
{
    record("reset", port, slot);
    return answer("result");
}

NIVO_FLAG nivo_RefreshModuleWDT(NIVO_PORT port, int32_t slot)
{
    record("refresh", port, slot);
    return answer("result");
}

NIVO_STATUS nivo_GetModuleLastOutputSource(NIVO_PORT port, int32_t slot)
{
    record("status", port, slot);
    return answer("result");
}
