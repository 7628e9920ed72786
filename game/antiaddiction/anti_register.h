#pragma once
// Registration under the player's real name: the window where the name and
// ID number are typed, the request to the registration service named in
// the server settings, and its reply. The name and number travel only in
// this request, over verified HTTPS; the log shows them masked, and only
// the birthday taken from the number is kept (in the module's own store).
#include <string>

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "engine/ui/selectable.h"
#include "game/antiaddiction/anti_screen.h"
#include "game/antiaddiction/anti_setting_data.h"

struct CardInfo {
    std::string cardNo;
    std::string realName;
    std::string projectName;
    std::string ai;
    std::string userId;
};

struct RealNameResult {
    std::string result;  // "1" verified, "3" pending, anything else rejected
    std::string realname;
    std::string idcard;
    std::string error_code;
    std::string reason;
    bool isok = false;
};

void to_json(AntiJson& j, const CardInfo& v);
void from_json(const AntiJson& j, RealNameResult& v);

// A reply or request text as the log may show it: the name and number
// fields masked, anything that is not JSON only by its length.
std::string AntiMaskedPersonalJson(const std::string& text);

class AddictionRegisterWindow : public AntiWindow {
public:
    static constexpr const char* WINDOW_NAME = "AntiAddictionRegister";

    eng::Handle<eng::InputField> nameInputField;
    eng::Handle<eng::InputField> idInputField;
    eng::Handle<eng::Button> confirmBtn;
    eng::Handle<eng::Button> cancelBtn;
    eng::Handle<eng::Button> guestBtn;  // no behaviour of its own
    eng::Handle<eng::Text> registerTipText;
    eng::Handle<eng::Text> errorText;
    eng::Handle<eng::GameObject> loading;
    eng::Handle<eng::CanvasGroup> canvasGroup;

    static void Open();
    static bool IsOpen();
    // Runs the request on the open window; nothing when it is not open.
    static void Internal_RequestRegister(const std::string& cardName, const std::string& cardNum, const std::string& ai,
                                         const std::string& userId);
    void StartRequestRegister(const std::string& cardName, const std::string& cardNum, const std::string& ai,
                              const std::string& userId);

    void ClickConfirm();
    void ClickCancel();
    // Shows an error in the window for 2 seconds (a new one restarts them).
    void ShowError(const std::string& message);
    bool IsLoading() const { return loading_; }

    template <class B> static void Describe(B& b) {
        AntiWindow::Describe(b);
        b.field("nameInputField", &AddictionRegisterWindow::nameInputField)
            .field("idInputField", &AddictionRegisterWindow::idInputField)
            .field("confirmBtn", &AddictionRegisterWindow::confirmBtn)
            .field("cancelBtn", &AddictionRegisterWindow::cancelBtn)
            .field("guestBtn", &AddictionRegisterWindow::guestBtn)
            .field("registerTipText", &AddictionRegisterWindow::registerTipText)
            .field("errorText", &AddictionRegisterWindow::errorText)
            .field("loading", &AddictionRegisterWindow::loading)
            .field("canvasGroup", &AddictionRegisterWindow::canvasGroup);
        b.method("ClickConfirm", &AddictionRegisterWindow::ClickConfirm)
            .method("ClickCancel", &AddictionRegisterWindow::ClickCancel);
    }

protected:
    void OnAwake() override;
    void OnShowIng(const AntiArgs& args) override;
    // Registration must be done or the game left: the back action does nothing.
    void OnBackScreenHandle() override {}

private:
    eng::Routine RequestRegister(std::string cardName, std::string cardNum, std::string ai, std::string userId);
    void SetLoading(bool on);
    bool loading_ = false;
};
