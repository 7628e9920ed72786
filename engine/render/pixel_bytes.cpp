/*
 * Owns one block of image bytes, allocated here or adopted with a release function. Whether
 * release_ is set decides how the block is given back. Copies are deep and always come from
 * malloc, while moves hand over all four fields and leave the source empty.
 */
#include "engine/render/pixel_bytes.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

namespace eng {

PixelBytes::PixelBytes(size_t size) {
    if (size == 0) return;
    // calloc: a large block comes straight from the kernel already zeroed,
    // so nothing is written (or made resident) before the pixels are.
    data_ = static_cast<uint8_t*>(std::calloc(size, 1));
    if (!data_) throw std::bad_alloc();
    size_ = size;
}

// Null data gives size 0, but owner and release are kept, so release still runs for the owner.
PixelBytes PixelBytes::Adopt(uint8_t* data, size_t size, void* owner, void (*release)(void*)) {
    PixelBytes p;
    p.data_ = data;
    p.size_ = data ? size : 0;
    p.owner_ = owner;
    p.release_ = release;
    return p;
}

PixelBytes::PixelBytes(const PixelBytes& other) {
    if (other.empty()) return;
    data_ = static_cast<uint8_t*>(std::malloc(other.size_));
    if (!data_) throw std::bad_alloc();
    std::memcpy(data_, other.data_, other.size_);
    size_ = other.size_;
}

PixelBytes& PixelBytes::operator=(const PixelBytes& other) {
    // The copy is built before the old bytes go, so a failed allocation leaves this object
    // unchanged.
    if (this != &other) *this = PixelBytes(other);
    return *this;
}

PixelBytes::PixelBytes(PixelBytes&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      owner_(std::exchange(other.owner_, nullptr)),
      release_(std::exchange(other.release_, nullptr)) {}

PixelBytes& PixelBytes::operator=(PixelBytes&& other) noexcept {
    if (this != &other) {
        Release();
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
        owner_ = std::exchange(other.owner_, nullptr);
        release_ = std::exchange(other.release_, nullptr);
    }
    return *this;
}

PixelBytes::~PixelBytes() { Release(); }

void PixelBytes::Release() {
    // Default and moved-from objects reach free with null, which does nothing.
    if (release_) release_(owner_);
    else std::free(data_);
    data_ = nullptr;
    size_ = 0;
    owner_ = nullptr;
    release_ = nullptr;
}

bool operator==(const PixelBytes& a, const PixelBytes& b) {
    // The size test keeps null pointers of empty buffers out of memcmp.
    return a.size_ == b.size_ && (a.size_ == 0 || std::memcmp(a.data_, b.data_, a.size_) == 0);
}

}  // namespace eng
