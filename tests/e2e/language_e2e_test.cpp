// The real game from launch in another language: the title's picker
// switches every label at once, the choice outlives a restart, and the
// kitchen's cat speaks the chosen language.
#include <gtest/gtest.h>

#include "engine/objects/game_object.h"
#include "engine/platform/system.h"
#include "engine/text/text_mesh.h"
#include "engine/ui/graphic.h"
#include "support/e2e_fixture.h"

namespace {

using eng::App;
using eng::GameObject;

// Runs the title and the kitchen with a fixed system language, so the expected strings do not
// depend on the machine.
class LanguagePlaythrough : public e2e_test::GameLaunch {
protected:
    void SetUp() override {
        GameLaunch::SetUp();
        // Set before the test calls Launch, so the first start already finds English.
        eng::System::SetLanguageOverride("English");
    }
    void TearDown() override {
        GameLaunch::TearDown();
        eng::System::SetLanguageOverride("");
    }
    // Goes from the button to its nested Text object. If either is missing it returns "(none)", so
    // a comparison fails with readable text instead of a null dereference.
    static std::string Label(const char* button) {
        GameObject* b = GameObject::Find(button);
        GameObject* t = b ? b->FindChild("label/back/Text") : nullptr;
        return t ? t->GetComponent<eng::Text>()->text.value() : "(none)";
    }
};

// The times follow language.script: 10.8 is before the picker opens, 11.3 while it is open, 12
// after the choice.
TEST_F(LanguagePlaythrough, ThePickerSwitchesTheTitleAndTheChoiceIsKept) {
    Launch("language.script");
    PlayUntil(10.8);
    ASSERT_EQ(Scene(), "0");
    EXPECT_EQ(Label("Canvas_Start/newGame"), "New Game") << "a first start follows the system";
    PlayUntil(11.3);
    EXPECT_NE(GameObject::Find("Canvas_Start/languages"), nullptr) << "the picker is open";
    PlayUntil(12);
    EXPECT_EQ(Label("Canvas_Start/newGame"), "Neues Spiel");
    EXPECT_EQ(Label("Canvas_Start/quit"), "Beenden");
    EXPECT_EQ(GameObject::Find("Canvas_Start/languages"), nullptr) << "and closes once a language is chosen";

    PlayUntil(15.5);
    ASSERT_EQ(Scene(), "1");
    GameObject* text = GameObject::Find("player/bubble/ng/text");
    ASSERT_NE(text, nullptr) << "the cat speaks on a new game";
    EXPECT_EQ(text->GetComponent<eng::TextMesh>()->text, "Wo sind denn alle hin? ");

    // The English override still holds here, so a German label can only come from the kept choice.
    Launch("");
    PlayUntil(10.8);
    ASSERT_EQ(Scene(), "0");
    EXPECT_EQ(Label("Canvas_Start/newGame"), "Neues Spiel") << "the choice outlives a restart";
}

}  // namespace
