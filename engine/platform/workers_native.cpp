#include "engine/platform/workers.h"

namespace eng {

bool Workers::Available() { return true; }

}  // namespace eng
