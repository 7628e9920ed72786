/*
 * Supplies the module's settings from two sources. The local ones are read on first use, from a
 * file named on the command line or from the asset, and kept in static members. The server's are
 * looked up afresh at each call in the AntiAddictionSystem object, with defaults standing in until
 * a fetch has stored some. The composed texts put server strings and values into server templates
 * through AntiFormat.
 */
#include "game/antiaddiction/anti_setting.h"

#include "engine/objects/resources.h"
#include "engine/platform/files.h"
#include "engine/platform/log.h"
#include "engine/platform/options.h"
#include "game/antiaddiction/anti_addiction_system.h"

ENG_OPTION({"anti-setting", "FILE", "read the compliance module's settings from this JSON file instead of the asset"});

AntiSetting* AntiSetting::Instance() {
    if (!loaded_) {
        // Set before reading, so a failed load is not tried again until Internal_Reset clears the
        // flag.
        loaded_ = true;
        // A settings file of one's own points the module at a test service.
        if (std::string path = eng::Options::Global().Get("anti-setting", ""); !path.empty()) {
            // Once a path is given the asset is not a fallback: an unreadable file leaves
            // instance_ empty.
            std::string error;
            if (auto text = eng::Files::ReadAll(path, &error))
                instance_ = std::make_unique<AntiSetting>(FromJson(*text));
            else eng::Log::Error("--anti-setting: " + error);
        } else if (auto t = eng::Resources::Load<eng::TextAsset>("AntiSetting.json")) {
            instance_ = std::make_unique<AntiSetting>(FromJson(t->text));
        }
    }
    if (!instance_) eng::Log::Error("项目未设置AntiSetting");
    return instance_.get();
}

AntiSetting AntiSetting::FromJson(const std::string& text) {
    AntiSetting s;
    // With the last argument false, bad JSON yields a discarded value instead of an exception. The
    // caller then gets an object with defaults, not nullptr, and its empty projectName stops a
    // first InitSystem.
    AntiJson j = AntiJson::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        eng::Log::Error("AntiSetting读取失败:" + text.substr(0, 80));
        return s;
    }
    auto str = [&](const char* k, std::string& v) {
        if (j.contains(k) && j[k].is_string()) v = j[k].get<std::string>();
    };
    auto flag = [&](const char* k, bool& v) {
        if (j.contains(k) && j[k].is_boolean()) v = j[k].get<bool>();
    };
    str("projectName", s.projectName);
    str("isAntiDataUrl", s.isAntiDataUrl);
    str("caFile", s.caFile);
    if (j.contains("requestTimeout") && j["requestTimeout"].is_number())
        s.requestTimeout = j["requestTimeout"].get<float>();
    flag("isShowAgeBtn", s.isShowAgeBtn);
    flag("isShowPrivacyBtn", s.isShowPrivacyBtn);
    flag("startWithGame", s.startWithGame);
    std::string font;
    str("textFont", font);
    if (!font.empty()) s.textFont = eng::Resources::Load<eng::Font>(font);
    return s;
}

// The pointer leads into the system object, so use it at once rather than store it.
const AntiSettingData* AntiSetting::antiSettingData() {
    auto* sys = AntiAddictionSystem::Existing();
    return sys && sys->settingData ? &*sys->settingData : nullptr;
}

const AntiGeneralSettingData& AntiSetting::General() {
    // Static because the accessors hand out references into it; a local would be gone by the time
    // the caller reads the text.
    static const AntiGeneralSettingData kNone;
    auto* d = antiSettingData();
    return d ? d->generalSettingData : kNone;
}

const AntiProjectSettingData& AntiSetting::Project() {
    static const AntiProjectSettingData kNone;
    auto* d = antiSettingData();
    return d ? d->projectSettingData : kNone;
}

std::string AntiSetting::warningText() {
    return AntiFormat(General().warningText, {timeLimitText(), hasPayContent() ? payText() : noPayText()});
}

std::string AntiSetting::timeEndText() {
    int rate = General().limitTimeTextRate;
    // A rate outside -1..1 counts as 0, so 5 puts "0" into the text.
    if (rate < -1 || rate > 1) rate = 0;
    return AntiFormat(General().timeEndText, {std::to_string(rate)});
}

std::string AntiSetting::registerSuccessText_UnderAge() {
    return AntiFormat(General().registerSuccessText_UnderAge, {timeLimitText()});
}

int AntiSetting::aboveAge() {
    if (!antiSettingData()) return 0;
    int a = Project().aboveAge;
    return a == 1 || a == 2 ? a : 0;
}

int AntiSetting::GetPayLimitType(PayLimitType type) {
    switch (type) {
        case PayLimitType::Once: return 0;
        case PayLimitType::Day: return 1;
        case PayLimitType::Week: return 2;
        case PayLimitType::Month: return 3;
        case PayLimitType::Year: return 4;
        case PayLimitType::Permanent: return 5;
        default: return -1;
    }
}

int AntiSetting::GetPayLimitType(WarningType type) {
    int t = static_cast<int>(type);
    // The six payment warnings sit at 4 to 9 in the same order as the server's types, so 6 gives 2
    // (week) and 3 gives -1.
    return t >= 4 && t <= 9 ? t - 4 : -1;
}

// Scans once from left to right and does not rescan inserted arguments, so braces inside them stay
// as they are. "{{{0}}}" with the argument 5 gives "{5}": a literal brace, the argument, a literal
// brace.
std::string AntiFormat(const std::string& f, const std::vector<std::string>& args) {
    std::string out;
    for (size_t i = 0; i < f.size(); ++i) {
        char c = f[i];
        if ((c == '{' || c == '}') && i + 1 < f.size() && f[i + 1] == c) {
            out += c;
            ++i;
            continue;
        }
        if (c == '{') {
            size_t close = f.find('}', i);
            // Only digits between the braces make a placeholder; "{}" and "{name}" are copied
            // through unchanged.
            if (close != std::string::npos && close > i + 1) {
                std::string idx = f.substr(i + 1, close - i - 1);
                if (idx.find_first_not_of("0123456789") == std::string::npos) {
                    size_t n = std::stoul(idx);
                    // An index past the last argument drops the placeholder and leaves nothing in
                    // its place.
                    if (n < args.size()) out += args[n];
                    i = close;
                    continue;
                }
            }
        }
        out += c;
    }
    return out;
}
