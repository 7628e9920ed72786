#pragma once
// Memory for scene objects and their components. While a scene load holds
// an ObjectMemory::Batch, what it builds is taken in order from blocks of
// 64 KiB, so the objects of one load lie in memory in the order of their
// file: waking and tearing them down read memory in sequence instead of
// wherever the previous scene's frees left room, and a torn-down scene gives
// its blocks back whole. Outside a batch, objects come from the heap.
//
// A block is given back when the last allocation in it is freed, so an
// object that outlives its scene (persistent, or moved into another one)
// keeps at most its own block; so does a handle that outlives its object
// (it holds the object's life token, made beside the object). Main thread
// only, as scene objects are. Under the address checker, freed memory is
// poisoned and emptied blocks go straight back to the heap.
#include <cstddef>
#include <memory>
#include <new>

namespace eng {

class ObjectMemory {
public:
    static void* Allocate(std::size_t size, std::size_t align = __STDCPP_DEFAULT_NEW_ALIGNMENT__);
    static void Free(void* p) noexcept;

    // Batches nest; allocations come from blocks while any is alive.
    class Batch {
    public:
        Batch();
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
    };

    // Blocks holding at least one allocation, or open for the next one.
    static std::size_t BlocksInUse();
    // Emptied blocks kept for the next load (as many as the last one opened).
    static std::size_t SpareBlocks();

    static constexpr std::size_t kBlockSize = 64 * 1024;
};

// An allocator over the same memory, for what belongs beside an object.
template <class T> struct ObjectAllocator {
    using value_type = T;
    ObjectAllocator() = default;
    template <class U> ObjectAllocator(const ObjectAllocator<U>&) {}
    T* allocate(std::size_t n) { return static_cast<T*>(ObjectMemory::Allocate(n * sizeof(T), alignof(T))); }
    void deallocate(T* p, std::size_t) noexcept { ObjectMemory::Free(p); }
    template <class U> bool operator==(const ObjectAllocator<U>&) const { return true; }
};

// Class-wide operators for the object types (derived types inherit them).
#define ENG_OBJECT_MEMORY                                                                 \
    static void* operator new(std::size_t n) { return ::eng::ObjectMemory::Allocate(n); } \
    static void* operator new(std::size_t n, std::align_val_t a) {                        \
        return ::eng::ObjectMemory::Allocate(n, static_cast<std::size_t>(a));             \
    }                                                                                     \
    static void operator delete(void* p) noexcept { ::eng::ObjectMemory::Free(p); }       \
    static void operator delete(void* p, std::align_val_t) noexcept { ::eng::ObjectMemory::Free(p); }

}  // namespace eng
