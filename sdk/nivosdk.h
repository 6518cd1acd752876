// The device's SDK library: all that an application knows of the modules.
//
// Every result, and every argument that is not a pointer, is one 32-bit word. Where only part of a
// result counts, the other bits may hold anything.
#pragma once

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef uint32_t NIVO_PORT;   // opaque
typedef uint32_t NIVO_FLAG;   // the low 8 bits count: zero is failure, all else success
typedef uint32_t NIVO_STATUS; // the low 16 bits count

enum {
    NIVO_STATUS_DISABLED = 0,
    NIVO_STATUS_ENABLED = 2,
    NIVO_STATUS_NO_ANSWER = 0xFFFF,
};

// Opens the module port. Whatever this returns may be passed on: if the port could not be opened,
// the calls below fail in their ordinary way.
NIVO_PORT uart_Open(const char* connection);
void uart_Close(NIVO_PORT port);

// The time-out is in tenths of a second. An `enable` of 1 starts the watchdog; `option` is stored
// with it.
NIVO_FLAG nivo_SetModuleWDTConfig(NIVO_PORT port, int32_t slot, uint32_t enable, uint32_t timeout,
                                  uint32_t option);
// After a failure the three values mean nothing.
NIVO_FLAG nivo_GetModuleWDTConfig(NIVO_PORT port, int32_t slot, uint32_t* enable, uint32_t* timeout,
                                  uint32_t* option);
NIVO_FLAG nivo_ResetModuleWDT(NIVO_PORT port, int32_t slot);
NIVO_FLAG nivo_RefreshModuleWDT(NIVO_PORT port, int32_t slot);
NIVO_STATUS nivo_GetModuleLastOutputSource(NIVO_PORT port, int32_t slot);

#ifdef __cplusplus
}
#endif
