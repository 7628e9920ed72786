/*
 * Checks how the tip registry shares the four face buttons among the tips that are registered, and
 * how each tip turns its button into an icon. The fixture builds bare tips by hand and the tests
 * drive the static registry directly, so the registry's contents are known at each step.
 * Registering, disabling, loading a scene and refreshing after a destroy each change the set of
 * tips, and the tests then read btnName from the tips to see the new sharing. The cache is shared
 * by the whole process, so it is emptied around every test.
 */
#include "game/ui/tips_registry.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/ui/tips.h"
#include "support/engine_fixture.h"

namespace {

using testing_support::EngineTest;
using testing_support::LogCapture;

// Tips without a game manager never register themselves, so each test
// decides what the registry holds.
class TipsRegistryTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        NgTipsShowGo::tipsCache.clear();
    }
    void TearDown() override {
        // Emptied before the engine goes down, so no entry for one of this test's tips is left for
        // whatever runs next.
        NgTipsShowGo::tipsCache.clear();
        EngineTest::TearDown();
    }
    // A tip with an "ABXY" group of four icons two levels down.
    tipsShowObject* MakeTip(const std::string& name, TipsType type) {
        // The icons are built before the component is added, so they are already in place whenever
        // it looks for its ABXY group. They are created in the order A, B, X, Y, which fixes their
        // child indexes as 0 to 3.
        auto* go = eng::GameObject::Create(name);
        auto* icons = eng::GameObject::Create("ABXY", eng::GameObject::Create("marker", go));
        for (const char* icon : {"A", "B", "X", "Y"}) eng::GameObject::Create(icon, icons);
        auto* tip = go->AddComponent<tipsShowObject>();
        tip->tipsType = type;
        return tip;
    }
    // Reads the buttons in the order the caller lists the tips, whatever order the registry keeps
    // them in.
    static std::vector<ButtonName> Buttons(const std::vector<tipsShowObject*>& tips) {
        std::vector<ButtonName> out;
        for (auto* t : tips) out.push_back(t->btnName);
        return out;
    }
};

// Buttons are dealt by rank in the order A, X, Y, B, with B first set aside for the lowest
// back-out tip. For Put, Back and Door, Back takes B, then Door as the highest takes A and Put
// takes X. With five positive ranks the buttons run out, and the fourth and fifth tips both hold
// B.
TEST_F(TipsRegistryTest, ButtonsGoByRankWithALastBackOutOnB) {
    using B = ButtonName;
    using T = TipsType;
    struct Case {
        const char* what;
        std::vector<TipsType> types;  // in registration order
        std::vector<ButtonName> expected;
    };
    // Each expected list lines up with its types list by position, so {Back, Talk, Door} giving
    // {B, X, A} means that Door still has A although it came last.
    const Case cases[] = {
        {"door, talk, back", {T::Door, T::Talk, T::Back}, {B::A, B::X, B::B}},
        {"four positive ranks", {T::Check, T::Take, T::Use, T::StandUp}, {B::A, B::X, B::Y, B::B}},
        {"five positive ranks", {T::Door, T::UpStair, T::Check, T::Take, T::Use}, {B::A, B::X, B::Y, B::B, B::B}},
        {"a single back", {T::Back}, {B::B}},
        {"a single take", {T::Take}, {B::A}},
        {"registration order does not matter", {T::Back, T::Talk, T::Door}, {B::B, B::X, B::A}},
        {"only the lowest back-out is set aside", {T::Put, T::Back, T::Door}, {B::X, B::B, B::A}},
        {"door, take, back", {T::Door, T::Take, T::Back}, {B::A, B::X, B::B}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Tips from earlier rows are not destroyed, so the registry has to forget them or they
        // would compete for buttons in this row.
        NgTipsShowGo::tipsCache.clear();
        std::vector<tipsShowObject*> tips;
        for (size_t i = 0; i < c.types.size(); ++i) tips.push_back(MakeTip("tip" + std::to_string(i), c.types[i]));
        for (auto* t : tips) NgTipsShowGo::Register(t);
        EXPECT_EQ(Buttons(tips), c.expected);
    }
}

// Calls the tip's handler directly, without registering it. The flags follow the child order A, B,
// X, Y, so X is the third one, although it is the second button to be dealt.
TEST_F(TipsRegistryTest, EachTipShowsExactlyTheIconOfItsButton) {
    auto* tip = MakeTip("door", TipsType::Door);
    auto* icons = tip->_ABXY.get();
    ASSERT_NE(icons, nullptr);
    auto shown = [&] {
        std::vector<bool> on;
        for (int i = 0; i < 4; ++i) on.push_back(icons->GetChild(i)->activeSelf());
        return on;
    };
    tip->ReciptTipsState(ButtonName::X);
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, true, false}));
    tip->ReciptTipsState(ButtonName::B);
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, false, false}));
    tip->ReciptTipsState(ButtonName::None);
    EXPECT_EQ(shown(), (std::vector<bool>(4, false)));
}

// Switching the object off is enough to unregister the tip: the door falls to None and the talk
// tip moves up from X to A without a call to Refresh.
TEST_F(TipsRegistryTest, DisablingTheATipHandsAToTheOther) {
    auto* door = MakeTip("door", TipsType::Door);
    auto* talk = MakeTip("talk", TipsType::Talk);
    NgTipsShowGo::Register(door);
    NgTipsShowGo::Register(talk);
    ASSERT_EQ(Buttons({door, talk}), (std::vector{ButtonName::A, ButtonName::X}));
    door->gameObject()->SetActive(false);
    EXPECT_EQ(Buttons({door, talk}), (std::vector{ButtonName::None, ButtonName::A}));
    EXPECT_EQ(NgTipsShowGo::tipsCache.size(), 1u);
}

// The second call must change nothing but the log: a duplicate entry would take a second button
// for the same tip.
TEST_F(TipsRegistryTest, RegisteringTwiceLogsOnceAndKeepsOne) {
    auto* door = MakeTip("door", TipsType::Door);
    LogCapture log;
    NgTipsShowGo::Register(door);
    NgTipsShowGo::Register(door);
    ASSERT_EQ(log.entries.size(), 1u);
    EXPECT_EQ(log.entries[0].message, "重复注册 :door");
    EXPECT_EQ(NgTipsShowGo::tipsCache.size(), 1u);
    EXPECT_EQ(door->btnName, ButtonName::A);
}

TEST_F(TipsRegistryTest, ClearingAnUnregisteredTipLogsItsName) {
    auto* talk = MakeTip("talk", TipsType::Talk);
    // Started after the tip is made, so only lines from the calls below are counted.
    LogCapture log;
    NgTipsShowGo::ClearRegister(talk);
    ASSERT_EQ(log.entries.size(), 1u);
    EXPECT_EQ(log.entries[0].message, "未注册 :talk");
    // Switching off a tip that is not registered reports nothing.
    talk->gameObject()->SetActive(false);
    // The count is still the one line from the direct call: disabling a tip may find it
    // unregistered, which is no error there.
    EXPECT_EQ(log.entries.size(), 1u);
}

// Emptying the cache is not enough; each tip must also be told None, or it would go on holding a
// button nobody shares out.
TEST_F(TipsRegistryTest, LoadingASceneClearsEveryTip) {
    std::vector<tipsShowObject*> tips = {MakeTip("a", TipsType::Door), MakeTip("b", TipsType::Take),
                                         MakeTip("c", TipsType::Back)};
    for (auto* t : tips) NgTipsShowGo::Register(t);
    NgTipsShowGo::LoadScene();
    EXPECT_TRUE(NgTipsShowGo::tipsCache.empty());
    EXPECT_EQ(Buttons(tips), std::vector<ButtonName>(3, ButtonName::None));
}

TEST_F(TipsRegistryTest, DestroyedTipsDropOutOfTheAssignment) {
    auto* door = MakeTip("door", TipsType::Door);
    auto* talk = MakeTip("talk", TipsType::Talk);
    NgTipsShowGo::Register(door);
    NgTipsShowGo::Register(talk);
    eng::Destroy(door->gameObject());
    // Destruction takes effect with the frame, so door must not be used from here on. Refresh then
    // has to drop the dead entry before dealing, which lets talk move from X to A.
    Frames(1);
    NgTipsShowGo::Refresh();
    EXPECT_EQ(NgTipsShowGo::tipsCache.size(), 1u);
    EXPECT_EQ(talk->btnName, ButtonName::A);
}

}  // namespace
