// Compiled as a file of game/core by the test GameUpwardIncludeFails: its
// own floor's header is found, the interface's (a floor above) is not.
#include "game/core/scene_change.h"
#include "game/ui/tips.h"
