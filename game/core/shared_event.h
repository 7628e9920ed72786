#pragma once
// An event whose subscriptions are safe across threads (Delegate alone
// expects one thread): each change installs a new list under a lock, and
// raising runs the list as it was when the raise began, so a listener may
// also unsubscribe itself while running.
#include <cstddef>
#include <mutex>

#include "game/core/delegate.h"

template <class... Args> class SharedEvent {
public:
    using ListenerType = Listener<Args...>;

    void Add(ListenerType l) {
        std::lock_guard lock(mutex_);
        delegate_.Add(std::move(l));
    }
    void Remove(const ListenerType& l) {
        std::lock_guard lock(mutex_);
        delegate_.Remove(l);
    }
    void Clear() {
        std::lock_guard lock(mutex_);
        delegate_.Clear();
    }
    size_t size() const {
        std::lock_guard lock(mutex_);
        return delegate_.size();
    }
    SharedEvent& operator+=(ListenerType l) {
        Add(std::move(l));
        return *this;
    }
    SharedEvent& operator-=(const ListenerType& l) {
        Remove(l);
        return *this;
    }

    void Invoke(Args... args) const {
        Delegate<Args...> snapshot;
        {
            std::lock_guard lock(mutex_);
            snapshot = delegate_;  // shares the list; later changes copy it
        }
        snapshot.Invoke(args...);
    }

private:
    mutable std::mutex mutex_;
    Delegate<Args...> delegate_;
};
