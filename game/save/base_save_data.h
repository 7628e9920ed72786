#pragma once
// Save containers: keyed stores of string, int, float, enumeration and bool
// values that load their whole content from a storage back end and write it
// back when asked (or, for the automatic back ends, a few seconds after a
// change). All calls run on the main thread and report through callbacks.
//
// Create containers with BaseSaveData::New<T>(...): the back end's
// OnInitHandle runs as the last step of creation, which a base constructor
// cannot do.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/core/delegate.h"
#include "game/save/string_table.h"
#include "game/save/thumbnail.h"

struct SaveConstant {
    // The main (automatic) save has no slot name; named slots are non-empty.
    static inline const std::string AUTO_SAVE_SLOT_NAME;
};

struct BaseSaveSetting {
    virtual ~BaseSaveSetting() = default;
    bool debugMode = false;     // write the container's info and error lines
    float saveInterval = 5.0f;  // game seconds between two automatic saves
};

// What a slot save stores beside the slot's data.
struct SlotSaveParam {
    std::shared_ptr<const Thumbnail> icon;
};

class BaseSaveData;

// What the log says of a save it read: "WHAT N bytes, K keys". Saves are the
// player's own, so their content never goes to the log.
std::string SaveSummary(const std::string& what, size_t bytes, std::optional<size_t> keys);

class ISubSaveData {
public:
    virtual ~ISubSaveData() = default;
    virtual void Internal_Init(BaseSaveData* owner) = 0;
    virtual void Internal_SaveDataBefore(const std::string& slotName) = 0;
    virtual void Internal_SaveDataAfter(const std::string& slotName) = 0;
    virtual void Internal_LoadDataAfter(const std::string& slotName) = 0;
    virtual bool IsDirty() const = 0;
};

class BaseSaveData {
public:
    using SuccessHandle = Delegate<const std::string&>;
    using ErrorHandle = Delegate<const std::string&, const std::string&>;
    using SlotParamCallback = std::function<void(std::shared_ptr<SlotSaveParam>)>;

    template <class T, class... A> static std::shared_ptr<T> New(A&&... args) {
        static_assert(std::is_base_of_v<BaseSaveData, T>);
        auto p = std::make_shared<T>(std::forward<A>(args)...);
        static_cast<BaseSaveData*>(p.get())->OnInitHandle();
        return p;
    }

    // No setting: the defaults.
    BaseSaveData(std::string userId, std::unique_ptr<BaseSaveSetting> setting);
    virtual ~BaseSaveData() = default;
    BaseSaveData(const BaseSaveData&) = delete;
    BaseSaveData& operator=(const BaseSaveData&) = delete;

    // Detaches every sub-record and stops the back end's work. Idempotent.
    virtual void Dispose();

    // Storage primitives over stored (already exchanged) keys.
    virtual void SetData(const std::string& key, const std::string& value) = 0;
    virtual void SetData(const std::string& key, float value) = 0;
    virtual void SetData(const std::string& key, int value) = 0;
    virtual std::string GetData(const std::string& key, const std::string& defaultValue) = 0;
    virtual float GetData(const std::string& key, float defaultValue) = 0;
    virtual int GetData(const std::string& key, int defaultValue) = 0;
    virtual bool HasData(const std::string& key) = 0;
    virtual void DeleteData(const std::string& key) = 0;
    virtual void DeleteAllData() = 0;

    // Events, raised in subscription order. Assigning one replaces every
    // earlier listener, the event dispatchers' included.
    SuccessHandle OnSavingHandle;
    SuccessHandle OnSaveEndHandle;  // before the success or error event
    SuccessHandle OnSaveSuccessHandle;
    ErrorHandle OnSaveErrorHandle;
    SuccessHandle OnLoadSuccessHandle;
    ErrorHandle OnLoadErrorHandle;
    SuccessHandle OnDeleteSuccessHandle;
    ErrorHandle OnDeleteErrorHandle;

    void RegisterSubData(const std::shared_ptr<ISubSaveData>& subData);
    void UnRegisterSubData(const std::shared_ptr<ISubSaveData>& subData);

    // Never refused while busy; the callbacks are one-shot.
    void LoadData(SuccessHandle successHandle, ErrorHandle failHandle);
    void LoadSlot(const std::string& slotName, SuccessHandle successHandle, ErrorHandle failHandle);
    // Dropped without a callback while loading or saving; fails before the
    // first successful load.
    void SaveDataNow();
    void SaveSlot(const std::string& slotName, const SlotSaveParam* saveParam, SuccessHandle successHandle,
                  ErrorHandle failHandle);
    void DeleteSlot(const std::string& slotName, SuccessHandle successHandle, ErrorHandle failHandle);
    void DeleteSaveFile();
    bool HasSlot(const std::string& slotName);
    void Internal_LoadSlotSaveParam(const std::string& slotName, SlotParamCallback loadSuccess);
    void Saving(const std::string& slotName);
    // Completes a load at once with the given text (developer tools).
    void FakeLoadData(const std::string& data);
    void SetSaveData(const std::string& data);

    const std::string& UserId() const { return _userId; }
    bool HasDataPrepared() const { return _hasDataPrepared; }
    BaseSaveSetting& Setting() const { return *_saveSetting; }
    bool IsSaving() const { return _isSaving; }
    virtual bool IsBusy() const { return _isLoading || _isSaving; }

    // Typed access; keys are prefixed with the user id when there is one.
    void SetString(const std::string& key, const std::string& value);
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    template <class E>
        requires std::is_enum_v<E>
    void SetEnum(const std::string& key, E value) { SetInt(key, static_cast<int>(value)); }
    void SetBool(const std::string& key, bool value) { SetInt(key, value ? 1 : 0); }
    std::string GetString(const std::string& key, const std::string& defaultValue = "");
    int GetInt(const std::string& key, int defaultValue = 0);
    float GetFloat(const std::string& key, float defaultValue = 0.0f);
    template <class E>
        requires std::is_enum_v<E>
    int GetEnum(const std::string& key, E defaultValue) {
        return GetData(ExchangeKey(key), static_cast<int>(defaultValue));
    }
    bool GetBool(const std::string& key, bool defalueValue = false);
    bool HasKey(const std::string& key);
    void DeleteKey(const std::string& key);
    void DeleteAll();
    std::string ExchangeKey(const std::string& key) const;

    // The flat text form and its byte form.
    static std::string DictionaryToString(const StringTable& table);
    static bool StringToDictionary(std::string_view text, StringTable* out, std::string* error);
    static std::string DictionaryToByte(const StringTable& table);
    static StringTable ByteToDictionary(std::string_view bytes);
    static void DataBroken(const std::string& message);

protected:
    // Back-end hooks.
    virtual void OnInitHandle() {}
    virtual void OnLoadDataSuccessHandle() {}
    virtual void OnDataLoadedHandle(const std::string& data, const std::string& slotName) {}
    virtual void OnDeleteSaveFileHandle() = 0;
    virtual void OnLoadDataHandle(const std::string& slotName) = 0;
    virtual void OnSaveDataNowHandle(const std::string& slotName, const SlotSaveParam* saveParam) = 0;
    virtual void OnLoadSlotSaveParamHandle(const std::string& slotName, SlotParamCallback loadSuccess) = 0;
    virtual void OnDeleteSlotHandle(const std::string& slotName) = 0;
    virtual bool OnHasSlotHandle(const std::string& slotName) = 0;
    virtual bool IsSupportSlot() = 0;
    virtual void OnDestroyHandle() {}
    // After a failed save has been reported; automatic savers try again.
    virtual void OnSaveFailedHandle(const std::string& slotName) {}

    // Completions for back ends.
    void LoadDataSuccess(const std::string& saveData, const std::string& slotName);
    void LoadDataFail(const std::string& reason, const std::string& slotName);
    void SaveSuccess(const std::string& slotName);
    void SaveFail(const std::string& reason, const std::string& slotName);
    void SaveEnd(const std::string& slotName);
    void SaveSlotSuccess(const std::string& slotName);
    void SaveSlotFail(const std::string& slotName, const std::string& reason);
    void DeleteSuccess(const std::string& slotName);
    void DeleteFail(const std::string& reason, const std::string& slotName);

    void LogInfo(const std::string& info) const;
    void LogError(const std::string& info) const;

    const std::vector<std::shared_ptr<ISubSaveData>>& SubSaveDatas() const { return _subSaveDatas; }
    void ClearDeleteHandles() {
        _deleteSuccessHandle = nullptr;
        _deleteFailHandle = nullptr;
    }

private:
    // Logs and fails the call when this back end has no named slots.
    bool RefuseSlots(const std::string& slotName, const ErrorHandle& failHandle);
    void StartLoad(const std::string& slotName, SuccessHandle successHandle, ErrorHandle failHandle);
    void SaveDataNow(const std::string& slotName, const SlotSaveParam* saveParam);

    std::unique_ptr<BaseSaveSetting> _saveSetting;
    SuccessHandle _successHandle;
    ErrorHandle _failHandle;
    SuccessHandle _slotSaveSuccessHandle;
    ErrorHandle _slotSaveFailHandle;
    SuccessHandle _deleteSuccessHandle;
    ErrorHandle _deleteFailHandle;
    std::string _userId;
    bool _hasDataPrepared = false;
    std::vector<std::shared_ptr<ISubSaveData>> _subSaveDatas;
    bool _isLoading = false;
    bool _isSaving = false;
    bool _disposed = false;
};

// Base of typed sub-records that take part in their owner's save and load.
class SubSaveData : public ISubSaveData {
public:
    void Internal_Init(BaseSaveData* owner) override {
        this->owner = owner;
        OnInitHandle();
    }
    void Internal_SaveDataBefore(const std::string& slotName) override { OnSaveBeforeHandle(slotName); }
    void Internal_SaveDataAfter(const std::string& slotName) override { OnSaveAfterHandle(slotName); }
    void Internal_LoadDataAfter(const std::string& slotName) override { OnLoadAfterHandle(slotName); }
    bool IsDirty() const override { return isDirty; }

    void SetDirty() { isDirty = true; }
    void SetDirty(bool dirty) { isDirty = dirty; }
    void SaveNow() {
        if (owner) owner->SaveDataNow();
    }
    BaseSaveData* Owner() const { return owner; }

    template <class T> static std::string ToJson(const T& data) { return nlohmann::json(data).dump(); }
    // False (and `out` untouched) when the text is not a T.
    template <class T> static bool FromJson(const std::string& json, T* out) {
        auto parsed = nlohmann::json::parse(json, nullptr, false);
        if (parsed.is_discarded()) return false;
        try {
            *out = parsed.get<T>();
            return true;
        } catch (const nlohmann::json::exception&) {
            return false;
        }
    }

protected:
    virtual void OnInitHandle() {}
    virtual void OnSaveBeforeHandle(const std::string& slotName) {}
    virtual void OnSaveAfterHandle(const std::string& slotName) {}
    virtual void OnLoadAfterHandle(const std::string& slotName) {}

    bool isDirty = false;
    BaseSaveData* owner = nullptr;  // not owned; cleared when the owner disposes
    friend class BaseSaveData;
};
