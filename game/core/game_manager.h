#pragma once
// The one persistent component that holds a running game. Its state is
// kept by concern in the parts it is made of: the game state (game_state.h),
// the player's flags (player_flags.h), the open windows (window_flags.h),
// language and input style (play_settings.h) and the cursor's pictures
// (cursor_images.h). Here: how it is found, the objects it owns, and what
// it does, as the autosave, the background music, the camera fitting and
// the global keys.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/objects/component.h"
#include "engine/objects/handle.h"
#include "engine/objects/math.h"
#include "game/core/cursor_images.h"
#include "game/core/delegate.h"
#include "game/core/game_state.h"
#include "game/core/play_settings.h"
#include "game/core/player_flags.h"
#include "game/core/window_flags.h"

namespace eng {
class Camera;
class GameObject;
class Transform;
}  // namespace eng
class Saving;

// Handlers that take over the Escape key; the last one's answer counts.
using BackHanle = ResultDelegate<bool>;

class gameManager : public eng::Component,
                    public GameState,
                    public PlayerFlags,
                    public WindowFlags,
                    public PlaySettings,
                    public CursorImages {
public:
    static inline eng::Handle<gameManager> ins;
    static gameManager* Ins() { return ins.get(); }
    // Scene components find the manager by its object's name; `holder`
    // keeps that object. nullptr when there is none.
    static gameManager* FindByName(eng::Handle<eng::GameObject>& holder);
    static gameManager* Of(const eng::Handle<eng::GameObject>& holder);

    bool _banshu = false;
    static inline eng::Handle<eng::GameObject> _gameManager;
    eng::Handle<eng::GameObject> quiteWindow;
    eng::Handle<eng::GameObject> _gamePauseWindow;
    std::vector<eng::Handle<eng::GameObject>> uIWindows;
    eng::Handle<eng::GameObject> gameUI;
    eng::Handle<eng::GameObject> antiParent;
    bool _isGoogle = false;
    bool _isTest = false;
    BackHanle OnClickBack;
    eng::Handle<Saving> saving;
    eng::Handle<eng::GameObject> savingBlock;
    eng::Handle<eng::Camera> _Camera;
    bool _canClick = true;

    // A window holds the keys this frame: any menu, the quit question, the
    // enlarged item or the save pop-up is open, or was when this frame's
    // keys were first read (Enter on a menu's button may have closed it
    // since). The keyboard's room keys wait meanwhile.
    bool WindowHasKeys();
    // _keyboardInUse as of this frame's input.
    bool KeyboardInUse();

    void ChangScene(const std::string& sceneId);
    void Quit();
    void ShowQuiteWindows() { QuiteWindowsActiveControl(!quitWindowShow); }
    void CloseQuiteWindows() { QuiteWindowsActiveControl(false); }
    void QuiteWindowsActiveControl(bool isShow);
    // What Escape does (the pad's cancel too, while a window has the keys):
    // a handler that holds the key, else the quit window.
    void Back();
    // The round button, Tab or the pad's start: opens the pause menu where
    // it is offered (not over the logos, the title or the loading scene),
    // and closes it again.
    void OpenPauseMenu();
    bool PauseOffered() const;
    // Switches every text to `language` and remembers it for later runs.
    void Changelanguage(int language);
    // The language picked before, else the system's on a first start.
    static int StartLanguage();
    static int GetLanguageType();
    void SetSavingBusy(bool busy);  // the write-only SavingBusy
    void _mouseTohand();
    void _mouseBack();
    void _mouseChangeToLook();
    void UnlockTrophy(int index);
    static void SaveDataAchievement(const std::string& id, float progress);
    static float GetDataAchievement(const std::string& id);
    static bool IsFinishAchevement(const std::string& id) { return GetDataAchievement(id) >= 100; }
    static void CleanDataAchievement(const std::string& id);
    static void SaveDataIfChanged(const std::string& key, const std::string& value);
    static void SaveDataIfChanged(const std::string& key, int value);
    void _GM();
    void _delete();
    void _v_canClick() { _canClick = true; }

    // Routines started by name.
    eng::Routine _SaveData();
    eng::Routine _IE();
    eng::Routine _IEAudioDown(eng::Handle<eng::GameObject> ob);
    eng::Routine _IEmouse();
    eng::Routine _IEtipsOn();

    // The last scene the player entered (the title or a room) and the door
    // they came in by: where a change whose target cannot be opened goes
    // back to. Empty before any.
    const std::string& EnteredScene() const { return enteredScene_; }
    int EnteredDoor() const { return enteredDoor_; }

    template <class B> static void Describe(B& b);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    void _achiev();
    void GlobalKeys();
    void TrackKeyboard();
    bool AnyWindowShown() const;
    void FitCamera();
    // The half height of the rooms' camera in `scene` on today's screen.
    static float FittedCameraSize(const std::string& scene, float size);
    void DrawCursor();
    void CheckAchievements();
    void TrackEnteredScenes();
    static std::string ActiveSceneName();
    static std::string TableKey(int index);  // the save's key of one table entry
    // The platforms that draw their own cursor: the desktop players.
    static bool IsDesktop();
    int cursorPass_ = -1;
    int sceneLoadedHook_ = -1;
    std::string enteredScene_;
    int enteredDoor_ = 1;
    uint64_t windowKeysFrame_ = 0;  // the last frame a window held the keys; 0: none yet
    uint64_t trackedFrame_ = 0;     // the last frame TrackKeyboard read
    bool touchInUse_ = false;       // the last press was a finger's
    eng::Vec3 lastPointer_;         // the pointer's place in the last frame
};
