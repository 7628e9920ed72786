// Scene files, loads, persistence, finding objects, instantiate.
#include <gtest/gtest.h>

#include "engine/objects/registry.h"
#include "engine/objects/resources.h"
#include "engine/objects/scene_file.h"
#include "support/engine_fixture.h"

using namespace eng;
using testing_support::EngineTest;
using testing_support::LogCapture;

namespace {

// Turns small YAML scenes into live objects and checks the fields, references and events that come
// out, then the rules for replacing, adding and refusing scenes. The components are registered by
// name because the YAML names them, and their Describe functions list what a file may set.
// AddScene enters a scene in the catalogue and LoadNow loads it at once, while Load and LoadAsync
// only queue a request that is served at the end of a frame. That is why tests call Frames between
// asking and checking. Failures are read from the log, since loads report them by result and
// message instead of throwing.
enum class Mode { Walk, Swim, Creep };
// Runs as a namespace-scope initialiser, so the names are known before a test parses a scene that
// uses them. The constant exists just to make that call and is not read.
[[maybe_unused]] const bool kModeNames =
    RegisterEnum<Mode>({{"Walk", Mode::Walk}, {"Swim", Mode::Swim}, {"Creep", Mode::Creep}});

// Has no data; it serves as something for a component handle to point at.
struct Marker : Component {};
ENG_COMPONENT(Marker)

struct Door : Component {
    int _doorNum = 1;
    float _speed = 0;
    bool _left1 = false;
    std::string _label;
    Vec3 _offset;
    Color _tint;
    Mode _mode = Mode::Walk;
    std::vector<int> _list;
    Handle<GameObject> _positon1;
    // A file gives a component handle as the path of an object, here doors/1/arrow, and loading
    // picks the Marker on that object.
    Handle<Marker> _marker;
    std::vector<Handle<GameObject>> _targets;
    EventList _onOpen;
    std::shared_ptr<TextAsset> _text;
    // `opened` and `lastArg` are left out of Describe, so a scene file cannot set them and
    // Instantiate does not copy them. They record calls made through events.
    int opened = 0;
    int lastArg = 0;
    void Open() { ++opened; }
    void OpenWith(int n) { lastArg = n; }

    // The strings are the keys a scene file uses. A key that is not listed makes the whole load
    // fail, so a new authored field has to be added here as well as declared.
    template <class B> static void Describe(B& b) {
        b.field("_doorNum", &Door::_doorNum)
            .field("_speed", &Door::_speed)
            .field("_left1", &Door::_left1)
            .field("_label", &Door::_label)
            .field("_offset", &Door::_offset)
            .field("_tint", &Door::_tint)
            .field("_mode", &Door::_mode)
            .field("_list", &Door::_list)
            .field("_positon1", &Door::_positon1)
            .field("_marker", &Door::_marker)
            .field("_targets", &Door::_targets)
            .field("_onOpen", &Door::_onOpen)
            .field("_text", &Door::_text);
        // Event entries find their method by these names. Open takes nothing, while OpenWith
        // receives the entry's `arg`.
        b.method("Open", &Door::Open).method("OpenWith", &Door::OpenWith);
    }
};
ENG_COMPONENT(Door)

struct Keeper : Component {
    uint64_t askedAt = 0, resumedAt = 0;
    // Marks its own object during the load, so it already outlives the scene when the next one
    // replaces it.
    void Awake() override { DontDestroyOnLoad(gameObject()); }
    Routine LoadBoot() {
        // Both frame numbers are taken around the wait, so their difference is the number of
        // frames the request took as the routine sees it.
        askedAt = Time::frameCount;
        co_await Scenes::LoadAsync("boot");
        resumedAt = Time::frameCount;
    }
};
ENG_COMPONENT(Keeper)

// Looks for another object of its scene as soon as it is enabled.
struct Seeker : Component {
    std::string _name;
    bool found = false, foundHidden = false;
    // Runs while the scene is still loading, so it shows which objects exist and are active at
    // that moment. The second search uses the same name with "Hidden" added, for an object that
    // should not be found.
    void OnEnable() override {
        found = GameObject::Find(_name) != nullptr;
        foundHidden = GameObject::Find(_name + "Hidden") != nullptr;
    }
    template <class B> static void Describe(B& b) { b.field("_name", &Seeker::_name); }
};
ENG_COMPONENT(Seeker)

// Leaves for `_target` whenever it is switched off, the way an exit zone does.
struct ExitOnDisable : Component {
    std::string _target;
    // Static because the component is destroyed with its scene, while the test reads the result
    // afterwards.
    static inline bool sawUnloading = false;
    void OnDisable() override {
        // Checks the scene's own flag and the global one together: both must be set while the
        // scene is being torn down.
        sawUnloading = gameObject()->scene()->unloading() && Scenes::isUnloading();
        // Asks for a scene in either case. Whether the request counts is left to Scenes, which
        // drops it during an unload.
        Scenes::Load(_target);
    }
    template <class B> static void Describe(B& b) { b.field("_target", &ExitOnDisable::_target); }
};
ENG_COMPONENT(ExitOnDisable)

const char* kRoom = R"(
objects:
  - name: clickScene
    position: [1, 2, 0]
    components:
      - Door:
          _doorNum: 3
          _speed: 0.03
          _left1: true
          _label: "门"
          _offset: [1, 2]
          _tint: "#ff000080"
          _mode: Swim
          _list: [4, 5, 6]
          _positon1: doors/1
          _marker: doors/1/arrow
          _targets: [doors, ., ./inner]
          _onOpen: [ { target: doors/2, method: Open }, { target: doors/2, component: Door, method: OpenWith, arg: 7 } ]
          _text: notes/hello
    children: [ { name: inner } ]
  - name: doors
    children:
      - name: "1"
        position: [-7, -2, 0]
        children: [ { name: arrow, active: false, components: [Marker] } ]
      - name: "2"
        components: [ Door ]
)";

class Scenes_ : public EngineTest {};

TEST_F(Scenes_, AuthoredFieldsOfEveryKindAreRead) {
    // Written before the load, because `_text: notes/hello` is resolved while the scene loads. The
    // field leaves out the .txt extension.
    assets.Write("notes/hello.txt", "hello there");
    AddScene("room", kRoom);
    ASSERT_TRUE(Scenes::LoadNow("room"));
    auto* cs = GameObject::Find("clickScene");
    ASSERT_NE(cs, nullptr);
    auto* d = cs->GetComponent<Door>();
    EXPECT_EQ(d->_doorNum, 3);
    EXPECT_FLOAT_EQ(d->_speed, 0.03f);
    EXPECT_TRUE(d->_left1);
    EXPECT_EQ(d->_label, "门");
    // The file gives two numbers, [1, 2], and z stays 0.
    EXPECT_EQ(d->_offset, Vec3(1, 2, 0));
    // The last two hex digits of "#ff000080" are the alpha: 0x80 is 128, and 128 / 255 is about
    // 0.502.
    EXPECT_NEAR(d->_tint.a, 128 / 255.0f, 1e-6);
    EXPECT_EQ(d->_mode, Mode::Swim);
    EXPECT_EQ(d->_list, (std::vector<int>{4, 5, 6}));
    EXPECT_EQ(d->_positon1.get(), GameObject::Find("doors/1"));
    ASSERT_TRUE(d->_marker);  // found on an inactive object by path
    EXPECT_EQ(d->_marker->gameObject()->name, "arrow");
    // The three entries show three ways to write a target: `doors` is looked up from the scene's
    // roots, `.` is the object holding the component, and `./inner` starts from that object.
    ASSERT_EQ(d->_targets.size(), 3u);
    EXPECT_EQ(d->_targets[1].get(), cs);
    EXPECT_EQ(d->_targets[2]->name, "inner");
    ASSERT_TRUE(d->_text);
    EXPECT_EQ(d->_text->text, "hello there");
    EXPECT_EQ(Scenes::ActiveScene()->name(), "room");
    EXPECT_EQ(Scenes::ActiveScene()->buildIndex(), 0);

    // Calls both entries in the list. The first names no component, and Open is still found on
    // doors/2; the second names Door and passes 7.
    d->_onOpen.Invoke();
    auto* d2 = GameObject::Find("doors/2")->GetComponent<Door>();
    EXPECT_EQ(d2->opened, 1);
    EXPECT_EQ(d2->lastArg, 7);
}

TEST_F(Scenes_, BadFilesFailWithFileObjectPathAndField) {
    struct Case {
        const char* yaml;
        const char* expected;
    };
    const Case cases[] = {
        {"objects:\n  - name: a\n    children:\n      - name: b\n        components: [ { Door: { _doorNumber: 2 } } "
         "]\n",
         "bad.yaml:5: object 'a/b': component Door has no field '_doorNumber'"},
        {"objects:\n  - name: a\n    components: [ Doorway ]\n",
         "bad.yaml:3: object 'a': unknown component type 'Doorway'"},
        {"objects:\n  - name: a\n    components:\n      - Door: { _doorNum: many }\n",
         "bad.yaml:4: object 'a': field Door._doorNum: expected an int, got 'many'"},
        {"objects:\n  - name: a\n    components:\n      - Door: { _positon1: nowhere/x }\n",
         "object 'a': field Door._positon1: no object at path 'nowhere/x'"},
        {"objects:\n  - name: a\n    colour: red\n", "bad.yaml:3: object 'a': unknown key 'colour'"},
        {"objects:\n  - name: a\n   - name: b\n", "bad.yaml:3:"},
    };
    for (auto& c : cases) {
        AddScene("bad", c.yaml);
        // Made anew for each case, so a match cannot come from the message of an earlier one.
        LogCapture log;
        EXPECT_FALSE(Scenes::LoadNow("bad")) << c.yaml;
        EXPECT_TRUE(log.Contains(c.expected))
            << "expected: " << c.expected << "\n got: " << (log.entries.empty() ? "" : log.entries.back().message);
        // The same scene name is added again in the next round, so its old entry has to go first.
        catalogue.clear();
    }
}

TEST_F(Scenes_, LoadsReplaceScenesButKeepPersistentObjects) {
    // The order of these calls sets the build indices: boot is 0, next is 1 and extra is 2. The
    // load by number at the end relies on it.
    AddScene("boot", "objects:\n  - name: manager\n    components: [Keeper]\n  - name: prop\n");
    AddScene("next", "objects:\n  - name: tree\n");
    AddScene("extra", "objects:\n  - name: overlay\n");
    ASSERT_TRUE(Scenes::LoadNow("boot"));
    // Held as handles, since a raw pointer could not tell afterwards whether its object is gone.
    Handle<GameObject> manager = GameObject::Find("manager");
    Handle<GameObject> prop = GameObject::Find("prop");

    std::vector<std::string> loaded;
    // Registered after the first load, so that one is not in `loaded`. The callback refers to a
    // local vector and has to be removed before the test returns.
    int id = Scenes::OnSceneLoaded([&](Scene& s, LoadMode) { loaded.push_back(s.name()); });
    Scenes::Load("next");
    EXPECT_EQ(Scenes::ActiveScene()->name(), "boot");  // deferred to the frame's end
    Frames(1);
    EXPECT_EQ(Scenes::ActiveScene()->name(), "next");
    EXPECT_TRUE(manager);
    EXPECT_FALSE(prop);
    EXPECT_NE(GameObject::Find("tree"), nullptr);

    Scenes::Load("extra", LoadMode::Additive);
    Frames(1);
    EXPECT_EQ(Scenes::ActiveScene()->name(), "next");  // additive keeps the active scene
    EXPECT_NE(GameObject::Find("overlay"), nullptr);
    EXPECT_NE(GameObject::Find("tree"), nullptr);

    auto* keeper = manager->GetComponent<Keeper>();
    keeper->StartRoutine(keeper->LoadBoot());
    // With askedAt at 10, this is frame 11, which leaves the scene alone. The next two are frame
    // 12, which loads at its end, and frame 13, in which the routine resumes: 10 + 3.
    Frames(1);
    EXPECT_EQ(Scenes::ActiveScene()->name(), "next");  // not in the frame that asked
    Frames(2);
    // Asked between frames: belongs to the next frame, loads at the end of
    // the one after, and the routine resumes in the frame after that.
    EXPECT_EQ(keeper->resumedAt, keeper->askedAt + 3);
    EXPECT_EQ(Scenes::ActiveScene()->name(), "boot");
    // A replacing load also clears out the scene that was added beside the active one.
    EXPECT_EQ(GameObject::Find("overlay"), nullptr);
    EXPECT_TRUE(manager);
    EXPECT_EQ(loaded, (std::vector<std::string>{"next", "extra", "boot"}));
    Scenes::RemoveSceneLoaded(id);

    // Outside the catalogue: an error, and the scene keeps running.
    LogCapture log;
    Scenes::Load("nowhere");
    Frames(1);
    EXPECT_TRUE(log.Contains("'nowhere'"));
    EXPECT_EQ(Scenes::ActiveScene()->name(), "boot");
    // Index 1 is "next", the second scene added.
    Scenes::Load(1);
    Frames(1);
    EXPECT_EQ(Scenes::ActiveScene()->name(), "next");
}

TEST_F(Scenes_, NameSearchSeesActiveObjectsPathSearchSeesInactiveChildren) {
    AddScene("room", kRoom);
    ASSERT_TRUE(Scenes::LoadNow("room"));
    EXPECT_EQ(GameObject::Find("arrow"), nullptr);  // inactive: not found by name
    GameObject* doors = GameObject::Find("doors");
    ASSERT_NE(doors, nullptr);
    // The search starts from an object already in hand and walks its children, so it does not
    // matter that arrow is inactive. The path "1/arrow" gives the same object as two single steps.
    GameObject* arrow = doors->FindChild("1/arrow");
    ASSERT_NE(arrow, nullptr);
    EXPECT_FALSE(arrow->activeSelf());
    EXPECT_EQ(doors->FindChild("1")->FindChild("arrow"), arrow);
    EXPECT_EQ(doors->FindChild("1/nothing"), nullptr);
    EXPECT_EQ(GameObject::Find("doors/1/arrow"), nullptr);  // scene-wide paths need active objects
    arrow->SetActive(true);
    EXPECT_EQ(GameObject::Find("arrow"), arrow);
    EXPECT_EQ(GameObject::Find("doors/1/arrow"), arrow);
    EXPECT_EQ(GameObject::FindObjectOfType<Marker>(), arrow->GetComponent<Marker>());
    arrow->tag = "Player";
    EXPECT_EQ(GameObject::FindWithTag("Player"), arrow);
    EXPECT_EQ(doors->GetComponentInChildren<Marker>(), arrow->GetComponent<Marker>());
}

TEST_F(Scenes_, ObjectsFindLaterObjectsOfTheirSceneWhenTheyWake) {
    AddScene("hall", R"(
objects:
  - name: seeker
    components:
      - Seeker: { _name: cat }
  - name: player
    children:
      - { name: cat }
      - { name: catHidden, active: false }
)");
    // The seeker stands first in the file and wakes first, so finding cat means that the whole
    // scene was built before any hook ran. catHidden is built too, but it is inactive and a search
    // by name passes it over.
    ASSERT_TRUE(Scenes::LoadNow("hall"));
    auto* seeker = GameObject::Find("seeker")->GetComponent<Seeker>();
    EXPECT_TRUE(seeker->found);
    EXPECT_FALSE(seeker->foundHidden);
}

TEST_F(Scenes_, InstantiateRemapsInternalReferences) {
    AddScene("room", kRoom);
    ASSERT_TRUE(Scenes::LoadNow("room"));
    GameObject* doors = GameObject::Find("doors");
    auto* d2 = doors->FindChild("2")->GetComponent<Door>();
    // Set on the live object, not in the file: the copy has to take the current field values, not
    // those the scene was loaded with.
    d2->_positon1 = doors->FindChild("1");  // inside the copied tree
    d2->_marker = doors->FindChild("1/arrow")->GetComponent<Marker>();
    d2->_targets = {GameObject::Find("clickScene")};  // outside it
    d2->_doorNum = 9;
    d2->opened = 5;  // not an authored field: not copied

    // Authored fields are copied, and handles are then sorted by where they point. One that points
    // into the copied tree is moved to the matching object in the copy, and one that points
    // outside it, like clickScene, stays as it is.
    GameObject* copy = Instantiate(doors);
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy, doors);
    auto* c2 = copy->FindChild("2")->GetComponent<Door>();
    EXPECT_EQ(c2->_doorNum, 9);
    EXPECT_EQ(c2->opened, 0);
    EXPECT_EQ(c2->_positon1.get(), copy->FindChild("1"));
    EXPECT_EQ(c2->_marker.get(), copy->FindChild("1/arrow")->GetComponent<Marker>());
    EXPECT_EQ(c2->_targets[0].get(), GameObject::Find("clickScene"));
    EXPECT_EQ(copy->FindChild("1")->transform().position(), Vec3(-7, -2, 0));

    // Templates in the scene-file format, loaded by path without extension.
    assets.Write("UI/clickCircle.yaml",
                 "objects:\n  - name: circle\n    children: [ { name: ring } ]\n    components: [ { Door: { _positon1: "
                 "circle/ring } } ]\n");
    auto t = Resources::Load<Template>("UI/clickCircle");
    ASSERT_TRUE(t);
    GameObject* a = Instantiate(t);
    // Made from the same template as `a`, but placed under `copy`. The path circle/ring is
    // resolved again for each instance, so each door points at its own ring and not at one shared
    // between them.
    GameObject* b = Instantiate(t, copy);
    EXPECT_EQ(a->GetComponent<Door>()->_positon1.get(), a->FindChild("ring"));
    EXPECT_EQ(b->GetComponent<Door>()->_positon1.get(), b->FindChild("ring"));
    EXPECT_EQ(b->parent(), copy);
    // Compares the pointers, so a second load must return the very same template and not an equal
    // one.
    EXPECT_EQ(Resources::Load<Template>("UI/clickCircle"), t);  // cached

    LogCapture log;
    // A missing asset gives null and a log entry with its path, so callers have to test the
    // result.
    EXPECT_EQ(Resources::Load<Template>("UI/none"), nullptr);
    EXPECT_TRUE(log.Contains("UI/none"));
}

}  // namespace

namespace {

// Leaving a scene switches its exits off; they must not start a second
// change, while switching one off during play still does.
TEST_F(Scenes_, LoadsAskedForByAnUnloadingSceneAreDropped) {
    AddScene("hall", "objects:\n  - name: exit\n    components: [ { ExitOnDisable: { _target: cellar } } ]\n");
    AddScene("garden", "objects:\n  - name: tree\n");
    AddScene("cellar", "objects:\n  - name: barrel\n");
    ASSERT_TRUE(Scenes::LoadNow("hall"));
    // Starts as true, so the later check for false also proves that the callback ran.
    bool unloadingInPlay = true;
    int id = Scenes::OnSceneLoaded([&](Scene&, LoadMode) { unloadingInPlay = Scenes::isUnloading(); });

    LogCapture log;
    // At the frame's end hall is unloaded, which disables the exit, whose OnDisable asks for
    // cellar. That request arrives in the middle of the unload and has to be dropped.
    Scenes::Load("garden");
    // More frames than the change needs, so that a request kept by mistake would have time to
    // replace garden.
    Frames(3);
    EXPECT_EQ(Scenes::ActiveScene()->name(), "garden");
    EXPECT_TRUE(log.Contains("'cellar' was asked for while scenes were being unloaded"));
    EXPECT_TRUE(ExitOnDisable::sawUnloading);
    EXPECT_FALSE(unloadingInPlay);
    EXPECT_FALSE(Scenes::isUnloading());
    Scenes::RemoveSceneLoaded(id);

    ASSERT_TRUE(Scenes::LoadNow("hall"));
    auto* exit = GameObject::Find("exit")->GetComponent<ExitOnDisable>();
    // Switched off with no unload under way: OnDisable overwrites the static flag with false, and
    // its request for cellar is served at the end of the next frame.
    exit->SetEnabled(false);
    EXPECT_FALSE(ExitOnDisable::sawUnloading);
    Frames(1);
    EXPECT_EQ(Scenes::ActiveScene()->name(), "cellar");
}

}  // namespace

namespace {
// Scene files and the catalogue are content; what they name stays inside
// the assets folder however it is written.
TEST_F(Scenes_, PathsLeavingTheAssetsFolderAreRefusedNamingTheEntry) {
    // A file just outside the assets folder that a path could reach.
    testing_support::TempDir outside;
    const std::string escape = "../" + std::filesystem::path(outside.path()).filename().string();
    // A real file with valid content, so a failed load comes from the refusal and not from a
    // missing or broken scene.
    outside.Write("secret.yaml", "objects:\n  - name: stolen\n");
    assets.Write("scenes/room.yaml", "objects:\n  - name: kept\n");
    // `room` comes first and must survive its refused neighbours. The last entry starts with a
    // plain folder: it enters rooms, steps back out, and then goes one level above the start.
    assets.Write("settings/scenes.yaml", "scenes:\n  - room\n  - ../../../../etc/passwd\n  - /etc/passwd\n  - " +
                                             escape + "/secret\n  - rooms/../../x\n");
    LogCapture log;
    Scenes::LoadCatalogue();
    EXPECT_EQ(Scenes::Catalogue(), std::vector<std::string>{"room"});
    for (const std::string& entry :
         std::vector<std::string>{"'../../../../etc/passwd' is refused", "'/etc/passwd' is refused",
                                  "'" + escape + "/secret' is refused", "'rooms/../../x' is refused"})
        EXPECT_TRUE(log.Contains(entry)) << entry;
    // Refused entries leave no scene behind under their last path part, so these names are unknown
    // to the catalogue.
    EXPECT_FALSE(Scenes::LoadNow("passwd"));
    EXPECT_FALSE(Scenes::LoadNow("secret"));
    EXPECT_TRUE(Scenes::LoadNow("room"));

    for (const std::string& path :
         std::vector<std::string>{escape + "/secret", escape + "/secret.yaml", "/etc/passwd"}) {
        SCOPED_TRACE(path);
        // Emptied for each path, so the message found below belongs to this one.
        log.entries.clear();
        // Tried as a template and as a plain asset, since the refusal must not depend on the type
        // asked for.
        EXPECT_FALSE(Resources::Load<Template>(path));
        EXPECT_FALSE(Resources::Load<Asset>(path));
        EXPECT_TRUE(log.Contains("'" + path + "' is refused"))
            << (log.entries.empty() ? "" : log.entries.back().message);
    }
    EXPECT_EQ(Resources::OutsideProblem("UI/clickCircle"), "");
    // Two dots inside a name are not a step up; only a path part that is exactly ".." is.
    EXPECT_EQ(Resources::OutsideProblem("a..b/c"), "");
}
}  // namespace

namespace {

// The game tells the player when a room cannot be opened: a load asked for
// in play that fails, for either reason, is reported once by name; a load
// made at once (tests, tools) reports its failure by its result alone.
TEST_F(Scenes_, FailedLoadsInPlayAreReportedByName) {
    AddScene("hall", "objects:\n  - name: lamp\n");
    // In the catalogue, but its list is never closed, so it fails in the parser. "attic" below
    // fails earlier, for lack of an entry.
    AddScene("broken", "objects: [\n");
    ASSERT_TRUE(eng::Scenes::LoadNow("hall"));
    std::vector<std::string> failed;
    int id = eng::Scenes::OnLoadFailed([&](const std::string& name) { failed.push_back(name); });
    eng::Scenes::Load("broken");
    Frames(1);
    eng::Scenes::Load("attic");  // not in the catalogue
    // The operation has to finish even when its load fails, or a routine waiting on it would never
    // resume.
    auto op = eng::Scenes::LoadAsync("broken");
    Frames(2);
    EXPECT_TRUE(op->isDone());
    EXPECT_FALSE(eng::Scenes::LoadNow("broken"));
    // Three names for four failures: the LoadNow just above returned false without calling the
    // callback.
    EXPECT_EQ(failed, (std::vector<std::string>{"broken", "attic", "broken"}));
    EXPECT_EQ(eng::Scenes::ActiveScene()->name(), "hall");
    // The same call removes load-failed callbacks, by the id that OnLoadFailed returned. The
    // failed load after it leaves the count at 3, which shows that the callback is gone.
    eng::Scenes::RemoveSceneLoaded(id);
    eng::Scenes::Load("broken");
    Frames(1);
    EXPECT_EQ(failed.size(), 3u);
}

}  // namespace
