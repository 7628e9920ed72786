// The boot: sign-in retries, the logos opening once with the manager on
// top, a broken save recovered on the way, and the title's buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <vector>

#include "engine/input/input_feed.h"
#include "engine/objects/game_object.h"
#include "engine/platform/files.h"
#include "game/app/loading_data.h"
#include "game/ui/tips_registry.h"
#include "game/save/login_flow.h"
#include "game/ui/tips.h"
#include "support/game_fixture.h"

namespace {

// Fails its first `failures` sign-ins at once, from inside StartLogin, as
// a store that is down would; then signs in the real way.
class FlakyLogin : public DefaultLoginFlow {
public:
    explicit FlakyLogin(int failures) : failures_(failures) {}
    int attempts = 0;
    int depth = 0, maxDepth = 0;  // sign-ins started inside one another

protected:
    void OnLoginHandle() override {
        ++attempts;
        maxDepth = std::max(maxDepth, ++depth);
        if (attempts <= failures_) LoginFailHandle("store not ready");
        else DefaultLoginFlow::OnLoginHandle();
        --depth;
    }

private:
    int failures_;
};

class BootTest : public game_test::GameTest {
protected:
    void WriteScenes() override {
        GameTest::WriteScenes();
        AddScene("LoadingDataScene", "objects:\n  - name: LoadingData\n    components:\n      - LoadingData: {}\n");
        logoHook_ = eng::Scenes::OnSceneLoaded([this](eng::Scene& s, eng::LoadMode) {
            if (s.name() == "Logo") ++logoLoads;
        });
    }
    void TearDown() override {
        eng::Scenes::RemoveSceneLoaded(logoHook_);
        LoadingData::createLoginFlow = nullptr;
        GameTest::TearDown();
    }
    void StartBoot() {
        ASSERT_TRUE(eng::Scenes::LoadNow("LoadingDataScene"));
        Frames(1);
    }
    int logoLoads = 0;

private:
    int logoHook_ = -1;
};

TEST_F(BootTest, FailedSignInIsRetriedNextFrameAndTheLogosOpenOnce) {
    std::shared_ptr<FlakyLogin> flow;
    LoadingData::createLoginFlow = [&flow](bool slots) {
        flow = std::make_shared<FlakyLogin>(2);
        flow->Init(slots);
        return flow;
    };
    StartBoot();
    ASSERT_TRUE(flow);
    Frames(4);
    EXPECT_EQ(flow->attempts, 3);
    EXPECT_EQ(flow->maxDepth, 1);  // each retry waits for the next frame
    EXPECT_EQ(logoLoads, 1);
    EXPECT_EQ(eng::Scenes::ActiveScene()->name(), "Logo");
    ASSERT_NE(gameManager::Ins(), nullptr);
    EXPECT_NE(eng::GameObject::Find("LoadingData"), nullptr);  // it stays for the whole run
    Frames(30);
    EXPECT_EQ(logoLoads, 1);
}

TEST_F(BootTest, BrokenSaveIsKeptAsideAndTheBootGoesOnWithTheBackup) {
    // A good backup, then a main save cut short by a crash.
    std::string folder = data.path() + "/savedatas";
    ASSERT_TRUE(eng::Files::CreateFolder(folder));
    ASSERT_TRUE(eng::Files::CreateFolder(data.path() + "/savedatas_backup"));
    ASSERT_TRUE(eng::Files::WriteAllAtomic(data.path() + "/savedatas_backup/savedata_20261222120.sav",
                                           R"({"sceneNum":"2","doorNum":"1","_sceneManager[0][40]":"7"})"));
    ASSERT_TRUE(eng::Files::WriteAllAtomic(folder + "/savedata.sav", R"({"sceneNum":"2","_sceneMan)"));
    testing_support::LogCapture log;
    StartBoot();
    Frames(3);
    EXPECT_TRUE(log.Contains("save data broken"));
    EXPECT_EQ(logoLoads, 1);
    ASSERT_NE(gameManager::Ins(), nullptr);
    EXPECT_EQ(gameManager::Ins()->_sceneNum, "2");
    EXPECT_EQ(gameManager::Ins()->table()[40], 7);
    int keptAside = 0;
    for (auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().find("broken") != std::string::npos) ++keptAside;
    EXPECT_EQ(keptAside, 1);
}

// Main saves the boot cannot use as they are: it goes on to the logos with
// what could be recovered, says so in one error line (not one per frame)
// and leaves the file as it was.
TEST_F(BootTest, AnUnusableSaveNeverHoldsTheBootAndIsReportedOnce) {
    struct Case {
        const char* what;
        std::function<void(const std::string& mainPath)> prepare;
        const char* sceneNum;  // the progress the game goes on with
    };
    const std::string backup = R"({"sceneNum":"2","doorNum":"1"})";
    const std::vector<Case> cases = {
        {"unreadable (a folder)", [](const std::string& main) { std::filesystem::create_directories(main + "/x"); },
         ""},
        {"broken on a full disk",
         [&](const std::string& main) {
             eng::Files::WriteAllAtomic(data.path() + "/savedatas_backup/savedata_20261222120.sav", backup);
             eng::Files::WriteAllAtomic(main, "{\"sceneNum\":");
             eng::Files::SetWriteFailure("No space left on device");
         },
         "2"},
        {"broken on a read-only disk",
         [&](const std::string& main) {
             eng::Files::WriteAllAtomic(main, "");
             eng::Files::SetWriteFailure("Read-only file system");
         },
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(data.path() + "/savedatas");
        std::filesystem::remove_all(data.path() + "/savedatas_backup");
        ASSERT_TRUE(eng::Files::CreateFolder(data.path() + "/savedatas"));
        ASSERT_TRUE(eng::Files::CreateFolder(data.path() + "/savedatas_backup"));
        const std::string main = data.path() + "/savedatas/savedata.sav";
        c.prepare(main);
        const bool folder = std::filesystem::is_directory(main);
        const std::string before = folder ? "" : eng::Files::ReadAll(main).value_or("?");
        testing_support::LogCapture log;
        logoLoads = 0;
        StartBoot();
        Frames(LoadingData::kLoginTries + 120);
        eng::Files::SetWriteFailure(std::nullopt);
        EXPECT_EQ(logoLoads, 1);
        int errors = 0;
        for (auto& e : log.entries) errors += e.type == eng::LogType::Error;
        EXPECT_EQ(errors, 1);
        ASSERT_NE(gameManager::Ins(), nullptr);
        EXPECT_EQ(gameManager::Ins()->_sceneNum, c.sceneNum);
        if (folder) EXPECT_TRUE(std::filesystem::is_directory(main));
        else EXPECT_EQ(eng::Files::ReadAll(main), before);
        eng::World::Get().Clear();
        game_test::ResetGameState();
    }
}

// A room whose tips register as its objects are enabled, loaded the way
// the game loads rooms, with the boot's scene hook in place: the tips keep
// their pad buttons, and the pad uses them.
TEST_F(BootTest, TipsOfAFreshlyLoadedSceneKeepTheirPadButtons) {
    AddScene("tipsRoom", R"(
objects:
  - { name: doorOpen, active: false }
  - { name: ladderDown, active: false }
  - name: doorTip
    components:
      - tipsShowObject: { tipsType: Door, _gameObject: doorOpen }
  - name: ladderTip
    components:
      - tipsShowObject: { tipsType: Back, _gameObject: ladderDown }
)");
    StartBoot();
    Frames(2);
    ASSERT_NE(gameManager::Ins(), nullptr);
    eng::InputFeed::PadConnect(1, "Test Pad");
    gameManager::Ins()->_ControlType = 1;
    eng::Scenes::Load("tipsRoom");
    Frames(1);
    ASSERT_EQ(eng::Scenes::ActiveScene()->name(), "tipsRoom");
    auto* door = eng::GameObject::Find("doorTip")->GetComponent<tipsShowObject>();
    auto* ladder = eng::GameObject::Find("ladderTip")->GetComponent<tipsShowObject>();
    EXPECT_TRUE(NgTipsShowGo::IsRegistered(door));
    EXPECT_TRUE(NgTipsShowGo::IsRegistered(ladder));
    EXPECT_EQ(door->btnName, ButtonName::A);
    EXPECT_EQ(ladder->btnName, ButtonName::B);
    eng::InputFeed::PadButtonEvent(1, eng::PadButton::South, true);
    Frames(1);
    eng::InputFeed::PadButtonEvent(1, eng::PadButton::South, false);
    Frames(1);
    EXPECT_TRUE(eng::GameObject::Find("doorOpen") != nullptr);
}

TEST_F(BootTest, NewGameAndContinueFromTheTitle) {
    StartBoot();
    Frames(2);
    gameManager* gm = gameManager::Ins();
    ASSERT_NE(gm, nullptr);
    // What the title buttons carry, on objects they show.
    eng::GameObject* start = eng::GameObject::Create("start");
    start->SetActive(false);
    start->AddComponent("StartNewGame");
    start->SetActive(true);
    Frames(1);
    EXPECT_EQ(eng::Scenes::ActiveScene()->name(), "1");
    EXPECT_EQ(gm->table()[23], 1300);  // the initial table

    gm->_sceneNum = "2";
    SaveDataManager::SetData("doorNum", 2);
    gm->_playerCanMove = false;
    eng::GameObject* go = eng::GameObject::Create("go");
    go->SetActive(false);
    go->AddComponent("continueGame");
    go->SetActive(true);
    EXPECT_EQ(gm->_doorNum, 2);
    EXPECT_TRUE(gm->_playerCanMove);
    Frames(1);
    EXPECT_EQ(eng::Scenes::ActiveScene()->name(), "load");
    Seconds(0.6f);
    EXPECT_EQ(eng::Scenes::ActiveScene()->name(), "2");
}

}  // namespace
