/*
 * Starts the module in two stages. The first sets up the canvas and window control, and _hasInit
 * is set only at its end, so a call that stopped early can be repeated; once it is set, a further
 * call logs an error and goes straight to the fetch. The second posts the project name and leaves
 * the rest to two callbacks. Both raise OnLoadDataFinishHandle, after success and failure alike,
 * so a listener has to look at settingData to tell them apart.
 */
#include "game/antiaddiction/anti_addiction_system.h"

// The settings fetch: the module's canvas made once, then the settings
// document asked of the web service; a failed or unreadable reply warns.
#include "engine/objects/resources.h"
#include "engine/objects/scene.h"
#include "engine/platform/log.h"
#include "game/antiaddiction/anti_gui_control.h"
#include "game/antiaddiction/anti_windows.h"

void AntiAddictionSystem::InitSystem(eng::GameObject* parent, const std::string& userId, const AntiData* antiData) {
    eng::Log::Message("Init AntiAddictionSystem");
    if (_hasInit) {
        eng::Log::Error("已经初始化过了");
    } else {
        AntiSetting* setting = AntiSetting::Instance();
        // Instance has already logged the error. The early returns here start no fetch and raise
        // no finish event.
        if (!setting) return;
        if (setting->projectName.empty()) {
            eng::Log::Error("请填写项目名称AntiSetting.projectName(需要先在公司后台注册)");
            return;
        }
        // A given antiData is taken whole, including its own userId; the userId argument serves
        // only when there is none.
        if (antiData) _antiData = *antiData;
        else _antiData = AntiData{true, 1920, 1080, userId};

        auto t = eng::Resources::Load<eng::Template>("AntiCanvas");
        eng::GameObject* canvasGo = t ? eng::Instantiate(t, parent) : nullptr;
        _antiCanvas = canvasGo ? canvasGo->GetComponent<AntiCanvas>() : nullptr;
        if (!_antiCanvas) {
            eng::Log::Error("未找到预制:AntiCanvas");
            // Removes an instance that lacks the AntiCanvas component, so a repeated call does not
            // leave a second one behind.
            if (canvasGo) eng::Destroy(canvasGo);
            return;
        }
        _antiCanvas->Adjust(_antiData);
        if (!parent) eng::DontDestroyOnLoad(canvasGo);
        AntiGUIControl::Internal_Init(_antiCanvas->windowLayer.get());
        windowSub_ = AntiGUIControl::On_WindowChangeHandle.Add([] { OnBusyStateChanged.Invoke(); });
        _hasInit = true;
    }
    // The settings document: from the service client when one is plugged in.
    eng::Handle<AntiAddictionSystem> self(this);
    AntiSettingRequestFormData form{AntiSetting::Instance() ? AntiSetting::Instance()->projectName : ""};
    std::string body = AntiToJsonText(form);
    eng::Log::Message(body);
    auto& web = AntiServices::Current();
    // The reply may come after the system object is gone, so the callbacks hold a handle and test
    // it before use.
    auto done = [self](const std::string& text) {
        if (!self) return;
        self->InitSettingData(text);
        OnLoadDataFinishHandle.Invoke();
    };
    auto fail = [self](const std::string& error) {
        if (!self) return;
        eng::Log::Error("isAntiDataUrl:" +
                        (AntiSetting::Instance() ? AntiSetting::Instance()->isAntiDataUrl : std::string()));
        eng::Log::Error(error);
        self->InitSettingDataFail();
        OnLoadDataFinishHandle.Invoke();
    };
    // Without a client the failure callback runs right here, so the warning and the finish event
    // come before InitSystem returns.
    if (web.post) web.post(AntiSetting::Instance()->isAntiDataUrl, body, done, fail);
    else fail("no web client");
}

void AntiAddictionSystem::InitSettingData(const std::string& text) {
    AntiSettingResponse reply;
    std::string error;
    if (!AntiFromJsonText(text, reply, &error)) {
        // A reply that is no document counts as a failed fetch.
        eng::Log::Error("isAntiDataUrl:" + error);
        // settingData is not touched on this path, so settings from an earlier fetch stay in
        // force.
        InitSettingDataFail();
        return;
    }
    eng::Log::Message(AntiToJsonText(reply.data));
    settingData = AntiSettingData{reply.data.projectSettingData, reply.data.generalSettingData};
}

void AntiAddictionSystem::InitSettingDataFail() { AddictionWarningWindow::Open(WarningType::failAnitSettingData); }
