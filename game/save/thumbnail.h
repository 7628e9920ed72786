#pragma once
// Slot thumbnails: an RGBA picture (the engine's image), stored as PNG
// beside the slot's save.
#include "engine/render/image.h"

using Thumbnail = eng::Image;
