#pragma once
// The compliance service's settings document and the small documents
// around it. Reading goes key by key: a missing key (or one of the wrong
// kind) leaves its field at the default, a missing nested object reads as
// one with defaults. Writing emits the keys in declaration order.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

using AntiJson = nlohmann::ordered_json;

struct AntiDate_HMS {
    int hour = 0, minute = 0, second = 0;
    int SecondOfDay() const { return hour * 3600 + minute * 60 + second; }
};

// One day's rule.
struct AntiTimeLimitSetting {
    bool isLimitAccumulative = false;
    int limitAccumulativeValue = 0;  // seconds of play a day
    bool isLimitTimePeriod = false;
    AntiDate_HMS startTime, endTime;  // both ends allowed
};

struct AntiTimeLimitData_DayData {
    AntiTimeLimitSetting setting;
};

struct AntiTimeLimitData_WeekData {
    std::vector<int> week;  // Sunday 0 .. Saturday 6
    AntiTimeLimitSetting setting;
};

struct AntiTimeLimitData_WeekDatas {
    std::vector<AntiTimeLimitData_WeekData> weekDataList;
};

struct SingleTimeLimitData {
    std::vector<int> limitMode;  // the holiday modes this rule is for
    int limitCondition = 0;      // 0 every day alike, 1 by day of week
    AntiTimeLimitData_DayData dayLimitData;
    AntiTimeLimitData_WeekDatas weekLimitData;
};

struct AntiTimeLimitData {
    std::vector<SingleTimeLimitData> settings;
};

struct AntiPayData {
    int payLimitType = 0;  // 0 once, 1 day, 2 week, 3 month, 4 year, 5 lifetime
    int limitValue = 0;    // fen
};

struct AntiPayDatas {
    std::vector<AntiPayData> datas;
    // The first entry of that server-numbered type, or nullptr.
    const AntiPayData* GetData(int payLimitType) const;
};

struct AntiPayRange {
    int minAge = 0, maxAge = 0;  // minAge <= age < maxAge
    AntiPayDatas payDatas;
};

struct AntiPaySetting {
    std::vector<AntiPayRange> limitSettings;
};

struct AntiProjectSettingData {
    int aboveAge = 0;  // 0 8+, 1 12+, 2 16+
    std::string ageTipContent;
    bool hasPayContent = false;
};

struct AntiGeneralSettingData {
    bool supportAntiAddictionSystem = false;
    bool showPrivacy = false;
    std::string isHolidayUrl;
    std::string isRealIdUrl;
    std::string isPrivacyUrl;
    AntiPaySetting paySetting;
    AntiTimeLimitData timeLimitSetting;
    std::string privacyTips;
    std::string registerTips;
    std::string warningText;
    std::string timeEndText;
    std::string noDataText;
    std::string limitHourText;
    std::string registerSuccessText_UnderAge;
    int limitTimeTextRate = 0;
    std::string playTimeText;
    std::string registerSuccessText;
    std::string timeLimitText;
    std::string payText;
    std::string noPayText;
};

struct AntiSettingJsonData {
    AntiProjectSettingData projectSettingData;
    AntiGeneralSettingData generalSettingData;
};

// The reply envelope of the settings service.
struct AntiSettingResponse {
    std::string code;
    std::string message;
    AntiSettingJsonData data;
};

// What the module holds after a successful fetch.
struct AntiSettingData {
    AntiProjectSettingData projectSettingData;
    AntiGeneralSettingData generalSettingData;
};

struct HolidayData {
    int result = 0;  // the holiday mode
    std::string msg;
};

struct AntiSettingRequestFormData {
    std::string projectName;
};

// Field-by-field reading (defaults kept) and writing in declaration order.
#define ANTI_JSON_TYPE(T)                    \
    void from_json(const AntiJson& j, T& v); \
    void to_json(AntiJson& j, const T& v);
ANTI_JSON_TYPE(AntiDate_HMS)
ANTI_JSON_TYPE(AntiTimeLimitSetting)
ANTI_JSON_TYPE(AntiTimeLimitData_DayData)
ANTI_JSON_TYPE(AntiTimeLimitData_WeekData)
ANTI_JSON_TYPE(AntiTimeLimitData_WeekDatas)
ANTI_JSON_TYPE(SingleTimeLimitData)
ANTI_JSON_TYPE(AntiTimeLimitData)
ANTI_JSON_TYPE(AntiPayData)
ANTI_JSON_TYPE(AntiPayDatas)
ANTI_JSON_TYPE(AntiPayRange)
ANTI_JSON_TYPE(AntiPaySetting)
ANTI_JSON_TYPE(AntiProjectSettingData)
ANTI_JSON_TYPE(AntiGeneralSettingData)
ANTI_JSON_TYPE(AntiSettingJsonData)
ANTI_JSON_TYPE(AntiSettingResponse)
ANTI_JSON_TYPE(AntiSettingData)
ANTI_JSON_TYPE(HolidayData)
ANTI_JSON_TYPE(AntiSettingRequestFormData)
#undef ANTI_JSON_TYPE

// Text to a document; false (and `error` set) when the text is not JSON
// or not an object. Keys missing from it keep their defaults.
template <class T> bool AntiFromJsonText(const std::string& text, T& out, std::string* error = nullptr) {
    AntiJson j = AntiJson::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        if (error) *error = j.is_discarded() ? "not JSON" : "not a JSON object";
        return false;
    }
    out = T{};
    from_json(j, out);
    return true;
}

template <class T> std::string AntiToJsonText(const T& v) {
    AntiJson j;
    to_json(j, v);
    return j.dump();
}
