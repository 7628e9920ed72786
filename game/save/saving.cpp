#include "game/save/saving.h"

#include "engine/objects/game_object.h"
#include "engine/routines/routine.h"
#include "game/save/base_save_data.h"
#include "game/text/ng_text_mesh.h"

namespace {
using StopOnSuccess = void (Saving::*)(const std::string&);
}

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
    StopRoutine("DelayEnd");
    gameObject()->SetActive(ParentActive());
}

void Saving::Stop(const std::string&) {
    StopRoutine("DelayEnd");
    if (!ParentActive() || !gameObject()->activeInHierarchy()) {
        gameObject()->SetActive(false);
        return;
    }
    // Real seconds: behind the pause menu game time nearly stands still,
    // and a save written there must not keep its indicator up.
    StartRoutine("DelayEnd", [](Saving* self) -> eng::Routine {
        co_await eng::WaitForSecondsRealtime{self->animDur};
        self->DelayEnd();
    }(this));
}

void Saving::Stop(const std::string& slotName, const std::string&) { Stop(slotName); }

void Saving::Update() {
    if (NgTextMesh* t = tM.get()) t->UpdateText();
}

void Saving::DelayEnd() { gameObject()->SetActive(false); }

void Saving::Listen(const std::shared_ptr<BaseSaveData>& container) {
    StopListening();
    if (!container) return;
    // Added beside the container's other listeners: replacing them would
    // cut off the save events the dispatcher passes on.
    container->OnSavingHandle += Bind(this, &Saving::Sparking);
    // Stop is overloaded, so the cast picks the one-argument form; StopListening must remove the
    // same one.
    container->OnSaveSuccessHandle += Bind(this, static_cast<StopOnSuccess>(&Saving::Stop));
    listened_ = container;
}

void Saving::StopListening() {
    // A container already destroyed took its listener lists with it, so there is nothing to leave.
    auto container = listened_.lock();
    listened_.reset();
    if (!container) return;
    container->OnSavingHandle -= Bind(this, &Saving::Sparking);
    container->OnSaveSuccessHandle -= Bind(this, static_cast<StopOnSuccess>(&Saving::Stop));
}

ENG_COMPONENT(Saving)
