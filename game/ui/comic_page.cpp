/*
 * Runs the page as a small state machine on since_, the seconds the newest panel has been up.
 * OnEnable hides the panels and calls Show(0); Update advances since_, sets the alpha and passes a
 * press to Next, which ends a running fade through Settle or, once readyAt_ is reached, shows the
 * panel after. When Show runs past the last child it sets done_, and Update and Next return at
 * once until the page is enabled again.
 */
#include "game/ui/comic_page.h"

#include <algorithm>

#include "engine/objects/game_object.h"
#include "engine/objects/registry.h"
#include "engine/routines/time.h"
#include "engine/text/text_mesh.h"
#include "game/components/component_helpers.h"
#include "game/core/game_manager.h"
#include "game/input/input_manager.h"
#include "game/text/ng_text_mesh_mgr.h"

template <class B> void comicPage::Describe(B& b) {
    b.field("_panels", &comicPage::_panels)
        .field("_next", &comicPage::_next)
        .field("_end", &comicPage::_end)
        .field("_dialogIndex", &comicPage::_dialogIndex)
        .field("_fadeTime", &comicPage::_fadeTime)
        .field("_holdTime", &comicPage::_holdTime)
        .method("Next", &comicPage::Next);
}
ENG_COMPONENT(comicPage)

int comicPage::Count() const { return _panels ? _panels->childCount() : 0; }

void comicPage::OnEnable() {
    for (int i = 0; i < Count(); ++i) _panels->GetChild(i)->SetActive(false);
    components::SetActive(_end.get(), false);
    shown_ = 0;
    done_ = false;
    Show(0);
}

void comicPage::Show(int index) {
    // Without panels Count() is 0, so Show(0) from OnEnable lands here and goes straight to the
    // end object.
    if (index >= Count()) {
        components::SetActive(_next.get(), false);
        components::SetActive(_end.get(), true);
        done_ = true;
        return;
    }
    eng::GameObject* panel = _panels->GetChild(index);
    panel->SetActive(true);
    if (eng::GameObject* caption = panel->FindChild("caption"))
        if (auto* text = caption->GetComponent<eng::TextMesh>()) {
            std::string longest;
            auto lines =
                NgTextMeshMgr::GetText(static_cast<DialogIndex>(static_cast<int>(_dialogIndex) + index), longest);
            text->text = lines.empty() ? std::string() : lines.front();
        }
    components::SetAlpha(components::SpritesBelow(panel, 0, -1), _fadeTime > 0 ? 0.f : 1.f);
    components::SetActive(_next.get(), false);
    shown_ = index + 1;
    since_ = 0;
    readyAt_ = _fadeTime + _holdTime;
}

// The panel being shown at full strength at once.
void comicPage::Settle() {
    // Ends the fade but restarts the hold: with 0.5 and 0.4, a tap at 0.2 s puts since_ at 0.5 and
    // readyAt_ at 0.9.
    since_ = std::max(since_, _fadeTime);
    readyAt_ = since_ + _holdTime;
    components::SetAlpha(components::SpritesBelow(_panels->GetChild(shown_ - 1), 0, -1), 1);
}

void comicPage::Next() {
    if (done_ || shown_ == 0) return;
    if (since_ < _fadeTime) Settle();
    else if (since_ >= readyAt_) Show(shown_);
}

void comicPage::Update() {
    if (done_ || shown_ == 0) return;
    const float before = since_;
    since_ += eng::Time::deltaTime;
    // Tests the time before this frame, so the frame that crosses _fadeTime still sets the alpha
    // to 1.
    if (before < _fadeTime) {
        const float a = _fadeTime > 0 ? std::min(1.f, since_ / _fadeTime) : 1.f;
        components::SetAlpha(components::SpritesBelow(_panels->GetChild(shown_ - 1), 0, -1), a);
    }
    components::SetActive(_next.get(), since_ >= readyAt_);
    gameManager* gm = gameManager::Ins();
    if (gm && (gm->WindowOpen() || gm->WindowHasKeys())) return;  // a menu has the input
    if (InputManager::GetMouseButtonDown(0) || InputManager::IsConfirmDown() || InputManager::IsKeyboardConfirmDown())
        Next();
}
