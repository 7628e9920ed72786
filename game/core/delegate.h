#pragma once
// Multicast callbacks with removal by equality. A listener bound to an
// object's method compares equal to any other binding of the same object and
// method, so a caller can remove what it added without keeping the listener.
// Other callables are equal only to copies of themselves.
#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

struct DelegateKey {
    const void* target = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> method{};
    std::uint64_t id = 0;  // set for plain callables instead of target and method
    bool operator==(const DelegateKey&) const = default;

    static DelegateKey Fresh() {
        static std::atomic<std::uint64_t> next{1};
        DelegateKey k;
        k.id = next++;
        return k;
    }
    template <class M> static DelegateKey Of(const void* target, M method) {
        static_assert(sizeof(M) <= sizeof(DelegateKey{}.method));
        DelegateKey k;
        k.target = target;
        std::memcpy(k.method.data(), &method, sizeof(M));
        return k;
    }
};

template <class R, class... Args> struct BasicListener {
    DelegateKey key;
    std::function<R(Args...)> fn;

    BasicListener() = default;
    template <class F>
        requires(!std::is_same_v<std::decay_t<F>, BasicListener> && std::is_invocable_r_v<R, F&, Args...>)
    BasicListener(F&& f) : key(DelegateKey::Fresh()), fn(std::forward<F>(f)) {}
    BasicListener(DelegateKey k, std::function<R(Args...)> f) : key(k), fn(std::move(f)) {}
};
template <class... Args> using Listener = BasicListener<void, Args...>;

// R is void for plain events; otherwise Invoke answers with the last
// listener's result (R{} when there is none).
template <class R, class... Args> class BasicDelegate {
public:
    using ListenerType = BasicListener<R, Args...>;

    BasicDelegate() = default;
    BasicDelegate(std::nullptr_t) {}
    template <class F>
        requires(!std::is_same_v<std::decay_t<F>, BasicDelegate> && std::is_constructible_v<ListenerType, F>)
    BasicDelegate(F&& f) { Add(ListenerType(std::forward<F>(f))); }

    void Add(ListenerType l) {
        if (!l.fn) return;
        auto next = std::make_shared<std::vector<ListenerType>>(list_ ? *list_ : std::vector<ListenerType>{});
        next->push_back(std::move(l));
        list_ = std::move(next);
    }
    // Removes the last listener equal to `l`, as removing one of several
    // identical subscriptions should.
    void Remove(const ListenerType& l) {
        if (!list_) return;
        for (size_t i = list_->size(); i-- > 0;) {
            if ((*list_)[i].key == l.key) {
                auto next = std::make_shared<std::vector<ListenerType>>(*list_);
                next->erase(next->begin() + static_cast<long>(i));
                list_ = next->empty() ? nullptr : std::move(next);
                return;
            }
        }
    }
    bool Contains(const ListenerType& l) const {
        if (list_)
            for (auto& x : *list_)
                if (x.key == l.key) return true;
        return false;
    }
    void Clear() { list_.reset(); }
    bool empty() const { return !list_; }
    size_t size() const { return list_ ? list_->size() : 0; }
    explicit operator bool() const { return !empty(); }

    BasicDelegate& operator+=(ListenerType l) {
        Add(std::move(l));
        return *this;
    }
    BasicDelegate& operator-=(const ListenerType& l) {
        Remove(l);
        return *this;
    }
    // Assigning replaces every earlier listener.
    BasicDelegate& operator=(std::nullptr_t) {
        Clear();
        return *this;
    }

    // Runs a snapshot, so listeners may subscribe or unsubscribe while it runs.
    R Invoke(Args... args) const {
        auto snapshot = list_;
        if constexpr (std::is_void_v<R>) {
            if (snapshot)
                for (auto& l : *snapshot) l.fn(args...);
        } else {
            R result{};
            if (snapshot)
                for (auto& l : *snapshot) result = l.fn(args...);
            return result;
        }
    }
    R operator()(Args... args) const { return Invoke(args...); }

private:
    std::shared_ptr<const std::vector<ListenerType>> list_;
};

template <class... Args> using Delegate = BasicDelegate<void, Args...>;
template <class R, class... Args> using ResultDelegate = BasicDelegate<R, Args...>;

// A listener calling `method` on `target`.
template <class... Args, class T, class R, class... P> Listener<Args...> BindAs(T* target, R (T::*method)(P...)) {
    return Listener<Args...>(DelegateKey::Of(target, method), [target, method](Args... a) { (target->*method)(a...); });
}
// The same for a listener whose answer counts.
template <class T, class R, class... P> BasicListener<R, P...> BindResult(T* target, R (T::*method)(P...)) {
    return BasicListener<R, P...>(DelegateKey::Of(target, method),
                                  [target, method](P... a) { return (target->*method)(a...); });
}
template <class T, class R, class... P> Listener<P...> Bind(T* target, R (T::*method)(P...)) {
    return BindAs<P...>(target, method);
}
