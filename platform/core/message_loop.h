// The step that every message loop of the one thread repeats.
#pragma once

namespace core {

// Waits for events and dispatches them. False, at once, if it finds the quit message instead.
bool pumpMessages();

void postQuitMessage();

} // namespace core
