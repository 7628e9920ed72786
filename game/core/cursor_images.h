#pragma once
// The pictures of the desktop's cursor (arrow, hand, pointing hands, look)
// and where it was drawn last. Part of the game manager (game_manager.h),
// which draws it.
#include <memory>

#include "engine/objects/math.h"

namespace eng {
class Texture;
}

struct CursorImages {
    std::shared_ptr<eng::Texture> _mouseImage;
    std::shared_ptr<eng::Texture> _mouseImage1;
    std::shared_ptr<eng::Texture> _mouseImage_point_1, _mouseImage_point_2, _mouseImage_point_3;
    std::shared_ptr<eng::Texture> _mouseImage_look;
    eng::Vec3 msPos;
};
