#include "engine/ui/event_trigger.h"

namespace eng {

ENG_COMPONENT(EventTrigger)

}  // namespace eng
