#include "engine/platform/workers.h"

namespace eng {

bool Workers::Available() { return false; }

}  // namespace eng
