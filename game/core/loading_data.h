#pragma once
// The boot component of the first scene: it pumps the input facade for the
// whole run, signs in to the save system (again on failure) and then opens
// the logos with the game manager added on top (or, with --scene NAME,
// enters that scene by door 1 once the manager is up).
#include <functional>
#include <memory>
#include <string>

#include "engine/objects/component.h"

class BaseLoginFlow;

class LoadingData : public eng::Component {
public:
    std::shared_ptr<BaseLoginFlow> baseLoginFlow;
    static inline std::string editorGotoScene = "0";
    static inline bool isInit = false;

    // Makes the login flow; tests put a scripted one here.
    static inline std::function<std::shared_ptr<BaseLoginFlow>(bool enableSlot)> createLoginFlow;

    void LoadData();
    void LoginSuccess();
    void LoginFail(const std::string& reason);
    void StartGame();
    void delayGotoScene();
    static void Init();

    // Sign-ins tried before the game goes on without its save.
    static constexpr int kLoginTries = 5;

    template <class B> static void Describe(B& b) {
        b.method("LoadData", &LoadingData::LoadData).method("StartGame", &LoadingData::StartGame);
        b.method("delayGotoScene", &LoadingData::delayGotoScene);
    }

protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void StartLogin();
    void EnterStartScene();
    std::string enterScene_;  // --scene's room, entered once the manager is up
    bool retryLogin_ = false;
    int loginFailures_ = 0;
    int sceneLoadedHook_ = -1;
};
