#include "game/core/game_manager.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/objects/game_object.h"
#include "engine/objects/registry.h"
#include "engine/objects/resources.h"
#include "engine/objects/scene.h"
#include "engine/app/app.h"
#include "engine/platform/log.h"
#include "engine/platform/prefs.h"
#include "engine/platform/system.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/screen_draw.h"
#include "engine/render/texture.h"
#include "engine/routines/time.h"
#include "engine/ui/navigation.h"
#include "game/core/config.h"
#include "game/core/scene_change.h"
#include "game/input/input_manager.h"
#include "game/input/menu_navigator.h"
#include "game/input/tips_icons.h"
#include "game/save/save_data_manager.h"
#include "game/save/saving.h"
#include "game/text/ng_text_mesh_mgr.h"
#include "game/ui/pop_up_window.h"
#include "game/ui/save_error_prompts.h"
#include "game/ui/scene_error_prompt.h"

namespace {

constexpr std::array<std::pair<int, int>, 17> kInitialTable{{
    {23, 1300}, {24, 500}, {26, 1300}, {27, 500}, {28, 90}, {29, 1300}, {30, 500}, {32, 1300}, {33, 500},
    {35, 1300}, {36, 500}, {38, 1300}, {39, 500}, {41, 1300}, {42, 500}, {71, 410}, {72, 436},
}};

// Scenes in which nothing is autosaved: boot, logos, title, loading, and
// the scenes a continue must not return to. The end-of-demo screen is one:
// saved, "Continue" would only reopen the thanks, so the roof stays saved.
constexpr std::array<std::string_view, 7> kNoAutosave{
    "LoadingDataScene", "Logo", "0", "load", "68", "69", "DemoVersion"};

struct MusicPlayer {
    std::vector<std::string_view> scenes;
    float volume;
};
const std::array<MusicPlayer, 8>& MusicPlayers() {
    static const std::array<MusicPlayer, 8> players{{
        {{"8", "41"}, 1.0f},
        {{"0", "1", "69"}, 1.0f},
        {{"3", "4", "13", "19"}, 1.0f},
        {{"67"}, 0.15f},
        {{"9", "14", "28", "29", "53", "61", "62"}, 0.15f},
        {{"22", "27"}, 0.15f},
        {{"32", "32_2", "33", "57", "58", "59", "60"}, 0.15f},
        {{"20", "21", "35_2", "43", "44", "45"}, 0.15f},
    }};
    return players;
}

// The boot, the logos and the loading scene are passed through, never
// entered: a change that fails does not go back to them.
bool IsEnterable(const std::string& scene) {
    return scene != "LoadingDataScene" && scene != "Logo" && scene != "load" && scene != "gameManager";
}

std::string ActiveSceneName() {
    eng::Scene* s = eng::Scenes::ActiveScene();
    return s ? s->name() : std::string();
}

std::string TableKey(int index) { return "_sceneManager[0][" + std::to_string(index) + "]"; }

// The platforms that draw their own cursor: the desktop players. Asked
// every frame, so found out once.
bool IsDesktop() {
    static const bool desktop = [] {
        std::string p = eng::System::Platform();
        return p == "Windows" || p == "macOS" || p == "Linux";
    }();
    return desktop;
}

constexpr int kKeyTab = 9, kPadStart = 357;
constexpr int kKeyEscape = 27, kKeyK = 107, kKeyL = 108, kKeyN = 110, kKeyO = 111, kKeyP = 112;

}  // namespace

template <class B>
void gameManager::Describe(B& b) {
    b.field("_banshu", &gameManager::_banshu)
        .field("quiteWindow", &gameManager::quiteWindow)
        .field("_gamePauseWindow", &gameManager::_gamePauseWindow)
        .field("uIWindows", &gameManager::uIWindows)
        .field("gameUI", &gameManager::gameUI)
        .field("antiParent", &gameManager::antiParent)
        .field("quitWindowShow", &gameManager::quitWindowShow)
        .field("_isGoogle", &gameManager::_isGoogle)
        .field("_isTest", &gameManager::_isTest)
        .field("saving", &gameManager::saving)
        .field("savingBlock", &gameManager::savingBlock)
        .field("_language", &gameManager::_language)
        .field("_ControlType", &gameManager::_ControlType)
        .field("_mouseImage", &gameManager::_mouseImage)
        .field("_mouseImage1", &gameManager::_mouseImage1)
        .field("_mouseImage_point_1", &gameManager::_mouseImage_point_1)
        .field("_mouseImage_point_2", &gameManager::_mouseImage_point_2)
        .field("_mouseImage_point_3", &gameManager::_mouseImage_point_3)
        .field("_mouseImage_look", &gameManager::_mouseImage_look)
        .field("_playerName", &gameManager::_playerName)
        .field("_playerCanMove", &gameManager::_playerCanMove)
        .field("_ItemsOn", &gameManager::_ItemsOn)
        .field("_SaveLoadOn", &gameManager::_SaveLoadOn)
        .field("_ItemBig", &gameManager::_ItemBig)
        .field("_pauseOn", &gameManager::_pauseOn)
        .field("_quiteGameOn", &gameManager::_quiteGameOn)
        .field("_playerScale", &gameManager::_playerScale)
        .field("_sceneNum", &gameManager::_sceneNum)
        .field("_nexteName", &gameManager::_nexteName)
        .field("_doorNum", &gameManager::_doorNum)
        .field("_front", &gameManager::_front)
        .field("_playerSpeed", &gameManager::_playerSpeed)
        .field("_playerAction", &gameManager::_playerAction)
        .field("_PlayerAutoLayer", &gameManager::_PlayerAutoLayer)
        .field("_itemList", &gameManager::_itemList)
        .field("_canClick", &gameManager::_canClick);
    b.method("ChangScene", &gameManager::ChangScene)
        .method("Quit", &gameManager::Quit)
        .method("OpenPauseMenu", &gameManager::OpenPauseMenu)
        .method("ShowQuiteWindows", &gameManager::ShowQuiteWindows)
        .method("CloseQuiteWindows", &gameManager::CloseQuiteWindows)
        .method("QuiteWindowsActiveControl", &gameManager::QuiteWindowsActiveControl)
        .method("Changelanguage", &gameManager::Changelanguage)
        .method("_mouseTohand", &gameManager::_mouseTohand)
        .method("_mouseBack", &gameManager::_mouseBack)
        .method("_mouseChangeToLook", &gameManager::_mouseChangeToLook)
        .method("UnlockTrophy", &gameManager::UnlockTrophy)
        .method("_GM", &gameManager::_GM)
        .method("_delete", &gameManager::_delete)
        .method("_v_canClick", &gameManager::_v_canClick);
    b.routine("_SaveData", &gameManager::_SaveData)
        .routine("_IE", &gameManager::_IE)
        .routine("_IEmouse", &gameManager::_IEmouse)
        .routine("_IEtipsOn", &gameManager::_IEtipsOn);
}
ENG_COMPONENT(gameManager)

// ---- life -------------------------------------------------------------------

void gameManager::Awake() {
    ins = this;
    _banshu = false;
}

void gameManager::Start() {
    _gameManager = gameObject();
    _canClick = true;
    _ControlType = Config::_ControlType;

    if (saving) saving->Listen(SaveDataManager::DefaultShared());

    eng::DontDestroyOnLoad(gameObject());
    eng::Screen::SetCursorVisible(false);
    _ItemBig = _ItemsOn = _SaveLoadOn = false;

    _GM();
    _achiev();
    _sceneNum = SaveDataManager::GetData("sceneNum", "");
    auto& t = table();
    for (int i = 0; i < kTableSize; ++i) t[i] = SaveDataManager::GetData(TableKey(i), 0);

    // The boot has usually settled the language already; asking the system
    // again would only log it twice.
    Changelanguage(NgTextMeshMgr::LanguageType >= 0 ? NgTextMeshMgr::LanguageType : StartLanguage());
    save_error_prompts::Install(SaveDataManager::Default());
    scene_error_prompt::Install();

    StartRoutine("_SaveData");
    StartRoutine("_IE");
    _itemList.assign(12, std::string());
    eng::Time::targetFrameRate = 60;

    if (IsDesktop() && cursorPass_ < 0)
        cursorPass_ = eng::ScreenDraw::AddPass(eng::ScreenDraw::kDebugGuiOrder + 1, [this] { DrawCursor(); });

    // The scene under the manager counts as entered (a test that starts in
    // a room); in the game it is the logos, which do not.
    if (IsEnterable(ActiveSceneName())) {
        enteredScene_ = ActiveSceneName();
        enteredDoor_ = _doorNum;
    }
    if (sceneLoadedHook_ < 0)
        sceneLoadedHook_ = eng::Scenes::OnSceneLoaded([this](eng::Scene& scene, eng::LoadMode mode) {
            if (mode != eng::LoadMode::Single || !IsEnterable(scene.name())) return;
            enteredScene_ = scene.name();
            enteredDoor_ = _doorNum;
        });
}

void gameManager::OnDestroy() {
    if (saving) saving->StopListening();
    if (cursorPass_ >= 0) eng::ScreenDraw::RemovePass(cursorPass_);
    cursorPass_ = -1;
    if (sceneLoadedHook_ >= 0) eng::Scenes::RemoveSceneLoaded(sceneLoadedHook_);
    sceneLoadedHook_ = -1;
    if (ins.get() == this) ins.reset();
}

void gameManager::OnApplicationPause(bool paused) {
    if (paused && quiteWindow) quiteWindow->SetActive(false);
}

// ---- the game-state table and achievements ----------------------------------

void gameManager::_GM() {
    std::vector<int> fresh(kTableSize, 0);
    for (auto [index, value] : kInitialTable) fresh[index] = value;
    _sceneManager[0] = std::move(fresh);
}

void gameManager::_delete() { std::fill(table().begin(), table().end(), 0); }

void gameManager::_achiev() {
    _achievement.assign(kAchievements, false);
    for (int i = 0; i < kAchievements; ++i)
        if (GetDataAchievement(std::to_string(i)) >= 100) UnlockTrophy(i);
}

void gameManager::UnlockTrophy(int index) {
    if (index < 0 || index >= static_cast<int>(_achievement.size())) return;
    if (_achievement[index]) {
        eng::Log::Message("解锁成就失败，已经解锁成就了");
        return;
    }
    _achievement[index] = true;
    SaveDataAchievement(std::to_string(index), 100);
}

void gameManager::SaveDataAchievement(const std::string& id, float progress) {
    SaveDataManager::SetData("Achievement_" + id, progress);
}
float gameManager::GetDataAchievement(const std::string& id) {
    return SaveDataManager::GetData("Achievement_" + id, 0.0f);
}
void gameManager::CleanDataAchievement(const std::string& id) { SaveDataManager::DeleteData("Achievement_" + id); }

void gameManager::SaveDataIfChanged(const std::string& key, const std::string& value) {
    if (SaveDataManager::GetData(key, "") != value) SaveDataManager::SetData(key, value);
}
void gameManager::SaveDataIfChanged(const std::string& key, int value) {
    if (SaveDataManager::GetData(key, 0) != value) SaveDataManager::SetData(key, value);
}

void gameManager::CheckAchievements() {
    const auto& t = table();
    if (t[230] > 9) UnlockTrophy(0);
    if (t[232] > 9) UnlockTrophy(5);
    if (t[234] == 1) UnlockTrophy(6);
    if (t[233] > 9) UnlockTrophy(7);
    if (t[236] == 1) UnlockTrophy(8);
    if (t[235] > 9) UnlockTrophy(9);
    if (t[237] == 1 && t[238] == 1) UnlockTrophy(10);
    if (t[240] == 1) UnlockTrophy(11);
    if (t[239] > 9) UnlockTrophy(12);
}

// ---- routines ---------------------------------------------------------------

eng::Routine gameManager::_SaveData() {
    for (;;) {
        std::string name = ActiveSceneName();
        if (std::find(kNoAutosave.begin(), kNoAutosave.end(), name) == kNoAutosave.end()) {
            _sceneNum = name;
            SaveDataIfChanged("sceneNum", name);
            SaveDataIfChanged("doorNum", _doorNum);
            const auto& t = table();
            for (int i = 0; i < kTableSize; ++i) SaveDataIfChanged(TableKey(i), t[i]);
        }
        co_await eng::WaitForSeconds{5};
    }
}

eng::Routine gameManager::_IE() {
    std::array<eng::Handle<eng::GameObject>, 8> players;
    eng::Handle<eng::GameObject> bgm = gameObject()->FindChild("bgm");
    for (int n = 0; n < 8; ++n) {
        if (bgm) players[n] = bgm->FindChild(std::to_string(n + 1));
        if (!players[n]) eng::Log::Error("缺少背景音乐 bgm/" + std::to_string(n + 1));
    }
    co_await eng::WaitForSeconds{1};
    for (;;) {
        if (!_bgmOn) {
            if (bgm)
                for (auto& child : bgm->children())
                    if (child->activeInHierarchy()) StartRoutine("_IEAudioDown", _IEAudioDown(child.get()));
        } else {
            std::string name = ActiveSceneName();
            for (int n = 0; n < 8; ++n) {
                const MusicPlayer& p = MusicPlayers()[n];
                if (std::find(p.scenes.begin(), p.scenes.end(), name) != p.scenes.end()) {
                    co_await eng::WaitForSeconds{0.1f};
                    if (!players[n]) continue;
                    players[n]->SetActive(true);
                    if (auto* source = players[n]->GetComponent<eng::AudioSource>()) source->SetVolume(p.volume);
                } else if (name != "load" && players[n]) {
                    StartRoutine("_IEAudioDown", _IEAudioDown(players[n]));
                }
            }
        }
        CheckAchievements();
        co_await eng::WaitForSeconds{1};
    }
}

eng::Routine gameManager::_IEAudioDown(eng::Handle<eng::GameObject> ob) {
    if (!ob) co_return;
    eng::Handle<eng::AudioSource> src = ob->GetComponent<eng::AudioSource>();
    while (src && src->volume() > 0) {
        src->SetVolume(src->volume() - 0.1f);
        co_await eng::WaitForSeconds{0.05f};
    }
    if (ob) ob->SetActive(false);
    co_await eng::WaitForSeconds{1};
}

eng::Routine gameManager::_IEmouse() {
    const std::shared_ptr<eng::Texture>* frames[] = {&_mouseImage_point_1, &_mouseImage_point_2,
                                                     &_mouseImage_point_3};
    for (int i = 0;; i = (i + 1) % 3) {
        _mouseImage = *frames[i];
        co_await eng::WaitForSeconds{0.2f};
    }
}

eng::Routine gameManager::_IEtipsOn() {
    _tipsOn = true;
    co_await eng::WaitForSeconds{0.5f};
    _tipsOn = false;
}

void gameManager::_mouseTohand() { StartRoutine("_IEmouse"); }
void gameManager::_mouseBack() {
    StopRoutine("_IEmouse");
    _mouseImage = _mouseImage1;
}
void gameManager::_mouseChangeToLook() { _mouseImage = _mouseImage_look; }

// ---- scenes, windows, language ----------------------------------------------

gameManager* gameManager::FindByName(eng::Handle<eng::GameObject>& holder) {
    holder = eng::GameObject::Find("gameManager");
    return Of(holder);
}

gameManager* gameManager::Of(const eng::Handle<eng::GameObject>& holder) {
    return holder ? holder->GetComponent<gameManager>() : nullptr;
}

void gameManager::ChangScene(const std::string& sceneId) {
    eng::GameObject* black = eng::GameObject::Find("black2");
    scene_change::PlayStand(eng::GameObject::Find(_playerName));
    scene_change::Cover(black);
    scene_change::OpenLoading(this, sceneId, std::nullopt);  // the door stays as callers set it
}

void gameManager::Quit() {
    if (ActiveSceneName() != "0") ChangScene("0");
    else eng::App::Quit();
    QuiteWindowsActiveControl(false);
}

void gameManager::QuiteWindowsActiveControl(bool isShow) {
    quitWindowShow = isShow;
    if (ActiveSceneName() == "0") {
        eng::GameObject* canvas = eng::GameObject::Find("Canvas_Start");
        if (eng::GameObject* w = canvas ? canvas->FindChild("QuitWindows0") : nullptr) w->SetActive(isShow);
    } else if (quiteWindow) {
        quiteWindow->SetActive(isShow);
    }
}

void gameManager::Changelanguage(int language) {
    _language = language;
    // The player's choice outlives the run (the save holds progress only),
    // written at once so that a run that is killed keeps it too.
    if (!eng::Prefs::HasKey(kLanguagePref) || eng::Prefs::GetInt(kLanguagePref) != language) {
        eng::Prefs::SetInt(kLanguagePref, language);
        eng::Prefs::Save();
    }
    NgTextMeshMgr::Init(language);
    NgTextMeshMgr::ChangeLanguage(language);
}

int gameManager::StartLanguage() {
    return eng::Prefs::HasKey(kLanguagePref) ? eng::Prefs::GetInt(kLanguagePref) : GetLanguageType();
}

int gameManager::GetLanguageType() {
    std::string language = eng::System::Language();
    eng::Log::Message(language);
    if (language == "Chinese" || language == "ChineseSimplified" || language == "ChineseTraditional") return 0;
    static constexpr std::pair<std::string_view, int> kIndexes[] = {
        {"English", 1}, {"Japanese", 2}, {"French", 3}, {"Spanish", 4}, {"German", 5}, {"Korean", 6},
    };
    for (auto [name, index] : kIndexes)
        if (language == name) return index;
    return ins ? ins->_language : 0;
}

void gameManager::SetSavingBusy(bool busy) {
    if (savingBlock) savingBlock->SetActive(busy);
    InputManager::Lock = busy;
}

// ---- every frame ----------------------------------------------------------------

void gameManager::Update() {
    GlobalKeys();
    if (gameUI) gameUI->SetActive(PauseOffered() && !_pauseOn);
    // The item bar belongs to the rooms, as the pause button does.
    if (eng::GameObject* bar = gameObject()->FindChild("items"); bar && bar->activeSelf() != PauseOffered())
        bar->SetActive(PauseOffered());
    FitCamera();
    // A desktop player with a mouse always sees a cursor: ours while the
    // mouse is the input style, the system's until the first click picks it.
    // A touch screen shows neither while fingers are what the player uses.
    const bool systemCursor = _ControlType == 2 && !touchInUse_;
    if (IsDesktop() && eng::Screen::cursorVisible() != systemCursor) eng::Screen::SetCursorVisible(systemCursor);
}

void gameManager::Back() {
    if (!_canClick) return;
    // A window that holds the key (a page of the pause menu, a picker)
    // closes itself and nothing else happens.
    if (!_ItemBig && OnClickBack) {
        bool toggle = OnClickBack();
        eng::Log::Message(toggle ? "True" : "False");
        if (!toggle) return;
    }
    if (_gamePauseWindow && _gamePauseWindow->activeSelf()) {
        _gamePauseWindow->SetActive(false);
        return;
    }
    if (_ItemBig || _pauseOn) return;
    ShowQuiteWindows();
    _canClick = false;
    Invoke("_v_canClick", 0.3f);
}

bool gameManager::PauseOffered() const {
    // Not over the boot, the logos, the title, loading or the end screens
    // (the demo's, and the full game's ending with its credits): an end
    // screen is a menu of its own, and a slot saved there would only reopen
    // it. The engine's sample is no room of the game either.
    std::string scene = ActiveSceneName();
    return _playerCanMove && scene != "LoadingDataScene" && scene != "Logo" && scene != "0" && scene != "load" &&
           scene != "DemoVersion" && scene != "68" && scene != "sample";
}

void gameManager::OpenPauseMenu() {
    if (!_gamePauseWindow) return;
    if (_gamePauseWindow->activeSelf()) _gamePauseWindow->SetActive(false);
    else if (PauseOffered() && !quitWindowShow && !_ItemBig) _gamePauseWindow->SetActive(true);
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

void gameManager::FitCamera() {
    if (!_Camera) {
        eng::GameObject* go = eng::GameObject::Find("Main Camera");
        _Camera = go ? go->GetComponent<eng::Camera>() : nullptr;
    }
    if (!_Camera) return;
    int h = eng::Screen::height(), w = eng::Screen::width();
    if (w <= h || w <= 0) return;  // a portrait or empty screen has no fitting
    double ratio = static_cast<double>(h) / w;
    double fit = static_cast<double>(h) / (w - h);
    if (ratio >= 0.57) _Camera->orthographicSize = static_cast<float>(fit + 3.7135);
    else _Camera->orthographicSize = ActiveSceneName() == "35_2" ? static_cast<float>(fit + 5) : 5.0f;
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
