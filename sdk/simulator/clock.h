// The simulator's monotonic clock. It has a file to itself, so that the tests can link another.
#pragma once

#include <chrono>

namespace simulator {

using Time = std::chrono::steady_clock::time_point;

Time now();

} // namespace simulator
