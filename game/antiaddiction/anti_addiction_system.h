#pragma once
// The compliance module's singleton: the play-time tick and day change,
// the spending periods, today's play-time rule and its warnings, and the
// payment limits. A host starts it (InitSystem, then StartSystem); until
// then it does nothing.
#include <functional>
#include <optional>
#include <string>

#include "engine/objects/registry.h"
#include "game/antiaddiction/anti_base_object.h"
#include "game/antiaddiction/anti_event.h"
#include "game/antiaddiction/anti_save.h"
#include "game/antiaddiction/anti_setting.h"

enum class PayLimitType { None = 0, Once = 1, Month = 2, Day = 3, Week = 4, Year = 5, Permanent = 6 };

enum class WarningType {
    warning = 0,
    timeEnd = 1,
    limitTime = 2,
    underAgeWarning = 3,
    limitPayOnce = 4,
    limitPayDay = 5,
    limitPayWeek = 6,
    limitPayMonth = 7,
    limitPayYear = 8,
    limitPayPermanent = 9,
    noData = 10,
    failAnitSettingData = 11,
    failHolidayData = 12,
};

class AntiCanvas;

// Where the module's web documents come from. The service client plugs
// in here; without one every request fails with `error`.
struct AntiServices {
    using Done = std::function<void(const std::string& text)>;
    using Fail = std::function<void(const std::string& error)>;
    std::function<void(const std::string& url, const std::string& body, Done, Fail)> post;
    std::function<void(const std::string& url, Done, Fail)> get;
    static AntiServices& Current();
};

class AntiAddictionSystem : public AntiBaseObject {
public:
    float lastTime = 0;
    bool isTimeEnd = false;
    bool _isHoliday = false;
    bool _hasInit = false;
    AntiData _antiData;
    eng::Handle<AntiCanvas> _antiCanvas;
    std::optional<AntiSettingData> settingData;
    std::optional<AntiTimeLimitSetting> timeLimitData;

    static inline AntiEvent<> OnPlayTimeChanged, OnTimeUIStateChanged, OnLoadDataFinishHandle, OnBusyStateChanged;

    // The singleton, made on first use on a persistent object "AntiAddictionSystem".
    static AntiAddictionSystem& Instance();
    // The singleton if it exists, else nullptr (never creates it).
    static AntiAddictionSystem* Existing();

    void InitSystem(eng::GameObject* parent, const std::string& userId, const AntiData* antiData);
    void StartSystem();
    void StartDelayCheck();
    void RestartSystem() { StartDelayCheck(); }
    static void SetCustomSaveFile(std::shared_ptr<AntiBaseSaveFile> file) {
        AntiSaveSystem::SetCustomSaveFile(std::move(file));
    }

    // Settings fetch results.
    void InitSettingData(const std::string& text);
    void InitSettingDataFail();

    // Accounting (store).
    int PlayedSeconds() const;
    void SetPlayedSeconds(int seconds);
    // Starts a new play day when the stored one is over. True when it did.
    bool CheckDay();
    void CheckPayDate();
    static void CleanRegisterInfo();
    static void CleanPayInfo();
    static void CleanAllInfo();

    // Identity.
    static bool IsRegistered();
    static bool IsGuest() { return AntiSaveDB::IsGuest(); }
    static int CurrentAge();
    static bool IsAdult();
    const std::string& UserId() const { return _antiData.userId; }
    // A registration went through: keep the birthday of that number.
    void Internal_RegisterSuccess(const std::string& id);

    // Play-time rules.
    void CheckTimeLimit(int holidayMode);
    static const AntiTimeLimitSetting* GetTimeLimitData(const AntiTimeLimitData& limitData, int holidayMode);
    void CheckTimeLimitState();
    void InvokeCheckTimeLimitState(float time) { Invoke("CheckTimeLimitState", time); }
    void CheckShowTime();
    void CheckTimeEnd();
    bool CheckTimeLimitQuantum();
    void CheckRegister();
    void TimeChanged();
    void TimeUIStateChange() { OnTimeUIStateChanged.Invoke(); }

    static bool IsTimeLimit() { return IsGuest() || !IsAdult(); }
    bool IsInLimitTime() const;
    int AllowPlaySeconds() const;
    int AllowPlayMinutes() const { return (AllowPlaySeconds() + 59) / 60; }
    int PlayedMinutes() const { return PlayedSeconds() / 60; }
    int RemainSeconds() const;
    int RemainMinutes() const { return (RemainSeconds() + 59) / 60; }
    bool IsCanShowTimeUI() const;
    static bool IsBusy();
    static bool IsPlatformEnable();
    static bool IsLanguageEnable();
    static bool IsEnable() { return IsPlatformEnable() && IsLanguageEnable(); }
    bool IsLandscape() const { return _antiData.isLandscape; }
    bool IsHoliday() const { return _isHoliday; }
    bool HasInit() const { return _hasInit; }
    eng::GameObject* AntiUILayer() const;
    eng::GameObject* WindowLayer() const;
    static bool IsFullDisplay();

    // Payments, in fen.
    bool CheckPayAvailable(int amount);
    void RecordPayAmount(int amount);
    int CurrentLimitPayAmount(PayLimitType limitType) const;
    int GetLimitPayAmount(int age, PayLimitType type) const;
    const AntiPayRange* GetLimitPaySetting(int age) const;
    const AntiPayRange* GetLimitPaySetting() const { return GetLimitPaySetting(CurrentAge()); }
    static int PayAmount(PayLimitType limitType);
    int RemainPayAmount(PayLimitType limitType) const;
    static void AddPayAmount(int amount);

    void ShowPrivacy();
    // Logs "关闭游戏" and quits.
    static void CloseGame();

    // Back to nothing started (a host restarting the module, and tests).
    static void Internal_Reset();

    template <class B> static void Describe(B& b) {
        b.method("CheckTimeLimitState", &AntiAddictionSystem::CheckTimeLimitState)
            .method("StartDelayCheck", &AntiAddictionSystem::StartDelayCheck);
    }

protected:
    void OnAwake() override;
    void Update() override;

private:
    void PlayTimeTick();
    eng::Routine DelayCheck();
    void PrivacyCheck();
    int windowSub_ = 0;
    bool started_ = false;
};
