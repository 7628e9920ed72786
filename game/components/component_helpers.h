#pragma once
// What the scene behaviour components share: targets that default to the own
// object, the direct children or all descendants of a target, game-state
// conditions and assignments on the game manager's table, fade steps over
// sprite renderers, polling and random waits, the animator and the 2D
// colliders of an object, the hover cursor of the game manager, stored
// positions, facing by the sign of the x scale, and drawing orders over a
// hierarchy of sprites.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/objects/game_object.h"
#include "engine/objects/handle.h"
#include "engine/objects/math.h"
#include "engine/routines/routine.h"

namespace eng {
class Collider2D;
class SpriteRenderer;
}  // namespace eng
class gameManager;

namespace components {

// ---- targets ----------------------------------------------------------------

// The authored target, or the own object when it is empty; the field keeps
// the own object from then on, as the scene authors expect to see it.
eng::GameObject* OwnIfEmpty(eng::Handle<eng::GameObject>& target, const eng::Component& self);
// Activates or deactivates; nothing for an empty target.
void SetActive(eng::GameObject* go, bool active);
// The direct children in their order (grandchildren are not visited). The
// list is taken first, so hooks that move or hide children cannot upset it.
void ForEachChild(eng::GameObject* parent, const std::function<void(eng::GameObject&)>& fn);
void SetChildrenActive(eng::GameObject* parent, bool active);
// The own object and every descendant at any depth, active or not.
void ForEachInTree(eng::GameObject* root, const std::function<void(eng::GameObject&)>& fn);
// Whether the object carries a component registered under this name (for
// components of other families that this one must not depend on).
bool HasComponentNamed(const eng::GameObject* go, std::string_view typeName);

// ---- game state -------------------------------------------------------------

// The table entry at `index`, or nullptr when there is no manager (or it
// has not built its table yet) or the index lies outside the table; the latter is logged once per call with the
// component that asked, and the caller abandons its step.
int* TableEntry(gameManager* gm, int index, const eng::Component& who);
// mode 0: entry equals value; positive: entry greater; negative: entry less.
bool Compare(int entry, int value, int mode = 0);
// The condition on table entry `index`; nullopt when the step is abandoned.
std::optional<bool> Condition(gameManager* gm, int index, int value, int mode, const eng::Component& who);
// mode 0: set; positive: add; negative: subtract. Nothing clamps. False
// when the step was abandoned.
bool Assign(gameManager* gm, int index, int value, int mode, const eng::Component& who);

// A position kept in a pair of table entries, in hundredths of a world unit
// truncated toward zero (-1.239 is kept as -123 and reads back as -1.23).
int ToHundredths(float coordinate);
std::optional<eng::Vec2> StoredPosition(gameManager* gm, int xIndex, int yIndex, const eng::Component& who);
bool StorePosition(gameManager* gm, int xIndex, int yIndex, eng::Vec2 at, const eng::Component& who);

// ---- fades ------------------------------------------------------------------

using Sprites = std::vector<eng::Handle<eng::SpriteRenderer>>;
// Sprite renderers from `firstDepth` to `lastDepth` levels below `root` (0 is
// the root itself; -1 for no limit), inactive objects included unless
// `activeOnly`, where an inactive object hides everything below it.
Sprites SpritesBelow(eng::GameObject* root, int firstDepth, int lastDepth, bool activeOnly = false);
// Sets alpha and keeps red, green and blue.
void SetAlpha(const Sprites& sprites, float alpha);
void SetColor(const Sprites& sprites, eng::Color color);
// Opaque white on the children, grandchildren and great-grandchildren of
// `root`: what the fading components put back when they are switched off.
void RestoreOpacity(eng::GameObject* root);

constexpr float kFadeInterval = 0.03f;
// A fade: raises the step from 0 by `increment`, hands each new step to
// `apply` and waits kFadeInterval, until the step reaches 1; then `done`.
// An increment of zero or less would never get there: it is logged and the
// fade ends at once on step 1.
eng::Routine Fade(float increment, std::function<void(float step)> apply, std::function<void()> done = {});

// ---- timing -----------------------------------------------------------------

// Runs `test` at once and then every `interval` game seconds (after the
// first wait when `waitFirst`), until it answers false.
eng::Routine Poll(float interval, std::function<bool()> test, bool waitFirst = false);
// A wait of a random length between `a` and `b` seconds, both included.
eng::WaitForSeconds RandomWait(float a, float b);
// Stops the component's routines of this name and starts `routine` anew
// under it.
void Restart(eng::Component& self, const char* name, eng::Routine routine);

// ---- animator, colliders, cursor ------------------------------------------------

// Plays a state on the target's animator at once; nothing without a
// target, an animator or a name.
void PlayState(eng::GameObject* target, const std::string& state);
void SetTrigger(eng::GameObject* target, const std::string& trigger);
// The first circle, box, edge and polygon collider of the object, each kind
// on its own; kinds the object lacks are skipped.
void ForEachColliderKind(eng::GameObject* go, const std::function<void(eng::Collider2D&)>& fn);
void SetCollidersEnabled(eng::GameObject* go, bool on);
void SetColliderOffsets(eng::GameObject* go, eng::Vec2 offset);
// The pointing hand while the pointer is over something clickable, the
// normal cursor otherwise; nothing without a manager.
void HoverCursor(gameManager* gm, bool overClickable);

// ---- facing and drawing order -----------------------------------------------

// Objects face by the sign of their x scale. A positive `x` turns a
// negative scale positive, a negative `x` a positive scale negative; 0 and
// an object already facing that way are left alone.
void FaceBySign(eng::GameObject* go, float x);
// Every sprite renderer from `firstDepth` to `lastDepth` levels below
// `root` (0: the root itself; -1: no limit), inactive objects included,
// depth first in child order.
void ForEachSprite(eng::GameObject* root, int firstDepth, int lastDepth,
                   const std::function<void(eng::SpriteRenderer&)>& fn);
void SetSortingOrder(eng::GameObject* root, int firstDepth, int lastDepth, int order);

}  // namespace components
