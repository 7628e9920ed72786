#pragma once
// The module's window manager: windows are registered by screen name,
// loaded from "Windows/<resource>" on first open, cached, stacked in the
// order they opened, with one dark backdrop beneath the topmost modal one.
#include <map>
#include <string>
#include <vector>

#include "engine/ui/graphic.h"
#include "engine/ui/pointer_events.h"
#include "game/antiaddiction/anti_screen.h"

class AntiDarkModal : public AntiBaseObject, public eng::IPointerClickHandler {
public:
    eng::Handle<eng::UiImage> darkImage;
    eng::Handle<AntiWindow> bindWindow;
    int _currentDepth = 0;

    void Show(AntiWindow* window);
    void Close();
    void OnPointerClick(eng::PointerEventData&) override;

    template <class B> static void Describe(B& b) { b.field("darkImage", &AntiDarkModal::darkImage); }
};

// A host's own dimmer, shown and hidden with the backdrop.
class NGUIDarkModle : public AntiBaseObject {
public:
    static inline eng::Handle<NGUIDarkModle> instance;

protected:
    void OnAwake() override {
        instance = this;
        gameObject()->SetActive(false);
    }
};

class AntiGUIControl {
public:
    struct ScreenCacheCfg {
        std::string screenName;
        std::string resourceName;
    };

    static inline AntiEvent<> On_WindowChangeHandle;

    static void Internal_Init(eng::GameObject* windowLayerParent);
    static bool CheckInit() { return _isInit; }
    // Works before initialisation; a second one for a name is refused.
    static bool RegisterWindow(const ScreenCacheCfg& cfg);

    static void OpenWindow(const std::string& screenName) { OpenWindow(screenName, false, {}); }
    static void OpenWindow(const std::string& screenName, bool closeCurrent, const AntiArgs& args);
    static void CloseWindow(const std::string& screenName);
    static void CloseCurrentWindow();
    static void OpenOrCloseWindow(const std::string& screenName);
    static void CloseAllWindows();

    // The cached window, else loaded; nullptr when it cannot be.
    static AntiWindow* GetWindow(const std::string& name);
    static bool IsWindowShow(const std::string& name);
    static bool IsCurrentWindow(const std::string& name) {
        return _isInit && !name.empty() && currentWindowName == name;
    }
    static const std::string& CurrentWindowName() { return currentWindowName; }
    static AntiWindow* CurrentWindow();
    static const std::vector<std::string>& CurrentWindowList() { return showWindowList; }

    static void SetDarkMode(eng::GameObject* obj) { otherDarkModel = obj; }
    static AntiDarkModal* DarkModal() { return darkModal.get(); }
    static eng::GameObject* WindowLayer() { return _windowLayerParent.get(); }

    static void CleanUICache();
    static void CleanWindowCache() { CleanUICache(); }
    static void CleanWindow(const std::string& name);

    // A copy of `templ` under `parent` keeping its local placement.
    static eng::GameObject* Instance(eng::GameObject* templ, eng::GameObject* parent);

    // Forgets everything (a host restarting the module, and tests).
    static void Internal_Reset();

private:
    static void ChangeWindow(const std::string& name, bool show, const AntiArgs& args);
    static void UpdateCurrent();
    static void RefreshDark();

    static inline std::string currentWindowName;
    static inline eng::Handle<eng::GameObject> _windowLayerParent;
    static inline std::vector<std::string> showWindowList;
    static inline std::map<std::string, eng::Handle<AntiWindow>> cacheWindows;
    static inline std::map<std::string, ScreenCacheCfg> cacheWindowCfgs;
    static inline eng::Handle<AntiDarkModal> darkModal;
    static inline eng::Handle<eng::GameObject> otherDarkModel;
    static inline bool _isInit = false;
    static inline int subs_[3] = {0, 0, 0};
};
