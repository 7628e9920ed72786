/*
 * Keeps a list of shared work items and, in each Update, takes out those whose isFinish is set and
 * runs their callbacks. An item is either added first and flagged later, or made from a bare
 * callback and flagged at once by RunAction. The manager object is created on the first Instance()
 * call and survives scene changes.
 */
#include "game/core/main_thread_manager.h"

#include <algorithm>

#include "engine/objects/registry.h"
#include "engine/objects/scene.h"

ENG_COMPONENT(MainThreadManager)

void MainThreadDelegate::Finished() {
    // Emptied before the call, so a callback that reaches Finished() again finds nothing to run.
    auto callback = std::move(finishHandle);
    finishHandle = nullptr;
    if (callback) callback();
}

MainThreadManager* MainThreadManager::Instance() {
    if (instance) return instance.get();
    auto* go = eng::GameObject::Create("MainThreadManager");
    instance = go->AddComponent<MainThreadManager>();
    return instance.get();
}

bool MainThreadManager::IsInit() { return static_cast<bool>(instance); }

void MainThreadManager::Awake() {
    instance = this;
    eng::DontDestroyOnLoad(gameObject());
}

void MainThreadManager::AddThread(const Item& item) {
    if (!item) return;
    if (std::find(delegeteList.begin(), delegeteList.end(), item) == delegeteList.end()) delegeteList.push_back(item);
}

void MainThreadManager::AddImmediatelyThread(const Item& item) {
    if (!item) return;
    item->isFinish = true;
    AddThread(item);
}

void MainThreadManager::RunAction(std::function<void()> callback) {
    AddImmediatelyThread(std::make_shared<MainThreadDelegate>(std::move(callback)));
}

void MainThreadManager::RemoveThread(const Item& item) {
    auto it = std::find(delegeteList.begin(), delegeteList.end(), item);
    if (it != delegeteList.end()) delegeteList.erase(it);
}

void MainThreadManager::Update() {
    // Index-based: a callback may add items (run next frame) or remove some.
    for (size_t i = 0; i < delegeteList.size();) {
        Item item = delegeteList[i];
        if (!item->isFinish) {
            ++i;
            continue;
        }
        // Erased before the callback runs, so the callback can add the same item again without
        // AddThread rejecting it as a duplicate.
        delegeteList.erase(delegeteList.begin() + static_cast<long>(i));
        item->Finished();
        // The callback may have removed items before i; find our place again.
        i = std::min(i, delegeteList.size());
    }
}
