/*
 * Loads queued containers in turn, and relays one container's events to lasting subscribers. In
 * the queue, Next starts a load, LoadSuccess returns to Next, and an empty list or a failure ends
 * the run. The dispatcher moves its subscriptions when Internal_Register names another container.
 */
#include "game/save/save_queue.h"

void SaveDataQueue::StartLoad(SuccessHandle successHandle, ErrorHandle failHandle) {
    if (_isBusy) return;
    _isBusy = true;
    _successHandle = std::move(successHandle);
    _failHandle = std::move(failHandle);
    Next();
}

void SaveDataQueue::Destroy() {
    if (_isBusy) Stop();
}

void SaveDataQueue::Next() {
    if (_cacheDatas.empty()) {
        // Stopped before the handler runs, so the handler finds the queue idle. A queue started
        // empty succeeds at once.
        Stop();
        _successHandle();
        return;
    }
    auto next = _cacheDatas.front();
    // If LoadData reports back within the call, Next runs again, so this entry must already be off
    // the list.
    _cacheDatas.erase(_cacheDatas.begin());
    next->LoadData(Bind(this, &SaveDataQueue::LoadSuccess), Bind(this, &SaveDataQueue::LoadFail));
}

void SaveDataQueue::LoadSuccess(const std::string&) { Next(); }

void SaveDataQueue::LoadFail(const std::string&, const std::string& reason) {
    Stop();
    _failHandle(reason);
}

void SaveDataQueue::Stop() {
    _cacheDatas.clear();
    _isBusy = false;
}

void SaveEventDispatcher::Internal_Register(const std::shared_ptr<BaseSaveData>& saveData) {
    // Has to run while _saveData still names the old container. Registering the same one again
    // therefore adds no second subscription.
    RemoveListener();
    _saveData = saveData;
    AddListener();
}

// One list for both directions, so subscribing and unsubscribing stay in step.
void SaveEventDispatcher::Connect(bool add) {
    auto data = _saveData.lock();
    if (!data) return;
    // Removal relies on a newly made Bind of the same object and method being equal to the one
    // added.
    auto wire = [add](auto& event, auto listener) {
        if (add) event += std::move(listener);
        else event -= listener;
    };
    wire(data->OnSavingHandle, Bind(this, &SaveEventDispatcher::Saving));
    wire(data->OnSaveEndHandle, Bind(this, &SaveEventDispatcher::SaveEnd));
    wire(data->OnSaveSuccessHandle, Bind(this, &SaveEventDispatcher::SaveSuccess));
    wire(data->OnSaveErrorHandle, Bind(this, &SaveEventDispatcher::SaveFail));
    wire(data->OnDeleteSuccessHandle, Bind(this, &SaveEventDispatcher::DeleteSuccess));
    wire(data->OnDeleteErrorHandle, Bind(this, &SaveEventDispatcher::DeleteFail));
    wire(data->OnLoadSuccessHandle, Bind(this, &SaveEventDispatcher::Reload));
    wire(data->OnLoadErrorHandle, Bind(this, &SaveEventDispatcher::LoadFail));
}
