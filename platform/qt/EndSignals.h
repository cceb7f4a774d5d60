#pragma once
// SIGTERM and SIGINT, turned into a call on the GUI thread's event loop.
#include <functional>

namespace iv {

// From now on each of the two signals runs onEnd from the event loop (also
// from a modal dialog's), never inside the signal handler itself.
void EndOnSignals(std::function<void()> onEnd);

}  // namespace iv
