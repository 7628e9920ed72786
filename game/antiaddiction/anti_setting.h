#pragma once
// The project's local settings of the module (the text resource
// "AntiSetting", JSON) and read-through accessors into the server
// settings the module holds once fetched.
#include <memory>
#include <string>

#include "engine/text/font.h"
#include "game/antiaddiction/anti_setting_data.h"

// Display and identity data a host may pass when it starts the module.
struct AntiData {
    bool isLandscape = true;
    float devWidth = 1920, devHeight = 1080;  // the canvas's reference resolution
    std::string userId;
};

enum class PayLimitType;
enum class WarningType;

class AntiSetting {
public:
    std::string projectName;
    // The settings service's https address (path "/linnet/projectAntiAddictionSetting"),
    // set per edition in the asset: no address is built in.
    std::string isAntiDataUrl;
    // A CA file (under the assets folder, or absolute) trusted instead of the
    // system's store, for a test service; empty: the system's store.
    std::string caFile;
    // Seconds before a request of the module gives up.
    float requestTimeout = 30;
    std::shared_ptr<eng::Font> textFont;
    bool isShowAgeBtn = false;
    bool isShowPrivacyBtn = false;
    // Whether the host starts the module at all. Off by default, so a
    // player without the service never sees any of it.
    bool startWithGame = false;

    // Loaded from the resource "AntiSetting" on first use; nullptr (and an
    // error) when there is none.
    static AntiSetting* Instance();
    // Reads the local settings from JSON text; missing keys keep their defaults.
    static AntiSetting FromJson(const std::string& text);
    static void Internal_Set(std::unique_ptr<AntiSetting> s) {
        instance_ = std::move(s);
        loaded_ = true;
    }
    static void Internal_Reset() {
        instance_.reset();
        loaded_ = false;
    }

    // Read-through accessors of the server settings (defaults while none are held).
    static const AntiSettingData* antiSettingData();
    static bool supportAntiAddictionSystem() { return General().supportAntiAddictionSystem; }
    static bool showPrivacy() { return General().showPrivacy; }
    static const std::string& isHolidayUrl() { return General().isHolidayUrl; }
    static const std::string& isRealIdUrl() { return General().isRealIdUrl; }
    static const std::string& isPrivacyUrl() { return General().isPrivacyUrl; }
    static const AntiPaySetting& paySetting() { return General().paySetting; }
    static const AntiTimeLimitData& timeLimitSetting() { return General().timeLimitSetting; }
    static const std::string& privacyTips() { return General().privacyTips; }
    static const std::string& RegisterTips() { return General().registerTips; }
    static const std::string& noDataText() { return General().noDataText; }
    static const std::string& limitHourText() { return General().limitHourText; }
    static const std::string& registerSuccessText() { return General().registerSuccessText; }
    static const std::string& timeLimitText() { return General().timeLimitText; }
    static const std::string& playTimeText() { return General().playTimeText; }
    static const std::string& payText() { return General().payText; }
    static const std::string& noPayText() { return General().noPayText; }
    static bool hasPayContent() { return Project().hasPayContent; }
    static const std::string& AgeTipContent() { return Project().ageTipContent; }
    // The composed texts.
    static std::string warningText();
    static std::string timeEndText();
    static std::string registerSuccessText_UnderAge();
    static int aboveAge();

    // The module's payment kinds in the server's numbering, -1 for none.
    static int GetPayLimitType(PayLimitType type);
    static int GetPayLimitType(WarningType type);

    // Development commands (anti_test_commands.cpp), also reachable with
    // --anti-command. All but the first four need the game to be running.
    static void InitAntiSystem();
    static void StartAntiSystem();
    static void CleanPlayInfo();
    static void ShowPrivacy();
    static void CleanRegisterInfo();
    static void CleanPayInfo();
    static void SetPlayEnd();
    static void SetAdult();
    static void SetNoAdult();
    static void FakeRequestAuthentication();
    static void FakeRequestInAuthentication();
    static void OpenRegisterWindow();
    static void OpenLimitHourWindow();
    static void TestPay1();
    static void TestPay10();
    static void TestPay50();
    static void TestPay60();
    static void TestPay100();
    static void TestPay110();
    // Runs a command by its name; false for an unknown one.
    static bool RunTestCommand(const std::string& name);
    // Runs "A,B,C" in order, from now or, while `settingsComing`, once the
    // module's settings have been read; an InitAntiSystem among them holds
    // the rest back until its settings are read too.
    static void QueueTestCommands(const std::string& commaSeparated, bool settingsComing);

private:
    static const AntiGeneralSettingData& General();
    static const AntiProjectSettingData& Project();
    static inline std::unique_ptr<AntiSetting> instance_;
    static inline bool loaded_ = false;
};

// Composite formatting of the server's texts: "{0}", "{1}" ... take the
// arguments in order; "{{" and "}}" are literal braces.
std::string AntiFormat(const std::string& format, const std::vector<std::string>& args);
