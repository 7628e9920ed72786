// Chapter two's ways in and out, played headless: the flight lands on the
// inventor's hill in the full edition and ends at the demo's end screen in
// the demo edition, and the lighthouse, once lit, leads on to the harbour.
#include <gtest/gtest.h>

#include <functional>

#include "engine/objects/game_object.h"
#include "engine/platform/options.h"
#include "game/core/config.h"
#include "support/game_fixture.h"

namespace {

using eng::App;

class Chapter2 : public ::testing::Test {
protected:
    void SetUp() override { saved = eng::Options::Global(); }
    void TearDown() override {
        App::Reset();
        eng::Input::Reset();
        game_test::ResetGameState();
        eng::Options::Global() = saved;
    }
    void Launch(const char* edition) {
        const char* argv[] = {"pawprints", "--edition", edition};
        eng::Options::Global() = eng::Options(3, argv);
        eng::Input::Reset();
        App::InitHeadless(PAWPRINTS_ASSETS, data.path());
        // The catalogue of the edition, as the game's start reads it.
        eng::Scenes::SetCatalogueParts(Config::CatalogueParts());
        eng::Scenes::LoadCatalogue();
        ASSERT_TRUE(eng::Scenes::LoadNow("LoadingDataScene"));
        ASSERT_TRUE(Until([] { return gameManager::Ins() && Scene() == "0"; }, 30));
    }
    bool Until(const std::function<bool()>& done, double seconds) {
        double end = eng::Time::time + seconds;
        App::RunUntil([&] { return done() || eng::Time::time >= end; }, 60 * 600);
        return done();
    }
    static std::string Scene() { return eng::Scenes::ActiveScene()->name(); }
    eng::Options saved;
    testing_support::TempDir data;
};

TEST_F(Chapter2, TheFlightGoesOnByEdition) {
    struct Case { const char* edition; const char* next; };
    for (const Case& c : {Case{"full", "13"}, Case{"demo", "DemoVersion"}}) {
        SCOPED_TRACE(c.edition);
        Launch(c.edition);
        gameManager::Ins()->ChangScene("69");
        ASSERT_TRUE(Until([] { return Scene() == "69"; }, 5));
        EXPECT_TRUE(Until([&] { return Scene() == c.next; }, 15)) << "still in " << Scene();
        TearDown();
        SetUp();
    }
}

TEST_F(Chapter2, TheLitLighthouseLeadsToTheHarbour) {
    Launch("full");
    gameManager* gm = gameManager::Ins();
    gm->table()[65] = 1;  // the lamp lit
    gm->ChangScene("25");
    ASSERT_TRUE(Until([] { return Scene() == "25" && eng::GameObject::Find("cat2"); }, 10));
    Until([] { return false; }, 0.5);
    eng::GameObject* act = nullptr;
    for (eng::GameObject* root : eng::Scenes::ActiveScene()->GetRootGameObjects())
        if (root->name == "acts") act = root->FindChild("beam_1");
    ASSERT_NE(act, nullptr);
    act->SetActive(true);  // what a tap or the tip on the beam's path does
    Until([] { return false; }, 0.2);
    EXPECT_EQ(gm->_nexteName, "27");
}

}  // namespace
