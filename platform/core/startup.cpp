// The host's C run time and main() together do the work of the device's WinMainCRTStartup: global
// objects are built before WinMain, and exit() destroys them afterwards in reverse order.
#include "core/startup.h"

#include "core/module.h"
#include "display/display.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

int main()
{
    if (!display::connect(program_invocation_short_name)) {
        std::fprintf(stderr,
                     "%s: cannot open a display: start it from a desktop session, or set DISPLAY "
                     "to a running X server\n",
                     program_invocation_short_name);
        return EXIT_FAILURE;
    }

    core::Module executable(executableResources());
    return WinMain(&executable);
}
