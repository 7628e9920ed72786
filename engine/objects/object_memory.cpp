#include "engine/objects/object_memory.h"

#include <cstdint>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define ENG_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define ENG_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define ENG_POISON(p, n) ((void)(p), (void)(n))
#define ENG_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace eng {

namespace {

struct Block {
    std::size_t live = 0;   // allocations not yet freed
    std::size_t used = 0;   // bytes taken from the front, this record included
    Block* next = nullptr;  // in the spare list
};

// Before every allocation. Under the address checker it stays poisoned, so
// it doubles as a guard between neighbours in a block.
struct alignas(16) Header {
    Block* block;          // nullptr: from the heap
    std::uint32_t size;    // bytes asked for
    std::uint32_t offset;  // from the memory's start to the allocation
};
static_assert(sizeof(Header) == 16);

constexpr std::size_t kAlign = 16;
constexpr std::size_t kFirst = (sizeof(Block) + kAlign - 1) / kAlign * kAlign;
// Larger ones would waste the rest of a block: they come from the heap.
constexpr std::size_t kLargest = ObjectMemory::kBlockSize / 8;

constexpr std::size_t RoundUp(std::size_t n, std::size_t a) { return (n + a - 1) / a * a; }

#if defined(__SANITIZE_ADDRESS__)
// Freed blocks go straight back, so the checker sees any use after a free.
constexpr bool kKeepSpares = false;
#else
constexpr bool kKeepSpares = true;
#endif

struct State {
    Block* open = nullptr;  // where the next allocation of a batch goes
    std::size_t inUse = 0;
    // Emptied blocks kept for the next load, as many as the last one opened:
    // a replacing load builds while the old copy still stands, so the old
    // copy's blocks are what the next load needs, still warm.
    Block* spares = nullptr;
    std::size_t spareCount = 0, spareLimit = 0;
    std::size_t openedInBatch = 0;
};
constinit State gState{};
// Per thread: only the loading (main) thread takes from blocks.
constinit thread_local int tBatches = 0;

void Drop(Block* b) {
    b->~Block();
    ::operator delete(b);
}

void Release(Block* b) {
    --gState.inUse;
    ENG_UNPOISON(b, ObjectMemory::kBlockSize);
    if (kKeepSpares && gState.spareCount < gState.spareLimit) {
        b->next = gState.spares;
        gState.spares = b;
        ++gState.spareCount;
        return;
    }
    Drop(b);
}

Block* OpenBlock() {
    // The block given up is released by its last free (at once when empty).
    if (Block* old = gState.open; old && old->live == 0) Release(old);
    void* raw = gState.spares;
    if (raw) {
        gState.spares = gState.spares->next;
        --gState.spareCount;
    } else {
        raw = ::operator new(ObjectMemory::kBlockSize);
    }
    Block* b = new (raw) Block{0, kFirst, nullptr};
    ENG_POISON(static_cast<char*>(raw) + kFirst, ObjectMemory::kBlockSize - kFirst);
    ++gState.inUse;
    ++gState.openedInBatch;
    gState.open = b;
    return b;
}

// After a load: spares beyond what it needed go back to the heap.
void TrimSpares() {
    gState.spareLimit = gState.openedInBatch;
    while (gState.spareCount > gState.spareLimit) {
        Block* b = gState.spares;
        gState.spares = b->next;
        --gState.spareCount;
        Drop(b);
    }
}

void* Finish(char* at, Block* block, std::size_t size, std::size_t offset) {
    void* p = at;
    Header* h = static_cast<Header*>(p) - 1;
    ENG_UNPOISON(h, sizeof(Header) + size);
    *h = Header{block, static_cast<std::uint32_t>(size), static_cast<std::uint32_t>(offset)};
    ENG_POISON(h, sizeof(Header));
    return p;
}

}  // namespace

void* ObjectMemory::Allocate(std::size_t size, std::size_t align) {
    if (tBatches > 0 && align <= kAlign && size <= kLargest) {
        std::size_t need = sizeof(Header) + RoundUp(size == 0 ? 1 : size, kAlign);
        Block* b = gState.open;
        if (!b || b->used + need > kBlockSize) b = OpenBlock();
        char* at = reinterpret_cast<char*>(b) + b->used + sizeof(Header);
        b->used += need;
        ++b->live;
        return Finish(at, b, size, 0);
    }
    // From the heap, the header placed just before the aligned allocation.
    std::size_t offset = sizeof(Header) + (align > kAlign ? align : 0);
    char* raw = static_cast<char*>(::operator new(size + offset));
    auto addr = reinterpret_cast<std::uintptr_t>(raw + sizeof(Header));
    std::size_t skip = align > kAlign ? (align - addr % align) % align : 0;
    return Finish(raw + sizeof(Header) + skip, nullptr, size, sizeof(Header) + skip);
}

void ObjectMemory::Free(void* p) noexcept {
    if (!p) return;
    Header* h = static_cast<Header*>(p) - 1;
    ENG_UNPOISON(h, sizeof(Header));
    Header head = *h;
    if (!head.block) {
        ::operator delete(static_cast<char*>(p) - head.offset);
        return;
    }
    ENG_POISON(h, sizeof(Header) + head.size);
    if (--head.block->live == 0 && head.block != gState.open) Release(head.block);
}

ObjectMemory::Batch::Batch() {
    if (tBatches++ == 0) gState.openedInBatch = 0;
}

ObjectMemory::Batch::~Batch() {
    if (--tBatches == 0) TrimSpares();
}

std::size_t ObjectMemory::BlocksInUse() { return gState.inUse; }
std::size_t ObjectMemory::SpareBlocks() { return gState.spareCount; }

}  // namespace eng
