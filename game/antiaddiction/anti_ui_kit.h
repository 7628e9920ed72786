/*
 * Declares components that find their parts on their own object or receive them through Describe,
 * and do their set-up in the awake and start hooks. The frame animation is a small state machine:
 * the play methods only set flags, and Update does the stepping. The anchor component picks one of
 * two AnchorData sets, which the FieldIO specialisation reads from scene files.
 */
#pragma once
// Small pieces of the module's window kit: short notices, frame
// animation on an image, a draggable panel that glides back on screen,
// anchors by orientation, and the module's font on plain labels.
#include <memory>
#include <string>
#include <vector>

#include "engine/objects/field_io.h"
#include "engine/render/texture.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect_transform.h"
#include "game/antiaddiction/anti_base_object.h"

enum class MessageBoardType { Normal = 0, Error = 1 };

class AntiMessageBoard : public AntiBaseObject {
public:
    eng::Handle<eng::Text> contentText;
    eng::Handle<eng::UiImage> bgImg;
    eng::Color normalColor{1, 1, 1, 1};
    eng::Color errorColor{1, 0, 0, 1};
    // True from Show until the stay is over; the fade-in listener tests it before it starts Stay.
    bool isShow = false;

    // A notice on the module's top layer: fades in, stays 2 s, fades out.
    static void ShowMessage(const std::string& message, MessageBoardType messageType = MessageBoardType::Normal);
    void Show(const std::string& message, MessageBoardType type);

    template <class B> static void Describe(B& b) {
        b.field("contentText", &AntiMessageBoard::contentText)
            .field("bgImg", &AntiMessageBoard::bgImg)
            .field("normalColor", &AntiMessageBoard::normalColor)
            .field("errorColor", &AntiMessageBoard::errorColor);
    }

private:
    // Started by the fade-in's finish listener; it ends by starting the fade that destroys the
    // object.
    eng::Routine Stay();
};

class AntiLoadingAnimation : public AntiBaseObject {
public:
    eng::Handle<eng::UiImage> ImageSource;
    int mCurFrame = 0;
    // Seconds gathered since the last frame change.
    float mDelta = 0;
    float FPS = 5;
    std::vector<std::shared_ptr<eng::Sprite>> SpriteFrames;
    bool IsPlaying = false;
    bool Foward = true;
    bool AutoPlay = false;
    bool Loop = false;

    // Signed, so that it compares correctly with the index -1 that a backward step from frame 0
    // produces.
    int FrameCount() const { return static_cast<int>(SpriteFrames.size()); }
    void Play() {
        IsPlaying = true;
        Foward = true;
    }
    // Continues from the current frame and does not jump to the last one. At frame 0 with Loop
    // off, the first step therefore ends playback.
    void PlayReverse() {
        IsPlaying = true;
        Foward = false;
    }
    void Pause() { IsPlaying = false; }
    void Resume() { IsPlaying = true; }
    // Returns to frame 0 and shows it, unlike Pause(), which keeps the frame and the gathered time
    // for Resume().
    void Stop() {
        IsPlaying = false;
        mCurFrame = 0;
        SetSprite(0);
        mDelta = 0;
    }
    void Rewind() {
        Stop();
        Play();
    }
    void SetSprite(int idx);

    template <class B> static void Describe(B& b) {
        b.field("FPS", &AntiLoadingAnimation::FPS)
            .field("SpriteFrames", &AntiLoadingAnimation::SpriteFrames)
            .field("AutoPlay", &AntiLoadingAnimation::AutoPlay)
            .field("Loop", &AntiLoadingAnimation::Loop);
    }

protected:
    // Taken from the own object on awake, replacing any earlier value, which is why it is not a
    // described field.
    void OnAwake() override { ImageSource = GetComponent<eng::UiImage>(); }
    void OnStart() override {
        // Start decides the playing state, so a Play() made before it is undone unless AutoPlay is
        // set.
        if (AutoPlay) Play();
        else IsPlaying = false;
    }
    void Update() override;
};

class AntiDragContent : public AntiBaseObject,
                        public eng::IBeginDragHandler,
                        public eng::IDragHandler,
                        public eng::IEndDragHandler {
public:
    // Panel position minus press position, set when a drag begins and added to the pointer on each
    // move.
    eng::Vec2 _offset;

    void OnBeginDrag(eng::PointerEventData& e) override;
    void OnDrag(eng::PointerEventData& e) override;
    void OnEndDrag(eng::PointerEventData& e) override;
    // Where a panel of that centre and half size must go to be on screen.
    static eng::Vec2 OnScreen(eng::Vec2 pos, eng::Vec2 half, eng::Vec2 screen);

private:
    eng::RectTransform* Rect();
    // Filled by Rect() on first use and looked up again if the handle goes empty.
    eng::Handle<eng::RectTransform> _rectTransform;
};

struct AnchorData {
    // Equal minimum and maximum at 0.5 anchor the element to its parent's centre point.
    eng::Vec2 anchorMin{0.5f, 0.5f};
    eng::Vec2 anchorMax{0.5f, 0.5f};
};

// Scene files write it as { anchorMin: [x, y], anchorMax: [x, y] }.
template <> struct eng::FieldIO<AnchorData> {
    // The anchors are plain numbers without object references, so Remap has nothing to do.
    static constexpr bool kHasRefs = false;
    static std::string Name() { return "anchors"; }
    static void Read(AnchorData& v, const Yaml& n, FieldReader& r) {
        if (!n.IsMap()) throw FieldError("expected { anchorMin, anchorMax }, got " + detail::Describe(n));
        // A missing key leaves the value as it was: { anchorMin: [0, 0] } on a default object
        // keeps anchorMax at (0.5, 0.5). Anything but a map throws.
        if (n["anchorMin"].IsDefined()) FieldIO<Vec2>::Read(v.anchorMin, n["anchorMin"], r);
        if (n["anchorMax"].IsDefined()) FieldIO<Vec2>::Read(v.anchorMax, n["anchorMax"], r);
    }
    static void Remap(AnchorData&, const ObjectMap&) {}
};

class AntiUIAutoFix : public AntiBaseObject {
public:
    AnchorData horizontalData, verticalData;
    bool isHorizontal = true;

    void Apply();

    template <class B> static void Describe(B& b) {
        b.field("horizontalData", &AntiUIAutoFix::horizontalData).field("verticalData", &AntiUIAutoFix::verticalData);
    }

protected:
    // Runs once; after a later change of orientation, Apply() has to be called again.
    void OnStart() override { Apply(); }
};

class AntiText : public AntiBaseObject {
protected:
    void OnStart() override;
};

class AntiInit : public AntiBaseObject {
public:
    eng::Handle<eng::GameObject> darkMode;
    template <class B> static void Describe(B& b) { b.field("darkMode", &AntiInit::darkMode); }
};
