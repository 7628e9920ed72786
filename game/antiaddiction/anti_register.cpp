/*
 * Sends a player's name and ID number to the registration service and acts on the verdict. The
 * confirm button and Internal_RequestRegister() both lead to StartRequestRegister(), which runs
 * the RequestRegister() routine; it locks the window, waits for the reply and unlocks it. A
 * rejected, pending or failed request ends in a short error message, leaving the window open for
 * another try. A verified one goes to Internal_RegisterSuccess(), which stores the birthday, ends
 * guest status and notifies listeners, after which the window closes. Request and reply bodies
 * must go through the masking function before they are logged.
 */
#include "game/antiaddiction/anti_register.h"

#include "engine/net/web_request.h"
#include "engine/objects/registry.h"
#include "engine/platform/log.h"
#include "game/antiaddiction/anti_addiction_system.h"
#include "game/antiaddiction/anti_gui_control.h"
#include "game/antiaddiction/anti_ui_kit.h"
#include "game/antiaddiction/anti_util.h"
#include "game/antiaddiction/anti_web_client.h"
#include "game/antiaddiction/anti_windows.h"

ENG_COMPONENT(AddictionRegisterWindow)

void to_json(AntiJson& j, const CardInfo& v) {
    j["cardNo"] = v.cardNo;
    j["realName"] = v.realName;
    j["projectName"] = v.projectName;
    j["ai"] = v.ai;
    j["userId"] = v.userId;
}

// A field that is missing or of another type keeps its default instead of failing the whole reply.
// A numeric result of 1, for instance, leaves the string empty, and the reply then counts as
// rejected.
void from_json(const AntiJson& j, RealNameResult& v) {
    auto str = [&](const char* k, std::string& out) {
        if (auto it = j.find(k); it != j.end() && it->is_string()) out = it->get<std::string>();
    };
    str("result", v.result);
    str("realname", v.realname);
    str("idcard", v.idcard);
    str("error_code", v.error_code);
    str("reason", v.reason);
    if (auto it = j.find("isok"); it != j.end() && it->is_boolean()) v.isok = it->get<bool>();
}

std::string AntiMaskedPersonalJson(const std::string& text) {
    // The false argument makes a parse error yield a discarded value instead of throwing. Such
    // text is reported by size alone, as in "(512 bytes, not JSON)".
    AntiJson j = AntiJson::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return "(" + std::to_string(text.size()) + " bytes, not JSON)";
    // Both spellings are covered: realname and idcard come in replies, realName and cardNo in
    // requests. The ai field is masked too, because ClickConfirm() puts the ID number there.
    for (const char* k : {"realname", "realName"})
        if (auto it = j.find(k); it != j.end() && it->is_string()) *it = AntiUtil::MaskName(it->get<std::string>());
    for (const char* k : {"idcard", "cardNo", "ai"})
        if (auto it = j.find(k); it != j.end() && it->is_string()) *it = AntiUtil::MaskIdCard(it->get<std::string>());
    return j.dump();
}

void AddictionRegisterWindow::Open() { AntiGUIControl::OpenWindow(WINDOW_NAME); }

bool AddictionRegisterWindow::IsOpen() { return AntiGUIControl::IsWindowShow(WINDOW_NAME); }

void AddictionRegisterWindow::Internal_RequestRegister(const std::string& cardName, const std::string& cardNum,
                                                       const std::string& ai, const std::string& userId) {
    if (!AntiGUIControl::CheckInit() || !IsOpen()) return;
    // If the window under this name is of another type, the cast gives null and nothing is sent.
    if (auto* w = dynamic_cast<AddictionRegisterWindow*>(AntiGUIControl::GetWindow(WINDOW_NAME)))
        w->StartRequestRegister(cardName, cardNum, ai, userId);
}

void AddictionRegisterWindow::StartRequestRegister(const std::string& cardName, const std::string& cardNum,
                                                   const std::string& ai, const std::string& userId) {
    StartRoutine("RequestRegister", RequestRegister(cardName, cardNum, ai, userId));
}

// Parts that were not assigned are skipped, here and in the other methods, so a layout may leave
// some out.
void AddictionRegisterWindow::OnAwake() {
    if (confirmBtn) CallOnEvent(confirmBtn->onClick, &AddictionRegisterWindow::ClickConfirm);
    if (cancelBtn) CallOnEvent(cancelBtn->onClick, &AddictionRegisterWindow::ClickCancel);
    if (errorText) errorText->text = std::string();
}

void AddictionRegisterWindow::OnShowIng(const AntiArgs&) {
    if (registerTipText) registerTipText->text = AntiSetting::RegisterTips();
    // A window shown again must accept input, even if an earlier request left it in the loading
    // state.
    SetLoading(false);
}

// Only empty fields are caught here; whether name and number are valid and belong together is for
// the service to say. The number is passed twice, as cardNum and as ai.
void AddictionRegisterWindow::ClickConfirm() {
    std::string name = nameInputField ? nameInputField->text : "";
    std::string id = idInputField ? idInputField->text : "";
    if (name.empty()) return ShowError("身份证姓名不能为空");
    if (id.empty()) return ShowError("请输入正确的身份证号码");
    auto* sys = AntiAddictionSystem::Existing();
    StartRequestRegister(name, id, id, sys ? sys->UserId() : "");
}

void AddictionRegisterWindow::ClickCancel() {
    SetScreenClose();
    AntiAddictionSystem::CloseGame();  // logs "关闭游戏"
}

void AddictionRegisterWindow::ShowError(const std::string& message) {
    if (!errorText) return;
    errorText->text = message;
    // Without this the previous timer would blank the new message early: with errors at 0 s and
    // 1.5 s, the second would vanish at 2 s instead of 3.5 s.
    StopRoutine("ClearError");
    // Real time: the module's windows may be up while the game stands still.
    StartRoutine("ClearError", [](eng::Handle<eng::Text> t) -> eng::Routine {
        // The text handle is a parameter, not a capture: parameters are copied into the routine,
        // while captures would die with the temporary lambda before the wait ends.
        co_await eng::WaitForSecondsRealtime{2.0f};
        // The text may have been destroyed during the wait, so the handle is tested again.
        if (t) t->text = std::string();
    }(errorText));
}

// Turning interactable off while a request runs keeps a second click from sending another one.
void AddictionRegisterWindow::SetLoading(bool on) {
    loading_ = on;
    if (loading) loading->SetActive(on);
    if (canvasGroup) canvasGroup->interactable = !on;
}

// The strings are taken by value because the routine outlives its caller; references could dangle
// after the first co_await.
eng::Routine AddictionRegisterWindow::RequestRegister(std::string cardName, std::string cardNum, std::string ai,
                                                      std::string userId) {
    // Leaves before the loading state is set, so the window stays usable.
    if (!eng::Network::IsReachable()) {
        AntiMessageBoard::ShowMessage("无网络连接", MessageBoardType::Error);
        co_return;
    }
    SetLoading(true);
    const std::string url = AntiSetting::isRealIdUrl();
    eng::Log::Message("请求实名制地址：" + url);
    AntiSetting* setting = AntiSetting::Instance();
    AntiJson body;
    to_json(body, CardInfo{cardNum, cardName, setting ? setting->projectName : "", ai, userId});
    auto request = eng::WebRequest::Post(url, body.dump(), "application/json;charset=utf-8");
    // Has to be applied before Send(), while the request can still be configured.
    CertHandler::Apply(*request);
    request->Send();
    co_await request->Wait();
    // Done before the reply is examined, so that every outcome below leaves the window usable.
    SetLoading(false);
    const std::string& text = request->text();
    eng::Log::Message("实名制请求返回的信息：" + AntiMaskedPersonalJson(text));
    RealNameResult reply;
    // Transport failure, an empty reply and unreadable JSON give the player the same message; only
    // the log tells them apart.
    if (request->failed() || text.empty() || !AntiFromJsonText(text, reply)) {
        std::string why = request->failed() ? request->error() : text.empty() ? "empty reply" : "not JSON";
        eng::Log::Error("请求实名制错误：" + why + "===" + AntiMaskedPersonalJson(text));
        ShowError("请求错误，请确定网络状态并重新尝试！");
        co_return;
    }
    // Both signs are required: a result of "1" with isok false falls through to the last branch
    // and is shown as a mismatch.
    if (reply.result == "1" && reply.isok) {
        // Passes on the ID number from the reply, not the one typed, so the stored birthday rests
        // on what the service returned.
        AntiAddictionSystem::Instance().Internal_RegisterSuccess(reply.idcard);
        SetScreenClose();
    } else if (reply.result == "3") {
        ShowError("身份实名认证中，当前无法进入，如多次尝试验证失败，建议24小时后重试");
    } else {
        ShowError("身份证错误或身份证姓名不匹配！请重新认证！");
    }
}

// Takes the birthday out of the ID number and stores only that. Listeners are invoked last, when
// the new state is already saved.
void AntiAddictionSystem::Internal_RegisterSuccess(const std::string& id) {
    std::string birthday = AntiUtil::GetBrithdayFromIdCard(id);
    AntiSaveDB::SetIsGuest(false);
    AntiSaveDB::SetBirthDay(birthday);
    AntiSaveSystem::Save();
    // The birthday is personal data: the log shows only its shape.
    eng::Log::Message("实名认证成功,生日：" + AntiUtil::MaskBirthday(birthday) + " 是否成年：" +
                      (IsAdult() ? "True" : "False"));
    if (!IsAdult()) AddictionWarningWindow::Open(WarningType::underAgeWarning);
    AntiMessageBoard::ShowMessage(AntiSetting::registerSuccessText());
    OnTimeUIStateChanged.Invoke();
}
