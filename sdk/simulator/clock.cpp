/*
 * Reads the steady clock, which a change of the system time leaves alone.
 */
#include "simulator/clock.h"

simulator::Time simulator::now()
{
    return std::chrono::steady_clock::now();
}
