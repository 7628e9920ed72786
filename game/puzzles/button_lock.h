#pragma once
// The puzzles' short lock after a press or a push: the flag is set at once
// and the routine "_IEWating" clears it when the wait is over, so that a
// held stick or a button read on every frame acts once per wait.
#include "engine/objects/component.h"
#include "engine/routines/routine.h"
#include "engine/routines/time.h"

namespace puzzles {

inline eng::Routine ClearAfter(bool& flag, float seconds) {
    co_await eng::WaitForSeconds{seconds};
    flag = false;
}

// `locked` belongs to `owner`, whose routines end with it.
inline void LockFor(eng::Component& owner, bool& locked, float seconds) {
    locked = true;
    owner.StartRoutine("_IEWating", ClearAfter(locked, seconds));
}

}  // namespace puzzles
