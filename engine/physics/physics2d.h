#pragma once
// The 2D physics world: settings and queries.
//
// Settings come from assets/settings/physics.yaml, read when the world is
// first needed (and again after World::Clear):
//
//   gravity: [0, -9.81]
//   # Pairs of layers (names or numbers) whose colliders never touch;
//   # every other pair collides.
//   ignoreLayerCollisions:
//     - [Player, UI]
//
// The world steps in the physics-step phase (fixed 0.02 s), then delivers
// contact events; pointer events on colliders are delivered once per frame
// before Update (see engine/objects/component.h).
#include <limits>
#include <vector>

#include "engine/objects/math.h"

namespace eng {

class Collider2D;

struct RaycastHit2D {
    Collider2D* collider = nullptr;  // nullptr: nothing hit
    Vec2 point;
    Vec2 normal;
    float distance = 0;
    explicit operator bool() const { return collider != nullptr; }
};

class Physics2D {
public:
    static constexpr int kAllLayers = -1;

    static Vec2 gravity();
    static void SetGravity(Vec2 g);
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
    // Re-reads the settings file (gravity and the layer matrix).
    static void ReloadSettings();

    // Colliders containing a world point, nearest the camera (smallest world
    // z) first, then in the order they were switched on.
    static std::vector<Collider2D*> OverlapPointAll(Vec2 point, int layerMask = kAllLayers,
                                                    bool includeTriggers = true);
    static Collider2D* OverlapPoint(Vec2 point, int layerMask = kAllLayers, bool includeTriggers = true);
    // The first collider along a ray; a collider the origin lies in is not hit.
    static RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = std::numeric_limits<float>::infinity(),
                                int layerMask = kAllLayers, bool includeTriggers = true);
};

}  // namespace eng
