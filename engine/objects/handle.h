#pragma once
// Weak handles to scene objects and components. A handle reads as empty
// once its target is destroyed, so game code never holds a dangling pointer.
// Using an empty one (-> or *) throws DeadHandle in every build, release
// included: the hook's guard logs it with the component's path, and the
// frame goes on. There is no conversion to a raw pointer; get() is the way
// to one, and handles compare with handles, pointers and nullptr.
#include <memory>
#include <stdexcept>
#include <type_traits>

namespace eng {

// Every object and component owns one token; destroying it resets the
// token, which empties every handle at once.
using LifeToken = std::shared_ptr<char>;

// A destroyed or missing object used through a handle.
class DeadHandle : public std::logic_error {
public:
    DeadHandle() : std::logic_error("handle to a destroyed or missing object") {}
};

template <class T> class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* p) : ptr_(p) {
        if (p) life_ = p->Life();
        else ptr_ = nullptr;
    }
    template <class U>
        requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& o) : ptr_(o.Raw()), life_(o.Token()) {}

        T* get() const { return (ptr_ && !life_.expired()) ? ptr_ : nullptr; }
        T* operator->() const {
            T* p = get();
            if (!p) throw DeadHandle();
            return p;
        }
        T& operator*() const { return *operator->(); }
        explicit operator bool() const { return get() != nullptr; }
        void reset() {
            ptr_ = nullptr;
            life_.reset();
        }

        template <class U> bool operator==(const Handle<U>& o) const { return get() == o.get(); }
        template <class U>
            requires std::is_convertible_v<U*, const volatile void*>
        bool operator==(const U* p) const { return get() == p; }
        bool operator==(std::nullptr_t) const { return get() == nullptr; }

        // For conversions between handle types.
        T* Raw() const { return ptr_; }
        const std::weak_ptr<char>& Token() const { return life_; }

    private:
        T* ptr_ = nullptr;
        std::weak_ptr<char> life_;
};

}  // namespace eng
