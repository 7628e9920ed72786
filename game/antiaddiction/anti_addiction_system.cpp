/*
 * Keeps the module's one instance behind a handle and starts its checks. StartSystem waits a
 * second, then StartDelayCheck runs the DelayCheck routine, which calls PrivacyCheck last once
 * settings exist. Update passes each frame on to PlayTimeTick. The host queries at the end read
 * the engine or the window manager and do not create the instance.
 */
#include "game/antiaddiction/anti_addiction_system.h"

// The module's one instance, its life and frame, its start, the privacy
// notice, and facts about the host (platform, language, screen).
#include <algorithm>

#include "engine/objects/scene.h"
#include "engine/app/app.h"
#include "engine/platform/log.h"
#include "engine/platform/system.h"
#include "engine/ui/canvas.h"
#include "game/antiaddiction/anti_gui_control.h"
#include "game/antiaddiction/anti_windows.h"

ENG_COMPONENT(AntiAddictionSystem)

namespace {
eng::Handle<AntiAddictionSystem> gInstance;
}

AntiServices& AntiServices::Current() {
    static AntiServices s;
    return s;
}

AntiAddictionSystem& AntiAddictionSystem::Instance() {
    if (!gInstance) {
        eng::GameObject* go = eng::GameObject::Create("AntiAddictionSystem");
        gInstance = go->AddComponent<AntiAddictionSystem>();
    }
    return *gInstance;
}

AntiAddictionSystem* AntiAddictionSystem::Existing() { return gInstance.get(); }

void AntiAddictionSystem::OnAwake() {
    // An instance placed on an object by other means claims the handle here; a later one leaves
    // the first in place.
    if (!gInstance) gInstance = this;
    eng::DontDestroyOnLoad(gameObject());
}

void AntiAddictionSystem::Internal_Reset() {
    if (gInstance) eng::DestroyNow(gInstance->gameObject());
    gInstance = nullptr;
    // These events are static and outlive the instance, so old listeners would otherwise hear the
    // next one.
    OnPlayTimeChanged.Clear();
    OnTimeUIStateChanged.Clear();
    OnLoadDataFinishHandle.Clear();
    OnBusyStateChanged.Clear();
    AntiGUIControl::Internal_Reset();
}

void AntiAddictionSystem::StartSystem() {
    eng::Log::Message("Start AntiAddictionSystem");
    // The string names a method bound in Describe, so rename both together.
    Invoke("StartDelayCheck", 1.0f);
}

void AntiAddictionSystem::StartDelayCheck() {
    // Ends a check still waiting for its reply, so a restart does not leave two running side by
    // side.
    StopRoutine("DelayCheck");
    StartRoutine("DelayCheck", DelayCheck());
}

void AntiAddictionSystem::PrivacyCheck() {
    if (AntiSetting::showPrivacy() && !AntiSaveDB::HasAgreePrivacy()) AddictionPrivacyWindow::Open();
}

void AntiAddictionSystem::ShowPrivacy() { AddictionPrivacyWindow::Open(); }

void AntiAddictionSystem::CloseGame() {
    eng::Log::Message("关闭游戏");
    eng::App::Quit();
}

void AntiAddictionSystem::Update() { PlayTimeTick(); }

void AntiAddictionSystem::CleanAllInfo() {
    AntiSaveDB::CleanPlayInfo();
    CleanRegisterInfo();
    CleanPayInfo();
}

// ---- host facts

bool AntiAddictionSystem::IsBusy() {
    // Existing rather than Instance, so that asking does not create the singleton.
    auto* s = Existing();
    return s && s->_hasInit && AntiGUIControl::CurrentWindow() != nullptr;
}

bool AntiAddictionSystem::IsPlatformEnable() {
    std::string p = eng::System::Platform();
    // Phones and the Windows and macOS players; a Linux desktop is none of them.
    return p == "Windows" || p == "macOS" || p == "Android" || p == "iOS";
}

bool AntiAddictionSystem::IsLanguageEnable() {
    std::string l = eng::System::Language();
    return l == "Chinese" || l == "ChineseSimplified";
}

eng::GameObject* AntiAddictionSystem::AntiUILayer() const {
    return _antiCanvas ? _antiCanvas->topLayer.get() : nullptr;
}
eng::GameObject* AntiAddictionSystem::WindowLayer() const {
    return _antiCanvas ? _antiCanvas->windowLayer.get() : nullptr;
}

bool AntiAddictionSystem::IsFullDisplay() {
    eng::Vec2 s = eng::Canvas::screenSize();
    // Ordering the sides makes the test the same in portrait and landscape, and lo > 0 guards the
    // division. 2400 by 1080 gives 2.22 and passes; 1920 by 1080 gives 1.78 and does not.
    float lo = std::min(s.x, s.y), hi = std::max(s.x, s.y);
    return lo > 0 && hi / lo > 1.86f;
}
