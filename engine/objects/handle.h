#pragma once
// Weak handles to scene objects and components. A handle reads as empty
// once its target is destroyed, so game code never holds a dangling pointer.
#include <cassert>
#include <memory>
#include <type_traits>

namespace eng {

// Every object and component owns one token; destroying it resets the
// token, which empties every handle at once.
using LifeToken = std::shared_ptr<char>;

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* p) : ptr_(p) {
        if (p) life_ = p->Life();
        else ptr_ = nullptr;
    }
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Handle(const Handle<U>& o) : ptr_(o.Raw()), life_(o.Token()) {}

    T* get() const { return (ptr_ && !life_.expired()) ? ptr_ : nullptr; }
    T* operator->() const {
        T* p = get();
        assert(p && "handle to a destroyed or missing object");
        return p;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return get() != nullptr; }
    operator T*() const { return get(); }
    void reset() { ptr_ = nullptr; life_.reset(); }

    // Comparisons with raw pointers and nullptr go through operator T*.
    template <class U>
    bool operator==(const Handle<U>& o) const { return get() == o.get(); }

    // For conversions between handle types.
    T* Raw() const { return ptr_; }
    const std::weak_ptr<char>& Token() const { return life_; }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<char> life_;
};

}  // namespace eng
