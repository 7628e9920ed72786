#pragma once
// The confirmation window for save-data errors: one shared window, made
// from the template "Prefabs/Canvas_popup" on first use and kept across
// scene loads. While it is shown game time stands still; the stick, the
// direction pad, the arrow keys or WASD choose confirm or cancel, the pad's
// confirm button, Enter or Space presses, and the pointer hovers and clicks.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/objects/component.h"
#include "engine/objects/handle.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

// The last three are ours: a room that could not be opened (a notice, shown
// without cancel), the question before a save slot is deleted and the one
// before all progress is erased.
enum class PopType { SaveDataBroken = 0, NoFreedomSpace = 1, SceneLoadFailed = 2, DeleteSlot = 3, EraseProgress = 4 };

class popUpWindow : public eng::Component {
public:
    enum class TextIndex {
        Confirm = 0,
        Cancle = 1,
        SaveDataBroken = 2,
        NoFreedomSpace = 3,
        SceneLoadFailed = 4,
        DeleteSlot = 5,
        EraseProgress = 6
    };
    using Texts = std::array<std::string, 7>;  // in TextIndex order

    static inline eng::Handle<popUpWindow> ins;
    static inline int language = 0;
    static inline PopType popType = PopType::SaveDataBroken;
    static inline std::function<void()> confirmAct, cancelAct;
    static const std::vector<Texts>& languageCache();

    eng::Handle<eng::GameObject> confirm, cancel;        // the two buttons
    eng::Handle<eng::GameObject> confirmImg, cancelImg;  // their selection frames
    eng::Handle<eng::Text> textConfirm, textCancel, textShow;
    bool isLock = false;

    // Shows the window (made first when needed) for `type` in `lang` and
    // freezes game time. Without a cancel callback the window offers only
    // confirm; without a confirm callback, confirm does nothing.
    static void Show(int lang, PopType type, std::function<void()> onConfirm, std::function<void()> onCancel);
    // Hides the window and lets game time run again.
    static void Off();
    static bool IsShown();

    eng::GameObject* CrrButton() const { return crrButton_.get(); }
    void Select(eng::GameObject* button);
    // Presses the selected button.
    void PointClick();
    // The pointer over a text: its button is selected; leaving clears it.
    void PointEnter(eng::GameObject* over);
    void PointExit(eng::GameObject* over);

    template <class B> static void Describe(B& b) {
        b.field("confirm", &popUpWindow::confirm)
            .field("cancel", &popUpWindow::cancel)
            .field("confirmImg", &popUpWindow::confirmImg)
            .field("cancelImg", &popUpWindow::cancelImg)
            .field("textConfirm", &popUpWindow::textConfirm)
            .field("textCancel", &popUpWindow::textCancel)
            .field("textShow", &popUpWindow::textShow);
        b.method("PointClick", &popUpWindow::PointClick)
            .method("PointEnter", &popUpWindow::PointEnter)
            .method("PointExit", &popUpWindow::PointExit);
    }

    static constexpr const char* kTemplate = "Prefabs/Canvas_popup";

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool HoldsBack() { return false; }  // Escape does nothing while the question is open
    eng::Handle<eng::GameObject> crrButton_;
    float confirmX_ = 0;  // the confirm button's authored place, beside cancel
};
