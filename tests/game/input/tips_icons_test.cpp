/*
 * Checks how tip pictures are looked up, cached and shown. A lookup goes by the enum's name in the
 * current folder, and its result, found or missing, stays in one static cache that the icon
 * component's pictures also come from. Folder and cache outlive a test, so each one resets them at
 * both ends. The last test runs without the engine fixture, since switching picture families
 * touches only that static state.
 */
#include "game/input/tips_icons.h"

#include <gtest/gtest.h>

#include "engine/objects/resources.h"
#include "engine/objects/scene.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "support/engine_fixture.h"

namespace {

using testing_support::EngineTest;
using testing_support::LogCapture;

constexpr const char* kIcon =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40"><circle cx="20" cy="20" r="18" fill="#30a050"/></svg>)";

class TipsIconsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        NgTipsIconManager::Internal_Reset();
        // Only Confirm gets a file. RT and LB have none, so the tests that ask for them take the
        // path of a missing picture.
        assets.Write("NgUI/Mobile/Confirm.svg", kIcon);
    }
    void TearDown() override {
        NgTipsIconManager::Internal_Reset();
        EngineTest::TearDown();
    }
};

TEST_F(TipsIconsTest, PicturesLoadOnceFromTheMobileFolderByEnumName) {
    auto first = NgTipsIconManager::GetTipsIcon(TipsIconType::Confirm);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(NgTipsIconManager::tipsIconFloder, "NgUI/Mobile/");
    EXPECT_TRUE(first->texture);
    eng::Resources::ClearCache();  // the icon cache alone must answer now
    EXPECT_EQ(NgTipsIconManager::GetTipsIcon(TipsIconType::Confirm), first);
    EXPECT_EQ(NgTipsIconManager::GetTipsIcon(TipsIconType::None), nullptr);
}

TEST_F(TipsIconsTest, AMissingPictureIsReportedOnceAndCachedAsMissing) {
    LogCapture log;
    EXPECT_EQ(NgTipsIconManager::GetTipsIcon(TipsIconType::RT), nullptr);
    EXPECT_TRUE(log.Contains("NgUI/Mobile/RT"));
    size_t lines = log.entries.size();
    assets.Write("NgUI/Mobile/RT.svg", kIcon);  // too late: the miss is remembered
    EXPECT_EQ(NgTipsIconManager::GetTipsIcon(TipsIconType::RT), nullptr);
    EXPECT_EQ(log.entries.size(), lines);
    // The stored null tells a known miss from a picture nobody has asked for yet. count is used
    // because operator[] would insert the key and so hide a missing entry.
    EXPECT_EQ(NgTipsIconManager::tipsIconCache.count(TipsIconType::RT), 1u);
}

TEST_F(TipsIconsTest, IconComponentShowsItsAuthoredPicture) {
    AddScene("icons", R"(
objects:
  - name: confirmIcon
    components:
      - SpriteRenderer: {}
      - NgTips: { iconType: Confirm }
  - name: bare
    components:
      - NgTips: { iconType: LB }
)");
    ASSERT_TRUE(eng::Scenes::LoadNow("icons"));
    auto* tips = eng::GameObject::Find("confirmIcon")->GetComponent<NgTips>();
    ASSERT_TRUE(tips->spr);
    // Comparing pointers is enough, as the lookup hands back the cached sprite and not a fresh
    // one.
    EXPECT_EQ(tips->spr->sprite, NgTipsIconManager::GetTipsIcon(TipsIconType::Confirm));
    // Without a renderer of its own it adds one, and shows nothing for a missing picture.
    auto* bare = eng::GameObject::Find("bare")->GetComponent<NgTips>();
    ASSERT_TRUE(bare->spr);
    EXPECT_EQ(bare->spr->sprite, nullptr);
}

}  // namespace

TEST(TipsIconFamilies, APlayStationPadSwitchesThePicturesAndBackForgettingTheCache) {
    NgTipsIconManager::Internal_Reset();
    NgTipsIconManager::Init();
    EXPECT_EQ(NgTipsIconManager::tipsIconFloder, "NgUI/Mobile/");
    // A null put in by hand is enough to see whether a switch empties the cache, with no picture
    // to load.
    NgTipsIconManager::tipsIconCache[TipsIconType::Confirm] = nullptr;
    NgTipsIconManager::UsePlayStationIcons(true);
    EXPECT_EQ(NgTipsIconManager::tipsIconFloder, "NgUI/PlayStation/");
    EXPECT_TRUE(NgTipsIconManager::tipsIconCache.empty());
    NgTipsIconManager::tipsIconCache[TipsIconType::Confirm] = nullptr;
    NgTipsIconManager::UsePlayStationIcons(true);  // no change: the cache stays
    EXPECT_EQ(NgTipsIconManager::tipsIconCache.size(), 1u);
    NgTipsIconManager::UsePlayStationIcons(false);
    EXPECT_EQ(NgTipsIconManager::tipsIconFloder, "NgUI/Mobile/");
    NgTipsIconManager::Internal_Reset();
}
