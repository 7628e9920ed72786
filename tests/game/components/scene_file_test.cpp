// Every showing, hiding, trigger, animation and game-state component can be
// named from a scene file with its authored fields, and a mistake in one
// fails the file with its line, object and field.
#include <fstream>
#include <set>
#include <sstream>

#include "components_fixture.h"
#include "engine/objects/registry.h"
#include "engine/objects/scene_file.h"

using namespace eng;
using components_test::ComponentTest;

namespace {

const char* const kComponents[] = {
    // showing and hiding
    "OnEn_showObject", "OnEn_hideObject", "OnEn_hideObject2", "OnDis_hideObject", "OnDis_ShowObject",
    "OnEn_hideAllObject", "OnDis_hideAllObject", "OnEn_FindObjectHide", "OnEn_FindObjectShowChild",
    "sceneShowObject", "OnEn_GMShowObject", "OnEn_GMhideObject", "OnDis_GMShowObject", "Update_GMShowObject",
    "Update_GMHideObject", "Update_GmShowHide", "OnEn_watingShowObject", "OnEn_watingHideObject",
    "OnEn_watingShowAllChild", "OnEn_watingActiveFalse", "Start_watingActiveFalse", "up_randomTimeShowObject",
    "OnEn_alphaShowObject", "VRKOnEn_alphaShowObject", "OnEn_alphaHideObject", "OnEn_watingToAlphaSelf",
    "OnEn_changeColor", "OnEn_randomShowChild", "NgRandomShowChild", "up_RandomShowChild", "Up_ifCloseShowObject",
    "Up_whenAllObjectShow",
    // clicks and zones
    "click_changeGM", "clickGMShowObject", "clickShowObject", "clickHideObject", "clickHideAllObject",
    "clickSetActiveFalse", "clickChangeMouse", "clickFollowMouse", "mouseUp_hideGameObject", "click_Zoom",
    "collGMShowObject", "collTagShowObject", "collNameShowObject", "collNameWaitingShowObject", "collNameHideObject",
    "collNameChangeGM", "collNameChangePosition", "OnEn_showCollider", "OnEn_hideCollider", "OnDis_showCollider",
    "OnEn_ChangeCollPosition", "OnMouseDownHideObject", "collTagGetObject",
    // animation and game state
    "OnEn_changeAnimation", "OnDis_changeAnimation", "OnEn_animaTrigger", "OnEn_GMchangeAnima", "randomAnima",
    "randomTimeAnima", "randomChangeAnima", "OnEn_gif", "useInAnimation", "OnEn_changeGM", "OnDis_changeGM",
    "OnEn_ifGM_changeGM", "OnEn_randomChangeGM",
};

std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void Collect(const ObjectDesc& o, std::set<std::string>& names) {
    for (auto& c : o.components) names.insert(c.type->name);
    for (auto& ch : o.children) Collect(ch, names);
}

using SceneFileTest = ComponentTest;

TEST_F(SceneFileTest, TheAuthoredRoomNamesEveryComponentAndRuns) {
    const std::string path = std::string(PAWPRINTS_TEST_DATA) + "/components/every_component.yaml";
    const std::string text = ReadFile(path);
    ASSERT_FALSE(text.empty()) << path;

    std::set<std::string> used;
    auto desc = ParseSceneText(text, "every_component.yaml");
    for (auto& root : desc->roots) Collect(root, used);
    for (const char* name : kComponents) {
        EXPECT_NE(Registry::Find(name), nullptr) << name << " is not registered";
        EXPECT_TRUE(used.count(name)) << name << " is not in the authored room";
    }

    Manager();
    AddScene("every_component", text);
    ASSERT_TRUE(Scenes::LoadNow("every_component"));
    Obj("cat2")->transform().SetPosition({0, -3, 0});  // into the zone
    Wait(3);
    for (auto& e : log.entries)
        EXPECT_NE(e.type, LogType::Error) << e.message;
    EXPECT_EQ(Entry(23), 5);  // the zone wrote the table
    EXPECT_EQ(Obj("cat2")->transform().position().y, -6);
}

TEST_F(SceneFileTest, MistakesNameTheFileLineObjectAndField) {
    struct Case {
        const char* yaml;
        const char* expected;
    };
    const Case cases[] = {
        {"objects:\n  - name: a\n    components:\n      - OnEn_showObject: { _gameobject: a }\n",
         "bad.yaml:4: object 'a': component OnEn_showObject has no field '_gameobject'"},
        {"objects:\n  - name: a\n    children:\n      - name: b\n        components:\n"
         "          - click_changeGM: { _i1: many }\n",
         "bad.yaml:6: object 'a/b': field click_changeGM._i1: expected an int, got 'many'"},
        {"objects:\n  - name: a\n    components:\n      - OnEn_gif: { _time: 0.1, _3: nowhere }\n",
         "object 'a': field OnEn_gif._3: no object at path 'nowhere'"},
        {"objects:\n  - name: a\n    components:\n      - collNameShowObject: { _waitingTime: 1 }\n",
         "component collNameShowObject has no field '_waitingTime'"},
        {"objects:\n  - name: a\n    components:\n      - OnEn_changeColor: { _color: [1, 2] }\n",
         "field OnEn_changeColor._color"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.yaml);
        log.entries.clear();
        AddScene("bad", c.yaml);
        EXPECT_FALSE(Scenes::LoadNow("bad"));
        EXPECT_TRUE(log.Contains(c.expected)) << "expected: " << c.expected << "\n got: "
                                              << (log.entries.empty() ? "" : log.entries.back().message);
    }
}

}  // namespace
