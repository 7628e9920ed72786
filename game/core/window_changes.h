#pragma once
// Two global change notifications for screens and windows. Listeners may
// be added or removed from any thread (see SharedEvent).
#include <string>

#include "game/core/shared_event.h"

class WindowChanges {
public:
    // The scene names before and after a change.
    using SceneChangeHandle = Listener<const std::string& /*oldState*/, const std::string& /*newState*/>;
    using WindowChangeHandle = Listener<>;

    static inline SharedEvent<const std::string&, const std::string&> On_SceneChangeHandle;
    static inline SharedEvent<> On_WindowChangeHandle;
};
