/*
 * Runs the options page: rows are filled from GameSettings on opening, and a change in a row is
 * written back and applied at once. Listen connects the rows once, Open hooks the page into the
 * manager's back key and Close unhooks it and saves. The language row goes through the game
 * manager instead, and Update copies a language changed elsewhere back into the row. The small
 * text components compare with what they last showed and write only on a difference.
 */
#include "game/ui/options_page.h"

#include "engine/objects/game_object.h"
#include "engine/objects/registry.h"
#include "engine/objects/scene.h"
#include "engine/platform/prefs.h"
#include "engine/render/screen.h"
#include "engine/routines/time.h"
#include "engine/ui/navigation.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "game/core/game_manager.h"
#include "game/input/tips_icons.h"
#include "game/save/erase_progress.h"
#include "game/text/if_language_change_text.h"
#include "game/text/ng_text_mesh_mgr.h"
#include "game/text/text_target.h"
#include "game/ui/game_settings.h"
#include "game/ui/pop_up_window.h"

ENG_COMPONENT(OptionsChoice)
ENG_COMPONENT(OptionsPage)
ENG_COMPONENT(OptionsControls)
ENG_COMPONENT(OptionsToggleText)
ENG_COMPONENT(OptionsPercent)

namespace {

std::string PropertyText(int id) {
    return NgTextMeshMgr::GetText(static_cast<ifLanguageChangeText::PropertyLanguageIndex>(id));
}

void SetShown(const eng::Handle<eng::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

}  // namespace

// ---- a row of named values ----------------------------------------------------------

void OptionsChoice::SetValue(int v, bool notify) {
    // An empty list leaves the value alone and also avoids a division by zero below.
    const int n = static_cast<int>(_texts.size());
    if (n == 0) return;
    // The remainder can be negative, hence the added n: with three values, -1 becomes 2 and 3
    // becomes 0.
    v = ((v % n) + n) % n;  // steps wrap round
    const bool changed = v != _value;
    _value = v;
    // Redraws the label now instead of at the next frame, and before listeners run.
    Update();
    if (changed && notify) onValueChanged.Invoke(_value, *this, "onValueChanged", warned_);
}

void OptionsChoice::OnSubmit() {
    if (IsInteractable()) Step(1);
}

bool OptionsChoice::OnMove(eng::Vec2 dir) {
    // Only a mainly vertical move or one without a sideways part is refused; an exact diagonal
    // counts as sideways. A row that is not interactable still returns true but does not step.
    if (dir.x == 0 || std::abs(dir.y) > std::abs(dir.x)) return false;
    if (IsInteractable()) Step(dir.x > 0 ? 1 : -1);
    return true;
}

void OptionsChoice::OnPointerClick(eng::PointerEventData& e) {
    if (!IsInteractable()) return;
    eng::Rect r = eng::ui::ScreenRectOf(gameObject());
    // With the row at x 100 and 300 wide the border is 200: a click at 150 steps back, one at 200
    // steps on.
    Step(e.position.x < r.x + r.width / 3 ? -1 : 1);
}

void OptionsChoice::Update() {
    eng::Selectable::Update();
    const int language = NgTextMeshMgr::LanguageType;
    // The language is compared too, because the same value needs a new word after a switch. Both
    // are recorded only once a label can be written, so a row without one tries again next frame.
    if (_value == shownValue_ && language == shownLanguage_) return;
    if (_value < 0 || _value >= static_cast<int>(_texts.size()) || !_label) return;
    shownValue_ = _value;
    shownLanguage_ = language;
    SetAnyText(_label.get(), "<  " + PropertyText(_texts[static_cast<size_t>(_value)]) + "  >");
}

// ---- the page ---------------------------------------------------------------------

gameManager* OptionsPage::Manager() { return gameManager::FindByName(_gameManager); }

void OptionsPage::Start() {
    Listen();
    SetShown(_page, false);
}

void OptionsPage::Listen() {
    // Both Start and Open come here; a second round of listeners would handle each change twice.
    if (listening_) return;
    listening_ = true;
    eng::Handle<OptionsPage> self(this);
    // Takes any argument type, as sliders, choices and the toggle pass different ones. The value
    // is ignored because Changed reads the rows itself.
    auto changed = [self](auto) {
        if (self) self->Changed();
    };
    if (_music) _music->onValueChanged.AddListener(changed);
    if (_sound) _sound->onValueChanged.AddListener(changed);
    if (_textSpeed) _textSpeed->onValueChanged.AddListener(changed);
    if (_fullScreen) _fullScreen->onValueChanged.AddListener(changed);
    if (_language)
        _language->onValueChanged.AddListener([self](int language) {
            if (!self) return;
            if (gameManager* gm = self->Manager()) gm->Changelanguage(language);
        });
}

bool OptionsPage::IsOpen() const { return _page && _page->activeSelf(); }

void OptionsPage::Open() {
    if (!_page || IsOpen()) return;
    Listen();
    gameManager* gm = Manager();
    // Remembered for Update, which closes the page when that window goes away.
    fromPause_ = gm && gm->_gamePauseWindow && gm->_gamePauseWindow->activeSelf();
    SetShown(_controls, false);
    SetShown(_fullScreenRow, GameSettings::FullScreenOffered());
    _page->SetActive(true);
    ShowSettings();
    // The flag keeps the back handler bound at most once, and tells Close whether there is one to
    // remove.
    if (gm && !holdsBack_) {
        gm->OnClickBack += BindResult(this, &OptionsPage::OnClickBack);
        holdsBack_ = true;
    }
}

// Also reached from OnDestroy and Erase, possibly with the page already closed; then nothing is
// saved, and the handler is removed only if still held.
void OptionsPage::Close() {
    if (IsOpen()) eng::Prefs::Save();  // only writes when a setting changed
    SetShown(_controls, false);
    SetShown(_page, false);
    if (holdsBack_)
        if (gameManager* gm = gameManager::Of(_gameManager))
            gm->OnClickBack -= BindResult(this, &OptionsPage::OnClickBack);
    holdsBack_ = false;
}

void OptionsPage::OnDestroy() { Close(); }

void OptionsPage::Update() {
    if (!IsOpen()) return;
    // The language may change elsewhere too (the title's picker, a test).
    if (_language && NgTextMeshMgr::LanguageType >= 0 && _language->_value != NgTextMeshMgr::LanguageType)
        _language->SetValue(NgTextMeshMgr::LanguageType, false);
    // Closed with the pause menu it was opened from (Tab, the pad's start).
    gameManager* gm = gameManager::Of(_gameManager);
    if (fromPause_ && gm && gm->_gamePauseWindow && !gm->_gamePauseWindow->activeSelf()) Close();
}

bool OptionsPage::OnClickBack() {
    // A closed page answers true, leaving the key to others.
    if (!IsOpen()) return true;
    // The key pressed on the page's own frame must not also close the
    // pause menu underneath: the answer false keeps it.
    if (_controls && _controls->activeSelf()) _controls->SetActive(false);
    else Close();
    return false;
}

void OptionsPage::OpenControls() { SetShown(_controls, true); }

void OptionsPage::ShowSettings() {
    GameSettings& s = GameSettings::Current();
    // The window's own keys (F11, Alt+Enter) may have switched it since.
    if (GameSettings::FullScreenOffered()) s.fullScreen = eng::Screen::fullScreen();
    // The rows are filled without notifying. Otherwise the first one would run Changed while the
    // others still show old values, and those would overwrite the settings.
    if (_music) _music->SetValueWithoutNotify(static_cast<float>(s.musicVolume));
    if (_sound) _sound->SetValueWithoutNotify(static_cast<float>(s.soundVolume));
    if (_textSpeed) _textSpeed->SetValue(static_cast<int>(s.textSpeed), false);
    if (_fullScreen) _fullScreen->SetIsOnWithoutNotify(s.fullScreen);
    // A negative LanguageType, which is no valid position, shows value 1 instead.
    if (_language) _language->SetValue(NgTextMeshMgr::LanguageType < 0 ? 1 : NgTextMeshMgr::LanguageType, false);
}

void OptionsPage::Changed() {
    GameSettings& s = GameSettings::Current();
    if (_music) s.musicVolume = static_cast<int>(_music->value());
    if (_sound) s.soundVolume = static_cast<int>(_sound->value());
    if (_textSpeed) s.textSpeed = static_cast<TextSpeed>(_textSpeed->_value);
    // Must be compared before the next line overwrites the stored setting. The window is then
    // touched only when the toggle differs, not on every step of a slider drag.
    const bool window = _fullScreen && _fullScreen->isOn != s.fullScreen;
    if (_fullScreen) s.fullScreen = _fullScreen->isOn;
    s.Apply();
    if (window) s.ApplyWindow();
    // A drag changes the value every frame: the file is written on closing.
    s.Store(false);
}

void OptionsPage::AskErase() {
    gameManager* gm = Manager();
    eng::Handle<OptionsPage> self(this);
    // The handle is tested on confirmation, since the page may be gone by then. Declining does
    // nothing.
    popUpWindow::Show(
        gm ? gm->_language : 1, PopType::EraseProgress,
        [self] {
            if (self) self->Erase();
        },
        [] {});
}

void OptionsPage::Erase() {
    gameManager* gm = Manager();
    // The autosave would write the room back before the title is open.
    if (gm) gm->StopRoutine("_SaveData");
    EraseAllProgress();
    Close();
    // Without a manager the saved progress is still erased, but there is no running state to
    // reset.
    if (!gm) return;
    gm->_sceneNum.clear();
    gm->_doorNum = 1;
    gm->_GM();
    gm->_achievement.assign(gameManager::kAchievements, false);  // kept in the main save too
    if (gm->_gamePauseWindow) gm->_gamePauseWindow->SetActive(false);
    // The title's continue button is hidden directly, since at the title no scene change follows.
    if (eng::GameObject* title = eng::GameObject::Find("Canvas_Start"))
        if (eng::GameObject* cont = title->FindChild("continue")) cont->SetActive(false);
    const bool atTitle = eng::GameObject::Find("Canvas_Start") != nullptr;
    if (!atTitle) gm->ChangScene("0");
    eng::Handle<gameManager> manager(gm);
    // Runs on the manager, so it does not depend on this page. The wait is in real time: at the
    // pause menu's scale of 0.001, 0.1 s of game time would take 100 s. At the title the loop ends
    // at once.
    gm->StartRoutine("_resumeSave", [](eng::Handle<gameManager> m) -> eng::Routine {
        // Autosaving again once the title stands (it saves nothing there).
        while (m && !eng::GameObject::Find("Canvas_Start")) co_await eng::WaitForSecondsRealtime{0.1f};
        if (m) m->StartRoutine("_SaveData");
    }(manager));
}

// ---- the controls page ------------------------------------------------------------

void OptionsControls::Refresh() {
    // Read on every refresh, so swapping the pad while the page is open changes the list. Each
    // text is remembered only when it is really written.
    const bool playStation = NgTipsIconManager::tipsIconFloder == "NgUI/PlayStation/";
    const std::string keys = PropertyText(_keysText);
    const std::string pad = PropertyText(playStation ? _playStationText : _padText);
    if (keys != shownKeys_ && _keys) SetAnyText(_keys.get(), shownKeys_ = keys);
    if (pad != shownPad_ && _pad) SetAnyText(_pad.get(), shownPad_ = pad);
}

void OptionsToggleText::Update() {
    // A missing toggle shows the word for off.
    const std::string text = PropertyText(_toggle && _toggle->isOn ? _on : _off);
    if (text != shown_) SetAnyText(gameObject(), shown_ = text);
}

void OptionsPercent::Update() {
    if (!_slider) return;
    const int v = static_cast<int>(_slider->value());
    // The fraction is cut off, so 72.9 shows as "72 %". Starting from -1 makes sure a slider at 0
    // is written too.
    if (v != shown_) SetAnyText(gameObject(), std::to_string(shown_ = v) + " %");
}
