#include "engine/platform/main_thread.h"

#include <mutex>
#include <thread>
#include <vector>

namespace eng {
namespace {

// Taken while the program starts, before any thread of ours exists.
const std::thread::id mainThread = std::this_thread::get_id();

std::mutex& PostedMutex() {
    static std::mutex m;
    return m;
}
std::vector<std::function<void()>>& Posted() {
    static std::vector<std::function<void()>> posted;
    return posted;
}

}  // namespace

bool MainThread::IsCurrent() { return std::this_thread::get_id() == mainThread; }

void MainThread::Post(std::function<void()> fn) {
    if (!fn) return;
    std::lock_guard lock(PostedMutex());
    Posted().push_back(std::move(fn));
}

void MainThread::RunPosted() {
    std::vector<std::function<void()>> now;
    {
        std::lock_guard lock(PostedMutex());
        now.swap(Posted());
    }
    // Work posted while these run waits for the next frame.
    for (auto& fn : now) fn();
}

void MainThread::Clear() {
    std::lock_guard lock(PostedMutex());
    Posted().clear();
}

}  // namespace eng
