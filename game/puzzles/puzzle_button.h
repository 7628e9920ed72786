#pragma once
// A button of a puzzle's window: a press on it goes to the puzzle's own
// component on the object `_manager` names.
#include "engine/objects/component.h"
#include "engine/objects/game_object.h"
#include "engine/objects/handle.h"

namespace puzzles {

template <class Puzzle> class PuzzleButton : public eng::Component {
public:
    eng::Handle<eng::GameObject> _manager;
    template <class B> static void Describe(B& b) { b.field("_manager", &PuzzleButton::_manager); }

protected:
    Puzzle* puzzle() const { return _manager ? _manager->GetComponent<Puzzle>() : nullptr; }
};

}  // namespace puzzles
