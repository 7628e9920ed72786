#pragma once
// The typewriter text of a speech bubble: one dialogue of the "Language"
// table, broken into lines that fit the bubble (by word, or by character for
// Chinese and Japanese, never starting a line with a closing mark), the
// background sized to the longest sentence, each sentence typed out, the
// bubble flipped to stay on screen and faded out.
//
// Template layout: this object sits under the bubble root, whose x scale
// gives the facing; its first child is the bubble's pointer; `animObj1`
// and `animObj2` are the two backgrounds.
#include <functional>
#include <string>
#include <vector>

#include "engine/objects/component.h"
#include "engine/objects/handle.h"
#include "engine/objects/math.h"
#include "game/text/dialog_index.h"

namespace eng {
class GameObject;
class SpriteRenderer;
class TextMesh;
}  // namespace eng

class NgTextMesh : public eng::Component {
public:
    enum class AnimationType { None = 0, TypeOne = 1, TypeTwo = 2 };

    // Seconds each character takes to type in a language: Chinese 0.02,
    // the others 0.01, times the player's text speed (0: at once).
    static float CharTime(int languageType);

    AnimationType animType = AnimationType::TypeTwo;
    bool autoDir = false;
    bool wordByWord = true;
    DialogIndex dialogIndex = DialogIndex::None;
    float width = 0;
    float topOffsetY = 0;
    eng::Handle<eng::TextMesh> textMesh;
    eng::Handle<eng::GameObject> bgRoot;
    eng::Handle<eng::GameObject> animObj1;
    eng::Handle<eng::GameObject> animObj2;
    eng::Handle<eng::GameObject> anchorRoot;  // kept for the templates; unused
    bool notScale = false;
    int languageType = 0;  // kept for the templates; unused

    using Action = std::function<void()>;

    float Width() const;
    float TopOffsetY() const;
    // Re-reads the dialogue (and lays the bubble out again) first.
    int sentenceCount();
    static int ScreenWidth();

    void Clear();
    void UpdateText();
    // Types sentence `crrTextIndex`; `onStart` runs as it starts, `onTyped`
    // once it is all shown (either may be empty).
    eng::Routine Show(Action onStart, Action onTyped);
    void SetHide(float a);
    void Flip();
    void Flip(bool toRight);
    void OnChangeLanguageHandle(int languageType);

    // Breaks `content` into lines that fit Width(); adds one to `lineCount`
    // per break.
    std::string FillContent(const std::string& content);
    std::string FillContent(int& lineCount, const std::string& content);

    int currentIndex() const { return crrTextIndex; }
    const std::string& longest() const { return longestText; }

    template <class B> static void Describe(B& b);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Reset();
    void ReadDialogue();
    void Refersh();
    void KeepOnScreen();
    eng::Routine ShowWord();
    eng::Transform* Background() const;
    float ExtentOf(const std::string& text);
    // Makes the background `grow` local units taller and returns the local
    // height of its top edge.
    float Grow(eng::Transform& bg, float grow);
    // Breaks a word too wide for any line into pieces that fit.
    std::vector<std::string> SplitWord(std::string_view word, float limit);

    std::vector<eng::SpriteRenderer*> bgSpr;
    int crrTextIndex = 0;
    float _wordSpeed = 0.02f;
    std::string longestText;
    std::vector<std::string> orginalText;
    eng::Vec3 textMeshPos;
    float fontAndroidSizeScale = 1.4f;
    // The sliced background parts and where each stands at its own size.
    std::vector<std::pair<eng::Handle<eng::SpriteRenderer>, float>> sliced_;
    bool slicedFound_ = false;
};
