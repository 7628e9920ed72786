/*
 * Runs the tracking module against a local HTTP service and checks the request it sends, the
 * client tag it keeps and which callback fires. Each test starts with no stored tag and with a
 * settings asset whose url points at that service. A test sets the service's answer before calling
 * Init, because Init itself sends the first report. Both that report and those sent through Post
 * finish while frames run, so the tests pump frames until a condition holds.
 */
#include "game/platform/tracking_point_module.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/objects/game_object.h"
#include "engine/objects/resources.h"
#include "engine/platform/prefs.h"
#include "support/engine_fixture.h"
#include "support/local_service.h"

namespace {

using testing_support::LocalService;
using testing_support::RunFramesUntil;
using testing_support::TestCerts;

// The settings url ends in /track/, so the module has to append plat/track/data/submitTrackData
// for a request to be found under this path.
constexpr const char* kPath = "/track/plat/track/data/submitTrackData";

class Host : public eng::Component {};

class TrackingTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A tag left in the preferences would make ClientTag() non-empty before any answer came.
        eng::Prefs::DeleteAll();
        assets.Write("TrackingPoint.yaml",
                     "curChannel: TAPTAP\nurl: " + svc.Url("/track/") + "\ncaFile: " + TestCerts::CaFile() + "\n");
        // Cleared after the asset is written, so a cached copy holding another service's url is
        // not used.
        eng::Resources::ClearCache();
        ChannelName::Internal_Reset();
        host = eng::GameObject::Create("host")->AddComponent<Host>();
    }
    void TearDown() override {
        ChannelName::Internal_Reset();
        EngineTest::TearDown();
    }
    void Answer(const std::string& tag) {
        svc.Reply(kPath, R"({"code":0,"message":"ok","data":{"clientTag":")" + tag + R"("}})");
    }
    // Posts the channel and waits for either callback.
    bool Post(TrackingPointModule& m, int* failCode = nullptr) {
        // Either callback ends the wait, so a true result does not say which one ran. failCode is
        // written on failure alone and otherwise keeps the caller's value.
        bool done = false;
        m.PostChannel(
            "TAPTAP", [&](const TrackingPointResponse&) { done = true; },
            [&](const BaseResponse& r) {
                if (failCode) *failCode = r.code;
                done = true;
            });
        return RunFramesUntil([&] { return done; });
    }

    LocalService svc;
    Host* host = nullptr;
};

TEST_F(TrackingTest, InitReportsTheChannelAndKeepsTheFirstClientTag) {
    testing_support::LogCapture log;
    Answer("tag-1");
    TrackingPointModule m;
    m.Init(host, "pawprints");
    ASSERT_TRUE(RunFramesUntil([&] { return !TrackingPointModule::ClientTag().empty(); }));
    EXPECT_EQ(TrackingPointModule::ClientTag(), "tag-1");
    EXPECT_TRUE(log.Contains("baseResponse:ok"));
    EXPECT_TRUE(log.Contains("上报成功"));

    auto first = svc.LastRequest(kPath);
    EXPECT_EQ(first.headers.count("Client-Tag"), 0u);
    EXPECT_EQ(first.headers["Content-Type"], "application/json;charset=utf-8");
    // Compared as one string, so the key order counts. The name given to Init lands inside
    // eventParams; the outer projectName is a fixed one.
    EXPECT_EQ(first.body, R"({"eventParams":{"channelName":"TAPTAP","projectName":"pawprints"},)"
                          R"("projectName":"LINNETGAME_SERVICE","eventId":"channel_statistics"})");

    // Later requests carry the tag; later answers do not replace it.
    Answer("tag-2");
    ASSERT_TRUE(Post(m));
    EXPECT_EQ(svc.LastRequest(kPath).headers["Client-Tag"], "tag-1");
    EXPECT_EQ(TrackingPointModule::ClientTag(), "tag-1");
}

TEST_F(TrackingTest, AnAnswerWithoutATagStoresNothing) {
    svc.Reply(kPath, R"({"code":0,"message":"ok"})");
    TrackingPointModule m;
    m.SetProjectName("pawprints");
    m.Init(host, "pawprints");
    ASSERT_TRUE(Post(m));
    EXPECT_FALSE(eng::Prefs::HasKey("LinnetGame_ClientTag"));
}

TEST_F(TrackingTest, AFailureReachesOnlyTheFailureCallbackWithTheStatus) {
    testing_support::LogCapture log;
    // The body carries no code, so the 503 passed to the callback must be the HTTP status.
    svc.Reply(kPath, "{}", 503);
    TrackingPointModule m;
    m.Init(host, "pawprints");
    int code = 0;
    ASSERT_TRUE(Post(m, &code));
    EXPECT_EQ(code, 503);
    EXPECT_FALSE(log.Contains("上报成功"));
    EXPECT_TRUE(TrackingPointModule::ClientTag().empty());
}

TEST_F(TrackingTest, AMissingProjectNameIsLoggedAndTheRequestStillGoes) {
    testing_support::LogCapture log;
    Answer("t");
    TrackingPointModule m;
    m.Init(host, "");
    ASSERT_TRUE(RunFramesUntil([&] { return svc.RequestCount(kPath) == 1; }));
    EXPECT_TRUE(log.Contains("项目名称没有设置"));
}

TEST_F(TrackingTest, AMissingSettingsAssetIsLogged) {
    std::filesystem::remove(assets.path() + "/TrackingPoint.yaml");
    // Both the cached asset and the channel instance are dropped, so that Instance() has to look
    // for the removed asset again.
    eng::Resources::ClearCache();
    ChannelName::Internal_Reset();
    testing_support::LogCapture log;
    EXPECT_EQ(ChannelName::Instance(), nullptr);
    EXPECT_TRUE(log.Contains("项目未设置TrackingPoint"));
}

}  // namespace
