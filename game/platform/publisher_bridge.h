#pragma once
// The seam to the publisher's login and payment SDK of the Android store
// edition. The SDK lives outside the game; here are the platform object that
// sets up the bridge's components, their configuration, and the login with
// its two callbacks. Nothing in this build starts a login. Off Android the
// login is the null one: it fails at once with "not available".
#include <functional>
#include <memory>
#include <string>

#include "engine/objects/component.h"
#include "engine/objects/game_object.h"

class BaseLogin {
public:
    using SuccessHandle = std::function<void()>;
    using FailHandle = std::function<void(const std::string& reason)>;

    virtual ~BaseLogin() = default;
    SuccessHandle successHnadle;
    FailHandle failHandle;
    bool isBusy = false;
    bool isInit = false;

    void Init();
    // Ignored while a login runs.
    void StartLogin(SuccessHandle success, FailHandle fail);
    void LoginSuccessHandle();
    void LoginFailHandle(const std::string& reason);

protected:
    virtual void OnInitHandle() {}
    // The SDK sign-in; must end in LoginSuccessHandle or LoginFailHandle.
    virtual void OnLoginHandle() = 0;
};

// The login of platforms without the publisher's SDK.
class NullPublisherLogin : public BaseLogin {
protected:
    void OnLoginHandle() override { LoginFailHandle("not available"); }
};

// The first T among the parent's descendants, or a new child object of that
// name carrying a new T.
template <class T> T* GetOrAddPlatformComponent(eng::GameObject* parent, const std::string& name) {
    for (auto& child : parent->children())
        if (T* found = child->GetComponentInChildren<T>(true)) return found;
    return eng::GameObject::Create(name, parent)->AddComponent<T>();
}

class AndroidPlatformBase {
public:
    virtual ~AndroidPlatformBase() = default;
    virtual void Init(eng::GameObject* obj) {}
    virtual void Run() {}
};

// Holds the platform of an edition (set by code: the class is chosen per build).
class AndroidAddPlatformScript : public eng::Component {
public:
    std::shared_ptr<AndroidPlatformBase> platformBase;
};

class PVCallbackListerner : public eng::Component {};  // the SDK calls back by object name
class PVGameSdk : public eng::Component {};            // the SDK facade
class PavonaControl : public eng::Component {};

// The SDK's configuration for this edition. Fields left empty in the scene
// are read from the settings asset "PavonaSdk" when the component wakes;
// malformed values are logged.
class PVGameScripts : public eng::Component {
public:
    std::string merchant_id, appid, serverid, appkey, server_name;
    static inline PVGameScripts* instance = nullptr;
    bool isLogIn = false;
    bool IsLogIn() const { return isLogIn; }

    // Digits for the three ids, 32 hexadecimal characters for the key.
    bool IsConfigValid(std::string* why = nullptr) const;

    template <class B> static void Describe(B& b) {
        b.field("merchant_id", &PVGameScripts::merchant_id)
            .field("appid", &PVGameScripts::appid)
            .field("serverid", &PVGameScripts::serverid)
            .field("appkey", &PVGameScripts::appkey)
            .field("server_name", &PVGameScripts::server_name);
    }

protected:
    void Awake() override;
    void OnDestroy() override;
};

class PavonaPlatform : public AndroidPlatformBase {
public:
    bool isInit = false;
    static PavonaPlatform& Instance();
    // Once: the listener found under obj, or a child "Pavona" made for it,
    // then the SDK facade and the configuration beside it.
    void Init(eng::GameObject* obj) override;
    static void Internal_Reset();  // tests
};
