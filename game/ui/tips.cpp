#include "game/ui/tips.h"

#include "engine/input/input.h"
#include "engine/objects/registry.h"
#include "engine/objects/resources.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "game/components/triggers.h"
#include "game/core/game_manager.h"
#include "game/input/input_manager.h"
#include "game/text/chat_bubble.h"
#include "game/ui/tips_registry.h"

namespace {

const bool kEnums = eng::RegisterEnum<TipsType>({
    {"None", TipsType::None},           {"Door", TipsType::Door},
    {"UpStair", TipsType::UpStair},     {"Check", TipsType::Check},
    {"Take", TipsType::Take},           {"Use", TipsType::Use},
    {"Talk", TipsType::Talk},           {"StandUp", TipsType::StandUp},
    {"Pull", TipsType::Pull},           {"ClimbUp", TipsType::ClimbUp},
    {"Push", TipsType::Push},           {"Diving", TipsType::Diving},
    {"JumpUp", TipsType::JumpUp},       {"Put", TipsType::Put},
    {"ClimbDown", TipsType::ClimbDown}, {"StandDown", TipsType::StandDown},
    {"DownStair", TipsType::DownStair}, {"JumpDown", TipsType::JumpDown},
    {"Back", TipsType::Back},
});

constexpr int kIcons = 4;            // A, B, X, Y
constexpr int kIconSearchDepth = 3;  // children, grandchildren, great-grandchildren

// The picture drawn in place of the scene's pad letter `i` (A, B, X, Y):
// the keys 1 to 4 on a keyboard, the shapes of a PlayStation pad's face
// buttons (cross, circle, square, triangle: the same south, east, west and
// north buttons).
enum class IconStyle { Keyboard, PlayStation };
std::shared_ptr<eng::Sprite> StyledIcon(IconStyle style, int i) {
    static const char* const kArt[2][kIcons] = {
        {"art/ui/key_1.svg", "art/ui/key_2.svg", "art/ui/key_3.svg", "art/ui/key_4.svg"},
        {"art/ui/pad_ps_cross.svg", "art/ui/pad_ps_circle.svg", "art/ui/pad_ps_square.svg",
         "art/ui/pad_ps_triangle.svg"},
    };
    return eng::Resources::Load<eng::Sprite>(kArt[static_cast<int>(style)][i]);
}

eng::SpriteRenderer* IconRenderer(eng::GameObject* icon) { return icon->GetComponent<eng::SpriteRenderer>(); }

eng::GameObject* FindBelow(eng::GameObject* go, const std::string& name, int depth) {
    if (depth == 0) return nullptr;
    for (auto& child : go->children()) {
        if (child->name == name) return child.get();
        if (auto* hit = FindBelow(child.get(), name, depth - 1)) return hit;
    }
    return nullptr;
}

}  // namespace

ENG_COMPONENT(tipsShowObject)

void tipsShowObject::OnAwakeHandle() {
    _go = _gameObject;
    _gameManager = eng::GameObject::FindObjectOfType<gameManager>(true);
    _ABXY = FindBelow(gameObject(), "ABXY", kIconSearchDepth);
    for (int i = 0; _ABXY && i < kIcons && i < _ABXY->childCount(); ++i)
        if (auto* r = IconRenderer(_ABXY->GetChild(i))) padIcons_[i] = r->sprite;
}

void tipsShowObject::OnEnable() {
    if (_gameManager) NgTipsShowGo::Register(this);
}

void tipsShowObject::OnDisable() {
    // A tip that never registered (no manager) or was already cleared by a
    // scene load has nothing to clear, and no error to report.
    if (NgTipsShowGo::IsRegistered(this)) NgTipsShowGo::ClearRegister(this);
}

void tipsShowObject::ReciptTipsState(ButtonName bn) {
    btnName = bn;
    ShowIcon(bn);
}

bool tipsShowObject::Keycaps() const { return _gameManager && _gameManager->KeyboardInUse(); }

void tipsShowObject::ShowIcon(ButtonName bn) {
    if (!_ABXY) return;
    const bool keys = Keycaps();
    const bool playStation = !keys && eng::Input::GetPadFamily(1) == eng::PadFamily::PlayStation;
    for (int i = 0; i < kIcons && i < _ABXY->childCount(); ++i) {
        auto* icon = _ABXY->GetChild(i);
        bool on = i + 1 == static_cast<int>(bn);
        if (icon->activeSelf() != on) icon->SetActive(on);
        auto* r = on ? IconRenderer(icon) : nullptr;
        if (!r) continue;
        // A picture that cannot be loaded leaves the scene's letter up.
        std::shared_ptr<eng::Sprite> picture = keys          ? StyledIcon(IconStyle::Keyboard, i)
                                               : playStation ? StyledIcon(IconStyle::PlayStation, i)
                                                             : padIcons_[i];
        if (!picture) picture = padIcons_[i];
        r->sprite = picture;  // marks a redraw only on a change
        // On the tip itself: the scenes lay the four out in a row above it,
        // where the one shown reads as the neighbour's.
        eng::Vec3 tip = transform().position(), at = icon->transform().position();
        if (at.x != tip.x || at.y != tip.y) icon->transform().SetPosition({tip.x, tip.y, at.z});
    }
}

void tipsShowObject::OnMouseDown() {
    // The lock keeps a second tip used within 0.5 s from acting; it still goes.
    if (!gameManager::_tipsOn) {
        Show();
        if (_gameManager) _gameManager->StartRoutine("_IEtipsOn");
    }
    zones_.clear();
    eng::GameObject::ForEachRoot([this](eng::GameObject* root) {
        for (collTagShowObject* zone : root->GetComponentsInChildren<collTagShowObject>(true))
            if (zone->_gameObject.get() == gameObject()) zones_.emplace_back(zone);
    });
    gameObject()->SetActive(false);
    // A tip with nothing to show only goes.
    if (_gameManager && _go) _gameManager->StartRoutine(ComeBackWhenReady(this));
}

eng::Routine tipsShowObject::ComeBackWhenReady(eng::Handle<tipsShowObject> tip) {
    eng::WaitUntil ready{[tip] { return !tip || tip->gameObject()->activeSelf() || tip->ReadyAgain(); }};
    co_await ready;
    if (tip) tip->ComeBack();
}

bool tipsShowObject::ReadyAgain() const {
    // What the target does may outlast it in a bubble: the cat's words
    // come first, and Enter or A would only move them on.
    bool targetDone = !_go || !_go->activeSelf();
    return targetDone && !gameManager::_tipsOn && !eng::GameObject::FindObjectOfType<chatBubble>();
}

void tipsShowObject::ComeBack() {
    if (gameObject()->activeSelf()) return;  // the cat walked out and in again
    bool near = zones_.empty();              // a tip no zone shows is always there
    for (const auto& zone : zones_) near = near || (zone && zone->TaggedInside());
    if (near) gameObject()->SetActive(true);
}

bool tipsShowObject::TakeAssignedButton() const {
    switch (btnName) {
        case ButtonName::A: return InputManager::TakeKeyDown(350);
        case ButtonName::B: return InputManager::TakeKeyDown(351);
        case ButtonName::X: return InputManager::TakeKeyDown(352);
        case ButtonName::Y: return InputManager::TakeKeyDown(353);
        default: return false;
    }
}

bool tipsShowObject::TakeAssignedKey() const {
    return btnName != ButtonName::None && InputManager::TakeKeyboardFaceDown(static_cast<int>(btnName));
}

void tipsShowObject::Update() {
    if (!_gameManager) return;
    gameManager& gm = *_gameManager;
    // Picking up the pad or the keyboard brings back the icon the pointer
    // style hid, as the pad's button or as its key.
    ShowIcon(gm._ControlType == 1 || gm.KeyboardInUse() ? btnName : ButtonName::None);
}

void tipsShowObject::LateUpdate() {
    if (!_gameManager) return;
    gameManager& gm = *_gameManager;
    const bool pad = gm._ControlType == 1, keys = gm.KeyboardInUse();
    if (!pad && !keys) return;
    if (!_whenPCantMove && !gm._playerCanMove) return;
    // Enter, Space and the pad's buttons also press menu buttons: a press
    // that a window had this frame (the quit question's "No", the big view
    // of an item, a menu closing on it) is not the tip's.
    if (gm.WindowHasKeys()) return;
    if ((pad && TakeAssignedButton()) || (keys && TakeAssignedKey())) OnMouseDown();
}
