// What the start-up needs from the rest of the executable.
#pragma once

#include "core/byte_reader.h"
#include "core/types.h"

// Defined by the class library. Its result is the exit status.
int WinMain(HINSTANCE hInstance);

// The compiled resource script. Defined by the build: see cmake/Resources.cmake.
core::Bytes executableResources();
