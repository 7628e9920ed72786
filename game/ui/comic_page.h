#pragma once
// A comic page between two rooms: its panels appear one after the other,
// each fading in with its caption in the current language; a tap, a click,
// the keyboard's confirm or the pad's confirm button moves on (finishing a
// panel still fading in first), and after the last panel the end object is
// shown, which carries whatever leaves the page.
//
//   - comicPage: { _panels: panels, _next: next, _end: end, _dialogIndex: 3100 }
//
// Panel i (from 0) takes dialogue `_dialogIndex` + i as its caption, written
// on its child "caption" (a text mesh); a panel without one has none.
#include "engine/objects/component.h"
#include "engine/objects/handle.h"
#include "game/text/dialog_index.h"

namespace eng {
class GameObject;
}

class comicPage : public eng::Component {
public:
    eng::Handle<eng::GameObject> _panels;  // its children, in order
    eng::Handle<eng::GameObject> _next;    // the "go on" prompt, shown while a panel waits
    eng::Handle<eng::GameObject> _end;     // shown after the last panel
    DialogIndex _dialogIndex = DialogIndex::None;
    float _fadeTime = 0.5f;  // seconds a panel takes to fade in
    float _holdTime = 0.4f;  // seconds a fully shown panel ignores input, so one tap moves one panel

    int shown() const { return shown_; }  // panels on the page so far
    // Moves on as a tap does.
    void Next();

    template <class B> static void Describe(B& b);

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Show(int index);
    void Settle();
    int Count() const;
    int shown_ = 0;
    float since_ = 0;    // seconds since the last panel began to show
    float readyAt_ = 0;  // when it takes the tap that moves on
    bool done_ = false;
};
