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

// These are the names the first authored room must use. The test looks up each one in the registry
// and in the parsed room, matching the exact spelling, so odd capitals and misspellings have to
// stay as they are. A new entry here needs both a registration under that spelling and a use in
// every_component.yaml. The check runs from list to room, so a component used in the room needs no
// entry here.
const char* const kComponents[] = {
    // showing and hiding
    "OnEn_showObject",
    "OnEn_hideObject",
    "OnEn_hideObject2",
    "OnDis_hideObject",
    "OnDis_ShowObject",
    "OnEn_hideAllObject",
    "OnDis_hideAllObject",
    "OnEn_FindObjectHide",
    "OnEn_FindObjectShowChild",
    "sceneShowObject",
    "OnEn_GMShowObject",
    "OnEn_GMhideObject",
    "OnDis_GMShowObject",
    "Update_GMShowObject",
    "Update_GMHideObject",
    "Update_GmShowHide",
    "OnEn_watingShowObject",
    "OnEn_watingHideObject",
    "OnEn_watingShowAllChild",
    "OnEn_watingActiveFalse",
    "Start_watingActiveFalse",
    "up_randomTimeShowObject",
    "OnEn_alphaShowObject",
    "VRKOnEn_alphaShowObject",
    "OnEn_alphaHideObject",
    "OnEn_watingToAlphaSelf",
    "OnEn_changeColor",
    "OnEn_randomShowChild",
    "NgRandomShowChild",
    "up_RandomShowChild",
    "Up_ifCloseShowObject",
    "Up_whenAllObjectShow",
    // clicks and zones
    "click_changeGM",
    "clickGMShowObject",
    "clickShowObject",
    "clickHideObject",
    "clickHideAllObject",
    "clickSetActiveFalse",
    "clickChangeMouse",
    "clickFollowMouse",
    "mouseUp_hideGameObject",
    "click_Zoom",
    "collGMShowObject",
    "collTagShowObject",
    "collNameShowObject",
    "collNameWaitingShowObject",
    "collNameHideObject",
    "collNameChangeGM",
    "collNameChangePosition",
    "OnEn_showCollider",
    "OnEn_hideCollider",
    "OnDis_showCollider",
    "OnEn_ChangeCollPosition",
    "OnMouseDownHideObject",
    "collTagGetObject",
    // animation and game state
    "OnEn_changeAnimation",
    "OnDis_changeAnimation",
    "OnEn_animaTrigger",
    "OnEn_GMchangeAnima",
    "randomAnima",
    "randomTimeAnima",
    "randomChangeAnima",
    "OnEn_gif",
    "useInAnimation",
    "OnEn_changeGM",
    "OnDis_changeGM",
    "OnEn_ifGM_changeGM",
    "OnEn_randomChangeGM",
};

// The moving room: motion and transform, sound, camera and effects, the
// player's state and drawing order.
const char* const kMovingComponents[] = {
    // motion and transform
    "OnEn_changePosition",
    "OnEn_Positon",
    "OnEn_changePositionToObj",
    "up_changePositionToObj",
    "OnEn_changeObjectPosition",
    "OnEn_MoveToPosition",
    "OnEn_MoveToPosition2",
    "OnEn_MoveToPositionV",
    "OnEn_transformObject",
    "OnEn_velocityObject",
    "OnEn_rotateObject",
    "OnEn_rotationObject",
    "OnEn_scalingObject",
    "OnEn_changeScale",
    "OnEn_zoomObject",
    "up_scaleObject",
    "up_AutoScale",
    "OnEn_changeDirection",
    "OnDis_changeDirection",
    "up_AutoDirection",
    "up_WhenMoveAutoDirection",
    "OnEn_GMchangePosition",
    "up_GMchangePosition",
    "up_changeGMPosition",
    "OnEn_changeParent",
    // sound, camera and effects
    "sound_3D",
    "sound_3D2",
    "sound_show",
    "OnEn_BgmOn",
    "OnEn_cameraShoke",
    "OnEn_cameraSize",
    "Canvas_FindCamera",
    "shock",
    "carSmoke",
    "black_dissolve",
    "OnEn_gravity",
    "Up_create",
    "OnEn_createObject",
    "watingToDestroySelf",
    // the player's state
    "OnEn_PMoveToPosition",
    "OnEn_playerCantMove",
    "OnEn_playerCanMove",
    "OnDis_playerCanMove",
    "OnEn_playerAutoStandAnima",
    "OnEn_playerCanScale",
    "OnEn_playerCantScale",
    "OnDis_playerCanScale",
    "OnEn_playerScale",
    "OnDis_playerScale",
    "OnEn_PlayerAnima",
    "OnDis_PlayerAnima",
    "OnEn_changePlayerAction",
    "OnEn_playerSpeed",
    "OnEn_playerHideCollider",
    "OnEn_playerShowCollider",
    "OnDis_PlayerShowCollider",
    "OnEn_PChangeCollPosition",
    "OnEn_ChangePColliderLayer",
    "OnEn_ChangePLayer",
    "GM_PAutoLayerSwitch",
    "OnEn_changePParent",
    "OnEn_changePPosition",
    "Update_changePPosition",
    "click_pMoveToObPostiion",
    "OnEn_ifPPositionLRShowObject",
    "up_ifPPositionShowObject",
    "up_ifPCantMoveHideObject",
    "FollowPos",
    "OnEn_ifPStateShowObject",
    "OnEn_PActionShow",
    "PtouchShowObject",
    "PtouchShowObject19Patch",
    "OnEn_showPlayerObject",
    "playerAutoScale",
    "OnEn_playerFrontBack",
    "OnEn_PMoveToPositionV",
    // drawing order
    "up_PAutoLayer",
    "up_AutoLayer",
    "OnEn_AutoLayer",
    "up_ChangeChildLayer",
    "PChangeNpcLayer",
    "OnEn_ChangeLayer",
    "OnEn_ChangeSortingLayer",
    "collChangeNpcLayer",
};

// A path that can't be opened isn't reported here: the stream yields nothing and the result is an
// empty string. Both tests below therefore assert that the room text isn't empty before they parse
// it.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Walks the parsed description depth first and adds to the caller's set, so one set can gather
// several roots. A component used twice counts once, and nesting depth doesn't matter. It reads
// descriptions and not live objects, so no scene has to be loaded first.
void Collect(const ObjectDesc& o, std::set<std::string>& names) {
    for (auto& c : o.components) names.insert(c.type->name);
    for (auto& ch : o.children) Collect(ch, names);
}

using SceneFileTest = ComponentTest;

// The same text serves twice. It is first parsed on its own, to learn which components the author
// wrote, and then loaded as a scene, to prove that those components start and run together without
// logging an error.
TEST_F(SceneFileTest, TheAuthoredRoomNamesEveryComponentAndRuns) {
    const std::string path = std::string(PAWPRINTS_TEST_DATA) + "/components/every_component.yaml";
    const std::string text = ReadFile(path);
    // Stops the test here, with the path in the message. Going on with an empty text would bury
    // the cause under a failure for each listed name.
    ASSERT_FALSE(text.empty()) << path;

    std::set<std::string> used;
    auto desc = ParseSceneText(text, "every_component.yaml");
    for (auto& root : desc->roots) Collect(root, used);
    for (const char* name : kComponents) {
        // The two checks tell apart a component the engine doesn't know from one it knows but the
        // room leaves out. Both are EXPECTs, so a single run lists all the gaps instead of ending
        // at the first.
        EXPECT_NE(Registry::Find(name), nullptr) << name << " is not registered";
        EXPECT_TRUE(used.count(name)) << name << " is not in the authored room";
    }

    // The manager is made before the room loads, so it is already there when the room's components
    // start and when the zone writes the table that Entry reads.
    Manager();
    AddScene("every_component", text);
    // An ASSERT, because the lines below dereference objects that exist only if the load
    // succeeded.
    ASSERT_TRUE(Scenes::LoadNow("every_component"));
    Obj("cat2")->transform().SetPosition({0, -3, 0});  // into the zone
    Wait(3);
    // Looks through the whole log after three seconds of running, so an error from a delayed
    // component fails the test just like one from the load itself.
    for (auto& e : log.entries) EXPECT_NE(e.type, LogType::Error) << e.message;
    EXPECT_EQ(Entry(23), 5);  // the zone wrote the table
    // The cat was put at y = -3 above, so finding it at -6 shows that the running room has moved
    // it since.
    EXPECT_EQ(Obj("cat2")->transform().position().y, -6);
}

// Takes the same two steps as the room above, parse for names and then load and run, for the
// second list. The checks at the end look for effects that need time to pass.
TEST_F(SceneFileTest, TheMovingRoomNamesEveryMotionEffectAndPlayerComponentAndRuns) {
    const std::string path = std::string(PAWPRINTS_TEST_DATA) + "/components/moving_room.yaml";
    const std::string text = ReadFile(path);
    ASSERT_FALSE(text.empty()) << path;

    std::set<std::string> used;
    auto desc = ParseSceneText(text, "moving_room.yaml");
    for (auto& root : desc->roots) Collect(root, used);
    for (const char* name : kMovingComponents) {
        EXPECT_NE(Registry::Find(name), nullptr) << name << " is not registered";
        EXPECT_TRUE(used.count(name)) << name << " is not in the authored room";
    }

    // The smoke puffs are the game's own.
    for (const char* f : {"effect/carSmoke.yaml", "art/effect/smoke.svg"})
        assets.Write(f, ReadFile(std::string(PAWPRINTS_ASSETS) + "/" + f));
    // The two files copied above are in the test's assets before the room loads, so they are there
    // for whatever asks for them during the load or the three seconds after it.
    Manager();
    AddScene("moving_room", text);
    ASSERT_TRUE(Scenes::LoadNow("moving_room"));
    Wait(3);
    for (auto& e : log.entries) EXPECT_NE(e.type, LogType::Error) << e.message;
    // Obj gives null for an object that is gone, so this check asks for the absence itself. The
    // lines below rely on their objects still being there.
    EXPECT_EQ(Obj("spark"), nullptr);                                      // destroyed itself
    EXPECT_FALSE(Shown("quake"));                                          // the shake is over
    EXPECT_EQ(Entry(27), 300);                                             // the boat's place is kept
    EXPECT_GT(Obj("props/pile")->childCount(), 3);                         // leaves keep coming
    EXPECT_EQ(GameObject::Find("cat2")->parent()->parent(), Obj("raft"));  // the player rides the raft
}

// Each text holds a single mistake, and the load must be refused with a message that says where it
// is. The kinds covered are an unknown field name, a value of the wrong type and a path that leads
// to no object.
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
        // the stored spelling is the authored one
        {"objects:\n  - name: a\n    components:\n      - OnEn_Positon: { _position: [1, 2] }\n",
         "component OnEn_Positon has no field '_position'"},
        {"objects:\n  - name: a\n    components:\n      - PChangeNpcLayer: { _layerPlus: lots }\n",
         "field PChangeNpcLayer._layerPlus: expected an int, got 'lots'"},
        {"objects:\n  - name: a\n    components:\n      - OnEn_PMoveToPosition: { _gameObject: b/c }\n",
         "field OnEn_PMoveToPosition._gameObject: no object at path 'b/c'"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.yaml);
        // Without clearing, a message left by an earlier case could satisfy this one. It also
        // makes the last entry, printed on failure, belong to the current text.
        log.entries.clear();
        // Each round reuses the scene name "bad", which is why the expected messages begin with
        // bad.yaml.
        AddScene("bad", c.yaml);
        EXPECT_FALSE(Scenes::LoadNow("bad"));
        EXPECT_TRUE(log.Contains(c.expected))
            << "expected: " << c.expected << "\n got: " << (log.entries.empty() ? "" : log.entries.back().message);
    }
}

}  // namespace
