#pragma once
// Authored events of interface elements: a list of (target object, or a
// `find:` name looked up when the event fires; method; argument) calls from
// the scene file plus listeners added by code. `SetActive` with a bool shows
// or hides the target object itself.
// A call that names no method the target has logs one error naming the
// element, the target and the method, and is skipped after that.
#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/objects/field_io.h"

namespace eng {

namespace ui {
// Runs the authored calls; a call without an argument gets `value` (the
// toggle's state, the field's text) when one is given.
void CallAuthored(const std::vector<EventCall>& calls, const MethodArg* value, const Component& owner,
                  const char* eventName, std::unordered_set<std::string>& warned);
}  // namespace ui

// An event that passes a value (a toggle's state, a field's text).
template <class T> class ValueEvent {
public:
    EventList authored;  // read from scene files; its own listeners are unused
    void AddListener(std::function<void(const T&)> fn) { listeners_.push_back(std::move(fn)); }
    void RemoveAllListeners() { listeners_.clear(); }

    void Invoke(const T& value, const Component& owner, const char* eventName,
                std::unordered_set<std::string>& warned) const {
        MethodArg arg;
        arg.value = value;
        ui::CallAuthored(authored.calls, &arg, owner, eventName, warned);
        auto copy = listeners_;  // a listener may add or remove others
        for (auto& fn : copy) fn(value);
    }

private:
    std::vector<std::function<void(const T&)>> listeners_;
};

template <class T> struct FieldIO<ValueEvent<T>> {
    static constexpr bool kHasRefs = true;
    static std::string Name() { return "event"; }
    static void Read(ValueEvent<T>& v, const Yaml& n, FieldReader& r) { FieldIO<EventList>::Read(v.authored, n, r); }
    static void Remap(ValueEvent<T>& v, const ObjectMap& m) { FieldIO<EventList>::Remap(v.authored, m); }
};

}  // namespace eng
