/*
 * Converts the settings structs to and from JSON. Each from_json lists its fields through R, which
 * picks the Get overload for the field's type; the overloads for structs and lists of structs call
 * from_json again, so reading descends through the whole document. Writing goes the same way down,
 * with the JSON library finding the to_json of each nested type. The keys are the C++ field names
 * themselves, so renaming a field changes the document's format.
 */
#include "game/antiaddiction/anti_setting_data.h"

namespace {

// Reads one key into a field when it is there and of the right kind.
void Get(const AntiJson& j, const char* key, int& v) {
    // A fraction is cut toward zero: 30.9 reads as 30 and -1.5 as -1. Numbers in quotes are
    // strings and leave v alone.
    auto it = j.find(key);
    if (it != j.end() && it->is_number())
        v = it->is_number_float() ? static_cast<int>(it->get<double>()) : it->get<int>();
}
void Get(const AntiJson& j, const char* key, bool& v) {
    // Only true and false count; 0 and 1 are numbers and leave v as it was.
    auto it = j.find(key);
    if (it != j.end() && it->is_boolean()) v = it->get<bool>();
}
void Get(const AntiJson& j, const char* key, std::string& v) {
    auto it = j.find(key);
    if (it != j.end() && it->is_string()) v = it->get<std::string>();
}
void Get(const AntiJson& j, const char* key, std::vector<int>& v) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_array()) return;
    // An array replaces the old content, even when it is empty. Elements that are not numbers are
    // left out, so [1, "2", 3] gives 1 and 3.
    v.clear();
    for (auto& e : *it)
        if (e.is_number()) v.push_back(e.is_number_float() ? static_cast<int>(e.get<double>()) : e.get<int>());
}
template <class T> void Get(const AntiJson& j, const char* key, T& v) {
    // The nested object is filled in place, so the keys it lacks keep what v already holds.
    auto it = j.find(key);
    if (it != j.end() && it->is_object()) from_json(*it, v);
}
template <class T> void Get(const AntiJson& j, const char* key, std::vector<T>& v) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_array()) return;
    v.clear();
    for (auto& e : *it) {
        // Unlike the list of ints, an element of the wrong kind is not left out but becomes an
        // item with defaults, so the list is as long as the array.
        T item{};
        if (e.is_object()) from_json(e, item);
        v.push_back(std::move(item));
    }
}

}  // namespace

// R(hour) turns into Get(j, "hour", v.hour); with the semicolon included, which is why the uses
// below follow each other without separators.
#define R(name) Get(j, #name, v.name);
// An ordered_json keeps keys in the order they are first assigned, so the order of the W entries
// is the order in the text.
#define W(name) j[#name] = v.name;

void from_json(const AntiJson& j, AntiDate_HMS& v) { R(hour) R(minute) R(second) }
void to_json(AntiJson& j, const AntiDate_HMS& v) { W(hour) W(minute) W(second) }

void from_json(const AntiJson& j, AntiTimeLimitSetting& v) {
    R(isLimitAccumulative) R(limitAccumulativeValue) R(isLimitTimePeriod) R(startTime) R(endTime)
}
void to_json(AntiJson& j, const AntiTimeLimitSetting& v) {
    W(isLimitAccumulative) W(limitAccumulativeValue) W(isLimitTimePeriod) W(startTime) W(endTime)
}

void from_json(const AntiJson& j, AntiTimeLimitData_DayData& v) { R(setting) }
void to_json(AntiJson& j, const AntiTimeLimitData_DayData& v) { W(setting) }
void from_json(const AntiJson& j, AntiTimeLimitData_WeekData& v) { R(week) R(setting) }
void to_json(AntiJson& j, const AntiTimeLimitData_WeekData& v) { W(week) W(setting) }
// One rule passes through three levels: the list template makes an item for each element, that
// item's from_json reads its week numbers as ints, and its setting goes on to
// AntiTimeLimitSetting.
void from_json(const AntiJson& j, AntiTimeLimitData_WeekDatas& v) { R(weekDataList) }
void to_json(AntiJson& j, const AntiTimeLimitData_WeekDatas& v) { W(weekDataList) }
void from_json(const AntiJson& j, SingleTimeLimitData& v) {
    R(limitMode) R(limitCondition) R(dayLimitData) R(weekLimitData)
}
void to_json(AntiJson& j, const SingleTimeLimitData& v) {
    W(limitMode) W(limitCondition) W(dayLimitData) W(weekLimitData)
}
void from_json(const AntiJson& j, AntiTimeLimitData& v) { R(settings) }
void to_json(AntiJson& j, const AntiTimeLimitData& v) { W(settings) }

void from_json(const AntiJson& j, AntiPayData& v) { R(payLimitType) R(limitValue) }
void to_json(AntiJson& j, const AntiPayData& v) { W(payLimitType) W(limitValue) }
void from_json(const AntiJson& j, AntiPayDatas& v) { R(datas) }
void to_json(AntiJson& j, const AntiPayDatas& v) { W(datas) }
void from_json(const AntiJson& j, AntiPayRange& v) { R(minAge) R(maxAge) R(payDatas) }
void to_json(AntiJson& j, const AntiPayRange& v) { W(minAge) W(maxAge) W(payDatas) }
void from_json(const AntiJson& j, AntiPaySetting& v) { R(limitSettings) }
void to_json(AntiJson& j, const AntiPaySetting& v) { W(limitSettings) }

void from_json(const AntiJson& j, AntiProjectSettingData& v) { R(aboveAge) R(ageTipContent) R(hasPayContent) }
void to_json(AntiJson& j, const AntiProjectSettingData& v) { W(aboveAge) W(ageTipContent) W(hasPayContent) }

// clang-format cannot settle on a layout for this list.
// clang-format off
#define GENERAL(X) \
    X(supportAntiAddictionSystem) X(showPrivacy) X(isHolidayUrl) X(isRealIdUrl) X(isPrivacyUrl) X(paySetting) \
    X(timeLimitSetting) X(privacyTips) X(registerTips) X(warningText) X(timeEndText) X(noDataText) \
    X(limitHourText) X(registerSuccessText_UnderAge) X(limitTimeTextRate) X(playTimeText) \
    X(registerSuccessText) X(timeLimitText) X(payText) X(noPayText)
// clang-format on
void from_json(const AntiJson& j, AntiGeneralSettingData& v) { GENERAL(R) }
// GENERAL applies the macro it is given to one list of names, so a field added there is both read
// and written.
void to_json(AntiJson& j, const AntiGeneralSettingData& v) { GENERAL(W) }
#undef GENERAL

void from_json(const AntiJson& j, AntiSettingJsonData& v) { R(projectSettingData) R(generalSettingData) }
void to_json(AntiJson& j, const AntiSettingJsonData& v) { W(projectSettingData) W(generalSettingData) }
// code is a string field: a reply with a bare number there leaves it empty.
void from_json(const AntiJson& j, AntiSettingResponse& v) { R(code) R(message) R(data) }
void to_json(AntiJson& j, const AntiSettingResponse& v) { W(code) W(message) W(data) }
void from_json(const AntiJson& j, AntiSettingData& v) { R(projectSettingData) R(generalSettingData) }
void to_json(AntiJson& j, const AntiSettingData& v) { W(projectSettingData) W(generalSettingData) }
void from_json(const AntiJson& j, HolidayData& v) { R(result) R(msg) }
void to_json(AntiJson& j, const HolidayData& v) { W(result) W(msg) }
void from_json(const AntiJson& j, AntiSettingRequestFormData& v) { R(projectName) }
void to_json(AntiJson& j, const AntiSettingRequestFormData& v) { W(projectName) }

#undef R
#undef W

// With entries of types 1 and 3, asking for 3 returns the second and asking for 2 returns nullptr.
// The pointer leads into datas and holds only while that list is unchanged.
const AntiPayData* AntiPayDatas::GetData(int payLimitType) const {
    for (auto& d : datas)
        if (d.payLimitType == payLimitType) return &d;
    return nullptr;
}
