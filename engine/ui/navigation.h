#pragma once
// Moving a selection among buttons without the pointer (keys, a pad). A
// SelectionGroup marks a window; the one enabled last that is still active
// is the current one, so a question opened over a menu takes the keys and
// gives them back when it closes, where the menu's selection was. The
// game decides which keys move, submit and show the frame; the engine draws
// the selection frame round the selected element, over its own drawing.
#include <vector>

#include "engine/objects/math.h"
#include "engine/objects/registry.h"
#include "engine/render/rect.h"
#include "engine/ui/selectable.h"

namespace eng {

class SelectionGroup : public Component {
public:
    Handle<Selectable> firstSelected;  // empty: the first in reading order
    Handle<Selectable> selected;       // kept while another group is on top

    // Its buttons that can be chosen now: active, interactable, navigable,
    // not inside a nested group, in reading order (top to bottom, then left to right).
    std::vector<Selectable*> Candidates() const;

    template <class B> static void Describe(B& b) { b.field("firstSelected", &SelectionGroup::firstSelected); }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class UiNavigation {
public:
    // The group on top, or nullptr.
    static SelectionGroup* ActiveGroup();
    // The selected element of the group on top (chosen when it has none or
    // its choice can no longer be chosen), or nullptr.
    static Selectable* Selected();
    static void Select(Selectable* s);
    // Steps to the nearest candidate lying in direction `dir` (screen axes,
    // y up); stays at the edge. True when the selection changed.
    static bool Move(Vec2 dir);
    // Presses the selected element. True when there was one.
    static bool Submit();

    // The frame is drawn only while the player steers by keys or pad.
    static inline bool frameVisible = false;
    static void ShowFrame(bool shown);  // sets frameVisible, redrawing on a change
    static inline Color frameColor{1.0f, 0.82f, 0.25f, 1.0f};
    static inline float frameWidth = 5;  // pixels
    static inline float frameMargin = 6;

    // The frame's screen rectangle round an element's rectangle.
    static Rect FrameRect(const Rect& element);
    // Forgets every group (between tests).
    static void Reset();

private:
    friend class SelectionGroup;
    static std::vector<Handle<SelectionGroup>>& Groups();
};

}  // namespace eng
