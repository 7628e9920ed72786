/*
 * Runs a login from StartLogin to one of its two callbacks; in the default flow, that login is the
 * loading of the save containers. StartLogin keeps the callbacks and hands over to OnLoginHandle,
 * and isBusy then stays set until LoginSuccessHandle or LoginFailHandle runs. The default flow
 * creates the containers, installs them and queues them, and the queue's result comes back through
 * QueueSuccess or QueueFail.
 */
#include "game/save/login_flow.h"

#include "engine/platform/paths.h"
#include "game/save/file_save_data.h"
#include "game/save/save_data_manager.h"
#include "game/save/save_slots.h"

void BaseLoginFlow::Init(bool enableSlot) {
    if (isInit) return;
    isInit = true;
    isEnableSlot = enableSlot;
    OnInitHandle();
}

void BaseLoginFlow::StartLogin(SuccessHandle success, FailHandle fail) {
    if (isBusy) return;
    successHnadle = std::move(success);
    failHandle = std::move(fail);
    isBusy = true;
    OnLoginHandle();
}

void BaseLoginFlow::LoginSuccessHandle() {
    isSuccess = true;
    isBusy = false;
    successHnadle();
}

void BaseLoginFlow::LoginFailHandle(const std::string& reason) {
    isSuccess = false;
    // Cleared before the callback, so a retry started from inside it is not ignored by StartLogin.
    isBusy = false;
    failHandle(reason);
}

std::shared_ptr<BaseSaveData> DefaultLoginFlow::CreateSaveData(const std::string& fileName, bool mainSlot) {
    std::unique_ptr<BaseSaveSetting> setting;
    // Only the main save gets automatic backups; the other containers pass a null setting.
    if (mainSlot) {
        auto file = std::make_unique<SaveSettingForFile>();
        file->autoBackup = true;
        setting = std::move(file);
    }
    return BaseSaveData::New<SaveDataForFile>("", SaveFolderPath(), fileName, std::move(setting));
}

std::string DefaultLoginFlow::SaveFolderPath() const { return eng::Paths::PersistentDataPath(); }

void DefaultLoginFlow::StartLoadSaveData() {
    // The previous queue may be our caller (a retry from its fail
    // callback), so it is retired rather than destroyed.
    retired_ = std::move(queue_);
    queue_ = std::make_unique<SaveDataQueue>();
    SaveDataQueue& queue = *queue_;
    auto main = CreateSaveData(SaveFileName(), true);
    SaveDataManager::SetDefault(main);
    queue.Add(main);
    if (isEnableSlot) {
        auto settings = CreateSaveData("settings", false);
        SaveDataManager::SetGlobal(settings);
        queue.Add(settings);
        auto descriptions = CreateSaveData("slotDescription", false);
        // The description data has to be registered before the load, because it reads its table in
        // the after-load hook.
        SaveSlotManager::Init(descriptions);
        queue.Add(descriptions);
    }
    queue.StartLoad(Bind(this, &DefaultLoginFlow::QueueSuccess), Bind(this, &DefaultLoginFlow::QueueFail));
}

void DefaultLoginFlow::OnDestroyHandle() {
    if (queue_) queue_->Destroy();
}

std::shared_ptr<BaseLoginFlow> LoginFlow::CreateLoginFlow(bool enableSlot) {
    auto flow = std::make_shared<DefaultLoginFlow>();
    flow->Init(enableSlot);
    return flow;
}
