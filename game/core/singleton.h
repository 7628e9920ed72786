#pragma once
// Lazily created single instances of plain classes. Singleton locks while
// creating, so a first access from several threads makes one instance;
// BaseSingleton is for the main thread only.
#include <atomic>
#include <memory>
#include <mutex>

template <class T> class Singleton {
public:
    static T& singleton() {
        T* p = s_singleton.load(std::memory_order_acquire);
        if (!p) {
            std::lock_guard lock(s_objectLock);
            p = s_singleton.load(std::memory_order_relaxed);
            if (!p) {
                Storage().reset(new T());
                p = Storage().get();
                s_singleton.store(p, std::memory_order_release);
            }
        }
        return *p;
    }

private:
    static std::unique_ptr<T>& Storage() {
        static std::unique_ptr<T> owned;
        return owned;
    }
    static inline std::atomic<T*> s_singleton{nullptr};
    static inline std::mutex s_objectLock;
};

template <class T> class BaseSingleton {
public:
    static T& GetInstance() {
        if (!instance) instance = std::make_unique<T>();
        return *instance;
    }

private:
    static inline std::unique_ptr<T> instance;
};
