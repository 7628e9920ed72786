#pragma once
// Gamepad prompt pictures: the icon kinds, the face buttons handed to tips,
// the picture cache and the icon component.
#include <map>
#include <memory>
#include <string>

#include "engine/objects/component.h"
#include "engine/objects/handle.h"

namespace eng {
class Sprite;
class SpriteRenderer;
}  // namespace eng

// The member name is also the picture's resource name.
enum class TipsIconType {
    None = 0,
    Confirm = 1,
    Cancle = 2,
    OppositeConfirm = 3,
    OppositeCancle = 4,
    LB = 5,
    LT = 6,
    RB = 7,
    RT = 8,
    Menu = 9,
    Cross = 10,
};

enum class ButtonName { None = 0, A = 1, B = 2, X = 3, Y = 4 };

// "Confirm", "RT", ...; "" for values outside the list.
const char* TipsIconName(TipsIconType type);

class NgTipsIconManager {
public:
    static inline bool init = false;
    static inline std::string tipsIconFloder;
    // Missing pictures are cached too (as empty), so each is tried once.
    static inline std::map<TipsIconType, std::shared_ptr<eng::Sprite>> tipsIconCache;

    static void Init();
    // The pad family whose pictures to show: "NgUI/PlayStation/" for a
    // PlayStation pad, the letter buttons of "NgUI/Mobile/" otherwise. A
    // change of family forgets the cached pictures.
    static void UsePlayStationIcons(bool playStation);
    // Empty for None and for a picture that does not load.
    static std::shared_ptr<eng::Sprite> GetTipsIcon(TipsIconType type);

    // Forgets the cache (tests, a fresh run).
    static void Internal_Reset();
};

// Shows one prompt picture on the own sprite renderer.
class NgTips : public eng::Component {
public:
    TipsIconType iconType = TipsIconType::None;
    eng::Handle<eng::SpriteRenderer> spr;

    template <class B> static void Describe(B& b) { b.field("iconType", &NgTips::iconType); }

protected:
    void Awake() override;
};
