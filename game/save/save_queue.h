/*
 * Two helpers that sit between containers and their users. The queue shares ownership of the
 * containers added to it and reports through the two delegates given to StartLoad, so Add comes
 * before StartLoad. The dispatcher only observes one container at a time: private handlers receive
 * its events and pass them on to the dispatcher's own delegates, where game code subscribes.
 */
#pragma once
// Loading several containers one after another, and stable subscription
// points for the well-known containers that survive their replacement.
#include <memory>
#include <string>
#include <vector>

#include "game/save/base_save_data.h"

class SaveDataQueue {
public:
    using SuccessHandle = Delegate<>;
    using ErrorHandle = Delegate<const std::string&>;

    // The queue holds a share of the container, so it stays alive here even if the caller drops
    // its own pointer. Adding the same one twice queues it twice.
    void Add(std::shared_ptr<BaseSaveData> saveData) { _cacheDatas.push_back(std::move(saveData)); }
    // Loads in insertion order, each after the previous succeeded; the first
    // failure drops the rest. Ignored while busy.
    void StartLoad(SuccessHandle successHandle, ErrorHandle failHandle);
    void Destroy();
    bool IsBusy() const { return _isBusy; }

private:
    void Next();
    void LoadSuccess(const std::string& slotname);
    void LoadFail(const std::string& slotname, const std::string& reason);
    void Stop();

    std::vector<std::shared_ptr<BaseSaveData>> _cacheDatas;
    bool _isBusy = false;
    SuccessHandle _successHandle;
    ErrorHandle _failHandle;
};

class SaveEventDispatcher {
public:
    using SuccessHandle = Delegate<>;
    using ErrorHandle = Delegate<const std::string&>;

    SaveEventDispatcher() = default;
    SaveEventDispatcher(const SaveEventDispatcher&) = delete;
    SaveEventDispatcher& operator=(const SaveEventDispatcher&) = delete;
    ~SaveEventDispatcher() { RemoveListener(); }

    void Internal_Register(const std::shared_ptr<BaseSaveData>& saveData);
    // Drops every listener of the dispatcher's own events (tests, shutdown).
    void Internal_ClearEvents() {
        // Two loops because the delegates have two types: these five carry no argument, the three
        // below carry a reason. The link to the container is left as it is.
        for (auto* e :
             {&OnReloadHandle, &OnSavingHandle, &OnSaveEndHandle, &OnSaveSuccessHandle, &OnDeleteSuccessHandle})
            e->Clear();
        for (auto* e : {&OnLoadFailHandle, &OnSaveFailHandle, &OnDeleteErrorHandle}) e->Clear();
    }

    SuccessHandle OnReloadHandle;
    ErrorHandle OnLoadFailHandle;
    SuccessHandle OnSavingHandle;
    SuccessHandle OnSaveEndHandle;
    SuccessHandle OnSaveSuccessHandle;
    ErrorHandle OnSaveFailHandle;
    SuccessHandle OnDeleteSuccessHandle;
    ErrorHandle OnDeleteErrorHandle;

private:
    void AddListener() { Connect(true); }
    void RemoveListener() { Connect(false); }
    void Connect(bool add);

    // The relays drop the slot name, so a subscriber cannot tell a slot's save from the main one;
    // failures still pass their reason.
    void Saving(const std::string&) { OnSavingHandle(); }
    void SaveEnd(const std::string&) { OnSaveEndHandle(); }
    void SaveSuccess(const std::string&) { OnSaveSuccessHandle(); }
    void SaveFail(const std::string&, const std::string& reason) { OnSaveFailHandle(reason); }
    void DeleteSuccess(const std::string&) { OnDeleteSuccessHandle(); }
    void DeleteFail(const std::string&, const std::string& reason) { OnDeleteErrorHandle(reason); }
    void Reload(const std::string&) { OnReloadHandle(); }
    void LoadFail(const std::string&, const std::string& reason) { OnLoadFailHandle(reason); }

    // May expire while still set, so it has to be locked and checked before use.
    std::weak_ptr<BaseSaveData> _saveData;  // not owned
};
