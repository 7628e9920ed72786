// Compiled as a file of engine/render by the test LayerUpwardIncludeFails:
// its own floor's header is found, the interface's (a floor above) is not.
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
