/*
 * Keeps a selection in each window and moves it by where elements lie on the screen. Groups join a
 * shared list when enabled and leave it when disabled, and its order is the stacking, newest last.
 * Queries and steps work on the topmost active group. The selection is settled only when asked
 * for: Selected replaces a missing or unusable choice, and Move and Submit go through it before
 * acting.
 */
#include "engine/ui/navigation.h"

#include <algorithm>
#include <cmath>

#include "engine/objects/game_object.h"
#include "engine/objects/redraw.h"
#include "engine/ui/rect_transform.h"

namespace eng {

ENG_COMPONENT(SelectionGroup)

namespace {

Vec2 Centre(const Selectable* s) {
    Rect r = ui::ScreenRectOf(s->gameObject());
    return {r.x + r.width / 2, r.y + r.height / 2};
}

bool Choosable(const Selectable* s) { return s && s->isActiveAndEnabled() && s->navigable && s->IsInteractable(); }

void Collect(const GameObject* go, const GameObject* root, std::vector<Selectable*>& out) {
    if (!go->activeInHierarchy()) return;
    // The root carries a SelectionGroup itself, so it is exempt; any other group hides its whole
    // subtree from this one.
    if (go != root && go->GetComponent<SelectionGroup>()) return;  // a window of its own
    for (Selectable* s : go->GetComponents<Selectable>())
        if (Choosable(s)) out.push_back(s);
    for (auto& child : go->children()) Collect(child.get(), root, out);
}

}  // namespace

std::vector<Handle<SelectionGroup>>& UiNavigation::Groups() {
    static std::vector<Handle<SelectionGroup>> groups;
    return groups;
}

void SelectionGroup::OnEnable() {
    auto& groups = UiNavigation::Groups();
    // Dropping its own old entry as well as dead handles puts a group enabled again on top, listed
    // once.
    std::erase_if(groups, [this](const Handle<SelectionGroup>& g) { return !g || g.get() == this; });
    groups.emplace_back(this);
    selected = nullptr;  // a window opens on its first choice
}

void SelectionGroup::OnDisable() {
    std::erase_if(UiNavigation::Groups(), [this](const Handle<SelectionGroup>& g) { return !g || g.get() == this; });
}

std::vector<Selectable*> SelectionGroup::Candidates() const {
    std::vector<Selectable*> out;
    Collect(gameObject(), gameObject(), out);
    // Centres are worked out once here rather than at each comparison of the sort.
    std::vector<std::pair<Vec2, Selectable*>> placed;
    for (Selectable* s : out) placed.emplace_back(Centre(s), s);
    // A few pixels of slack keeps a row a row when its buttons are not quite level.
    std::stable_sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) {
        if (std::abs(a.first.y - b.first.y) > 4) return a.first.y > b.first.y;
        return a.first.x < b.first.x;
    });
    for (size_t i = 0; i < out.size(); ++i) out[i] = placed[i].second;
    return out;
}

SelectionGroup* UiNavigation::ActiveGroup() {
    auto& groups = Groups();
    // Searched from the newest back, passing over dead handles and inactive groups.
    for (auto it = groups.rbegin(); it != groups.rend(); ++it)
        if (SelectionGroup* g = it->get(); g && g->isActiveAndEnabled()) return g;
    return nullptr;
}

Selectable* UiNavigation::Selected() {
    SelectionGroup* g = ActiveGroup();
    if (!g) return nullptr;
    // A remembered choice survives only while it can be chosen and still sits under this group.
    // Otherwise firstSelected is used if it is a candidate, then the first in reading order.
    if (Choosable(g->selected.get()) && g->selected->gameObject()->IsChildOf(g->gameObject())) return g->selected.get();
    std::vector<Selectable*> candidates = g->Candidates();
    Selectable* pick = nullptr;
    if (Selectable* first = g->firstSelected.get();
        first && std::find(candidates.begin(), candidates.end(), first) != candidates.end())
        pick = first;
    else if (!candidates.empty()) pick = candidates.front();
    g->selected = pick;
    return pick;
}

void UiNavigation::Select(Selectable* s) {
    SelectionGroup* g = ActiveGroup();
    if (!g || g->selected.get() == s) return;
    g->selected = s;
    // With the frame hidden, a new selection changes nothing this code shows.
    if (frameVisible) Redraw::Mark();
}

void UiNavigation::ShowFrame(bool shown) {
    if (frameVisible == shown) return;
    frameVisible = shown;
    Redraw::Mark();
}

bool UiNavigation::Move(Vec2 dir) {
    Selectable* from = Selected();
    float len = std::sqrt(dir.x * dir.x + dir.y * dir.y);
    if (!from || len == 0) return false;
    // An element may use the move itself; false then means only that the selection stayed.
    if (from->OnMove(dir)) return false;
    Vec2 d{dir.x / len, dir.y / len};
    Vec2 c = Centre(from);
    Selectable* best = nullptr;
    float bestScore = 0;
    for (Selectable* s : ActiveGroup()->Candidates()) {
        if (s == from) continue;
        Vec2 p = Centre(s);
        Vec2 o{p.x - c.x, p.y - c.y};
        // The distance in pixels along the direction; negative lies behind.
        float along = o.x * d.x + o.y * d.y;
        if (along < 1) continue;  // not that way
        // Straight ahead beats nearer but far off to the side.
        float score = along + 2 * std::abs(o.x * d.y - o.y * d.x);
        // The lowest score wins, and a tie keeps the earlier in reading order. Moving right, an
        // element 100 ahead and level scores 100 and beats one 60 ahead but 40 aside, at 60 + 80 =
        // 140.
        if (!best || score < bestScore) best = s, bestScore = score;
    }
    if (!best) return false;
    Select(best);
    return true;
}

bool UiNavigation::Submit() {
    Selectable* s = Selected();
    if (!s) return false;
    s->OnSubmit();
    return true;
}

Rect UiNavigation::FrameRect(const Rect& r) {
    // The margin is added on every side: with 6, a 100x40 element gets a 112x52 frame.
    return {r.x - frameMargin, r.y - frameMargin, r.width + 2 * frameMargin, r.height + 2 * frameMargin};
}

void UiNavigation::Reset() {
    // Groups still enabled are forgotten too, and return only when enabled again.
    Groups().clear();
    frameVisible = false;
}

}  // namespace eng
