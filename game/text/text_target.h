#pragma once
// Writes a text into whichever text component an object has: an interface
// text or a world-space text mesh. False when it has neither.
#include <string>

#include "engine/objects/game_object.h"
#include "engine/text/text_mesh.h"
#include "engine/ui/graphic.h"

inline bool SetAnyText(eng::GameObject* target, const std::string& value) {
    if (!target) return false;
    if (auto* text = target->GetComponent<eng::Text>()) text->text = value;
    else if (auto* mesh = target->GetComponent<eng::TextMesh>()) mesh->text = value;
    else return false;
    return true;
}
