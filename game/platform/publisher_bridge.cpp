/*
 * Runs a publisher login through two stored callbacks and sets up the components that carry the
 * bridge. StartLogin keeps the callbacks and hands over to the subclass, which reports back
 * through one of the two result methods. PavonaPlatform is a single shared object whose Init puts
 * the components on one holder. The configuration component publishes itself as the static
 * instance and fills its fields from an asset if the scene left them empty.
 */
#include "game/platform/publisher_bridge.h"

#include <cctype>

#include "engine/objects/registry.h"
#include "engine/objects/resources.h"
#include "engine/objects/yaml.h"
#include "engine/platform/log.h"

void BaseLogin::Init() {
    if (isInit) return;
    isInit = true;
    OnInitHandle();
}

void BaseLogin::StartLogin(SuccessHandle success, FailHandle fail) {
    if (isBusy) return;
    successHnadle = std::move(success);
    failHandle = std::move(fail);
    // Must be set before OnLoginHandle, because a login may finish inside that call, as
    // NullPublisherLogin does. Set afterwards, it would stay true and block later logins.
    isBusy = true;
    OnLoginHandle();
}

void BaseLogin::LoginSuccessHandle() {
    isBusy = false;
    if (successHnadle) successHnadle();
}

void BaseLogin::LoginFailHandle(const std::string& reason) {
    isBusy = false;
    if (failHandle) failHandle(reason);
}

namespace {

bool Digits(const std::string& s) {
    if (s.empty()) return false;
    // The unsigned type matters: isdigit is undefined for negative values, which plain char can
    // give for bytes above 127.
    for (unsigned char c : s)
        if (!std::isdigit(c)) return false;
    return true;
}

bool Hex32(const std::string& s) {
    if (s.size() != 32) return false;
    for (unsigned char c : s)
        if (!std::isxdigit(c)) return false;
    return true;
}

std::unique_ptr<PavonaPlatform>& Platform() {
    static std::unique_ptr<PavonaPlatform> p;
    return p;
}

}  // namespace

bool PVGameScripts::IsConfigValid(std::string* why) const {
    // The first failing field decides the message: merchant_id "12" with an empty appid gives
    // "appid must be digits", and the rest is not looked at. On success `why` stays untouched.
    const char* bad = !Digits(merchant_id) ? "merchant_id must be digits"
                      : !Digits(appid)     ? "appid must be digits"
                      : !Digits(serverid)  ? "serverid must be digits"
                      : !Hex32(appkey)     ? "appkey must be 32 hexadecimal characters"
                                           : nullptr;
    if (bad && why) *why = bad;
    return !bad;
}

void PVGameScripts::Awake() {
    instance = this;
    // One filled field of these four keeps the asset from being read, so the two sources do not
    // mix. server_name does not count and may be replaced by the asset's value.
    bool authored = !merchant_id.empty() || !appid.empty() || !serverid.empty() || !appkey.empty();
    if (!authored) {
        auto asset = eng::Resources::Load<eng::TextAsset>("PavonaSdk");
        if (!asset) return;
        try {
            eng::Yaml y = eng::Yaml::Parse(asset->text);
            auto read = [&](const char* key, std::string& out) {
                if (y[key].IsScalar()) out = y[key].Scalar();
            };
            read("merchant_id", merchant_id);
            read("appid", appid);
            read("serverid", serverid);
            read("appkey", appkey);
            read("server_name", server_name);
        } catch (const eng::YamlError& e) {
            eng::Log::Error(std::string("PavonaSdk: ") + e.what());
            return;
        }
    }
    // An edition without the SDK leaves everything empty; only a half-filled
    // configuration is a mistake worth a line.
    bool any = !merchant_id.empty() || !appid.empty() || !serverid.empty() || !appkey.empty();
    if (std::string why; any && !IsConfigValid(&why)) eng::Log::Error("PVGameScripts: " + why);
}

void PVGameScripts::OnDestroy() {
    // If another component has woken since, the pointer is already its own and must survive this
    // one's end.
    if (instance == this) instance = nullptr;
}

PavonaPlatform& PavonaPlatform::Instance() {
    if (!Platform()) Platform() = std::make_unique<PavonaPlatform>();
    return *Platform();
}

void PavonaPlatform::Init(eng::GameObject* obj) {
    // A null object leaves isInit false, so a later call can still do the setup.
    if (isInit || !obj) return;
    auto* listener = GetOrAddPlatformComponent<PVCallbackListerner>(obj, "Pavona");
    eng::GameObject* holder = listener->gameObject();
    holder->AddComponent<PVGameSdk>();
    holder->AddComponent<PVGameScripts>();
    isInit = true;
}

// References taken from Instance() earlier dangle after this; the next call makes a new platform
// with isInit false.
void PavonaPlatform::Internal_Reset() { Platform().reset(); }

ENG_COMPONENT(AndroidAddPlatformScript)
ENG_COMPONENT(PVCallbackListerner)
ENG_COMPONENT(PVGameSdk)
ENG_COMPONENT(PVGameScripts)
ENG_COMPONENT(PavonaControl)
