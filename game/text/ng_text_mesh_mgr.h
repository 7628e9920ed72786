#pragma once
// The game's translatable texts. Two text tables ship as resources:
// "Language" holds dialogues (up to four sentences per id) and "Property"
// single labels. Lines are fields joined by "*": id, sentence number, then
// one column per language (0 Chinese, 1 English, 2 Japanese, 3 French,
// 4 Spanish, 5 German, 6 Korean); "\n" in a text is a line break. Only
// the current language is cached; the game manager reloads it (Init) before
// announcing a change (ChangeLanguage).
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/objects/handle.h"
#include "engine/objects/math.h"
#include "game/core/delegate.h"
#include "game/text/dialog_index.h"
#include "game/text/if_language_change_text.h"

namespace eng {
class Camera;
class Font;
}  // namespace eng

class NgTextMeshMgr {
public:
    static constexpr int kSentences = 4;
    // A sentence the table leaves out stays empty (nullopt), unlike one
    // written as an empty field.
    using Sentences = std::array<std::optional<std::string>, kSentences>;
    using DialogTable = std::unordered_map<std::string, Sentences>;
    using PropertyTable = std::unordered_map<std::string, std::string>;

    // Raised with the new language index by ChangeLanguage.
    static inline Delegate<int> OnChangeLanguageHandle;
    // The language listeners were last told about; -1 before the first.
    static inline int LanguageType = -1;
    // The player's text speed: every typed character's time is multiplied
    // by it (0: a sentence stands at once).
    static inline float charTimeScale = 1;
    // Reference size of the typewriter text's background.
    static inline eng::Vec2 picSize{505, 170};

    static void Init(int languageIndex);
    // The tables' text read for one language; bad lines are logged and skipped.
    static DialogTable ReadDialogTable(std::string_view text, int languageIndex);
    static PropertyTable ReadPropertyTable(std::string_view text, int languageIndex);
    static void InitDialog(int languageIndex);
    static void InitProperty(int languageIndex);
    // Load Chinese on first use; DialogCache also settles LanguageType at 0.
    static const DialogTable& DialogCache();
    static const PropertyTable& PropertyCache();

    // Remembers the language and tells the listeners, except the first time
    // and when it is unchanged. The tables are not reloaded here.
    static void ChangeLanguage(int language);

    // The dialogue's sentences in order, skipping missing and empty ones.
    // `longestText` becomes the longest sentence when one is longer (in
    // characters) than what the caller passed in.
    static std::vector<std::string> GetText(DialogIndex dialogIndex, std::string& longestText);
    static std::string GetText(PropertyLanguageIndex dialogIndex);

    // The font resource "UI/font" (the engine's default font if it is missing).
    static std::shared_ptr<eng::Font> font();
    // The scene's main camera, looked up again once it is gone.
    static eng::Camera* cameraMain();

    // Back to the state at start (tests).
    static void Internal_Reset();

private:
    static inline std::optional<DialogTable> dialogCache;
    static inline std::optional<PropertyTable> propertyCache;
    static inline std::shared_ptr<eng::Font> _font;
    static inline eng::Handle<eng::Camera> _camera;
};
