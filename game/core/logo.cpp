/*
 * Plays the opening logos one after the other, then has the game manager change to scene "0". One
 * routine orders the logos and waits for a second one that fades each picture in and out; captions
 * and notice texts copy their alpha from a picture instead of keeping time themselves. The
 * publication record is read here from YAML, and its controller puts the text into a label on
 * waking.
 */
#include "game/core/logo.h"

#include <algorithm>

#include "engine/objects/game_object.h"
#include "engine/objects/registry.h"
#include "engine/objects/scene.h"
#include "engine/objects/yaml.h"
#include "engine/routines/time.h"
#include "engine/ui/graphic.h"
#include "game/core/game_manager.h"

template <class B> void Logo::Describe(B& b) {
    b.field("animDur", &Logo::animDur)
        .field("healthyNotice", &Logo::healthyNotice)
        .field("bg", &Logo::bg)
        .field("linnet", &Logo::linnet)
        .field("quince", &Logo::quince)
        .field("consoleLogo", &Logo::consoleLogo)
        .field("storeLogo", &Logo::storeLogo)
        .field("platformLogo", &Logo::platformLogo)
        .field("noticeText", &Logo::noticeText)
        .field("plateNumber", &Logo::plateNumber);
}
ENG_COMPONENT(Logo)
ENG_COMPONENT(ISBNController)

namespace {
void SetAlpha(eng::Graphic* g, float alpha) {
    if (g) g->color.Set(&eng::Color::a, alpha);
}
void CopyAlpha(const eng::Graphic* from, eng::Graphic* to) {
    if (from) SetAlpha(to, from->color->a);
}
}  // namespace

// A logo's caption: its text fades with the logo picture above it.
class logoCaption : public eng::Component {
public:
    eng::Handle<eng::UiImage> _source;
    template <class B> static void Describe(B& b) { b.field("_source", &logoCaption::_source); }

protected:
    void LateUpdate() override { CopyAlpha(_source.get(), GetComponent<eng::Graphic>()); }
};
ENG_COMPONENT(logoCaption)

void Logo::Start() {
    eng::Scenes::Prefetch("0");  // the title's pictures, while the logos play
    StartRoutine("Sequence", Sequence());
}

// The notice's two texts follow its picture's alpha, but only while noticeText is active in the
// hierarchy.
void Logo::Update() {
    if (!noticeText || !noticeText->gameObject()->activeInHierarchy()) return;
    CopyAlpha(healthyNotice.get(), noticeText.get());
    CopyAlpha(healthyNotice.get(), plateNumber.get());
}

eng::Routine Logo::Sequence() {
    co_await eng::WaitForSeconds{1};
    co_await StartRoutine("ShowLogo", ShowLogo(linnet, false));
    co_await StartRoutine("ShowLogo", ShowLogo(quince, true));
    if (gameManager::ins) gameManager::ins->ChangScene("0");
}

// Runs two phases of animDur seconds each. With animDur 2, alpha climbs from 0 to 1, flips
// direction once a passes 1, falls as 1 - a, and is set to exactly 0 when a passes 1 again, which
// ends the routine.
eng::Routine Logo::ShowLogo(eng::Handle<eng::UiImage> target, bool blackBg) {
    if (!target) co_return;
    double t0 = eng::Time::time;
    bool forward = true;
    float alpha = 0;
    SetAlpha(target.get(), 0);
    // Lets time move past t0: an alpha of exactly 0 on the first pass would end the fade at once.
    co_await eng::NextFrame{};
    if (!target) co_return;
    target->gameObject()->SetActive(true);
    for (;;) {
        float a = static_cast<float>((eng::Time::time - t0) / animDur);
        if (a > 1) {
            // The notice stays fully visible a while after its fade-in.
            if (target == healthyNotice) co_await eng::WaitForSeconds{3};
            alpha = forward ? 1.0f : 0.0f;
            // Read after the hold above, so those three seconds do not count towards the fade-out.
            t0 = eng::Time::time;
            forward = !forward;
        } else {
            alpha = forward ? a : 1 - a;
        }
        if (!target) co_return;
        SetAlpha(target.get(), std::clamp(alpha, 0.0f, 1.0f));
        // With blackBg the background picture stays transparent; otherwise it fades together with
        // the logo.
        SetAlpha(bg.get(), blackBg ? 0.0f : alpha);
        co_await eng::NextFrame{};
        if (alpha == 0) {
            if (target) target->gameObject()->SetActive(false);
            co_return;
        }
    }
}

// Keys may come in any order, and one that is left out keeps the value v already has.
void eng::FieldIO<ISBN>::Read(ISBN& v, const Yaml& n, FieldReader&) {
    if (!n.IsMap()) throw FieldError("expected a map of titanic, isbn, publisher, copyrightOwner");
    // A misspelt key would silently drop a line of a statutory notice.
    for (auto it : n) {
        std::string key = it.first.Scalar();
        std::string* out = key == "titanic"          ? &v.titanic
                           : key == "isbn"           ? &v.isbn
                           : key == "publisher"      ? &v.publisher
                           : key == "copyrightOwner" ? &v.copyrightOwner
                                                     : nullptr;
        if (!out) throw FieldError("unknown key '" + key + "' in a publication record");
        *out = detail::ReadString(it.second);
    }
}

// Init has to come first: SetText does nothing until the label has been found.
void ISBNController::Awake() {
    Init();
    SetText(androidGameText.GetText());
}

void ISBNController::Init() { text = child ? child->GetComponent<eng::Text>() : nullptr; }

void ISBNController::SetText(const std::string& value) {
    if (text) text->text = value;
}
