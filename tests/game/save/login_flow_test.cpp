// The load queue, the event dispatchers and the login flows.
#include <gtest/gtest.h>

#include "game/save/login_flow.h"
#include "save_test_support.h"

using namespace save_test;

namespace {

// Runs the load queue and the login flows against real files in a temporary folder. A flow's
// StartLogin loads its containers and puts them behind SaveDataManager's static accessors, so the
// tests look there and at the files on disk, not at the flow alone. Apart from the Steam flow,
// success callbacks arrive before StartLogin returns, which is why the checks follow without
// running frames. Frames are run only where the autosave is expected to write.
class Login : public SaveTest {};

TEST_F(Login, QueueLoadsInOrderAndStopsAtTheFirstFailure) {
    // A folder where the file should be: unreadable.
    std::filesystem::create_directories(data.path() + "/savedatas/bad.sav");
    // Only "bad" maps to the path that is a folder, so a loads, bad fails and c is never reached.
    auto a = NewFile("a"), bad = NewFile("bad"), c = NewFile("c");
    SaveDataQueue queue;
    queue.Add(a);
    queue.Add(bad);
    queue.Add(c);
    std::vector<std::string> got;
    testing_support::LogCapture quiet;
    // Both callbacks push into one vector, so a size of 1 proves that exactly one of them ran, and
    // only once.
    queue.StartLoad([&] { got.push_back("ok"); }, [&](const std::string& r) { got.push_back(r); });
    ASSERT_EQ(got.size(), 1u);
    EXPECT_NE(got[0].find("bad.sav"), std::string::npos) << got[0];
    EXPECT_TRUE(a->HasDataPrepared());
    EXPECT_FALSE(c->HasDataPrepared()) << "dropped without being loaded";
    EXPECT_FALSE(queue.IsBusy());
}

TEST_F(Login, EmptyQueueSucceedsAtOnce) {
    SaveDataQueue queue;
    int ok = 0;
    queue.StartLoad([&] { ++ok; }, nullptr);
    EXPECT_EQ(ok, 1);
}

TEST_F(Login, DefaultFlowWithoutSlotsLoadsOnlyTheMainSave) {
    auto flow = LoginFlow::CreateLoginFlow(false);
    // The factory's false has already settled the choice, so this true must not switch slots on.
    flow->Init(true);  // only the first call counts
    EXPECT_FALSE(flow->IsEnableSlot());
    int ok = 0;
    flow->StartLogin([&] { ++ok; }, nullptr);
    EXPECT_EQ(ok, 1);
    EXPECT_TRUE(flow->IsSuccess());
    EXPECT_NE(dynamic_cast<SaveDataForFile*>(&SaveDataManager::Default()), nullptr);
    // Without slots there is no separate settings container: the global accessor returns the main
    // one, hence the equal addresses.
    EXPECT_EQ(&SaveDataManager::Global(), &SaveDataManager::Default());
    EXPECT_EQ(Read(MainPath()), "{}");
    EXPECT_FALSE(SaveSlotManager::IsEnable());
    EXPECT_FALSE(eng::Files::Exists(data.path() + "/savedatas/settings.sav"));
}

TEST_F(Login, LoginAgainReplacesDefaultAndTheOldOneStopsSaving) {
    auto flow = LoginFlow::CreateLoginFlow(false);
    flow->StartLogin(nullptr, nullptr);
    // Holding the shared pointer keeps the old container alive through the second login, so its
    // address cannot be reused and it can still be written to below.
    auto first = SaveDataManager::DefaultShared();
    int reloads = 0;
    // This handler sits on the static dispatcher, not on a container, so it outlives the
    // replacement and sees the second login as one reload.
    SaveDataManager::defaultEvent().OnReloadHandle += [&] { ++reloads; };
    flow->StartLogin(nullptr, nullptr);
    EXPECT_NE(SaveDataManager::DefaultShared(), first);
    EXPECT_EQ(reloads, 1);
    // Both containers belong to the same main save. If the old one still saved itself, "stale"
    // would turn up in the file.
    first->SetInt("stale", 1);
    SaveDataManager::Default().SetInt("fresh", 1);
    // 360 frames are six seconds of game time. Nothing calls Save here, so the file can only come
    // from the autosave.
    Frames(6 * 60);
    EXPECT_EQ(Read(MainPath()), R"({"fresh":"1"})");
}

TEST_F(Login, BrokenMainSaveIsKeptAsideAndTheLoginGoesOn) {
    // Two bytes that are not valid UTF-8, then an object cut off after its colon: the reader
    // cannot make a table of it.
    const std::string broken = "\xff\xfe{\"a\":";
    data.Write("savedatas/savedata.sav", broken);
    auto flow = LoginFlow::CreateLoginFlow(false);
    int ok = 0;
    std::vector<std::string> reasons;
    testing_support::LogCapture quiet;
    flow->StartLogin([&] { ++ok; }, [&](const std::string& r) { reasons.push_back(r); });
    EXPECT_EQ(ok, 1);
    EXPECT_TRUE(reasons.empty());
    EXPECT_TRUE(flow->IsSuccess());
    std::vector<std::string> kept;
    for (auto& e : std::filesystem::directory_iterator(data.path() + "/savedatas"))
        if (e.path().filename().string().find(".broken-") != std::string::npos) kept.push_back(Read(e.path()));
    // Comparing the whole vector checks two things: exactly one file was set aside, and its bytes
    // are unchanged.
    EXPECT_EQ(kept, (std::vector<std::string>{broken}));
    SaveDataManager::Default().SetInt("k", 1);  // the container counts as loaded: the autosave runs
    Frames(6 * 60);
    EXPECT_EQ(Read(MainPath()), R"({"k":"1"})");
}

TEST_F(Login, FlowWithSlotsLoadsSettingsAndDescriptionsToo) {
    auto flow = LoginFlow::CreateLoginFlow(true);
    int ok = 0;
    flow->StartLogin([&] { ++ok; }, nullptr);
    EXPECT_EQ(ok, 1);
    EXPECT_NE(&SaveDataManager::Global(), &SaveDataManager::Default());
    EXPECT_TRUE(SaveSlotManager::IsEnable());
    // Nothing was set or saved by the test, so the login itself must have created all three files.
    for (const char* f : {"savedata", "settings", "slotDescription"})
        EXPECT_TRUE(eng::Files::Exists(data.path() + "/savedatas/" + f + ".sav")) << f;
}

TEST_F(Login, OtherFlows) {
    SwitchLoginFlow sw;
    int ok = 0;
    sw.StartLogin([&] { ++ok; }, nullptr);
    EXPECT_EQ(ok, 1);
    SteamLoginFlow steam;
    steam.StartLogin([&] { ++ok; }, nullptr);
    EXPECT_TRUE(steam.IsBusy());
    steam.StartLogin([&] { ++ok; }, nullptr);  // ignored while busy
    // The 1 is still the Switch flow's. Neither Steam call has reported, and the PS4 flow below
    // makes it 2.
    EXPECT_EQ(ok, 1);
    PS4LoginFlow ps4;
    ps4.StartLogin([&] { ++ok; }, nullptr);
    EXPECT_EQ(ok, 2);
}

TEST_F(Login, AssigningAContainerEventDropsTheDispatchersForwarding) {
    auto flow = LoginFlow::CreateLoginFlow(false);
    flow->StartLogin(nullptr, nullptr);
    int dispatched = 0, own = 0;
    std::string failReason;
    SaveDataManager::defaultEvent().OnSaveSuccessHandle += [&] { ++dispatched; };
    SaveDataManager::defaultEvent().OnSaveFailHandle += [&](const std::string& r) { failReason = r; };
    SaveDataManager::Save();
    EXPECT_EQ(dispatched, 1);
    // Plain assignment replaces the whole handler list, including the entry that forwarded to the
    // dispatcher. The second save therefore raises own to 1 and leaves dispatched at 1.
    SaveDataManager::Default().OnSaveSuccessHandle = [&](const std::string&) { ++own; };
    SaveDataManager::Save();
    EXPECT_EQ(dispatched, 1);
    EXPECT_EQ(own, 1);
}

}  // namespace
