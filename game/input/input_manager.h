#pragma once
// The one input facade of the game. Pointer queries go to the engine; keys,
// pad buttons (logical codes 350..365) and logical axes go through the
// current controller, which maps them for one pad family.
#include <memory>
#include <string>

#include "engine/objects/math.h"

class BaseInputController {
public:
    static inline float Throshould = 0.03f;  // console dead zone
    bool isInit = false;

    virtual ~BaseInputController() = default;
    void Init();
    void OnUpdate() { OnUpdateHandle(); }
    void OnLateUpdate() { OnLateUpdateHandle(); }

    virtual void InitHandle() = 0;
    virtual bool GetKeyDown(int keyCode) = 0;
    virtual bool GetKey(int keyCode) = 0;
    virtual float GetAxisHandle(const std::string& axisName) = 0;
    virtual void OnUpdateHandle() {}
    virtual void OnLateUpdateHandle() {}

    // Logical axes with the 0.2 dead zone.
    float GetAxis(const std::string& axisName);
    float Horizontal1() { return GetAxis("Horizontal1"); }
    float Horizontal2() { return GetAxis("Horizontal2"); }
    float Vertical1() { return GetAxis("Vertical1"); }
    float Vertical2() { return GetAxis("Vertical2"); }

    bool IsConfirmDown() { return GetKeyDown(350); }
    bool IsCancelDown() { return GetKeyDown(351); }
    bool IsBtn1Down() { return GetKeyDown(352); }
    bool IsBtn2Down() { return GetKeyDown(353); }
    bool IsLBDown() { return GetKeyDown(354); }
    bool IsRBDown() { return GetKeyDown(355); }
    bool IsMenuDown() { return GetKeyDown(356); }
    bool IsSelectDown() { return GetKeyDown(357); }
    bool IsLTDown() { return GetKeyDown(360); }
    bool IsRTDown() { return GetKeyDown(361); }
    bool IsDownKeyDown() { return GetKeyDown(362); }
    bool IsRightKeyDown() { return GetKeyDown(363); }
    bool IsLeftKeyDown() { return GetKeyDown(364); }
    bool IsUpKeyDown() { return GetKeyDown(365); }
    bool IsUpTriggerDown() { return GetKeyDown(354) || GetKeyDown(355); }
    bool IsDownTriggerDown() { return GetKeyDown(360) || GetKeyDown(361); }
};

class PcInputController : public BaseInputController {
public:
    void InitHandle() override {}
    bool GetKeyDown(int keyCode) override;
    bool GetKey(int keyCode) override;
    float GetAxisHandle(const std::string& axisName) override;
};

class PS4InputController : public BaseInputController {
public:
    void InitHandle() override {}
    bool GetKeyDown(int keyCode) override;
    bool GetKey(int keyCode) override;
    float GetAxisHandle(const std::string& axisName) override;
};

class XBXInputController : public BaseInputController {
public:
    void InitHandle() override {}
    bool GetKeyDown(int keyCode) override;
    bool GetKey(int keyCode) override;
    float GetAxisHandle(const std::string& axisName) override;
};

class InputManager {
public:
    // While set, the console controllers report nothing.
    static inline bool Lock = false;

    static void Init();
    static BaseInputController& baseInputController();  // creates one when none
    static void SetBaseInputController(std::shared_ptr<BaseInputController> controller);
    static void OnUpdate();
    static void OnLateUpdate();

    // Pointer, straight from the engine (screen pixels, y up).
    static eng::Vec3 mousePosition();
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static bool anyKey();

    static bool GetKey(int keyCode) { return baseInputController().GetKey(keyCode); }
    static bool GetKeyDown(int keyCode) { return baseInputController().GetKeyDown(keyCode); }
    static float GetAxis(const std::string& axisName) { return baseInputController().GetAxis(axisName); }

    static bool IsConfirmDown() { return baseInputController().IsConfirmDown(); }
    // The keyboard's confirm: Enter, keypad Enter or Space. Menus, tips,
    // bubbles and button-driven objects all take it.
    static bool IsKeyboardConfirmDown();
    // The keyboard's stand-ins for the pad's face buttons in the rooms, by
    // ButtonName's number (1 A, 2 B, 3 X, 4 Y): the digits 1 to 4, on the
    // keypad too; A is also the keyboard's confirm.
    static bool IsKeyboardFaceDown(int button);
    // The keyboard's stand-ins for the pad's item buttons: I opens the item
    // chooser (the pad's triggers), V shows the chosen item big (shoulders).
    static bool IsKeyboardItemsDown();
    static bool IsKeyboardBigViewDown();
    // One press, one taker. Whatever acts on a press takes it: TakeKeyDown
    // is true for a code that went down this frame only for the first to
    // take it. The room's things that listen for a press take it in Update
    // (a speech bubble moving on); the tips take theirs in LateUpdate, so
    // the press a bubble had never also uses the tip under the cat.
    static bool TakeKeyDown(int keyCode);
    // The keyboard's confirm and face stand-ins (as above), taken alike.
    static bool TakeKeyboardConfirmDown();
    static bool TakeKeyboardFaceDown(int button);
    // A keyboard key (arrows included) went down this frame.
    static bool AnyKeyboardKeyDown();
    // The pad's sticks or direction pad are pushed past the dead zone. The
    // arrow keys drive the first stick's axes too; they are left out here.
    static bool IsPadStickPushed();
    static bool IsCancelDown() { return baseInputController().IsCancelDown(); }
    static bool IsBtn1Down() { return baseInputController().IsBtn1Down(); }
    static bool IsBtn2Down() { return baseInputController().IsBtn2Down(); }
    static bool IsMenuDown() { return baseInputController().IsMenuDown(); }
    static bool IsSelectDown() { return baseInputController().IsSelectDown(); }
    static bool IsUpKeyDown() { return baseInputController().IsUpKeyDown(); }
    static bool IsDownKeyDown() { return baseInputController().IsDownKeyDown(); }
    static bool IsLeftKeyDown() { return baseInputController().IsLeftKeyDown(); }
    static bool IsRightKeyDown() { return baseInputController().IsRightKeyDown(); }
    static bool IsUpTriggerDown() { return baseInputController().IsUpTriggerDown(); }
    static bool IsDownTriggerDown() { return baseInputController().IsDownTriggerDown(); }
    static bool IsLBDown() { return baseInputController().IsLBDown(); }
    static bool IsRBDown() { return baseInputController().IsRBDown(); }
    static bool IsLTDown() { return baseInputController().IsLTDown(); }
    static bool IsRTDown() { return baseInputController().IsRTDown(); }
    static float Horizontal1() { return baseInputController().Horizontal1(); }
    static float Horizontal2() { return baseInputController().Horizontal2(); }
    static float Vertical1() { return baseInputController().Vertical1(); }
    static float Vertical2() { return baseInputController().Vertical2(); }

    // Forgets the controller, the lock and the presses taken (tests, a fresh run).
    static void Internal_Reset();
};
