#include "game/save/saving.h"

#include "engine/objects/game_object.h"
#include "game/text/ng_text_mesh.h"

void Saving::OnEnable() {
    if (!tM) tM = gameObject()->GetComponentInChildren<NgTextMesh>(true);
    if (!target) return;
    target->sortingLayerName = "Default";
    target->sortingOrder = 100;
}

// A root indicator has no interface to follow and always shows.
bool Saving::ParentActive() const {
    auto* parent = gameObject()->parent();
    return !parent || parent->activeInHierarchy();
}

void Saving::Sparking(const std::string&) {
    CancelInvoke("DelayEnd");
    gameObject()->SetActive(ParentActive());
}

void Saving::Stop(const std::string&) {
    CancelInvoke("DelayEnd");
    if (ParentActive() && gameObject()->activeInHierarchy())
        Invoke("DelayEnd", animDur);
    else
        gameObject()->SetActive(false);
}

void Saving::Stop(const std::string& slotName, const std::string&) { Stop(slotName); }

void Saving::Update() {
    if (NgTextMesh* t = tM.get()) t->UpdateText();
}

void Saving::DelayEnd() { gameObject()->SetActive(false); }

ENG_COMPONENT(Saving)
