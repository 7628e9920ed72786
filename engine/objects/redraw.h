#pragma once
// What the screen shows, tracked where it is set. Everything drawn (sprite,
// text and interface fields, cameras, transforms, activity) marks a change
// when it takes a new value, and the video service draws and presents only
// when there was one since its last present; a still screen then costs no
// drawing at all. Fields that are drawn are held in Visible<T>, so no
// caller can change them without the mark.
#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>

namespace eng {

class Redraw {
public:
    // Something visible changed: the next frame draws.
    static void Mark() { ++marks_; }
    // Grows with every mark; compare two readings to see a change.
    static uint64_t marks() { return marks_; }

private:
    static inline uint64_t marks_ = 1;
};

template <class V, class> struct FieldIO;

namespace detail {
template <class T> struct IsSharedPtr : std::false_type {};
template <class T> struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};
}  // namespace detail

// A drawn value: reads like a T; assigning a different value marks a
// redraw. Members read through an arrow (`r->color->a`) and change through
// Set (`r->color.Set(&Color::a, 0.5f)`), or assign the whole value. Asset
// pointers read like the pointer.
template <class T> class Visible {
public:
    Visible() = default;
    Visible(T v) : v_(std::move(v)) {}
    Visible(const Visible&) = default;
    Visible& operator=(const Visible& o) { return *this = o.v_; }
    Visible& operator=(T v) {
        if (!(v_ == v)) {
            v_ = std::move(v);
            Redraw::Mark();
        }
        return *this;
    }
    // Adds to the value (a text typed on, a position moved), marked like an
    // assignment.
    template <class U> Visible& operator+=(const U& more) {
        T v = v_;
        v += more;
        return *this = std::move(v);
    }
    // One member of a plain value, marked like an assignment.
    template <class M, class U, class V> Visible& Set(M U::*member, V value) {
        static_assert(std::is_same_v<U, T>, "a member of this value");
        T v = v_;
        v.*member = static_cast<M>(value);
        return *this = std::move(v);
    }

    const T& value() const { return v_; }
    operator const T&() const { return v_; }
    template <class U = T, class = std::enable_if_t<!detail::IsSharedPtr<U>::value>> const T* operator->() const {
        return &v_;
    }

    // Shared asset pointers keep their own reading.
    template <class U = T, class = std::enable_if_t<detail::IsSharedPtr<U>::value>> auto* get() const {
        return v_.get();
    }
    template <class U = T, class = std::enable_if_t<detail::IsSharedPtr<U>::value>, class = void>
    auto* operator->() const {
        return v_.get();
    }
    template <class U = T, class = std::enable_if_t<detail::IsSharedPtr<U>::value>> auto& operator*() const {
        return *v_;
    }
    template <class U = T, class = std::enable_if_t<detail::IsSharedPtr<U>::value>> explicit operator bool() const {
        return static_cast<bool>(v_);
    }

    template <class U> bool operator==(const U& o) const { return v_ == o; }
    bool operator==(const Visible& o) const { return v_ == o.v_; }

private:
    template <class V, class> friend struct FieldIO;
    T v_{};
};

}  // namespace eng
