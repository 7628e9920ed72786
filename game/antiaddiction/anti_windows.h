/*
 * Declares the scene pieces through which the play-time module shows itself: windows built on
 * AntiWindow and plain components built on AntiBaseObject. Each class hands its wired members to a
 * builder through a static Describe template, which ties a text name to a member pointer. Window
 * classes pass the builder to AntiWindow first, so the base's entries are registered along with
 * their own. Run-time state, such as the current warning or the int members that start at 0, stays
 * out of Describe.
 */
#pragma once
// The module's canvas and its play-time windows: warnings, the age
// rating, privacy consent and policy, the remaining-time display, and the
// small host-placed pieces (buttons, the busy dimmer).
#include <memory>
#include <vector>

#include "engine/render/texture.h"
#include "engine/ui/graphic.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "game/antiaddiction/anti_addiction_system.h"
#include "game/antiaddiction/anti_screen.h"

class AntiCanvas : public AntiBaseObject {
public:
    eng::Handle<eng::GameObject> windowLayer;
    eng::Handle<eng::GameObject> topLayer;

    // Reference resolution from the data; match width or height by the
    // screen's shape and orientation.
    void Adjust(const AntiData& data);
    // Static, so it can't look at the canvas: the caller must pass the screen size and whether the
    // layout is landscape.
    static float MatchFor(eng::Vec2 screen, bool landscape);

    // The quoted name is independent of the member pointer beside it. Renaming a member forces a
    // change to the pointer only; the string keeps the name the field is registered under, and the
    // compiler doesn't compare the two.
    template <class B> static void Describe(B& b) {
        b.field("windowLayer", &AntiCanvas::windowLayer).field("topLayer", &AntiCanvas::topLayer);
    }
};

class AddictionWarningWindow : public AntiWindow {
public:
    // Not the class name: this string has a leading Anti, as those of the two privacy windows do,
    // while AgeTipWindow's equals its class. Take it from the constant instead of building it from
    // the type.
    static constexpr const char* WINDOW_NAME = "AntiAddictionWarningWindow";
    struct Property {
        WarningType warningType = WarningType::warning;
    };

    eng::Handle<eng::Text> contentText;
    eng::Handle<eng::ScrollRect> scrollRect;
    // Empty until assigned, which differs from a Property left at its default: that one already
    // says WarningType::warning. Test it before reading, since dereferencing an empty optional is
    // undefined.
    std::optional<Property> _currentProperty;

    // False (and nothing opens) while the warning window is already shown.
    static bool Open(WarningType warningType);
    static std::string TextOf(WarningType type);

    template <class B> static void Describe(B& b) {
        // This Describe hides the base's one, so without the explicit call the entries AntiWindow
        // registers would be left out.
        AntiWindow::Describe(b);
        b.field("contentText", &AddictionWarningWindow::contentText)
            .field("scrollRect", &AddictionWarningWindow::scrollRect);
    }

protected:
    void OnShowIng(const AntiArgs& args) override;
    void OnClosed() override;
};

class AgeTipWindow : public AntiWindow {
public:
    static constexpr const char* WINDOW_NAME = "AgeTipWindow";
    eng::Handle<eng::Button> closeBtn;
    eng::Handle<eng::ScrollRect> scrollRect;
    eng::Handle<eng::Text> descText;

    static void Open();

    template <class B> static void Describe(B& b) {
        AntiWindow::Describe(b);
        b.field("closeBtn", &AgeTipWindow::closeBtn)
            .field("scrollRect", &AgeTipWindow::scrollRect)
            .field("descText", &AgeTipWindow::descText);
    }

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnShowed() override;
};

class AgeTipButton : public AntiBaseObject {
public:
    eng::Handle<eng::Button> button;
    // Shared ownership: a sprite stays alive at least as long as this list holds it.
    std::vector<std::shared_ptr<eng::Sprite>> icons;

    void Check();

    template <class B> static void Describe(B& b) {
        b.field("button", &AgeTipButton::button).field("icons", &AgeTipButton::icons);
    }

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnDestroyHandle() override;

private:
    int sub_ = 0;
};

class AntiButtonLabel : public AntiBaseObject {
public:
    eng::Handle<eng::Text> text;
    eng::Color normalColor{1, 1, 1, 1};
    eng::Color disableColor{1, 1, 1, 1};

    // Recolours the text and nothing else; whether a button can be pressed isn't touched here.
    // With no text wired it does nothing. Both colours default to opaque white, so Normal and
    // Disable look alike until one of them is given another value.
    void UpdateLabelState(bool disable) {
        if (text) text->color = disable ? disableColor : normalColor;
    }
    void Normal() { UpdateLabelState(false); }
    void Disable() { UpdateLabelState(true); }

    template <class B> static void Describe(B& b) {
        b.field("text", &AntiButtonLabel::text)
            .field("normalColor", &AntiButtonLabel::normalColor)
            .field("disableColor", &AntiButtonLabel::disableColor);
    }
};

class AddictionPrivacyWindow : public AntiWindow {
public:
    static constexpr const char* WINDOW_NAME = "AntiAddictionPrivacyWindow";
    eng::Handle<eng::ScrollRect> scrollRect;
    eng::Handle<eng::Text> privacyTipText;
    eng::Handle<eng::Button> agreeBtn;
    eng::Handle<eng::Button> disagreeBtn;
    eng::Handle<eng::Toggle> agreeToggle;
    eng::Handle<AntiButtonLabel> agreeLabel;

    static void Open();
    void ClickAgree();
    void ClickDisagree();
    void ClickPrivacyBtn();

    template <class B> static void Describe(B& b) {
        AntiWindow::Describe(b);
        b.field("scrollRect", &AddictionPrivacyWindow::scrollRect)
            .field("privacyTipText", &AddictionPrivacyWindow::privacyTipText)
            .field("agreeBtn", &AddictionPrivacyWindow::agreeBtn)
            .field("disagreeBtn", &AddictionPrivacyWindow::disagreeBtn)
            .field("agreeToggle", &AddictionPrivacyWindow::agreeToggle)
            .field("agreeLabel", &AddictionPrivacyWindow::agreeLabel);
        // Of the three click methods this is the only one registered by name; ClickAgree and
        // ClickDisagree can't be reached through this description.
        b.method("ClickPrivacyBtn", &AddictionPrivacyWindow::ClickPrivacyBtn);
    }

protected:
    void OnAwake() override;
    void OnShowIng(const AntiArgs& args) override;
    // Consent must be given or refused: the back action does nothing here.
    void OnBackScreenHandle() override {}

private:
    void RefreshAgree();
};

class PrivacyDetailWindow : public AntiWindow {
public:
    static constexpr const char* WINDOW_NAME = "AntiPrivacyDetailWindow";
    eng::Handle<eng::Button> closeBtn;
    eng::Handle<eng::ScrollRect> scrollRect;
    eng::Handle<eng::Text> descText;

    static void Open();

    template <class B> static void Describe(B& b) {
        AntiWindow::Describe(b);
        b.field("closeBtn", &PrivacyDetailWindow::closeBtn)
            .field("scrollRect", &PrivacyDetailWindow::scrollRect)
            .field("descText", &PrivacyDetailWindow::descText);
    }

protected:
    void OnAwake() override;
    void OnShowIng(const AntiArgs& args) override;
};

class AntiPrivacyButton : public AntiBaseObject {
public:
    eng::Handle<eng::Button> button;
    template <class B> static void Describe(B& b) { b.field("button", &AntiPrivacyButton::button); }

protected:
    void OnAwake() override;
};

class AntiTimeUI : public AntiBaseObject {
public:
    eng::Handle<eng::Text> contentText;
    eng::Handle<eng::GameObject> child;
    // Starts true and isn't registered in Describe, so authored data can't preset it through that
    // path.
    bool _isShow = true;

    void UpdateText();
    void UpdateShow(bool fade);

    template <class B> static void Describe(B& b) {
        b.field("contentText", &AntiTimeUI::contentText).field("child", &AntiTimeUI::child);
    }

protected:
    void OnEnableHandle() override;
    void OnDisableHandle() override;

private:
    int subTime_ = 0, subState_ = 0;
};

class ShowIfAddictionBusy : public AntiBaseObject {
public:
    eng::Handle<eng::GameObject> dark;
    void Refresh();
    template <class B> static void Describe(B& b) { b.field("dark", &ShowIfAddictionBusy::dark); }

protected:
    void OnStart() override;
    void OnDestroyHandle() override;

private:
    int sub_ = 0;
};
