// The language: the first start follows the system, the choice is kept,
// and the scene components that show texts and objects per language.
#include "game/text/language_components.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include "engine/platform/paths.h"
#include "engine/platform/prefs.h"
#include "engine/ui/graphic.h"
#include "game/text/if_language_change_text.h"
#include "tests/game/text/text_fixture.h"

namespace {

// Checks how one language number reaches the game manager, the text tables and the components
// placed in a scene. Three tests write a small scene, boot it, and then switch the language or
// activate an object to set the component off. Find does not return inactive objects, so a test
// keeps a pointer to an object it hides, and a null result means hidden. The last test reads the
// shipped assets instead and has no fixture.
class LanguageTest : public text_test::TextGameTest {
protected:
    void SetUp() override {
        TextGameTest::SetUp();
        // The columns follow the language numbers, cn 0 to kr 6, so id 3 in language 5 is Beenden.
        // The first table has a header and no rows.
        Tables("id*n*cn*en*jp*fr*es*de*kr\n",
               "id*x*cn*en*jp*fr*es*de*kr\n"
               "3*x*退出*Quit*終了*Quitter*Salir*Beenden*종료\n");
    }
};

TEST_F(LanguageTest, AFirstStartFollowsTheSystemAndTheChoiceOutlivesARestart) {
    struct Case {
        const char* system;
        int language;
    } cases[] = {
        {"ChineseSimplified", 0}, {"English", 1}, {"Japanese", 2}, {"French", 3},
        {"Spanish", 4},           {"German", 5},  {"Korean", 6},   {"Unknown", 0},
    };
    for (const auto& c : cases) {
        // Each case must be a first start: a language kept from the case before would win over the
        // system's, as the end of this test shows.
        eng::Prefs::DeleteAll();
        eng::Prefs::Save();
        eng::System::SetLanguageOverride(c.system);
        Restart();
        Boot("1");
        EXPECT_EQ(gameManager::Ins()->_language, c.language) << c.system;
        EXPECT_EQ(NgTextMeshMgr::LanguageType, c.language) << c.system;
    }
    Language(4);
    eng::System::SetLanguageOverride("German");
    Restart();
    Boot("1");
    EXPECT_EQ(gameManager::Ins()->_language, 4) << "the player's choice beats the system's";
}

TEST_F(LanguageTest, LabelsFollowTheLanguageWhileShown) {
    // The component sits on label but changes the Text under its sibling back. One label names id
    // 3; the other has no id and must blank the x from the file.
    AddScene("labels", game_test::PlainScene("x") + R"(
  - name: button
    children:
      - name: back
        children:
          - name: Text
            components: [ { Text: { text: "typed in the file" } } ]
      - name: label
        components: [ { ifLanguageChangeText: { propertyLanguageIndex: PropertyLanguadeIndex3 } } ]
  - name: blank
    children:
      - name: back
        children: [ { name: Text, components: [ { Text: { text: "x" } } ] } ]
      - name: label
        components: [ { ifLanguageChangeText: {} } ]
)");
    Boot("labels");
    auto text = [&](const char* path) { return Find(path)->GetComponent<eng::Text>()->text; };
    EXPECT_EQ(text("button/back/Text"), "退出");
    EXPECT_EQ(text("blank/back/Text"), "") << "no id: an empty label";
    Language(5);
    EXPECT_EQ(text("button/back/Text"), "Beenden") << "a shown label switches at once";
    eng::GameObject* label = Find("button/label");
    label->SetActive(false);
    Language(1);
    EXPECT_EQ(text("button/back/Text"), "Beenden") << "a hidden label waits";
    // Activating the label makes it read the current language, so the change to 1 made while it
    // was hidden shows now.
    label->SetActive(true);
    EXPECT_EQ(text("button/back/Text"), "Quit");
}

TEST_F(LanguageTest, IfLanguageShowShowsOnlyTheCurrentLanguagesObject) {
    AddScene("show", game_test::PlainScene("x") + R"(
  - name: languageMenu
    children:
      - name: chooser
        active: false
        components:
          - ifLanguageShow: { _cn: flags/cn, _en: flags/en, _jp: flags/jp, _kr: flags/kr, _more0ShowObject: flags/all }
  - name: flags
    children:
      - { name: cn, active: false }
      - { name: en, active: true }
      - { name: jp, active: false }
      - { name: kr, active: false }
      - { name: all, active: false }
)");
    eng::System::SetLanguageOverride("Japanese");
    Boot("show");
    // The chooser starts inactive, so its component acts here, after the boot. Language 2 turns on
    // flags/jp, and the _more0ShowObject entry is turned on too.
    Find("languageMenu")->FindChild("chooser")->SetActive(true);
    EXPECT_NE(Find("flags/jp"), nullptr);
    EXPECT_NE(Find("flags/all"), nullptr);
    EXPECT_EQ(Find("flags/cn"), nullptr);
    EXPECT_EQ(Find("flags/kr"), nullptr);
    EXPECT_NE(Find("flags/en"), nullptr) << "nothing is ever hidden";
}

TEST_F(LanguageTest, PickingALanguageSwitchesAndClosesThePickerAMomentLater) {
    AddScene("picker", game_test::PlainScene("x") + R"(
  - name: picker
    children:
      - name: german
        children:
          - name: apply
            active: false
            components: [ { en_changeLanguage: { _language: 5 } } ]
)");
    Boot("picker");
    eng::GameObject* picker = Find("picker");
    Find("picker/german")->FindChild("apply")->SetActive(true);
    EXPECT_EQ(gameManager::Ins()->_language, 5);
    EXPECT_EQ(NgTextMeshMgr::LanguageType, 5);
    // The picker, two levels above apply, must still be open after 0.05 s and closed by 0.15 s,
    // while the language has changed at once.
    Seconds(0.05f);
    EXPECT_TRUE(picker->activeSelf());
    Seconds(0.1f);
    EXPECT_FALSE(picker->activeSelf());
}

// Every text id a shipped scene or template names has a text in all seven
// languages.
TEST(ShippedTexts, EveryIdUsedByASceneHasATextInEveryLanguage) {
    const std::filesystem::path assets = PAWPRINTS_ASSETS;
    // Group 1 is the key and group 2 the number; the enum name in front is optional, so both
    // PropertyLanguadeIndex3 and a bare 3 give 3.
    const std::regex use(R"((propertyLanguageIndex|dialogIndex):\s*(?:PropertyLanguadeIndex|DialogIndex)?(\d+))");
    std::set<int> labels, dialogues;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(assets)) {
        if (entry.path().extension() != ".yaml") continue;
        std::ifstream in(entry.path());
        std::string text((std::istreambuf_iterator<char>(in)), {});
        for (std::sregex_iterator m(text.begin(), text.end(), use), end; m != end; ++m)
            ((*m)[1] == "dialogIndex" ? dialogues : labels).insert(std::stoi((*m)[2]));
    }
    // Without this, a pattern that matched nothing would let the loops below pass without checking
    // a text.
    ASSERT_FALSE(labels.empty()) << "the scenes name their labels by id";
    testing_support::TempDir data;
    eng::App::InitHeadless(assets.string(), data.path());
    testing_support::LogCapture log;
    for (int language = 0; language < 7; ++language) {
        NgTextMeshMgr::Init(language);
        for (int id : labels)
            EXPECT_FALSE(NgTextMeshMgr::GetText(static_cast<PropertyLanguageIndex>(id)).empty())
                << "label " << id << " in language " << language;
        for (int id : dialogues) {
            std::string longest;
            EXPECT_FALSE(NgTextMeshMgr::GetText(static_cast<DialogIndex>(id), longest).empty())
                << "dialogue " << id << " in language " << language;
        }
    }
    EXPECT_TRUE(log.entries.empty()) << log.entries.front().message;
    // There is no fixture to clean up, so the static text tables and the app are reset by hand.
    NgTextMeshMgr::Internal_Reset();
    eng::App::Reset();
}

}  // namespace
