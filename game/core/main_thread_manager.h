#pragma once
// Runs completion callbacks of work items on the main thread, once per
// frame. Another thread may only set an item's isFinish; the list itself is
// touched on the main thread only.
#include <atomic>
#include <functional>
#include <memory>
#include <vector>

#include "engine/objects/game_object.h"
#include "engine/objects/handle.h"

class MainThreadDelegate {
public:
    MainThreadDelegate() = default;
    explicit MainThreadDelegate(std::function<void()> callback) : finishHandle(std::move(callback)) {}

    // Takes the callback and runs it now, on the calling thread; at most once.
    void Finished();

    std::atomic<bool> isFinish{false};
    std::function<void()> finishHandle;
};

class MainThreadManager : public eng::Component {
public:
    using Item = std::shared_ptr<MainThreadDelegate>;

    static MainThreadManager* Instance();
    static bool IsInit();

    void Init() {}
    void AddThread(const Item& item);
    void AddImmediatelyThread(const Item& item);
    void RunAction(std::function<void()> callback);
    void RemoveThread(const Item& item);

    std::vector<Item> delegeteList;

protected:
    void Awake() override;
    void Update() override;

private:
    static inline eng::Handle<MainThreadManager> instance;
};
