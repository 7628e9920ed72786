#pragma once
// The logo scene: two timed logo fades over a cover, the health notice and
// the statutory publication notice.
#include <string>

#include "engine/objects/component.h"
#include "engine/objects/field_io.h"
#include "engine/objects/handle.h"

namespace eng {
class UiImage;
class Text;
}  // namespace eng

class Logo : public eng::Component {
public:
    float animDur = 2;
    eng::Handle<eng::UiImage> healthyNotice;
    eng::Handle<eng::UiImage> bg;
    eng::Handle<eng::UiImage> linnet;
    eng::Handle<eng::UiImage> quince;
    // Logos of other editions, never shown in this one.
    eng::Handle<eng::UiImage> consoleLogo, storeLogo, platformLogo;
    eng::Handle<eng::Text> noticeText;
    eng::Handle<eng::Text> plateNumber;

    // One fade in and one fade out of `target`; with `blackBg` the cover
    // stays clear, otherwise it follows the target's alpha.
    eng::Routine ShowLogo(eng::Handle<eng::UiImage> target, bool blackBg);

    template <class B> static void Describe(B& b);

protected:
    void Start() override;
    void Update() override;

private:
    eng::Routine Sequence();
};

// One edition's publication record.
struct ISBN {
    std::string titanic;
    std::string isbn;
    std::string publisher;
    std::string copyrightOwner = "著作权人：小灯笼游戏；";

    std::string GetText() const { return titanic + isbn + "\n" + publisher + "\n" + copyrightOwner; }
};

template <> struct eng::FieldIO<ISBN> {
    static constexpr bool kHasRefs = false;
    static std::string Name() { return "publication record"; }
    static void Read(ISBN& v, const Yaml& n, FieldReader& r);
    static void Remap(ISBN&, const ObjectMap&) {}
};

class ISBNController : public eng::Component {
public:
    std::string showText;
    ISBN computerGame, androidGameText, consoleGameText;
    eng::Handle<eng::GameObject> child;
    eng::Handle<eng::Text> text;

    void Init();
    void SetText(const std::string& value);  // the write-only SetText

    template <class B> static void Describe(B& b) {
        b.field("showText", &ISBNController::showText)
            .field("computerGame", &ISBNController::computerGame)
            .field("androidGameText", &ISBNController::androidGameText)
            .field("consoleGameText", &ISBNController::consoleGameText)
            .field("child", &ISBNController::child);
    }

protected:
    void Awake() override;
};
