#pragma once
// Hands the gamepad face buttons to the tips on screen: the best ranked
// gets A, then X and Y; the rest, and a back-out tip ranked last, get B.
#include <array>
#include <functional>
#include <vector>

#include "engine/objects/handle.h"

class tipsShowObject;

class NgTipsShowGo {
public:
    // Registered tips, in registration order.
    static inline std::vector<eng::Handle<tipsShowObject>> tipsCache;
    static inline std::function<void()> On_RefreshState;  // kept for callers; nothing raises it
    static inline std::array<bool, 4> btnStateCheck{};    // kept for callers; nothing reads it

    static void Register(tipsShowObject* tip);
    static void ClearRegister(tipsShowObject* tip);
    static void Refresh();
    static bool IsRegistered(const tipsShowObject* tip);
    // A new scene: every registration goes, the last first.
    static void LoadScene();
};
