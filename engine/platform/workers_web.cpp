/*
 * Reports no workers whatever is set, so Workers::Start throws here.
 */
#include "engine/platform/workers.h"

namespace eng {

bool Workers::Available() { return false; }
void Workers::SetAvailable(bool) {}

}  // namespace eng
