/*
 * These free functions keep no state of their own and work on the objects, handles and manager
 * passed to them. Table reads and writes go through TableEntry, so bounds checking and logging sit
 * in one place and the callers only test for a null entry. Sprites are handled in two ways:
 * SpritesBelow collects handles that SetAlpha and SetColor can use over several frames, while
 * ForEachSprite visits the live hierarchy at once. Fade and Poll are coroutines that act between
 * waits, and Restart puts such a routine under a name in place of the earlier one.
 */
#include "game/components/component_helpers.h"

#include "engine/anim/animator.h"
#include "engine/objects/random.h"
#include "engine/physics/collider2d.h"
#include "engine/platform/log.h"
#include "engine/render/renderer.h"
#include "game/core/game_manager.h"

using eng::GameObject;

namespace components {

// ---- targets ----------------------------------------------------------------

GameObject* OwnIfEmpty(eng::Handle<GameObject>& target, const eng::Component& self) {
    if (!target) target = self.gameObject();
    return target.get();
}

void SetActive(GameObject* go, bool active) {
    if (go) go->SetActive(active);
}

void ForEachChild(GameObject* parent, const std::function<void(GameObject&)>& fn) {
    if (!parent) return;
    // Handles are kept instead of raw pointers because an earlier callback may destroy a later
    // child; each handle is asked again just before its call. Children added meanwhile are not
    // visited.
    std::vector<eng::Handle<GameObject>> children;
    children.reserve(parent->children().size());
    for (auto& c : parent->children()) children.emplace_back(c.get());
    for (auto& c : children)
        if (GameObject* go = c.get()) fn(*go);
}

void SetChildrenActive(GameObject* parent, bool active) {
    ForEachChild(parent, [active](GameObject& c) { c.SetActive(active); });
}

void ForEachInTree(GameObject* root, const std::function<void(GameObject&)>& fn) {
    if (!root) return;
    fn(*root);
    // The live child list is walked here, not a copy as in ForEachChild, so the callback must not
    // add or remove children in the tree. Parents are visited before their children.
    for (auto& c : root->children()) ForEachInTree(c.get(), fn);
}

bool HasComponentNamed(const GameObject* go, std::string_view typeName) {
    if (!go) return false;
    // A component marked destroyed can still be in the list and must not count. The name has to
    // match exactly.
    for (auto& c : go->components())
        if (!c->destroyed() && c->TypeName() == typeName) return true;
    return false;
}

// ---- game state -------------------------------------------------------------

int* TableEntry(gameManager* gm, int index, const eng::Component& who) {
    // A manager that has not started yet has no table: as good as none.
    if (!gm || gm->_sceneManager.empty()) return nullptr;
    // The returned pointer leads into this vector, so it should be used at once: anything that
    // makes the table reallocate would leave it dangling.
    std::vector<int>& table = gm->table();
    // The negative test must come before the cast to size_t, which would turn -1 into a huge
    // index.
    if (index >= 0 && index < static_cast<int>(table.size())) return &table[static_cast<size_t>(index)];
    eng::Log::Error("游戏状态下标越界: " + std::to_string(index) + " (" + who.TypeName() + " on '" +
                    (who.gameObject() ? who.gameObject()->Path() : std::string()) + "')");
    return nullptr;
}

// Only the sign of the mode matters, so 5 acts like 1. Both inequalities are strict: an entry
// equal to the value fails them.
bool Compare(int entry, int value, int mode) {
    if (mode > 0) return entry > value;
    if (mode < 0) return entry < value;
    return entry == value;
}

std::optional<bool> Condition(gameManager* gm, int index, int value, int mode, const eng::Component& who) {
    const int* e = TableEntry(gm, index, who);
    // An empty result keeps "could not be read" apart from "not met"; callers that treat the two
    // alike use value_or(false).
    if (!e) return std::nullopt;
    return Compare(*e, value, mode);
}

// With a positive mode, 2147483647 plus 1 is stored as -2147483648. A negative value reverses the
// direction: adding -2 to 5 leaves 3.
bool Assign(gameManager* gm, int index, int value, int mode, const eng::Component& who) {
    int* e = TableEntry(gm, index, who);
    if (!e) return false;
    // Unsigned arithmetic: a counter driven past the int range wraps instead
    // of being undefined.
    if (mode > 0) *e = static_cast<int>(static_cast<unsigned>(*e) + static_cast<unsigned>(value));
    else if (mode < 0) *e = static_cast<int>(static_cast<unsigned>(*e) - static_cast<unsigned>(value));
    else *e = value;
    return true;
}

// The scaled coordinate must fit in an int, since converting a float outside that range is
// undefined.
int ToHundredths(float coordinate) { return static_cast<int>(coordinate * 100); }

std::optional<eng::Vec2> StoredPosition(gameManager* gm, int xIndex, int yIndex, const eng::Component& who) {
    const int* x = TableEntry(gm, xIndex, who);
    // The second entry is looked up only if the first was found, so a pair with two bad indexes
    // logs one error, not two.
    const int* y = x ? TableEntry(gm, yIndex, who) : nullptr;
    if (!y) return std::nullopt;
    return eng::Vec2{*x / 100.0f, *y / 100.0f};
}

bool StorePosition(gameManager* gm, int xIndex, int yIndex, eng::Vec2 at, const eng::Component& who) {
    int* x = TableEntry(gm, xIndex, who);
    int* y = x ? TableEntry(gm, yIndex, who) : nullptr;
    // Both entries are resolved before either is written, so a failure never leaves a new x beside
    // an old y.
    if (!y) return false;
    *x = ToHundredths(at.x);
    *y = ToHundredths(at.y);
    return true;
}

// ---- fades ------------------------------------------------------------------

namespace {
void Gather(GameObject& go, int depth, int first, int last, bool activeOnly, Sprites& out) {
    if (activeOnly && !go.activeInHierarchy()) return;
    // Levels above `first` are not collected but are still passed through. With first 1 and last 3
    // the root is skipped, levels 1 to 3 are collected, and the check below stops the descent
    // before level 4.
    if (depth >= first)
        for (auto* r : go.GetComponents<eng::SpriteRenderer>()) out.emplace_back(r);
    if (last >= 0 && depth >= last) return;
    for (auto& c : go.children()) Gather(*c, depth + 1, first, last, activeOnly, out);
}
}  // namespace

Sprites SpritesBelow(GameObject* root, int firstDepth, int lastDepth, bool activeOnly) {
    Sprites out;
    if (root) Gather(*root, 0, firstDepth, lastDepth, activeOnly, out);
    return out;
}

void SetAlpha(const Sprites& sprites, float alpha) {
    // The list is a snapshot, so each handle is checked again in case its renderer has gone since
    // it was collected.
    for (auto& s : sprites)
        if (auto* r = s.get()) r->color.Set(&eng::Color::a, alpha);
}

void SetColor(const Sprites& sprites, eng::Color color) {
    for (auto& s : sprites)
        if (auto* r = s.get()) r->color = color;
}

void RestoreOpacity(GameObject* root) { SetColor(SpritesBelow(root, 1, 3), eng::Color{1, 1, 1, 1}); }

eng::Routine Fade(float increment, std::function<void(float)> apply, std::function<void()> done) {
    if (increment <= 0) {
        eng::Log::Warning("渐变步长无效: " + std::to_string(increment));
        apply(1);
    } else {
        for (float step = 0; step < 1;) {
            // The step is raised before it is applied and is not clamped, so `apply` must accept
            // values above 1. An increment of 0.3 hands over about 0.3, 0.6, 0.9 and 1.2, and
            // `done` runs after the wait that follows the last one.
            step += increment;
            apply(step);
            co_await eng::WaitForSeconds{kFadeInterval};
        }
    }
    if (done) done();
}

// ---- timing -----------------------------------------------------------------

eng::Routine Poll(float interval, std::function<bool()> test, bool waitFirst) {
    if (waitFirst) co_await eng::WaitForSeconds{interval};
    while (test()) co_await eng::WaitForSeconds{interval};
}

eng::WaitForSeconds RandomWait(float a, float b) { return eng::WaitForSeconds{eng::Random::Range(a, b)}; }

void Restart(eng::Component& self, const char* name, eng::Routine routine) {
    // Stopping comes first so that two runs do not overlap. Only this name is stopped, so a
    // routine started under another name keeps running.
    self.StopRoutine(name);
    self.StartRoutine(name, std::move(routine));
}

// ---- animator, colliders, cursor ------------------------------------------------

void PlayState(GameObject* target, const std::string& state) {
    if (state.empty() || !target) return;
    if (auto* a = target->GetComponent<eng::Animator>()) a->Play(state);
}

void SetTrigger(GameObject* target, const std::string& trigger) {
    if (trigger.empty() || !target) return;
    if (auto* a = target->GetComponent<eng::Animator>()) a->SetTrigger(trigger);
}

void ForEachColliderKind(GameObject* go, const std::function<void(eng::Collider2D&)>& fn) {
    if (!go) return;
    if (auto* c = go->GetComponent<eng::CircleCollider2D>()) fn(*c);
    if (auto* c = go->GetComponent<eng::BoxCollider2D>()) fn(*c);
    if (auto* c = go->GetComponent<eng::EdgeCollider2D>()) fn(*c);
    if (auto* c = go->GetComponent<eng::PolygonCollider2D>()) fn(*c);
}

void SetCollidersEnabled(GameObject* go, bool on) {
    ForEachColliderKind(go, [on](eng::Collider2D& c) { c.SetEnabled(on); });
}

void SetColliderOffsets(GameObject* go, eng::Vec2 offset) {
    ForEachColliderKind(go, [offset](eng::Collider2D& c) { c.offset = offset; });
}

void HoverCursor(gameManager* gm, bool overClickable) {
    if (!gm) return;
    if (overClickable) gm->_mouseTohand();
    else gm->_mouseBack();
}

// ---- facing and drawing order -----------------------------------------------

void FaceBySign(GameObject* go, float x) {
    if (!go) return;
    eng::Vec3 s = go->transform().localScale();
    // Only the sign of the x scale changes, so the size is kept: with x = -2, a scale of 1.5
    // becomes -1.5. A scale of 0 matches neither case.
    if ((x > 0 && s.x < 0) || (x < 0 && s.x > 0)) go->transform().SetLocalScale({-s.x, s.y, s.z});
}

namespace {
// The depth rules are those of Gather, without its test for active objects. The callback runs
// during the walk, so it must not change the child or component lists being visited.
void VisitSprites(GameObject& go, int depth, int first, int last, const std::function<void(eng::SpriteRenderer&)>& fn) {
    if (depth >= first)
        for (auto* r : go.GetComponents<eng::SpriteRenderer>()) fn(*r);
    if (last >= 0 && depth >= last) return;
    for (auto& c : go.children()) VisitSprites(*c, depth + 1, first, last, fn);
}
}  // namespace

void ForEachSprite(GameObject* root, int firstDepth, int lastDepth,
                   const std::function<void(eng::SpriteRenderer&)>& fn) {
    if (root) VisitSprites(*root, 0, firstDepth, lastDepth, fn);
}

// Every sprite visited gets the same order, so differences in sortingOrder among them are lost.
void SetSortingOrder(GameObject* root, int firstDepth, int lastDepth, int order) {
    ForEachSprite(root, firstDepth, lastDepth, [order](eng::SpriteRenderer& r) { r.sortingOrder = order; });
}

}  // namespace components
