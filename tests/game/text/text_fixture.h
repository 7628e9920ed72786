#pragma once
// A headless game with the manager, a camera and a speech bubble built
// from the bubble template's shape, over small text tables of our own.
#include <string>

#include "engine/objects/game_object.h"
#include "engine/platform/system.h"
#include "engine/text/text_mesh.h"
#include "game/text/ng_text_mesh.h"
#include "game/text/ng_text_mesh_mgr.h"
#include "support/game_fixture.h"

namespace text_test {

// The bubble: root (facing in its x scale) > ng (NgTextMesh) > pointer,
// text and the TypeTwo background of three parts.
inline std::string BubbleScene(const std::string& fields, const std::string& rootPosition = "[0, 0, 0]") {
    return game_test::PlainScene("bubble") + R"(
  - name: bubble
    position: )" +
           rootPosition + R"(
    children:
      - name: ng
        components:
          - NgTextMesh: { textMesh: bubble/ng/text, animObj2: bubble/ng/bg, bgRoot: bubble/ng/bg, )" +
           fields + R"( }
        children:
          - name: pointer
          - name: text
            components:
              - TextMesh: { fontSize: 32 }
          - name: bg
            children:
              - { name: left, components: [ { SpriteRenderer: {} } ] }
              - { name: middle, components: [ { SpriteRenderer: {} } ] }
              - { name: right, components: [ { SpriteRenderer: {} } ] }
)";
}

class TextGameTest : public game_test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The system language decides a first start: fix it.
        eng::System::SetLanguageOverride("Chinese");
        assets.Write("UI/font.font", "default\n");
        assets.Write("sound/sound_chat.yaml", "objects:\n  - name: sound_chat\n");
    }
    void TearDown() override {
        eng::System::SetLanguageOverride("");
        GameTest::TearDown();
    }
    void Tables(const std::string& language, const std::string& property = "id*x*cn*en\n") {
        assets.Write("Language.txt", language);
        assets.Write("Property.txt", property);
        eng::Resources::ClearCache();
    }
    // Switches the game's language the one way the game does.
    static void Language(int index) { gameManager::Ins()->Changelanguage(index); }
    eng::GameObject* Find(const char* path) { return eng::GameObject::Find(path); }
};

}  // namespace text_test
