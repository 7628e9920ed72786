#pragma once
// The bytes of an image. Either allocated here (zeroed), or taken over from
// the buffer a decoder filled, so that a decoded picture is never copied on
// its way to the device: a background is megabytes, and holding it twice
// while it is copied is what raises the game's peak memory.
#include <cstddef>
#include <cstdint>

namespace eng {

class PixelBytes {
public:
    using value_type = uint8_t;
    using iterator = uint8_t*;
    using const_iterator = const uint8_t*;

    PixelBytes() = default;
    // `size` zero bytes; pages of a large buffer are only touched when
    // written.
    explicit PixelBytes(size_t size);
    // Takes over `size` bytes at `data`, which stay valid until
    // `release(owner)` is called (from the destructor).
    static PixelBytes Adopt(uint8_t* data, size_t size, void* owner, void (*release)(void*));

    PixelBytes(const PixelBytes& other);
    PixelBytes& operator=(const PixelBytes& other);
    PixelBytes(PixelBytes&& other) noexcept;
    PixelBytes& operator=(PixelBytes&& other) noexcept;
    ~PixelBytes();

    uint8_t* data() { return data_; }
    const uint8_t* data() const { return data_; }
    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    uint8_t& operator[](size_t i) { return data_[i]; }
    const uint8_t& operator[](size_t i) const { return data_[i]; }
    uint8_t* begin() { return data_; }
    uint8_t* end() { return data_ + size_; }
    const uint8_t* begin() const { return data_; }
    const uint8_t* end() const { return data_ + size_; }

    friend bool operator==(const PixelBytes& a, const PixelBytes& b);

private:
    void Release();
    uint8_t* data_ = nullptr;
    size_t size_ = 0;
    void* owner_ = nullptr;  // what `release_` frees; null: data_ is ours (malloc)
    void (*release_)(void*) = nullptr;
};

}  // namespace eng
