/*
 * Runs an event's authored calls in list order, finding the target object and then a component
 * that has the method at the moment of firing. A call that cannot be resolved is logged and
 * skipped, and the rest still run.
 */
#include "engine/ui/ui_call.h"

#include "engine/objects/registry.h"
#include "engine/platform/log.h"

namespace eng::ui {

void CallAuthored(const std::vector<EventCall>& calls, const MethodArg* value, const Component& owner,
                  const char* eventName, std::unordered_set<std::string>& warned) {
    for (size_t i = 0; i < calls.size(); ++i) {
        const EventCall& call = calls[i];
        // A `find` name takes precedence over the stored target.
        GameObject* go = call.find.empty() ? call.target.get() : GameObject::Find(call.find);
        Component* target = nullptr;
        if (go)
            for (auto& c : go->components())
                if (!c->destroyed() && (call.component.empty() || c->TypeName() == call.component) && c->type() &&
                    c->type()->FindMethod(call.method)) {
                    // The first match in component order gets the call; an empty component name
                    // accepts any type that has the method.
                    target = c.get();
                    break;
                }
        // Showing and hiding an object is the most common thing a button does.
        if (!target && go && call.method == "SetActive" && std::holds_alternative<bool>(call.arg.value)) {
            go->SetActive(std::get<bool>(call.arg.value));
            continue;
        }
        if (!target) {
            // Per event, so one event's fault does not hide another's.
            std::string key = std::string(eventName) + ":" + std::to_string(i) + ":" + call.method;
            if (warned.insert(key).second)
                Log::Error(std::string(eventName) + " of '" + owner.gameObject()->Path() + "': no method '" +
                           call.method + "' on " +
                           (go ? "'" + go->Path() + "'" : std::string("a missing target object")));
            continue;
        }
        bool noArg = std::holds_alternative<std::monostate>(call.arg.value);
        // An authored argument wins over the event's value.
        target->CallMethod(call.method, noArg && value ? *value : call.arg);
    }
}

}  // namespace eng::ui
