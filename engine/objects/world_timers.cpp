// Timed invokes and delayed destroys, and the frame hooks back ends plug in.
#include <algorithm>

#include "engine/objects/registry.h"
#include "engine/objects/world.h"
#include "engine/platform/log.h"
#include "engine/routines/time.h"

namespace eng {

void World::QueueInvoke(Component* c, std::string method, float delay) {
    timers_.push_back({Time::time + std::max(0.0f, delay), nullptr, c, std::move(method)});
}

void World::CancelInvoke(Component* c, const std::string& method) {
    std::erase_if(timers_, [&](const Timer& t) {
        return !t.method.empty() && t.component.get() == c && (method.empty() || t.method == method);
    });
}

void World::ProcessTimers() {
    if (timers_.empty()) return;
    std::vector<Timer> due;
    for (size_t i = 0; i < timers_.size();) {
        if (timers_[i].when <= Time::time) {
            due.push_back(std::move(timers_[i]));
            timers_.erase(timers_.begin() + i);
        } else {
            ++i;
        }
    }
    for (auto& t : due) {
        if (!t.method.empty()) {
            if (Component* c = t.component.get())
                if (!c->CallMethod(t.method, MethodArg{}))
                    Log::Error("Invoke: " + c->TypeName() + " has no method '" + t.method + "'");
        } else if (GameObject* go = t.object.get()) {
            QueueDestroy(go, 0);
        } else if (Component* c = t.component.get()) {
            QueueDestroy(c, 0);
        }
    }
}

int World::AddHook(FramePhase phase, std::function<void()> fn, int order) {
    auto at = std::find_if(hooks_.begin(), hooks_.end(), [order](const Hook& h) { return h.order > order; });
    hooks_.insert(at, {nextId_, phase, order, std::move(fn)});
    return nextId_++;
}

void World::RemoveHook(int id) {
    std::erase_if(hooks_, [id](const Hook& h) { return h.id == id; });
}

void World::RunHooks(FramePhase phase) {
    // By id, not position: a hook may add or remove hooks as it runs. The
    // ids go on a kept stack (a hook may run hooks too), so a frame
    // allocates nothing here.
    struct Pop {
        std::vector<int>& ids;
        size_t base;
        ~Pop() { ids.resize(base); }  // also when a hook throws
    } pop{runIds_, runIds_.size()};
    const size_t base = pop.base;
    for (auto& h : hooks_)
        if (h.phase == phase) runIds_.push_back(h.id);
    for (size_t i = base; i < runIds_.size(); ++i) {
        int id = runIds_[i];
        auto it = std::find_if(hooks_.begin(), hooks_.end(), [id](const Hook& h) { return h.id == id; });
        if (it == hooks_.end()) continue;
        auto fn = it->fn;
        fn();
    }
}

}  // namespace eng
