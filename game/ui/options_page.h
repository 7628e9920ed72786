#pragma once
// The options page, one for the title and the pause menu (it lives on the
// game manager's canvas): music and sound volume sliders, text speed,
// fullscreen (where the platform has a window), the language, the controls
// page and erasing all progress behind the pop-up's question. Every row
// works by pointer, keys and pad; Escape, the pad's cancel and a phone's
// back key close the controls page first, then the page.
#include <string>
#include <vector>

#include "engine/objects/component.h"
#include "engine/objects/handle.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/selectable.h"

namespace eng {
class GameObject;
class Slider;
class Toggle;
}  // namespace eng
class gameManager;

// A row that steps through a few named values: left and right (keys, pad)
// step, Enter or the pad's confirm steps on, a tap on the left third steps
// back and elsewhere on. Its label shows the text table's entry for the
// value, in the language now shown.
class OptionsChoice : public eng::Selectable, public eng::IPointerClickHandler {
public:
    std::vector<int> _texts;  // a label's text id per value
    eng::Handle<eng::GameObject> _label;
    int _value = 0;
    eng::ValueEvent<int> onValueChanged;

    void SetValue(int v, bool notify);
    void Step(int by) { SetValue(_value + by, true); }
    void OnSubmit() override;
    bool OnMove(eng::Vec2 dir) override;
    void OnPointerClick(eng::PointerEventData& e) override;

    template <class B> static void Describe(B& b) {
        eng::Selectable::Describe(b);
        b.field("_texts", &OptionsChoice::_texts).field("_label", &OptionsChoice::_label);
    }

protected:
    void Update() override;

private:
    int shownValue_ = -1, shownLanguage_ = -1;
};

class OptionsPage : public eng::Component {
public:
    eng::Handle<eng::GameObject> _page, _controls, _fullScreenRow;
    eng::Handle<eng::Slider> _music, _sound;
    eng::Handle<OptionsChoice> _textSpeed, _language;
    eng::Handle<eng::Toggle> _fullScreen;
    eng::Handle<eng::GameObject> _gameManager;

    void Open();
    void Close();
    bool IsOpen() const;
    void OpenControls();
    // Asks in the pop-up; confirmed, erases and returns to the title.
    void AskErase();
    void Erase();

    template <class B> static void Describe(B& b) {
        b.field("_page", &OptionsPage::_page)
            .field("_controls", &OptionsPage::_controls)
            .field("_fullScreenRow", &OptionsPage::_fullScreenRow)
            .field("_music", &OptionsPage::_music)
            .field("_sound", &OptionsPage::_sound)
            .field("_textSpeed", &OptionsPage::_textSpeed)
            .field("_language", &OptionsPage::_language)
            .field("_fullScreen", &OptionsPage::_fullScreen);
        b.method("Open", &OptionsPage::Open)
            .method("Close", &OptionsPage::Close)
            .method("OpenControls", &OptionsPage::OpenControls)
            .method("AskErase", &OptionsPage::AskErase);
    }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool OnClickBack();  // Escape: closes the controls page, else the page
    void Listen();
    void ShowSettings();
    void Changed();
    gameManager* Manager();
    bool listening_ = false;
    bool holdsBack_ = false;
    bool fromPause_ = false;  // opened over the pause menu: closes with it
};

// The controls page's two lists: the keys, and the pad's buttons named
// as the pad in hand has them (letters, or a PlayStation pad's symbols).
class OptionsControls : public eng::Component {
public:
    eng::Handle<eng::GameObject> _keys, _pad;
    int _keysText = 0, _padText = 0, _playStationText = 0;

    template <class B> static void Describe(B& b) {
        b.field("_keys", &OptionsControls::_keys)
            .field("_pad", &OptionsControls::_pad)
            .field("_keysText", &OptionsControls::_keysText)
            .field("_padText", &OptionsControls::_padText)
            .field("_playStationText", &OptionsControls::_playStationText);
    }

protected:
    void OnEnable() override { Refresh(); }
    void Update() override { Refresh(); }

private:
    void Refresh();
    std::string shownKeys_, shownPad_;
};

// The word beside a toggle: the text table's entry for on or for off.
class OptionsToggleText : public eng::Component {
public:
    eng::Handle<eng::Toggle> _toggle;
    int _on = 0, _off = 0;

    template <class B> static void Describe(B& b) {
        b.field("_toggle", &OptionsToggleText::_toggle)
            .field("_on", &OptionsToggleText::_on)
            .field("_off", &OptionsToggleText::_off);
    }

protected:
    void Update() override;

private:
    std::string shown_;
};

// A slider's value in percent, in the own text.
class OptionsPercent : public eng::Component {
public:
    eng::Handle<eng::Slider> _slider;
    template <class B> static void Describe(B& b) { b.field("_slider", &OptionsPercent::_slider); }

protected:
    void Update() override;

private:
    int shown_ = -1;
};
