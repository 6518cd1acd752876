/*
 * Keeps the quit request as one flag, which the first pumpMessages call to find it also clears.
 */
#include "core/message_loop.h"

#include "display/display.h"

#include <utility>

namespace core {
namespace {

bool quitPosted = false;

} // namespace

bool pumpMessages()
{
    if (std::exchange(quitPosted, false))
        return false;
    display::waitForEvents();
    return true;
}

void postQuitMessage()
{
    quitPosted = true;
}

} // namespace core
