/*
 * Picks and loads the prompt picture for an icon kind and puts it on a sprite renderer. NgTips
 * asks the static NgTipsIconManager when it wakes; the manager joins its current folder with the
 * icon's name and keeps the result in one shared cache. A change of pad family changes the folder
 * and empties that cache.
 */
#include "game/input/tips_icons.h"

#include "engine/objects/registry.h"
#include "engine/objects/resources.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "game/core/config.h"
#include "game/core/ng_class_extend.h"

namespace {

constexpr const char* kIconNames[] = {
    "None", "Confirm", "Cancle", "OppositeConfirm", "OppositeCancle", "LB", "LT", "RB", "RT", "Menu", "Cross"};

// Runs during static initialisation, for its side effect. An icon's value is its index in
// kIconNames, so that array must keep the order of TipsIconType: index 5 is "LB", as is LB = 5.
const bool kEnums = [] {
    std::vector<std::pair<std::string, TipsIconType>> icons;
    for (int i = 0; i < static_cast<int>(std::size(kIconNames)); ++i)
        icons.emplace_back(kIconNames[i], static_cast<TipsIconType>(i));
    eng::RegisterEnum<TipsIconType>(std::move(icons));
    eng::RegisterEnum<ButtonName>({{"None", ButtonName::None},
                                   {"A", ButtonName::A},
                                   {"B", ButtonName::B},
                                   {"X", ButtonName::X},
                                   {"Y", ButtonName::Y}});
    return true;
}();

}  // namespace

ENG_COMPONENT(NgTips)

const char* TipsIconName(TipsIconType type) {
    int i = static_cast<int>(type);
    return i >= 0 && i < static_cast<int>(std::size(kIconNames)) ? kIconNames[i] : "";
}

void NgTipsIconManager::Init() {
    if (init) return;
    init = true;
    tipsIconFloder = Config::baseTipsIconPath + "Mobile/";
    tipsIconCache.clear();
}

void NgTipsIconManager::UsePlayStationIcons(bool playStation) {
    Init();
    std::string folder = Config::baseTipsIconPath + (playStation ? "PlayStation/" : "Mobile/");
    // Same family again: the pictures already loaded stay cached.
    if (folder == tipsIconFloder) return;
    tipsIconFloder = folder;
    tipsIconCache.clear();
}

std::shared_ptr<eng::Sprite> NgTipsIconManager::GetTipsIcon(TipsIconType type) {
    Init();
    if (type == TipsIconType::None || !*TipsIconName(type)) return nullptr;
    if (auto it = tipsIconCache.find(type); it != tipsIconCache.end()) return it->second;
    auto sprite = eng::Resources::Load<eng::Sprite>(tipsIconFloder + TipsIconName(type));
    tipsIconCache[type] = sprite;
    return sprite;
}

void NgTipsIconManager::Internal_Reset() {
    init = false;
    tipsIconFloder.clear();
    tipsIconCache.clear();
}

void NgTips::Awake() {
    // The picture is chosen once, here; a later change of pad family does not by itself reach this
    // renderer.
    spr = NgClassExtend::GetOrAddComponent<eng::SpriteRenderer>(gameObject());
    spr->sprite = NgTipsIconManager::GetTipsIcon(iconType);
}
