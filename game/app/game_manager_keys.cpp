#include "game/core/game_manager.h"

// The manager's keys: the input style in use, the global keys (Escape,
// Tab, the pad's start, the development keys), whether a window holds the
// keys, the save's input lock, and the cursor drawn at the pointer.
#include "engine/input/input.h"
#include "engine/objects/game_object.h"
#include "engine/objects/resources.h"
#include "engine/objects/scene.h"
#include "engine/platform/log.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/screen_draw.h"
#include "engine/render/texture.h"
#include "engine/routines/time.h"
#include "engine/ui/navigation.h"
#include "game/input/input_manager.h"
#include "game/input/menu_navigator.h"
#include "game/input/tips_icons.h"
#include "game/ui/pop_up_window.h"

namespace {

constexpr int kKeyTab = 9, kPadStart = 357;
constexpr int kKeyEscape = 27, kKeyK = 107, kKeyL = 108, kKeyN = 110, kKeyO = 111, kKeyP = 112;

}  // namespace

void gameManager::SetSavingBusy(bool busy) {
    if (savingBlock) savingBlock->SetActive(busy);
    InputManager::Lock = busy;
}

bool gameManager::AnyWindowShown() const {
    return WindowOpen() || _ItemBig || quitWindowShow || popUpWindow::IsShown() || eng::UiNavigation::ActiveGroup();
}

bool gameManager::WindowHasKeys() {
    TrackKeyboard();
    return AnyWindowShown() || windowKeysFrame_ == eng::Time::frameCount;
}

bool gameManager::KeyboardInUse() {
    TrackKeyboard();
    return _keyboardInUse;
}

// Once a frame, on the first question: the components of the room may run
// before the manager or after it.
void gameManager::TrackKeyboard() {
    if (trackedFrame_ == eng::Time::frameCount) return;
    trackedFrame_ = eng::Time::frameCount;
    if (AnyWindowShown()) windowKeysFrame_ = eng::Time::frameCount;
    if (InputManager::AnyKeyboardKeyDown()) _keyboardInUse = true;
    bool padButton = false;
    for (int k = 350; k <= 357; ++k) padButton = padButton || InputManager::GetKeyDown(k);
    bool pointer = InputManager::GetMouseButtonDown(0) || InputManager::GetMouseButtonDown(1) ||
                   InputManager::GetMouseButtonDown(2);  // a touch is button 0
    if (padButton || pointer || InputManager::IsPadStickPushed() || InputManager::IsUpTriggerDown() ||
        InputManager::IsDownTriggerDown())
        _keyboardInUse = false;
}

void gameManager::GlobalKeys() {
    TrackKeyboard();
    // The keyboard's menu keys make it the input style, so its hints show;
    // the arrow keys drive the stick's axes and walk the cat as a pad does.
    static constexpr int kKeyboardKeys[] = {27, 9, 13, 32, 271, 97, 100, 115, 119};
    for (int k : kKeyboardKeys)
        if (InputManager::GetKeyDown(k)) _ControlType = 0;
    int style = _ControlType;
    for (int k = 350; k <= 357; ++k)  // a pad's buttons make it the pad
        if (InputManager::GetKeyDown(k)) _ControlType = 1;
    if (InputManager::GetAxis("Horizontal1") != 0 || InputManager::GetAxis("Vertical1") != 0 ||
        InputManager::GetAxis("Horizontal2") != 0 || InputManager::GetAxis("Vertical2") != 0 ||
        InputManager::IsUpTriggerDown() || InputManager::IsDownTriggerDown())
        _ControlType = 1;
    // The prompts show the buttons of the pad in hand.
    if (_ControlType == 1 && style != 1)
        NgTipsIconManager::UsePlayStationIcons(eng::Input::GetPadFamily(1) == eng::PadFamily::PlayStation);
    if (InputManager::GetKeyDown(kKeyEscape)) Back();
    if (InputManager::GetKeyDown(kKeyTab) || InputManager::GetKeyDown(kPadStart)) OpenPauseMenu();
    MenuNavigator::Step([](void* gm) { static_cast<gameManager*>(gm)->Back(); }, this);
    if (_isTest) {
        eng::Scene* scene = eng::Scenes::ActiveScene();
        if (InputManager::GetKeyDown(kKeyO)) {
            eng::GameObject* canvas = gameObject()->FindChild("Canvas_UI");
            if (eng::GameObject* test = canvas ? canvas->FindChild("test") : nullptr) test->SetActive(true);
        }
        if (scene && InputManager::GetKeyDown(kKeyL)) eng::Scenes::Load(scene->buildIndex() + 1);
        if (scene && InputManager::GetKeyDown(kKeyK)) eng::Scenes::Load(scene->buildIndex() - 1);
    }
    if (InputManager::GetKey(kKeyN)) {
        eng::Log::Message("修改指定存档");
        table()[12] = 1;
    }
    if (InputManager::GetKey(kKeyP)) {
        std::string line;
        const auto& t = table();
        for (int i = 0; i < kTableSize; ++i) line += std::to_string(i) + "-" + std::to_string(t[i]) + "   ";
        eng::Log::Message(line);
    }
    // The mouse moved with no finger down: the system cursor shows again
    // until a click makes ours the cursor.
    const eng::Vec3 pointer = InputManager::mousePosition();
    if (touchInUse_ && eng::Input::touchCount() == 0 && !(pointer == lastPointer_)) touchInUse_ = false;
    lastPointer_ = pointer;
    if (InputManager::GetMouseButtonDown(0)) {
        // A finger is the phone's style: no pointer cursor follows it.
        touchInUse_ = eng::Input::touchCount() > 0;
        _ControlType = touchInUse_ ? 2 : 0;
        eng::Camera* cam = _Camera ? _Camera.get() : eng::Camera::main();
        auto marker = eng::Resources::Load<eng::Template>("UI/clickCircle");
        if (cam && marker) {
            eng::Vec3 p = cam->ScreenToWorldPoint(InputManager::mousePosition());
            p.z += 10;
            if (eng::GameObject* go = eng::Instantiate(marker)) go->transform().SetPosition(p);
        }
    }
}

void gameManager::DrawCursor() {
    eng::Vec3 mouse = InputManager::mousePosition();
    msPos = mouse;
    if (_ControlType != 0 || !_mouseImage) return;  // the other styles draw it off screen
    float s = static_cast<float>(eng::Screen::width() / 40);
    eng::ScreenQuad quad;
    quad.texture = _mouseImage.get();
    // Its top-left corner sits 5 px left of and above the pointer.
    quad.rect = eng::Rect(mouse.x - 5, mouse.y + 5 - s, s, s);
    eng::ScreenDraw::Quad(quad);
}
