#include "engine/platform/persist.h"

namespace eng {

void Persist::AfterWrite() {}

}  // namespace eng
