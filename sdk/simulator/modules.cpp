// Eight simulated modules behind the SDK's functions. Nothing ticks: a watchdog is a deadline,
// which each call compares with the clock.
#include "nivosdk.h"
#include "simulator/clock.h"

#include <array>
#include <set>

namespace {

using Tenths = std::chrono::duration<std::int64_t, std::deci>;

struct Module {
    uint32_t enable = 0;
    uint32_t timeout = 0;
    uint32_t option = 0;
    // The earliest time there is, so a module counts as stopped until its first restart.
    simulator::Time deadline = simulator::Time::min();

    bool running() const { return simulator::now() < deadline; }
    // A time-out of 25 sets the deadline 2.5 seconds from now. It ignores `enable`; the callers
    // decide whether to start.
    void restart() { deadline = simulator::now() + Tenths(timeout); }
};

std::array<Module, 8> modules;
std::set<NIVO_PORT> openPorts;
// Counted up before use, so the first port is 1 and a closed port's number is not soon handed out
// again.
NIVO_PORT lastPort = 0;

// Null if no module would answer.
Module* reach(NIVO_PORT port, int32_t slot)
{
    if (!openPorts.contains(port) || slot < 0 || slot >= std::ssize(modules))
        return nullptr;
    return &modules[slot];
}

} // namespace

NIVO_PORT uart_Open(const char* /*connection*/)
{
    openPorts.insert(++lastPort);
    return lastPort;
}

void uart_Close(NIVO_PORT port)
{
    openPorts.erase(port);
}

NIVO_FLAG nivo_SetModuleWDTConfig(NIVO_PORT port, int32_t slot, uint32_t enable, uint32_t timeout,
                                  uint32_t option)
{
    Module* module = reach(port, slot);
    // Read as signed, so 0 and a word such as -7 are refused, before the stored configuration is
    // touched.
    if (!module || static_cast<int32_t>(timeout) <= 0)
        return false;
    *module = {enable, timeout, option};
    // The assignment has put the deadline back to its minimum, so with any other `enable` a
    // running watchdog stops here.
    if (enable == 1)
        module->restart();
    return true;
}

NIVO_FLAG nivo_GetModuleWDTConfig(NIVO_PORT port, int32_t slot, uint32_t* enable, uint32_t* timeout,
                                  uint32_t* option)
{
    const Module* module = reach(port, slot);
    if (!module)
        return false;
    *enable = module->enable;
    *timeout = module->timeout;
    *option = module->option;
    return true;
}

NIVO_FLAG nivo_ResetModuleWDT(NIVO_PORT port, int32_t slot)
{
    Module* module = reach(port, slot);
    if (!module)
        return false;
    module->restart(); // never configured, it has a time-out of 0 and so stays stopped
    return true;
}

NIVO_FLAG nivo_RefreshModuleWDT(NIVO_PORT port, int32_t slot)
{
    Module* module = reach(port, slot);
    // A lapsed watchdog can't be refreshed; it takes a reset or a new configuration to start it
    // again.
    if (!module || !module->running())
        return false;
    module->restart();
    return true;
}

NIVO_STATUS nivo_GetModuleLastOutputSource(NIVO_PORT port, int32_t slot)
{
    const Module* module = reach(port, slot);
    if (!module)
        return NIVO_STATUS_NO_ANSWER;
    return module->running() ? NIVO_STATUS_ENABLED : NIVO_STATUS_DISABLED;
}
