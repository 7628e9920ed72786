/*
 * Holds worker availability in an atomic flag, so threads may read it during a change.
 */
#include <atomic>

#include "engine/platform/workers.h"

namespace eng {

namespace {
std::atomic<bool> gAvailable{true};
}

bool Workers::Available() { return gAvailable; }
void Workers::SetAvailable(bool available) { gAvailable = available; }

}  // namespace eng
