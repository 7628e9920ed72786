#pragma once
// Login flows: sign in (where a platform needs it), create the save
// containers, install them in SaveDataManager and load them through a
// SaveDataQueue. This build always uses the default flow, which signs in
// nobody and only loads files.
#include <memory>
#include <string>

#include "game/save/base_save_data.h"
#include "game/save/save_queue.h"

class BaseLoginFlow {
public:
    using SuccessHandle = Delegate<>;
    using FailHandle = Delegate<const std::string&>;

    virtual ~BaseLoginFlow() = default;

    // Only the first call counts.
    void Init(bool enableSlot);
    // Ignored while busy.
    void StartLogin(SuccessHandle successHnadle, FailHandle failHandle);
    void Destroy() { OnDestroyHandle(); }

    bool IsEnableSlot() const { return isEnableSlot; }
    bool IsSuccess() const { return isSuccess; }
    bool IsBusy() const { return isBusy; }

protected:
    virtual void OnInitHandle() {}
    virtual void OnLoginHandle() = 0;
    virtual void OnDestroyHandle() {}

    void LoginSuccessHandle();
    void LoginFailHandle(const std::string& reason);

    SuccessHandle successHnadle;
    FailHandle failHandle;
    bool isBusy = false;
    bool isInit = false;
    bool isEnableSlot = false;
    bool isSuccess = false;
};

class DefaultLoginFlow : public BaseLoginFlow {
public:
    void StartLoadSaveData();

protected:
    void OnLoginHandle() override { StartLoadSaveData(); }
    void OnDestroyHandle() override;

    virtual void OnLoadDataSuccessHandle() { LoginSuccessHandle(); }
    virtual std::shared_ptr<BaseSaveData> CreateSaveData(const std::string& fileName, bool mainSlot);
    virtual std::string SaveFolderPath() const;
    virtual std::string SaveFileName() const { return "savedata"; }

private:
    void QueueSuccess() { OnLoadDataSuccessHandle(); }
    void QueueFail(const std::string& reason) { LoginFailHandle(reason); }

    std::unique_ptr<SaveDataQueue> queue_, retired_;
};

// The console flows sign in through services outside this system.
class PS4LoginFlow : public DefaultLoginFlow {};

class SwitchLoginFlow : public BaseLoginFlow {
protected:
    void OnLoginHandle() override { LoginSuccessHandle(); }
};

// Store sign-in is not wired up: its login step never completes.
class SteamLoginFlow : public BaseLoginFlow {
protected:
    void OnLoginHandle() override {}
    void OnLoadDataSuccessHandle() { LoginSuccessHandle(); }
    void OnLoadDataFailHandle(const std::string& reason) { LoginFailHandle(reason); }
};

class LoginFlow {
public:
    static std::shared_ptr<BaseLoginFlow> CreateLoginFlow(bool enableSlot);
};
