#include "game/text/ng_text_mesh.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string_view>

#include "engine/objects/game_object.h"
#include "engine/objects/registry.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/text/text_mesh.h"
#include "game/core/game_manager.h"
#include "game/text/ng_text_mesh_mgr.h"

template <class B> void NgTextMesh::Describe(B& b) {
    b.field("animType", &NgTextMesh::animType)
        .field("autoDir", &NgTextMesh::autoDir)
        .field("wordByWord", &NgTextMesh::wordByWord)
        .field("dialogIndex", &NgTextMesh::dialogIndex)
        .field("width", &NgTextMesh::width)
        .field("topOffsetY", &NgTextMesh::topOffsetY)
        .field("textMesh", &NgTextMesh::textMesh)
        .field("bgRoot", &NgTextMesh::bgRoot)
        .field("animObj1", &NgTextMesh::animObj1)
        .field("animObj2", &NgTextMesh::animObj2)
        .field("anchorRoot", &NgTextMesh::anchorRoot)
        .field("notScale", &NgTextMesh::notScale)
        .field("languageType", &NgTextMesh::languageType);
    b.routine("ShowWord", &NgTextMesh::ShowWord);
}
ENG_COMPONENT(NgTextMesh)

namespace {

const bool kAnimationTypes = eng::RegisterEnum<NgTextMesh::AnimationType>({
    {"None", NgTextMesh::AnimationType::None},
    {"TypeOne", NgTextMesh::AnimationType::TypeOne},
    {"TypeTwo", NgTextMesh::AnimationType::TypeTwo},
});

// The text cut into characters (UTF-8 code points, a stray byte alone).
std::vector<std::string_view> Characters(std::string_view s) {
    // The pieces are views into `s`, so the string must outlive them and stay unchanged while they
    // are used. "a，" gives two pieces, one of 1 byte and one of 3.
    std::vector<std::string_view> out;
    for (size_t i = 0; i < s.size();) {
        size_t j = i + 1;
        while (j < s.size() && (static_cast<unsigned char>(s[j]) & 0xC0) == 0x80) ++j;
        out.push_back(s.substr(i, j - i));
        i = j;
    }
    return out;
}

// Full-width marks that must not start a line: 。，？！、
bool IsClosingMark(std::string_view c) {
    return c == "\u3002" || c == "\uFF0C" || c == "\uFF1F" || c == "\uFF01" || c == "\u3001";
}

// Counts a missing manager as language 0. This number decides the font size and the background
// growth, while line breaking and typing speed go by NgTextMeshMgr::LanguageType.
int GameLanguage() {
    gameManager* gm = gameManager::Ins();
    return gm ? gm->_language : 0;
}

// Chinese and Japanese break between characters, the others between words.
bool CharacterMode() { return NgTextMeshMgr::LanguageType == 0 || NgTextMeshMgr::LanguageType == 2; }

// Sets the direction rather than toggling it, and keeps the size: -2 becomes 2 when positive, and
// a second call changes nothing.
void SetScaleSign(eng::Transform& t, bool positive) {
    eng::Vec3 s = t.localScale();
    s.x = positive ? std::abs(s.x) : -std::abs(s.x);
    t.SetLocalScale(s);
}

}  // namespace

// Half the width of a line, as ExtentOf also returns half. A mirrored parent makes the scale
// negative, so the sign is dropped: width 1.5 at scale -2 gives 3.
float NgTextMesh::Width() const { return std::abs(width * transform().lossyScale().x); }
float NgTextMesh::TopOffsetY() const { return std::abs(topOffsetY * transform().lossyScale().y); }

int NgTextMesh::sentenceCount() {
    Reset();
    return static_cast<int>(orginalText.size());
}

int NgTextMesh::ScreenWidth() { return eng::Screen::width(); }

void NgTextMesh::Awake() {
    NgTextMeshMgr::OnChangeLanguageHandle += Bind(this, &NgTextMesh::OnChangeLanguageHandle);
    // Done once, for language 0 only, and the result is cut to a whole number: size 24 becomes
    // 33.6 and then 33.
    if (GameLanguage() == 0 && !notScale && textMesh)
        textMesh->fontSize = static_cast<int>(static_cast<float>(textMesh->fontSize) * fontAndroidSizeScale);
}

void NgTextMesh::OnDestroy() {
    NgTextMeshMgr::OnChangeLanguageHandle -= Bind(this, &NgTextMesh::OnChangeLanguageHandle);
}

void NgTextMesh::Update() {
    if (autoDir) KeepOnScreen();
}

void NgTextMesh::Clear() {
    // Typing has to stop before the text is blanked, or a running ShowWord would go on adding
    // characters to it.
    StopAllRoutines();
    Reset();
    crrTextIndex = 0;
}

// The dialogue in the current language, and the bubble laid out for it.
void NgTextMesh::ReadDialogue() {
    // GetText replaces this string only with a longer one, so without the clearing a long sentence
    // of the previous language would still set the bubble's size.
    longestText.clear();
    orginalText = NgTextMeshMgr::GetText(dialogIndex, longestText);
    Refersh();
}

void NgTextMesh::Reset() {
    ReadDialogue();
    if (textMesh) {
        textMesh->text = std::string();
        textMesh->font = NgTextMeshMgr::font();
    }
}

void NgTextMesh::UpdateText() {
    // An id missing from the table leaves the bubble as it was.
    try {
        ReadDialogue();
        if (!textMesh || orginalText.empty()) return;
        // Shown whole, without typing, and crrTextIndex stays where it is.
        textMesh->text = FillContent(orginalText.front());
        KeepOnScreen();
    } catch (...) {
    }
}

// Types other than TypeOne get animObj2, None included, although Refersh switches both backgrounds
// off for None.
eng::Transform* NgTextMesh::Background() const {
    if (animType == AnimationType::TypeOne) {
        eng::GameObject* bg = animObj1 ? animObj1->FindChild("Bg") : nullptr;
        return bg ? &bg->transform() : nullptr;
    }
    return animObj2 ? &animObj2->transform() : nullptr;
}

void NgTextMesh::Refersh() {
    if (autoDir) Flip(true);
    if (!textMesh) return;
    textMesh->anchor = eng::TextAnchor::MiddleCenter;
    transform().SetLocalScale({1, 1, 1});
    textMesh->transform().SetLocalPosition({0, 0, 0});
    int lineCount = 1;
    textMesh->text = FillContent(lineCount, longestText);

    if (animObj1) animObj1->SetActive(animType == AnimationType::TypeOne);
    if (animObj2) animObj2->SetActive(animType == AnimationType::TypeTwo);
    eng::Transform* bg = Background();

    // The bubble fits the lines of the longest sentence: it grows by what
    // they need beyond its own height (the same gap below them as above),
    // upwards from its bottom. Sliced parts keep their outline and corners;
    // a background without them is stretched instead.
    const std::string fitted = textMesh->text;
    const float halfPic = NgTextMeshMgr::picSize.y / 100 * 0.5f;

    // Cancel the parents' scale, so the text keeps its authored size.
    eng::Vec3 world = transform().lossyScale();
    transform().SetLocalScale({world.x != 0 ? std::abs(1 / world.x) : 1, world.y != 0 ? std::abs(1 / world.y) : 1, 1});

    textMesh->text = fitted;
    // Shaped again at the size it covers on screen, the text comes out a
    // little taller than measured here: a tenth more keeps the gap below.
    const float needed = textMesh->bounds().height * 1.1f + 2 * TopOffsetY();
    const float grow = std::max(0.0f, needed - 2 * halfPic);
    const float top = bg ? Grow(*bg, grow) : halfPic;
    textMeshPos = {(bg ? bg->localPosition().x : 0) - Width(), top - TopOffsetY(), 0};
    textMesh->anchor = eng::TextAnchor::UpperLeft;
    textMesh->transform().SetLocalPosition(textMeshPos);
    textMesh->text = std::string();
    KeepOnScreen();
}

float NgTextMesh::Grow(eng::Transform& bg, float grow) {
    if (!slicedFound_) {
        slicedFound_ = true;
        for (auto& part : bg.gameObject()->children())
            if (auto* r = part->GetComponent<eng::SpriteRenderer>(); r && r->drawMode == eng::SpriteDrawMode::Sliced)
                sliced_.emplace_back(r, part->transform().localPosition().y);
    }
    const float halfPic = NgTextMeshMgr::picSize.y / 100 * 0.5f;
    const bool typeOne = animType == AnimationType::TypeOne;
    if (sliced_.empty()) {
        // Stretched about its middle (its outline with it); the first kind
        // is raised so that its bottom stays.
        const float scale = 1 + grow / (2 * halfPic);
        bg.SetLocalScale({1, scale, 1});
        if (typeOne) bg.SetLocalPosition({0, grow / 2, 0});
        return bg.localPosition().y + scale * halfPic;
    }
    // The parts reach up from the bottom, where the pointer meets them.
    bg.SetLocalScale({1, 1, 1});
    if (typeOne) bg.SetLocalPosition({0, 0, 0});
    for (auto& [part, homeY] : sliced_) {
        eng::SpriteRenderer* r = part.get();
        if (!r || !r->sprite.get()) continue;
        eng::Vec2 own = r->sprite->size();
        r->size = eng::Vec2{own.x, own.y + grow};
        eng::Vec3 at = r->transform().localPosition();
        r->transform().SetLocalPosition({at.x, homeY + grow / 2, at.z});
    }
    return bg.localPosition().y + halfPic + grow;
}

// Only the line being filled is measured: the lines above it are closed and
// fit already, except a word too long for any line, which must not push
// every later word onto a line of its own. It also keeps fitting linear in
// the number of lines.
float NgTextMesh::ExtentOf(const std::string& text) {
    size_t lineStart = text.rfind('\n');
    textMesh->text = lineStart == std::string::npos ? text : text.substr(lineStart + 1);
    return textMesh->bounds().width * 0.5f;
}

namespace {
// Letters of the Latin scripts: a word broken between two of them gets a hyphen.
bool LatinLetter(std::string_view c) {
    unsigned char b = static_cast<unsigned char>(c[0]);
    if (c.size() == 1) return std::isalnum(b) != 0;
    return c.size() == 2 && b >= 0xC3 && b <= 0xC9;  // U+00C0 to U+024F
}
}  // namespace

std::vector<std::string> NgTextMesh::SplitWord(std::string_view word, float limit) {
    std::vector<std::string> pieces(1);
    if (ExtentOf(std::string(word)) <= limit) {
        pieces[0] = word;
        return pieces;
    }
    std::string_view last;
    for (std::string_view c : Characters(word)) {
        std::string& piece = pieces.back();
        if (piece.empty() || ExtentOf(piece + std::string(c) + "-") <= limit) {
            piece += c;
            last = c;
            continue;
        }
        // After a hyphen or a slash of its own if it has one, else with a hyphen.
        size_t mark = piece.find_last_of("-/");
        if (mark != std::string::npos && mark > 0 && mark + 1 < piece.size()) {
            std::string rest = piece.substr(mark + 1);
            piece.resize(mark + 1);
            pieces.push_back(rest + std::string(c));
        } else {
            if (LatinLetter(last) && LatinLetter(c) && piece.back() != '-') piece += '-';
            pieces.emplace_back(c);
        }
        last = c;
    }
    return pieces;
}

std::string NgTextMesh::FillContent(const std::string& content) {
    int ignored = 0;
    return FillContent(ignored, content);
}

std::string NgTextMesh::FillContent(int& lineCount, const std::string& content) {
    if (!textMesh) return content;
    const float limit = Width();
    std::string text;
    // A line break written in the table starts a new line and counts as one.
    auto writtenBreak = [&] {
        if (!text.empty() && text.back() == ' ') text.pop_back();
        text += '\n';
        ++lineCount;
    };
    if (!CharacterMode()) {
        auto addWord = [&](std::string_view word) {
            std::string before = text;
            text += word;
            if (ExtentOf(text) > limit) {
                // To the next line (none is left empty above it); a word too
                // wide for any line is broken inside, so no text leaves the
                // bubble.
                const bool lineStart = before.empty() || before.back() == '\n';
                text = lineStart ? before : before + "\n";
                if (!lineStart) ++lineCount;
                std::vector<std::string> pieces = SplitWord(word, limit);
                for (size_t i = 0; i < pieces.size(); ++i) {
                    if (i > 0) {
                        text += '\n';
                        ++lineCount;
                    }
                    text += pieces[i];
                }
                text += ' ';
            } else if (ExtentOf(text + " ") < limit) {
                text += ' ';
            }
        };
        size_t from = 0;
        while (from <= content.size()) {
            size_t space = content.find(' ', from);
            std::string_view word = std::string_view(content).substr(from, space - from);
            from = space == std::string::npos ? content.size() + 1 : space + 1;
            for (size_t brk; (brk = word.find('\n')) != std::string_view::npos; word.remove_prefix(brk + 1)) {
                if (brk > 0) addWord(word.substr(0, brk));
                writtenBreak();
            }
            if (!word.empty()) addWord(word);
        }
    } else {
        for (std::string_view c : Characters(content)) {
            if (c == "\n") {
                writtenBreak();
                continue;
            }
            std::string before = text;
            text += c;
            if (ExtentOf(text) <= limit) continue;
            ++lineCount;
            if (!IsClosingMark(c)) {
                text = before + "\n" + std::string(c);
                continue;
            }
            // Carry the marks to the next line with the character before them.
            std::vector<std::string_view> chars = Characters(text);
            size_t i = chars.size() - 1;
            for (size_t steps = 0; i > 0 && IsClosingMark(chars[i]) && steps < chars.size() - 1; ++steps) --i;
            size_t at = 0;
            for (size_t k = 0; k < i; ++k) at += chars[k].size();
            text.insert(at, "\n");
        }
    }
    textMesh->text = std::string();
    return text;
}

float NgTextMesh::CharTime(int languageType) {
    return (languageType == 0 ? 0.02f : 0.01f) * NgTextMeshMgr::charTimeScale;
}

eng::Routine NgTextMesh::ShowWord() {
    _wordSpeed = CharTime(NgTextMeshMgr::LanguageType);
    if (!textMesh || crrTextIndex < 0 || crrTextIndex >= static_cast<int>(orginalText.size())) co_return;
    const std::string fitted = FillContent(orginalText[static_cast<size_t>(crrTextIndex)]);
    if (!wordByWord || _wordSpeed <= 0) {
        textMesh->text = fitted;
        co_return;
    }
    for (std::string_view c : Characters(fitted)) {
        if (!textMesh) co_return;
        textMesh->text += c;
        co_await eng::WaitForSeconds{_wordSpeed};
    }
}

eng::Routine NgTextMesh::Show(Action onStart, Action onTyped) {
    if (textMesh) textMesh->text = std::string();
    if (onStart) onStart();
    // ShowWord appends to the text, so an earlier one still running would mix its characters into
    // this sentence.
    StopRoutine("ShowWord");
    co_await StartRoutine("ShowWord", ShowWord());
    // Moves on only after the typing, so between sentences crrTextIndex is the one to show next.
    ++crrTextIndex;
    if (onTyped) onTyped();
}

void NgTextMesh::SetHide(float a) {
    if (textMesh) textMesh->text = std::string();
    if (animType == AnimationType::None) return;
    // The background pieces are gathered on the first call that finds the list empty; later calls
    // only set their alpha. Entries may be null, hence the test in the loop below.
    if (bgSpr.empty()) {
        if (animType == AnimationType::TypeOne) {
            eng::GameObject* bg = animObj1 ? animObj1->FindChild("Bg") : nullptr;
            for (int i = 0; bg && i < 3 && i < bg->childCount(); ++i)
                bgSpr.push_back(bg->GetChild(i)->GetComponent<eng::SpriteRenderer>());
            eng::GameObject* tail = animObj1 ? animObj1->FindChild("Tail") : nullptr;
            if (tail && tail->childCount() > 0) bgSpr.push_back(tail->GetChild(0)->GetComponent<eng::SpriteRenderer>());
        } else {
            for (int i = 0; animObj2 && i < 3 && i < animObj2->childCount(); ++i)
                bgSpr.push_back(animObj2->GetChild(i)->GetComponent<eng::SpriteRenderer>());
        }
    }
    for (eng::SpriteRenderer* part : bgSpr)
        if (part) part->color.Set(&eng::Color::a, a);
}

void NgTextMesh::Flip() {
    eng::GameObject* parent = gameObject()->parent();
    // Turns to the opposite of the present facing; without a parent it turns to the negative side.
    Flip(parent && parent->transform().localScale().x <= 0);
}

void NgTextMesh::Flip(bool toRight) {
    if (eng::GameObject* parent = gameObject()->parent()) SetScaleSign(parent->transform(), toRight);
    // This child is mirrored along with the parent, so giving it the same sign cancels out: -1 *
    // -1 = 1.
    if (gameObject()->childCount() > 0) SetScaleSign(gameObject()->GetChild(0)->transform(), toRight);
    if (bgRoot) SetScaleSign(bgRoot->transform(), toRight);
    // The text turns with the bubble too, so that it reads left to right
    // again, and starts from the edge that is now the bubble's left one.
    if (textMesh) {
        SetScaleSign(textMesh->transform(), toRight);
        eng::Vec3 at = textMesh->transform().localPosition();
        at.x = toRight ? textMeshPos.x : textMeshPos.x + 2 * Width();
        textMesh->transform().SetLocalPosition(at);
    }
}

void NgTextMesh::OnChangeLanguageHandle(int) {
    const int count = sentenceCount();
    if (count == 0 || !textMesh) return;
    // Back to the sentence on show, redrawn in the new language. The count
    // of shown sentences is kept, so the dialogue goes on where it was.
    int index = std::clamp(crrTextIndex - 1, 0, count - 1);
    textMesh->text = FillContent(orginalText[static_cast<size_t>(index)]);
    // With 3 sentences shown and only 2 in the new language, the index is held to 1 and this
    // becomes 2. If none was shown yet, the first is drawn and this becomes 1.
    crrTextIndex = index + 1;
    KeepOnScreen();
}

void NgTextMesh::KeepOnScreen() {
    eng::GameObject* parent = gameObject()->parent();
    eng::Camera* camera = NgTextMeshMgr::cameraMain();
    if (!parent || !camera || gameObject()->childCount() == 0) return;
    eng::Vec3 pointer = gameObject()->GetChild(0)->transform().position();
    float facing = parent->transform().localScale().x > 0 ? 1.0f : -1.0f;
    float reach = (width + 0.01f) * std::abs(transform().lossyScale().x);
    // Tests only the side the bubble faces: the point one reach away from the pointer. If it falls
    // left of 0 or beyond the screen width, the bubble turns round.
    eng::Vec3 screen = camera->WorldToScreenPoint({pointer.x + facing * reach, pointer.y, pointer.z});
    if (screen.x < 0 || screen.x > static_cast<float>(ScreenWidth())) Flip();
}
