/*
 * Routes the game's key, pad and axis reads through one shared controller and its pointer reads
 * straight to the engine. The controller is created on the first read if none is installed, while
 * the per-frame hooks only log its absence. On top of the plain press reads sits a second kind
 * that remembers the frame in which each code was taken, so that one press serves one caller.
 */
#include "game/input/input_manager.h"

#include <cmath>
#include <cstdint>
#include <new>
#include <unordered_map>

#include "engine/input/input.h"
#include "engine/input/key_codes.h"
#include "engine/platform/log.h"
#include "engine/routines/time.h"

namespace {

std::shared_ptr<BaseInputController>& Current() {
    static std::shared_ptr<BaseInputController> controller;
    return controller;
}

constexpr const char* kNoController = "InputController未实现！";

// The frame hooks report a missing controller rather than create one.
BaseInputController* Installed() {
    if (!Current()) eng::Log::Error(kNoController);
    return Current().get();
}

// Stands in only if creating the desktop controller ever failed, so callers
// always get an answer: nothing pressed, no axis pushed.
class SilentController : public BaseInputController {
public:
    void InitHandle() override {}
    bool GetKeyDown(int) override { return false; }
    bool GetKey(int) override { return false; }
    float GetAxisHandle(const std::string&) override { return 0; }
};

// The frame in which each code's press was last taken.
std::unordered_map<int, uint64_t>& TakenIn() {
    static std::unordered_map<int, uint64_t> frames;
    return frames;
}

constexpr eng::KeyCode kConfirmKeys[] = {eng::KeyCode::Return, eng::KeyCode::KeypadEnter, eng::KeyCode::Space};

}  // namespace

void BaseInputController::Init() {
    // The flag is set before InitHandle runs, so a repeated or nested call returns at once.
    if (isInit) return;
    isInit = true;
    InitHandle();
}

float BaseInputController::GetAxis(const std::string& axisName) {
    float v = GetAxisHandle(axisName);
    // The limit is exclusive and the value is not rescaled: 0.2 gives 0, while 0.25 stays 0.25.
    return std::fabs(v) > 0.2f ? v : 0.0f;
}

void InputManager::Init() {
    try {
        // Replaces whatever controller was installed before. If the allocation fails, the old one
        // is dropped too.
        Current() = std::make_shared<PcInputController>();
    } catch (const std::bad_alloc&) {
        Current().reset();
    }
    if (!Current()) {
        eng::Log::Error(kNoController);
        return;
    }
    Current()->Init();
}

// The reference lasts only while that controller stays installed, so fetch it again rather than
// keep it across a swap or reset.
BaseInputController& InputManager::baseInputController() {
    if (!Current()) Init();
    if (!Current()) {
        static SilentController silent;
        return silent;
    }
    return *Current();
}

void InputManager::SetBaseInputController(std::shared_ptr<BaseInputController> controller) {
    // Init is not called on the new controller. Passing null makes the next read create the
    // desktop one.
    Current() = std::move(controller);
}

void InputManager::OnUpdate() {
    if (auto* c = Installed()) c->OnUpdate();
}

void InputManager::OnLateUpdate() {
    if (auto* c = Installed()) c->OnLateUpdate();
}

eng::Vec3 InputManager::mousePosition() {
    eng::Vec2 p = eng::Input::mousePosition();
    return {p.x, p.y, 0};
}

bool InputManager::GetMouseButtonDown(int button) { return eng::Input::GetMouseButtonDown(button); }
bool InputManager::GetMouseButton(int button) { return eng::Input::GetMouseButton(button); }
bool InputManager::GetMouseButtonUp(int button) { return eng::Input::GetMouseButtonUp(button); }
bool InputManager::anyKey() { return eng::Input::anyKey(); }

// The confirm keys and the face buttons' keys, read through `down`: a peek
// (GetKeyDown) or a take (TakeKeyDown).
namespace {
template <class Down> bool AnyConfirmKey(Down down) {
    // Stops at the first key that answers, so a take leaves the later keys untaken.
    for (eng::KeyCode k : kConfirmKeys)
        if (down(static_cast<int>(k))) return true;
    return false;
}
template <class Down> bool FaceKey(int button, Down down) {
    // Outside 1 to 4 the sums below would reach other digits' keys; button 2 reads the 2 key in
    // both rows.
    if (button < 1 || button > 4) return false;
    return down(static_cast<int>(eng::KeyCode::Alpha0) + button) ||
           down(static_cast<int>(eng::KeyCode::Keypad0) + button) || (button == 1 && AnyConfirmKey(down));
}
}  // namespace

bool InputManager::IsKeyboardConfirmDown() { return AnyConfirmKey(GetKeyDown); }
bool InputManager::IsKeyboardFaceDown(int button) { return FaceKey(button, GetKeyDown); }

bool InputManager::TakeKeyDown(int keyCode) {
    if (!GetKeyDown(keyCode)) return false;
    auto [it, first] = TakenIn().try_emplace(keyCode, eng::Time::frameCount);
    // A code taken in frame 100 is refused again in frame 100; a new press in frame 140 finds the
    // old 100, passes and stores 140. Peeks through GetKeyDown mark nothing.
    if (!first && it->second == eng::Time::frameCount) return false;
    it->second = eng::Time::frameCount;
    return true;
}

bool InputManager::TakeKeyboardConfirmDown() { return AnyConfirmKey(TakeKeyDown); }
bool InputManager::TakeKeyboardFaceDown(int button) { return FaceKey(button, TakeKeyDown); }

bool InputManager::IsKeyboardItemsDown() { return GetKeyDown('i'); }
bool InputManager::IsKeyboardBigViewDown() { return GetKeyDown('v'); }

bool InputManager::AnyKeyboardKeyDown() { return eng::Input::anyKeyboardKeyDown(); }

// Asks the engine directly, so neither the current controller's mapping nor Lock affects the
// answer.
bool InputManager::IsPadStickPushed() {
    // The engine axes behind the logical sticks and direction pad.
    for (const char* axis : {"Horizontal", "Vertical", "4th Axis", "5th Axis", "6th Axis", "7th Axis"})
        if (std::fabs(eng::Input::GetPadAxis(axis)) > 0.2f) return true;
    return false;
}

void InputManager::Internal_Reset() {
    Current().reset();
    // A remembered frame number would refuse a press if the frame count came round to it again.
    TakenIn().clear();
    Lock = false;
}
