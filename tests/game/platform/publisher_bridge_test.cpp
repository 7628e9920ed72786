/*
 * Checks the platform bridge in two halves. The first half has PavonaPlatform attach its listener,
 * SDK and settings components to an object tree, and has PVGameScripts load and check its
 * configuration from an asset. The second half drives the BaseLogin state machine, where a login
 * stays busy until it ends in a callback. The platform is a singleton and resources are cached, so
 * the fixture resets both before each bridge test.
 */
#include "game/platform/publisher_bridge.h"

#include <gtest/gtest.h>

#include "engine/objects/resources.h"
#include "support/engine_fixture.h"

namespace {

class BridgeTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        PavonaPlatform::Internal_Reset();
        eng::Resources::ClearCache();
    }
    void TearDown() override {
        PavonaPlatform::Internal_Reset();
        EngineTest::TearDown();
    }
};

// The second Init must find what the first one made: still one child, with one PVGameScripts on
// it.
TEST_F(BridgeTest, InitMakesTheHiddenChildOnce) {
    auto* root = eng::GameObject::Create("platform");
    PavonaPlatform::Instance().Init(root);
    PavonaPlatform::Instance().Init(root);
    ASSERT_EQ(root->childCount(), 1);
    auto* pavona = root->GetChild(0);
    EXPECT_EQ(pavona->name, "Pavona");
    EXPECT_NE(pavona->GetComponent<PVCallbackListerner>(), nullptr);
    EXPECT_NE(pavona->GetComponent<PVGameSdk>(), nullptr);
    EXPECT_EQ(pavona->GetComponents<PVGameScripts>().size(), 1u);
    EXPECT_TRUE(PavonaPlatform::Instance().isInit);
}

// The listener sits two levels down, below holder. Init adds the missing components beside it and
// makes no child of its own, so the root still has holder alone.
TEST_F(BridgeTest, AnExistingListenerAmongTheDescendantsIsUsed) {
    auto* root = eng::GameObject::Create("platform");
    auto* deep = eng::GameObject::Create("sdk", eng::GameObject::Create("holder", root));
    deep->AddComponent<PVCallbackListerner>();
    PavonaPlatform::Instance().Init(root);
    EXPECT_EQ(root->childCount(), 1);
    EXPECT_NE(deep->GetComponent<PVGameSdk>(), nullptr);
    EXPECT_NE(deep->GetComponent<PVGameScripts>(), nullptr);
}

TEST_F(BridgeTest, TheConfigurationComesFromTheSettingsAssetAndIsChecked) {
    assets.Write("PavonaSdk.yaml",
                 "merchant_id: \"1234\"\nappid: \"56\"\nserverid: \"7\"\n"
                 "appkey: \"0123456789abcdef0123456789ABCDEF\"\nserver_name: test\n");
    // The settings are read as the component is added, so the asset has to be written before this
    // line.
    auto* s = eng::GameObject::Create("sdk")->AddComponent<PVGameScripts>();
    EXPECT_EQ(PVGameScripts::instance, s);
    EXPECT_EQ(s->appid, "56");
    EXPECT_TRUE(s->IsConfigValid());

    testing_support::LogCapture log;
    assets.Write("PavonaSdk.yaml", "merchant_id: \"12\"\nappid: \"1\"\nserverid: \"1\"\nappkey: \"short\"\n");
    // The old settings may still be cached under the same name; clearing makes the next component
    // read the rewritten asset.
    eng::Resources::ClearCache();
    eng::GameObject::Create("sdk2")->AddComponent<PVGameScripts>();
    EXPECT_TRUE(log.Contains("PVGameScripts: appkey must be 32 hexadecimal characters"));
}

// The hooks only count and never finish a login, so it stays pending until the test ends it by
// hand.
class ScriptedLogin : public BaseLogin {
public:
    int inits = 0, logins = 0;

protected:
    void OnInitHandle() override { ++inits; }
    void OnLoginHandle() override { ++logins; }
};

TEST(BaseLogin, OneLoginAtATimeEndingInOneCallback) {
    ScriptedLogin login;
    login.Init();
    login.Init();
    EXPECT_EQ(login.inits, 1);
    int ok = 0, failed = 0;
    login.StartLogin([&] { ++ok; }, [&](const std::string&) { ++failed; });
    // Adds 10 where the first callback adds 1, so the final count of 1 shows that the first
    // callback was neither replaced nor joined by this one.
    login.StartLogin([&] { ok += 10; }, nullptr);  // busy: ignored
    EXPECT_EQ(login.logins, 1);
    login.LoginSuccessHandle();
    EXPECT_EQ(ok, 1);
    EXPECT_FALSE(login.isBusy);
}

TEST(BaseLogin, TheNullLoginReportsNotAvailable) {
    NullPublisherLogin login;
    std::string reason;
    // The failure arrives before StartLogin returns: the reason is read straight afterwards with
    // no frame in between, and the login is no longer busy.
    login.StartLogin([] { FAIL(); }, [&](const std::string& r) { reason = r; });
    EXPECT_EQ(reason, "not available");
    EXPECT_FALSE(login.isBusy);
}

}  // namespace
