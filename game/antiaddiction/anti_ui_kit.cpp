/*
 * Puts the window kit's behaviour on top of the tween engine. A notice is a chain of callbacks:
 * ShowMessage instantiates the board, Show fades it in, the finish listener starts Stay, and Stay
 * fades it out and destroys it, with `isShow` telling the two fades apart. Frame animation gathers
 * frame time until a step is due. Dragging moves the panel freely and corrects its place only on
 * release, with a short glide.
 */
#include "game/antiaddiction/anti_ui_kit.h"

#include "engine/objects/registry.h"
#include "engine/objects/resources.h"
#include "engine/objects/scene.h"
#include "engine/routines/time.h"
#include "engine/ui/canvas.h"
#include "game/antiaddiction/anti_addiction_system.h"
#include "game/antiaddiction/anti_tweener.h"

ENG_COMPONENT(AntiMessageBoard)
ENG_COMPONENT(AntiLoadingAnimation)
ENG_COMPONENT(AntiDragContent)
ENG_COMPONENT(AntiUIAutoFix)
ENG_COMPONENT(AntiText)
ENG_COMPONENT(AntiInit)

// ---- message board

void AntiMessageBoard::ShowMessage(const std::string& message, MessageBoardType type) {
    auto t = eng::Resources::Load<eng::Template>("AntiMessageBoard");
    auto* sys = AntiAddictionSystem::Existing();
    eng::GameObject* layer = sys ? sys->AntiUILayer() : nullptr;
    // Without the template or the module's layer the notice is dropped silently.
    if (!t || !layer) return;
    eng::GameObject* go = eng::Instantiate(t, layer);
    if (auto* rt = go->GetComponent<eng::RectTransform>()) rt->anchoredPosition = {0, 0};
    go->transform().SetLocalScale({1, 1, 1});
    if (auto* board = go->GetComponent<AntiMessageBoard>()) board->Show(message, type);
}

void AntiMessageBoard::Show(const std::string& message, MessageBoardType type) {
    isShow = true;
    if (contentText) contentText->text = message;
    if (bgImg) {
        eng::Color c = type == MessageBoardType::Error ? errorColor : normalColor;
        // Only the colour changes; the background keeps the alpha it already has.
        c.a = bgImg->color->a;
        bgImg->color = c;
    }
    if (!GetComponent<eng::CanvasGroup>()) gameObject()->AddComponent<eng::CanvasGroup>();
    // The tween fades from the current alpha, so this must be 0 before Begin or there would be no
    // visible fade-in.
    GetComponent<eng::CanvasGroup>()->alpha = 0;
    // The listener may run after the board is gone; the handle then tests false, where a captured
    // `this` would dangle.
    eng::Handle<AntiMessageBoard> self(this);
    AntiTweenAlpha::Begin(gameObject(), 0.5f, 1)->SetOnFinished([self] {
        if (self && self->isShow) self->StartRoutine("Stay", self->Stay());
    });
}

eng::Routine AntiMessageBoard::Stay() {
    // Real time, so the notice also goes away while the game's time scale is 0.
    co_await eng::WaitForSecondsRealtime{2};
    // Cleared before the second fade, so the fade-in listener does nothing if it is called again.
    isShow = false;
    eng::Handle<AntiMessageBoard> self(this);
    AntiTweenAlpha::Begin(gameObject(), 0.5f, 0)->SetOnFinished([self] {
        if (self) eng::Destroy(self->gameObject());
    });
}

// ---- frame animation

void AntiLoadingAnimation::SetSprite(int idx) {
    // Also covers an empty frame list, for which Stop() still asks for frame 0.
    if (!ImageSource || idx < 0 || idx >= FrameCount()) return;
    ImageSource->sprite = SpriteFrames[idx];
    ImageSource->SetNativeSize();
}

void AntiLoadingAnimation::Update() {
    // The FPS test also protects the division below.
    if (!IsPlaying || SpriteFrames.empty() || FPS <= 0) return;
    mDelta += eng::Time::deltaTime;
    if (mDelta <= 1.0f / FPS) return;
    // At most one frame per update, and the surplus is dropped: at 5 FPS a step is due past 0.2 s,
    // and a 0.25 s update advances one frame, not 1.25.
    mDelta = 0;
    int next = mCurFrame + (Foward ? 1 : -1);
    if (next >= FrameCount()) {
        if (!Loop) {
            // mCurFrame is left alone, so the last picture shown stays up.
            IsPlaying = false;
            return;
        }
        next = 0;
    } else if (next < 0) {
        if (!Loop) {
            IsPlaying = false;
            return;
        }
        next = FrameCount() - 1;
    }
    mCurFrame = next;
    SetSprite(mCurFrame);
}

// ---- drag panel

eng::RectTransform* AntiDragContent::Rect() {
    if (!_rectTransform) _rectTransform = GetComponent<eng::RectTransform>();
    return _rectTransform.get();
}

void AntiDragContent::OnBeginDrag(eng::PointerEventData& e) {
    // From where the press began, so the panel does not jump by the
    // distance the pointer had to move before a drag counts.
    if (auto* rt = Rect()) _offset = rt->position().xy() - e.pressPosition;
}

void AntiDragContent::OnDrag(eng::PointerEventData& e) {
    // Pressed at x 100 with the panel at 300, the offset is 200; a pointer at 110 puts the panel
    // at 310.
    if (auto* rt = Rect()) rt->SetPosition(eng::Vec3(e.position + _offset));
}

eng::Vec2 AntiDragContent::OnScreen(eng::Vec2 p, eng::Vec2 h, eng::Vec2 screen) {
    // With a half width of 50 on a 400 wide screen, a centre at 30 moves to 50 and one at 380
    // moves to 350.
    if (p.x - h.x < 0) p.x = h.x;
    else if (p.x + h.x > screen.x) p.x = screen.x - h.x;
    if (p.y - h.y < 0) p.y = h.y;
    else if (p.y + h.y > screen.y) p.y = screen.y - h.y;
    return p;
}

void AntiDragContent::OnEndDrag(eng::PointerEventData&) {
    auto* rt = Rect();
    if (!rt) return;
    eng::Rect r = rt->screenRect();
    eng::Vec2 half{r.width * 0.5f, r.height * 0.5f};
    // The glide moves the pivot; work with the rectangle's centre.
    eng::Vec2 centre{r.x + half.x, r.y + half.y};
    eng::Vec2 target = OnScreen(centre, half, eng::Canvas::screenSize());
    // Only the shift between the centres is added, so the result holds for any pivot; a panel
    // already on screen gets a shift of zero.
    eng::Vec3 pos = rt->position() + eng::Vec3(target - centre);
    AntiTweenPosition::Begin(gameObject(), 0.2f, pos, true);
}

// ---- anchors and font

void AntiUIAutoFix::Apply() {
    if (auto* sys = AntiAddictionSystem::Existing()) isHorizontal = sys->IsLandscape();
    else isHorizontal = true;
    auto* rt = GetComponent<eng::RectTransform>();
    if (!rt) return;
    const AnchorData& d = isHorizontal ? horizontalData : verticalData;
    rt->anchorMin = d.anchorMin;
    rt->anchorMax = d.anchorMax;
}

void AntiText::OnStart() {
    auto* label = GetComponent<eng::Text>();
    AntiSetting* s = AntiSetting::Instance();
    // A label keeps its own font when the settings name none.
    if (label && s && s->textFont && label->font != s->textFont) label->font = s->textFont;
}
