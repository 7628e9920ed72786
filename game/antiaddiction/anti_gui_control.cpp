/*
 * Opens, stacks, caches and closes windows by screen name. Opening goes through ChangeWindow and
 * GetWindow to the window itself, whose showing, closing and closed events come back to the
 * listeners set in Internal_Init. Those listeners keep showWindowList, and UpdateCurrent derives
 * the current window and the backdrop from its last entries. Internal_Init must run first: until
 * then opening and closing do nothing, while registering names already works.
 */
#include "game/antiaddiction/anti_gui_control.h"

#include <algorithm>

#include "engine/objects/registry.h"
#include "engine/objects/resources.h"
#include "engine/objects/scene.h"
#include "engine/platform/log.h"
#include "engine/ui/rect_transform.h"
#include "game/antiaddiction/anti_navigation.h"

ENG_COMPONENT(AntiDarkModal)
ENG_COMPONENT(NGUIDarkModle)

void AntiDarkModal::Show(AntiWindow* window) {
    bindWindow = window;
    gameObject()->SetActive(true);
    eng::GameObject* wgo = window->gameObject();
    // Sibling indexes only compare under one parent, so the backdrop moves to the window's parent
    // before they are read.
    if (gameObject()->parent() != wgo->parent()) gameObject()->SetParent(wgo->parent(), false);
    // Directly beneath the window: take its index, which pushes it up one.
    int index = wgo->GetSiblingIndex();
    int mine = gameObject()->GetSiblingIndex();
    // Taking the backdrop out from below the window shifts the window down one. Backdrop at 0 and
    // window at 2: the target becomes 1, and the window stays at 2. Backdrop at 3 and window at 1:
    // the target stays 1, and the window moves to 2.
    if (mine < index) index -= 1;
    gameObject()->SetSiblingIndex(index);
    _currentDepth = gameObject()->GetSiblingIndex();
    if (darkImage) darkImage->color.Set(&eng::Color::a, window->modalAlpha);
}

void AntiDarkModal::Close() {
    bindWindow = nullptr;
    gameObject()->SetActive(false);
}

void AntiDarkModal::OnPointerClick(eng::PointerEventData&) {
    // The window decides what a click outside it means; with no bound window the click is dropped.
    if (bindWindow) bindWindow->ClickDarkModal();
}

void AntiGUIControl::Internal_Init(eng::GameObject* windowLayerParent) {
    // A second call or a null layer changes nothing, so the listeners below are added once per
    // initialisation.
    if (_isInit || !windowLayerParent) return;
    _windowLayerParent = windowLayerParent;
    subs_[0] = AntiScreen::On_ShowingHandle.Add([](AntiScreen* s) {
        auto* w = dynamic_cast<AntiWindow*>(s);
        if (!w) return;
        // A name is listed once, at the end, so the list runs from the oldest opened window to the
        // newest.
        if (std::find(showWindowList.begin(), showWindowList.end(), w->screenName) == showWindowList.end())
            showWindowList.push_back(w->screenName);
        UpdateCurrent();
    });
    subs_[1] = AntiScreen::On_ClosingHandle.Add([](AntiScreen* s) {
        auto* w = dynamic_cast<AntiWindow*>(s);
        if (!w) return;
        std::erase(showWindowList, w->screenName);
        UpdateCurrent();
    });
    subs_[2] = AntiScreen::On_ClosedHandle.Add([](AntiScreen* s) {
        auto* w = dynamic_cast<AntiWindow*>(s);
        if (!w) return;
        // A window closed without its closing step must not stay listed.
        if (std::find(showWindowList.begin(), showWindowList.end(), w->screenName) != showWindowList.end()) {
            std::erase(showWindowList, w->screenName);
            UpdateCurrent();
        }
        if (w->donotCache) {
            // The entry goes before the object does, so the next GetWindow loads a fresh copy
            // instead of finding this one.
            cacheWindows.erase(w->screenName);
            eng::Destroy(w->gameObject());
        }
    });
    _isInit = true;

    // The backdrop is optional. Without its template darkModal stays empty and RefreshDark returns
    // at once, leaving the host's dimmers untouched too.
    if (auto t = eng::Resources::Load<eng::Template>("AntiDarkModal")) {
        eng::GameObject* go = eng::Instantiate(t, windowLayerParent);
        go->name = "DarkModal";
        if (auto* rt = go->GetComponent<eng::RectTransform>()) rt->Stretch();
        darkModal = go->GetComponent<AntiDarkModal>();
        // A bare template will do: the component is added if absent, and the image is taken from
        // the root object if the field was not set.
        if (!darkModal) darkModal = go->AddComponent<AntiDarkModal>();
        if (!darkModal->darkImage) darkModal->darkImage = go->GetComponent<eng::UiImage>();
        go->SetActive(false);
    }
    if (!windowLayerParent->GetComponent<AntiUINavigation>()) windowLayerParent->AddComponent<AntiUINavigation>();
}

// Forgets the windows without destroying their objects. The registrations in cacheWindowCfgs stay,
// so names need not be registered again before the next Internal_Init.
void AntiGUIControl::Internal_Reset() {
    AntiScreen::On_ShowingHandle.Remove(subs_[0]);
    AntiScreen::On_ClosingHandle.Remove(subs_[1]);
    AntiScreen::On_ClosedHandle.Remove(subs_[2]);
    subs_[0] = subs_[1] = subs_[2] = 0;
    currentWindowName.clear();
    _windowLayerParent = nullptr;
    showWindowList.clear();
    cacheWindows.clear();
    darkModal = nullptr;
    otherDarkModel = nullptr;
    _isInit = false;
    On_WindowChangeHandle.Clear();
}

bool AntiGUIControl::RegisterWindow(const ScreenCacheCfg& cfg) {
    // The first registration stays in force; a repeat is logged and refused.
    if (cacheWindowCfgs.count(cfg.screenName)) {
        eng::Log::Error("重复注册ScreenName：" + cfg.screenName);
        return false;
    }
    cacheWindowCfgs[cfg.screenName] = cfg;
    return true;
}

AntiWindow* AntiGUIControl::GetWindow(const std::string& name) {
    if (!_isInit || name.empty()) return nullptr;
    auto it = cacheWindows.find(name);
    if (it != cacheWindows.end()) {
        if (it->second) return it->second.get();
        // The handle is empty because the window's object was destroyed elsewhere, so the stale
        // entry is dropped and the window loaded again.
        cacheWindows.erase(it);
    }
    auto cfg = cacheWindowCfgs.find(name);
    // A registered resource name replaces the screen name in the path. "Pay" registered with
    // "PayWide" loads "Windows/PayWide"; unregistered, or with an empty resource name, it loads
    // "Windows/Pay".
    std::string path =
        "Windows/" +
        (cfg != cacheWindowCfgs.end() && !cfg->second.resourceName.empty() ? cfg->second.resourceName : name);
    auto t = eng::Resources::Load<eng::Template>(path);
    if (!t) {
        eng::Log::Error("未找到预制:" + path);
        return nullptr;
    }
    eng::GameObject* go = eng::Instantiate(t, _windowLayerParent.get());
    if (auto* rt = go->GetComponent<eng::RectTransform>()) rt->Stretch();
    else go->transform().SetLocalPosition({});
    auto* w = go->GetComponent<AntiWindow>();
    // A template without an AntiWindow on its root cannot be managed, so the copy is destroyed and
    // nothing is cached.
    if (!w) {
        eng::Log::Error(name + "预制未添加KivWindow脚本!");
        eng::Destroy(go);
        return nullptr;
    }
    // Set before the window can be shown, because the event listeners use screenName as the key
    // into both the list and the cache.
    w->screenName = name;
    cacheWindows[name] = w;
    return w;
}

void AntiGUIControl::ChangeWindow(const std::string& name, bool show, const AntiArgs& args) {
    if (name.empty()) return;
    if (show) {
        AntiWindow* w = GetWindow(name);
        if (!w) return;
        // Read before SetScreenShow, which may change the answer.
        bool wasOpen = w->IsOpened();
        w->gameObject()->SetAsLastSibling();
        w->SetScreenShow(args);
        // Already open: it only came to the top, so the backdrop follows.
        if (wasOpen) {
            std::erase(showWindowList, name);
            showWindowList.push_back(name);
            UpdateCurrent();
        }
    } else {
        // Looks only in the cache: closing a window that was never loaded must not load it.
        auto it = cacheWindows.find(name);
        // Do not read `name` after this call. CloseCurrentWindow passes currentWindowName by
        // reference, and the closing listener rewrites that string.
        if (it != cacheWindows.end() && it->second) it->second->SetScreenClose();
    }
}

void AntiGUIControl::OpenWindow(const std::string& screenName, bool closeCurrent, const AntiArgs& args) {
    if (!_isInit) return;
    // The old window is told to close before the new one opens, so the new name lands at the end
    // of the list.
    if (closeCurrent) CloseCurrentWindow();
    ChangeWindow(screenName, true, args);
}

void AntiGUIControl::CloseWindow(const std::string& screenName) {
    if (_isInit) ChangeWindow(screenName, false, {});
}

void AntiGUIControl::CloseCurrentWindow() {
    if (_isInit && !currentWindowName.empty()) CloseWindow(currentWindowName);
}

void AntiGUIControl::OpenOrCloseWindow(const std::string& screenName) {
    if (!_isInit) return;
    if (IsWindowShow(screenName)) CloseWindow(screenName);
    else OpenWindow(screenName);
}

void AntiGUIControl::CloseAllWindows() {
    if (!_isInit) return;
    // Works on a copy, since each close erases its name from showWindowList through the closing
    // listener.
    auto names = showWindowList;
    for (auto& n : names) CloseWindow(n);
}

bool AntiGUIControl::IsWindowShow(const std::string& name) {
    if (!_isInit) return false;
    auto it = cacheWindows.find(name);
    // A window not loaded yet, or already destroyed, counts as not shown.
    return it != cacheWindows.end() && it->second && it->second->IsShowed();
}

AntiWindow* AntiGUIControl::CurrentWindow() {
    if (!_isInit || currentWindowName.empty()) return nullptr;
    auto it = cacheWindows.find(currentWindowName);
    return it != cacheWindows.end() ? it->second.get() : nullptr;
}

void AntiGUIControl::UpdateCurrent() {
    // The newest listed window is the current one; an empty list gives an empty name. Listeners
    // run next and already see the new name, but the backdrop has not moved yet. One that opens or
    // closes a window re-enters here, and RefreshDark still ends up right because it reads the
    // list afresh.
    currentWindowName = showWindowList.empty() ? std::string() : showWindowList.back();
    On_WindowChangeHandle.Invoke();
    RefreshDark();
}

void AntiGUIControl::RefreshDark() {
    if (!darkModal) return;
    AntiWindow* top = nullptr;
    // Walks from the newest window back to the first live modal one. With a modal window opened
    // first and a plain one on top, the backdrop goes beneath the modal one, and both windows stay
    // above it.
    for (auto it = showWindowList.rbegin(); it != showWindowList.rend() && !top; ++it) {
        auto c = cacheWindows.find(*it);
        if (c != cacheWindows.end() && c->second && c->second->modal) top = c->second.get();
    }
    bool on = top != nullptr;
    if (on) darkModal->Show(top);
    else darkModal->Close();
    if (NGUIDarkModle::instance) NGUIDarkModle::instance->gameObject()->SetActive(on);
    if (otherDarkModel) otherDarkModel->SetActive(on);
}

void AntiGUIControl::CleanUICache() {
    if (!_isInit) return;
    for (auto it = cacheWindows.begin(); it != cacheWindows.end();) {
        AntiWindow* w = it->second.get();
        // Windows still shown or open keep their entries; the rest are destroyed and load again on
        // their next opening.
        if (w && (w->IsShowed() || w->IsOpened())) {
            ++it;
            continue;
        }
        if (w) eng::Destroy(w->gameObject());
        // erase returns the next entry, which keeps the loop valid while the map shrinks.
        it = cacheWindows.erase(it);
    }
}

void AntiGUIControl::CleanWindow(const std::string& name) {
    auto it = cacheWindows.find(name);
    if (it == cacheWindows.end()) return;
    if (it->second) {
        if (it->second->IsOpened()) it->second->SetScreenClose();
        eng::Destroy(it->second->gameObject());
    }
    cacheWindows.erase(name);
}

eng::GameObject* AntiGUIControl::Instance(eng::GameObject* templ, eng::GameObject* parent) {
    if (!templ) return nullptr;
    eng::GameObject* go = eng::Instantiate(templ, parent);
    go->transform().SetLocalPosition(templ->transform().localPosition());
    go->transform().SetLocalRotation(templ->transform().localRotation());
    go->transform().SetLocalScale(templ->transform().localScale());
    auto* src = templ->GetComponent<eng::RectTransform>();
    auto* dst = go->GetComponent<eng::RectTransform>();
    // Rect values are copied only when both objects have a RectTransform; otherwise the plain
    // local transform above is the whole placement.
    if (src && dst) {
        dst->anchorMin = src->anchorMin;
        dst->anchorMax = src->anchorMax;
        dst->pivot = src->pivot;
        dst->anchoredPosition = src->anchoredPosition;
        dst->sizeDelta = src->sizeDelta;
    }
    return go;
}
