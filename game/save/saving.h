#pragma once
// The save indicator. The game manager points the default save container's
// saving event at Sparking and its success event at Stop: the indicator
// shows while a save runs (only where its parent, the in-game interface,
// is shown) and stays up `animDur` seconds after it ends, so even a quick
// save is seen. Any blinking is the indicator template's own animation.
#include <memory>
#include <string>

#include "engine/objects/handle.h"
#include "engine/objects/registry.h"
#include "engine/render/renderer.h"

class NgTextMesh;
class BaseSaveData;

class Saving : public eng::Component {
public:
    eng::Handle<eng::Renderer> target;  // drawn above the scene

    // An indicator that never woke gets no destroy hook: its memory going
    // is the last moment to leave the container.
    ~Saving() override { StopListening(); }

    void Sparking(const std::string& slotName);
    void Stop(const std::string& slotName);
    // The same, for failure callbacks.
    void Stop(const std::string& slotName, const std::string& reason);
    void DelayEnd();

    // Follows a container's saving and save-success events, until
    // StopListening or until this indicator goes: no listener outlives it.
    void Listen(const std::shared_ptr<BaseSaveData>& container);
    void StopListening();

    template <class B> static void Describe(B& b) {
        b.field("animDur", &Saving::animDur).field("target", &Saving::target);
        b.method("DelayEnd", &Saving::DelayEnd);
    }

protected:
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override { StopListening(); }

private:
    float animDur = 2;           // seconds the indicator lingers after a save
    eng::Handle<NgTextMesh> tM;  // its text, refreshed every frame while shown
    bool ParentActive() const;
    std::weak_ptr<BaseSaveData> listened_;
};
