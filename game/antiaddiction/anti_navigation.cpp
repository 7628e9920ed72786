/*
 * Lets keyboard, pad and stick work the current window's controls. Each Update follows
 * AntiGUIControl's current window, lets a hovered control take the selection, repairs a selection
 * that is no longer usable, and then handles at most one of a step, a press or a scroll. The
 * selection is marked by a frame that Select moves onto the chosen control. It relies on
 * Internal_Init having put it on the window layer.
 */
#include "game/antiaddiction/anti_navigation.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "engine/render/texture.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "game/antiaddiction/anti_gui_control.h"

ENG_COMPONENT(AntiUINavigation)

namespace {
using eng::Input;
using eng::KeyCode;

// Pad buttons in the engine's numbering (any pad), as the host's input
// settings map them by default: 0 south, 4 and 5 the shoulders, 12 to 15
// the direction pad.
constexpr int kPadSouth = 0, kPadLeftShoulder = 4, kPadRightShoulder = 5;
constexpr int kPadDown = 12, kPadRight = 13, kPadLeft = 14, kPadUp = 15;
bool Pad(int n) { return Input::GetKeyDown(eng::AnyPadButtonCode(n)); }
bool Shift() { return Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift); }

// Reads as centred when the host has no "Vertical" axis, so the stick is simply ignored.
float StickY() { return Input::HasAxis("Vertical") ? Input::GetAxisRaw("Vertical") : 0.0f; }
}  // namespace

// Collected anew for each use, because controls may be disabled or removed between frames; only
// interactable ones count.
std::vector<eng::Selectable*> AntiUINavigation::Candidates() const {
    std::vector<eng::Selectable*> out;
    if (!window_) return out;
    for (auto* s : window_->gameObject()->GetComponentsInChildren<eng::Selectable>())
        if (s->IsInteractable()) out.push_back(s);
    return out;
}

void AntiUINavigation::ShowFrame(bool on) {
    if (!on) {
        if (frame_) frame_->SetActive(false);
        return;
    }
    if (!frame_) {
        // Four bars of a fixed thickness along the edges: one stretched
        // picture would thicken its sides on a wide field and cover the
        // field's first characters.
        eng::GameObject* go = eng::GameObject::Create("AntiSelection", gameObject());
        // The frame is built on first need and then moved about and hidden.
        go->AddComponent<eng::RectTransform>()->Stretch();
        constexpr float kEdge = 5;
        struct Bar {
            const char* name;
            eng::Vec2 anchorMin, anchorMax, offsetMin, offsetMax;
        } bars[] = {
            {"top", {0, 1}, {1, 1}, {0, -kEdge}, {0, 0}},
            {"bottom", {0, 0}, {1, 0}, {0, 0}, {0, kEdge}},
            {"left", {0, 0}, {0, 1}, {0, 0}, {kEdge, 0}},
            {"right", {1, 0}, {1, 1}, {-kEdge, 0}, {0, 0}},
        };
        // Each bar is anchored along one edge and grows inward by kEdge. The top bar has both
        // anchors at y = 1 and offsets from -5 to 0, so it covers the top 5 units at any width.
        for (const Bar& b : bars) {
            eng::GameObject* bar = eng::GameObject::Create(b.name, go);
            auto* rt = bar->AddComponent<eng::RectTransform>();
            rt->anchorMin = b.anchorMin;
            rt->anchorMax = b.anchorMax;
            rt->SetOffsets(b.offsetMin, b.offsetMax);
            auto* img = bar->AddComponent<eng::UiImage>();
            // The frame lies over the control, so its bars must let the pointer through.
            img->raycastTarget = false;
            img->color = {0.18f, 0.49f, 0.88f, 1};
        }
        frame_ = go;
    }
    frame_->SetActive(true);
}

void AntiUINavigation::Select(eng::Selectable* s) {
    selected_ = s;
    if (!s) {
        ShowFrame(false);
        return;
    }
    ShowFrame(true);
    // As a child of the control the frame follows its position and size. Being the last sibling
    // draws it over the control's other children, and the offsets push it 8 units out on each
    // side: a 100 by 40 control gets a 116 by 56 frame.
    frame_->SetParent(s->gameObject(), false);
    frame_->SetAsLastSibling();
    if (auto* rt = frame_->GetComponent<eng::RectTransform>()) rt->SetOffsets({-8, -8}, {8, 8});
}

void AntiUINavigation::Move(int step) {
    auto list = Candidates();
    if (list.empty()) return;
    auto it = std::find(list.begin(), list.end(), selected_.get());
    // With no listed selection, a forward step starts from -1 and lands on the first control, and
    // a backward step starts from 0 and wraps to the last.
    int i = it == list.end() ? (step > 0 ? -1 : 0) : static_cast<int>(it - list.begin());
    int n = static_cast<int>(list.size());
    // Typing stays with the field the selection shows.
    if (auto* f = dynamic_cast<eng::InputField*>(selected_.get()); f && f->isFocused()) f->DeactivateInputField();
    // Adding n before the second remainder keeps the index from going negative. With three
    // controls, stepping back from 0 gives -1, then 2.
    Select(list[((i + step) % n + n) % n]);
}

void AntiUINavigation::PressSelected() {
    eng::Selectable* s = selected_.get();
    // Checked again here, since the control may have been disabled after it was selected.
    if (!s || !s->IsInteractable()) return;
    if (auto* b = dynamic_cast<eng::Button*>(s)) b->Press();
    else if (auto* t = dynamic_cast<eng::Toggle*>(s)) t->SetIsOn(!t->isOn);
    else if (auto* f = dynamic_cast<eng::InputField*>(s)) f->ActivateInputField();
}

// Returns 1 for the next control, -1 for the previous and 0 for none. Keys and pad buttons come
// before the stick.
int AntiUINavigation::ReadStep() {
    bool typing = false;
    if (auto* f = dynamic_cast<eng::InputField*>(selected_.get())) typing = f->isFocused();
    // Tab leaves a field even while typing; the arrow keys do not, as they belong to the text
    // there.
    if (Input::GetKeyDown(KeyCode::Tab)) return Shift() ? -1 : 1;
    if (!typing) {
        if (Input::GetKeyDown(KeyCode::DownArrow) || Input::GetKeyDown(KeyCode::RightArrow)) return 1;
        if (Input::GetKeyDown(KeyCode::UpArrow) || Input::GetKeyDown(KeyCode::LeftArrow)) return -1;
    }
    if (Pad(kPadDown) || Pad(kPadRight)) return 1;
    if (Pad(kPadUp) || Pad(kPadLeft)) return -1;
    float y = StickY();
    // Stick up is positive and means the previous control, hence the reversed signs. Within half
    // of full travel it counts as centred.
    int dir = y < -0.5f ? 1 : y > 0.5f ? -1 : 0;
    // A held stick steps once. At -0.8 the first frame gives 1 and later frames give 0, until it
    // returns to the centre or swings the other way.
    int step = dir != stickHeld_ ? dir : 0;
    stickHeld_ = dir;
    return step;
}

void AntiUINavigation::Update() {
    AntiWindow* w = AntiGUIControl::CurrentWindow();
    // A selection belongs to one window, so a change of window drops it and a new one is chosen
    // below.
    if (w != window_.get()) {
        window_ = w;
        selected_ = nullptr;
    }
    if (!w) {
        // Leave no frame behind on a closed window's button.
        if (frame_ && frame_->parent() != gameObject()) frame_->SetParent(gameObject(), false);
        ShowFrame(false);
        return;
    }
    auto list = Candidates();
    for (auto* s : list)
        if (s->isHovered() && s != selected_.get()) Select(s);
    // A window with nothing to select hides the frame, and no key is read for it.
    if (list.empty()) {
        Select(nullptr);
        return;
    }
    // Covers a new window and a control that was disabled or removed: the selection falls back to
    // the first usable one.
    if (std::find(list.begin(), list.end(), selected_.get()) == list.end()) Select(list.front());

    if (int step = ReadStep()) {
        Move(step);
        return;
    }

    // While a field has focus, Enter and Space are left to the text; the pad's south button still
    // presses.
    bool typing = false;
    if (auto* f = dynamic_cast<eng::InputField*>(selected_.get())) typing = f->isFocused();
    bool press =
        Pad(kPadSouth) || (!typing && (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter) ||
                                       Input::GetKeyDown(KeyCode::Space)));
    if (press) {
        PressSelected();
        return;
    }

    int scroll = (Input::GetKeyDown(KeyCode::PageDown) || Pad(kPadRightShoulder)) ? -1
                 : (Input::GetKeyDown(KeyCode::PageUp) || Pad(kPadLeftShoulder))  ? 1
                                                                                  : 0;
    // Scrolls the first ScrollRect found in the window by a quarter of its range. Paging up from
    // 0.9 stops at 1, and paging down from 0.1 stops at 0.
    if (scroll)
        if (auto* sr = w->gameObject()->GetComponentInChildren<eng::ScrollRect>())
            sr->SetVerticalNormalizedPosition(
                std::clamp(sr->verticalNormalizedPosition() + 0.25f * scroll, 0.0f, 1.0f));
}

// When enabled again, Update finds no selection and chooses one afresh.
void AntiUINavigation::OnDisableHandle() { selected_ = nullptr; }
