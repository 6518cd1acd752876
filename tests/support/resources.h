// The bytes of corvane.rc, which the tests embed as the executable does.
#pragma once

#include "core/module.h"
#include "core/startup.h"

inline core::Bytes storedResource(UINT type, UINT id)
{
    return core::Module(executableResources()).find(type, id).value();
}
