// The simulated modules, on a clock that the tests move. Their state lasts as long as the process,
// so each test keeps to slots of its own.
#include "nivosdk.h"
#include "simulator/clock.h"

#include <gmock/gmock.h>

using namespace std::chrono_literals;
using testing::ElementsAre;

namespace {

// All tests share this clock. It is only ever moved forward, never set back, so a test must reckon
// from the moment at which it starts a watchdog.
simulator::Time currentTime;

class Simulator : public testing::Test {
protected:
    // Closes whichever port the fixture holds at the end, as a test may have put another in its
    // place.
    ~Simulator() override { uart_Close(port); }

    NIVO_STATUS status(int slot) const { return nivo_GetModuleLastOutputSource(port, slot); }

    std::array<uint32_t, 3> config(int slot) const
    {
        // The nines show whether the call really wrote all three values, zeros included.
        std::array<uint32_t, 3> values{9, 9, 9};
        EXPECT_TRUE(nivo_GetModuleWDTConfig(port, slot, &values[0], &values[1], &values[2]));
        return values;
    }

    NIVO_PORT port = uart_Open("");
};

} // namespace

// Defines the clock function that the simulator asks for the time, so a watchdog lapses only when
// a test moves currentTime.
simulator::Time simulator::now()
{
    return currentTime;
}

TEST_F(Simulator, AWatchdogRunsIsRefreshedLapsesAndIsReset)
{
    // The time-out is in tenths of a second, so 50 means 5000 ms. The refresh at 4999 ms starts
    // the period again, and at 9998 ms the watchdog is still running.
    ASSERT_TRUE(nivo_SetModuleWDTConfig(port, 0, 1, 50, 0));
    currentTime += 4999ms;
    EXPECT_TRUE(nivo_RefreshModuleWDT(port, 0));
    currentTime += 4999ms;
    EXPECT_EQ(status(0), 2);

    // Now exactly 5000 ms have passed since the refresh, which is already too late. A refresh
    // cannot revive a lapsed watchdog, but a reset can, with the configuration it had.
    currentTime += 1ms;
    EXPECT_FALSE(nivo_RefreshModuleWDT(port, 0));
    EXPECT_EQ(status(0), 0);

    EXPECT_TRUE(nivo_ResetModuleWDT(port, 0));
    currentTime += 4999ms;
    EXPECT_EQ(status(0), 2);
    currentTime += 1ms;
    EXPECT_EQ(status(0), 0);
}

TEST_F(Simulator, AModuleNeverConfiguredStaysStoppedBesideARunningOne)
{
    // Slot 2 runs so that any state shared between the slots would show up in slot 1.
    ASSERT_TRUE(nivo_SetModuleWDTConfig(port, 2, 1, 50, 0));
    EXPECT_FALSE(nivo_RefreshModuleWDT(port, 1));
    EXPECT_TRUE(nivo_ResetModuleWDT(port, 1));
    EXPECT_EQ(status(1), 0);
    EXPECT_THAT(config(1), ElementsAre(0, 0, 0));
}

TEST_F(Simulator, KeepsTheLastSoundConfigurationAcrossPorts)
{
    ASSERT_TRUE(nivo_SetModuleWDTConfig(port, 7, 1, INT32_MAX, 5));
    // INT32_MAX is accepted, while 0 and anything above it are refused. These calls pass 0 instead
    // of 1, so had one been taken, the status below would not be 2.
    for (const uint32_t timeout : {0U, 0x80000000U, 0xFFFFFFFFU})
        EXPECT_FALSE(nivo_SetModuleWDTConfig(port, 7, 0, timeout, 0)) << timeout;
    uart_Close(port);
    port = uart_Open("");
    EXPECT_THAT(config(7), ElementsAre(1, INT32_MAX, 5));
    EXPECT_EQ(status(7), 2);

    ASSERT_TRUE(nivo_SetModuleWDTConfig(port, 7, 2, 10, 0)); // only 1 starts it
    EXPECT_EQ(status(7), 0);
}

TEST_F(Simulator, NothingAnswersInAnotherSlotOrOnAClosedPort)
{
    ASSERT_TRUE(nivo_SetModuleWDTConfig(port, 3, 1, 50, 0));
    const NIVO_PORT closed = uart_Open("");
    uart_Close(closed);

    // -1 and 8 lie just outside the slots 0 to 7. Slot 3 is configured, so in the last two cases
    // only the handle can be the reason for the refusal.
    const std::pair<NIVO_PORT, int> cases[] = {{port, -1}, {port, 8}, {closed, 3}, {0, 3}};
    for (const auto& [handle, slot] : cases) {
        SCOPED_TRACE(testing::Message() << "handle " << handle << ", slot " << slot);
        uint32_t value = 0;
        EXPECT_FALSE(nivo_SetModuleWDTConfig(handle, slot, 1, 10, 0));
        EXPECT_FALSE(nivo_GetModuleWDTConfig(handle, slot, &value, &value, &value));
        EXPECT_FALSE(nivo_ResetModuleWDT(handle, slot));
        EXPECT_FALSE(nivo_RefreshModuleWDT(handle, slot));
        EXPECT_EQ(nivo_GetModuleLastOutputSource(handle, slot), 0xFFFF);
    }
    // The refused calls tried to set 10, and the 50 must have survived them.
    EXPECT_THAT(config(3), ElementsAre(1, 50, 0));
}
