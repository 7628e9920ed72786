/*
 * Connects the module's windows and small displays to its settings and to AntiAddictionSystem.
 * Windows are opened by name through AntiGUIControl; they fill in their texts when shown and act
 * on the player's choice when a button is clicked or the window closes. The displays outside the
 * windows subscribe to system events and also refresh once themselves, because an event reports
 * only later changes. Each subscription is removed in the hook that mirrors the one that made it,
 * and the callbacks hold handles, so they do nothing once their component is gone.
 */
#include "game/antiaddiction/anti_windows.h"

#include <algorithm>

#include "engine/objects/resources.h"
#include "engine/platform/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/antiaddiction/anti_gui_control.h"
#include "game/antiaddiction/anti_tweener.h"

ENG_COMPONENT(AntiCanvas)
ENG_COMPONENT(AddictionWarningWindow)
ENG_COMPONENT(AgeTipWindow)
ENG_COMPONENT(AgeTipButton)
ENG_COMPONENT(AntiButtonLabel)
ENG_COMPONENT(AddictionPrivacyWindow)
ENG_COMPONENT(PrivacyDetailWindow)
ENG_COMPONENT(AntiPrivacyButton)
ENG_COMPONENT(AntiTimeUI)
ENG_COMPONENT(ShowIfAddictionBusy)

namespace {
// The module's windows are known by name from the start.
const bool kRegistered = [] {
    // Runs during static initialisation, whose order across source files is not fixed, so
    // RegisterWindow must not depend on another file's dynamically initialised globals.
    for (const char* n :
         {"AntiAddictionWarningWindow", "AntiAddictionPrivacyWindow", "AntiPrivacyDetailWindow", "AgeTipWindow"})
        AntiGUIControl::RegisterWindow({n, n});
    AntiGUIControl::RegisterWindow({"AntiAddictionRegister", "AntiAddictionRegisterWindow"});
    return true;
}();

// Scrolls a text to its top once its layout has settled (two frames).
void ScrollTopSoon(eng::Component& owner, eng::Handle<eng::ScrollRect> sr) {
    // Nothing is scheduled for an inactive owner.
    if (!sr || !owner.gameObject()->activeInHierarchy()) return;
    // The handle is passed as a parameter and not captured: the lambda object dies at the end of
    // this statement, while the coroutine keeps its own copy of its parameters across the waits.
    owner.StartRoutine([](eng::Handle<eng::ScrollRect> s) -> eng::Routine {
        co_await eng::WaitForEndOfFrame{};
        co_await eng::WaitForEndOfFrame{};
        if (s) s->SetVerticalNormalizedPosition(1);
    }(sr));
}
}  // namespace

// ---- canvas

float AntiCanvas::MatchFor(eng::Vec2 screen, bool landscape) {
    float lo = std::min(screen.x, screen.y), hi = std::max(screen.x, screen.y);
    // A zero-sized screen counts as square, which avoids dividing by zero.
    float r = lo > 0 ? hi / lo : 1;
    // A 1920x1080 screen has ratio 1.78 and gives 0 in landscape and 1 in portrait; at 2400x1080
    // the ratio is 2.22 and the two values swap.
    if (r <= 1.86f) return landscape ? 0.0f : 1.0f;
    return landscape ? 1.0f : 0.0f;
}

void AntiCanvas::Adjust(const AntiData& data) {
    auto* scaler = GetComponent<eng::CanvasScaler>();
    if (!scaler) return;
    scaler->referenceResolution = {data.devWidth, data.devHeight};
    scaler->matchWidthOrHeight = MatchFor(eng::Canvas::screenSize(), data.isLandscape);
}

// ---- warning

std::string AddictionWarningWindow::TextOf(WarningType type) {
    switch (type) {
        case WarningType::warning: return AntiSetting::warningText();
        case WarningType::timeEnd: return AntiSetting::timeEndText();
        case WarningType::limitTime: return AntiSetting::limitHourText();
        case WarningType::underAgeWarning: return AntiSetting::registerSuccessText_UnderAge();
        case WarningType::limitPayOnce:
        case WarningType::limitPayDay:
        case WarningType::limitPayWeek:
        case WarningType::limitPayMonth:
        case WarningType::limitPayYear:
        case WarningType::limitPayPermanent:
            // All the pay limits share one text, chosen by whether the settings have pay content.
            return AntiSetting::hasPayContent() ? AntiSetting::payText() : AntiSetting::noPayText();
        case WarningType::noData: return AntiSetting::noDataText();
        case WarningType::failAnitSettingData: return "获取防沉迷信息失败,请检查网络连接";
        case WarningType::failHolidayData: return "获取节假日信息失败,请检查网络连接";
    }
    return "";
}

// True only if this call brought the window up. A warning already on screen is neither replaced
// nor queued, so the caller has to handle false if the new message matters.
bool AddictionWarningWindow::Open(WarningType warningType) {
    if (AntiGUIControl::IsWindowShow(WINDOW_NAME)) return false;
    if (!AntiGUIControl::CheckInit()) return false;
    AntiGUIControl::OpenWindow(WINDOW_NAME, false, {Property{warningType}});
    return AntiGUIControl::IsWindowShow(WINDOW_NAME);
}

void AddictionWarningWindow::OnShowIng(const AntiArgs& args) {
    if (!args.empty()) {
        // The pointer form of any_cast returns null on a wrong type and does not throw; the window
        // then falls back to a default Property. Without arguments the property from the previous
        // showing is kept.
        if (auto* p = std::any_cast<Property>(&args[0])) _currentProperty = *p;
        else _currentProperty = Property{};
    } else if (!_currentProperty) {
        _currentProperty = Property{};
    }
    if (contentText) contentText->text = TextOf(_currentProperty->warningType);
    ScrollTopSoon(*this, scrollRect);
}

void AddictionWarningWindow::OnClosed() {
    // Closed without ever having been shown: there is no type to act on.
    if (!_currentProperty) return;
    auto* sys = AntiAddictionSystem::Existing();
    // The type decides what closing means: a plain warning goes on to the registration check, the
    // end of play time and missing data close the game, and the pay limits only dismiss the
    // notice.
    switch (_currentProperty->warningType) {
        case WarningType::warning:
            if (sys) sys->CheckRegister();
            break;
        case WarningType::timeEnd:
        case WarningType::limitTime:
        case WarningType::noData:
        case WarningType::failAnitSettingData:
        case WarningType::failHolidayData: AntiAddictionSystem::CloseGame(); break;
        case WarningType::underAgeWarning:
            if (sys) sys->InvokeCheckTimeLimitState(1);
            break;
        default: break;
    }
}

// ---- age rating

void AgeTipWindow::Open() { AntiGUIControl::OpenWindow(WINDOW_NAME); }

void AgeTipWindow::OnAwake() {
    if (closeBtn) CallOnEvent(closeBtn->onClick, &AgeTipWindow::SetScreenClose);
}

void AgeTipWindow::OnStart() {
    // Scrolled directly and once, at start; a later showing keeps the reader's position.
    if (scrollRect) scrollRect->SetVerticalNormalizedPosition(1);
}

void AgeTipWindow::OnShowed() {
    if (descText) descText->text = AntiSetting::AgeTipContent();
}

void AgeTipButton::OnAwake() {
    // The settings may not be loaded yet on awake, so the check is repeated when loading finishes.
    sub_ = AntiAddictionSystem::OnLoadDataFinishHandle.Add([self = eng::Handle<AgeTipButton>(this)] {
        if (self) self->Check();
    });
    Check();
}

void AgeTipButton::Check() {
    AntiSetting* s = AntiSetting::Instance();
    if (!AntiAddictionSystem::IsPlatformEnable() || !AntiAddictionSystem::IsLanguageEnable() || !s ||
        !s->isShowAgeBtn) {
        // Check only hides the button; no branch here activates it again.
        gameObject()->SetActive(false);
        return;
    }
    int i = AntiSetting::aboveAge();
    // With fewer icons than age ratings the button keeps the sprite it has.
    if (button && i < static_cast<int>(icons.size()))
        if (auto* img = button->GetComponent<eng::UiImage>()) img->sprite = icons[i];
}

void AgeTipButton::OnStart() {
    if (!button) return;
    if (auto* img = button->GetComponent<eng::UiImage>()) img->SetNativeSize();
    button->onClick.AddListener([] { AgeTipWindow::Open(); });
}

// Tied to destruction and not to disabling, so a button hidden by Check stays subscribed.
void AgeTipButton::OnDestroyHandle() { AntiAddictionSystem::OnLoadDataFinishHandle.Remove(sub_); }

// ---- privacy

void AddictionPrivacyWindow::Open() { AntiGUIControl::OpenWindow(WINDOW_NAME); }

void AddictionPrivacyWindow::OnAwake() {
    if (agreeBtn) CallOnEvent(agreeBtn->onClick, &AddictionPrivacyWindow::ClickAgree);
    if (disagreeBtn) CallOnEvent(disagreeBtn->onClick, &AddictionPrivacyWindow::ClickDisagree);
    if (agreeToggle) CallOnEvent(agreeToggle->onValueChanged, &AddictionPrivacyWindow::RefreshAgree);
}

void AddictionPrivacyWindow::RefreshAgree() {
    bool on = agreeToggle && agreeToggle->isOn;
    if (agreeBtn) agreeBtn->interactable = on;
    // The label takes the opposite flag: true means the button is disabled.
    if (agreeLabel) agreeLabel->UpdateLabelState(!on);
}

void AddictionPrivacyWindow::OnShowIng(const AntiArgs&) {
    if (privacyTipText) privacyTipText->text = AntiSetting::privacyTips();
    if (scrollRect) scrollRect->SetVerticalNormalizedPosition(1);
    // Each showing starts unticked, so an earlier tick never counts as consent. As this setter
    // raises no event, RefreshAgree has to be called by hand to grey out the button.
    if (agreeToggle) agreeToggle->SetIsOnWithoutNotify(false);
    RefreshAgree();
}

void AddictionPrivacyWindow::ClickAgree() {
    // Consent is checked again here and does not rest on the button's state alone.
    if (!agreeToggle || !agreeToggle->isOn) return;
    // Saved before the window closes, so whatever reacts to the closing already finds the consent.
    AntiSaveDB::SetHasAgreePrivacy(true);
    SetScreenClose();
}

void AddictionPrivacyWindow::ClickDisagree() {
    SetScreenClose();
    AntiAddictionSystem::CloseGame();
}

void AddictionPrivacyWindow::ClickPrivacyBtn() { PrivacyDetailWindow::Open(); }

void PrivacyDetailWindow::Open() { AntiGUIControl::OpenWindow(WINDOW_NAME); }

void PrivacyDetailWindow::OnAwake() {
    if (closeBtn) CallOnEvent(closeBtn->onClick, &PrivacyDetailWindow::SetScreenClose);
}

void PrivacyDetailWindow::OnShowIng(const AntiArgs&) {
    // Stays up until the request answers, which may be after the window is gone; hence the handle
    // in the callbacks.
    if (descText) descText->text = "正在读取隐私政策内容，请稍候...";
    eng::Handle<PrivacyDetailWindow> self(this);
    auto show = [self](const std::string& text) {
        if (!self) return;
        if (self->descText) self->descText->text = text;
        ScrollTopSoon(*self, self->scrollRect);
    };
    auto fail = [self, show](const std::string& error) {
        // The error is logged in any case, but the player sees the bundled text if there is one
        // and the error message only if not.
        eng::Log::Error("隐私协议读取失败:" + error);
        if (auto t = eng::Resources::Load<eng::TextAsset>("Privacy_CN")) show(t->text);
        else show("隐私私政策内容读取失败，请重试:" + error);
    };
    auto& web = AntiServices::Current();
    // No request function or an empty address takes the failure path at once, which still shows
    // the bundled text.
    if (web.get && !AntiSetting::isPrivacyUrl().empty()) web.get(AntiSetting::isPrivacyUrl(), show, fail);
    else fail("no web client");
}

void AntiPrivacyButton::OnAwake() {
    AntiSetting* s = AntiSetting::Instance();
    if (!AntiAddictionSystem::IsPlatformEnable() || !AntiAddictionSystem::IsLanguageEnable() || !s ||
        !s->isShowPrivacyBtn) {
        gameObject()->SetActive(false);
        return;
    }
    // An assigned button wins over one on the same object.
    eng::Button* b = button ? button.get() : GetComponent<eng::Button>();
    if (b) b->onClick.AddListener([] { AddictionPrivacyWindow::Open(); });
}

// ---- remaining-time display

void AntiTimeUI::UpdateText() {
    auto* sys = AntiAddictionSystem::Existing();
    if (!sys || !contentText) return;
    int allow = sys->AllowPlayMinutes();
    // Played time is capped at the allowance: 75 minutes played of 60 reads as 60 of 60.
    contentText->text = AntiFormat(AntiSetting::playTimeText(),
                                   {std::to_string(std::min(sys->PlayedMinutes(), allow)), std::to_string(allow)});
}

void AntiTimeUI::UpdateShow(bool fade) {
    auto* sys = AntiAddictionSystem::Existing();
    bool show = sys && sys->IsCanShowTimeUI();
    // Both the remembered state and the child's real one must match, so a child switched by other
    // code is put right.
    if (show == _isShow && child && child->activeSelf() == show) return;
    _isShow = show;
    if (!child) return;
    if (!fade) {
        child->SetActive(show);
        return;
    }
    // Active for both directions, since a fade-out has to be visible while it runs; it ends at
    // alpha 0 with the child still active.
    child->SetActive(true);
    AntiTweenAlpha::Begin(child.get(), 0.3f, show ? 1.0f : 0.0f);
}

void AntiTimeUI::OnEnableHandle() {
    eng::Handle<AntiTimeUI> self(this);
    // Subscribed on enable and removed on disable, so a hidden display does no work; the two calls
    // at the end catch up on what it missed.
    subTime_ = AntiAddictionSystem::OnPlayTimeChanged.Add([self] {
        if (self) self->UpdateText();
    });
    subState_ = AntiAddictionSystem::OnTimeUIStateChanged.Add([self] {
        if (!self) return;
        self->UpdateShow(true);
        self->UpdateText();
    });
    // No fade here: the display comes up in its right state at once.
    UpdateShow(false);
    UpdateText();
}

void AntiTimeUI::OnDisableHandle() {
    AntiAddictionSystem::OnPlayTimeChanged.Remove(subTime_);
    AntiAddictionSystem::OnTimeUIStateChanged.Remove(subState_);
}

// ---- busy dimmer

void ShowIfAddictionBusy::Refresh() {
    if (dark) dark->SetActive(AntiAddictionSystem::IsBusy());
}

void ShowIfAddictionBusy::OnStart() {
    sub_ = AntiAddictionSystem::OnBusyStateChanged.Add([self = eng::Handle<ShowIfAddictionBusy>(this)] {
        if (self) self->Refresh();
    });
    // The module may already be busy when this starts, and no event would tell.
    Refresh();
}

void ShowIfAddictionBusy::OnDestroyHandle() { AntiAddictionSystem::OnBusyStateChanged.Remove(sub_); }
