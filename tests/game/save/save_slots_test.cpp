// Named slots with descriptions and thumbnails.
#include <gtest/gtest.h>

#include "game/save/login_flow.h"
#include "save_test_support.h"

using namespace save_test;

namespace {

// Runs the static slot manager against real files after a login, and records its events and the
// caller's own callbacks in one list so their order can be compared. A slot is spread over its
// save file, an optional PNG and an entry in a shared description file. The tests check these
// parts, and that refused calls leave the main save alone.
class Slots : public SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        LoginFlow::CreateLoginFlow(true)->StartLogin(nullptr, nullptr);
    }
};

TEST_F(Slots, SaveWritesFileThumbnailAndDescriptionAndRaisesChangedFirst) {
    std::vector<std::string> order;
    SaveSlotManager::OnSlotChangedHandle += [&](const std::string& s) { order.push_back("changed:" + s); };
    SaveSlotManager::OnSlotSaveSuccessHandle += [&](const std::string& s) { order.push_back("saved:" + s); };
    auto icon = std::make_shared<Thumbnail>(64, 36);
    SlotParamData param{icon, "Chapter 2, the attic"};
    SaveDataManager::Default().SetString("sceneNum", "20");
    // Fetched before the save; the count read through this same pointer rises from 0 to 1, so
    // saving updates the live object.
    auto* desc = SaveSlotManager::GetSlotDescriptionData();
    ASSERT_NE(desc, nullptr);
    EXPECT_EQ(desc->ExistSlotCount(), 0);

    SaveSlotManager::SaveSlot(
        "s1", &param, [&](const std::string& s) { order.push_back("mine:" + s); }, nullptr);
    EXPECT_EQ(order, (std::vector<std::string>{"changed:s1", "saved:s1", "mine:s1"}));
    EXPECT_TRUE(SaveSlotManager::HasSlot("s1"));
    EXPECT_EQ(Read(data.path() + "/savedatas/savedata_s1.sav"), R"({"sceneNum":"20"})");
    // A PNG file starts with one non-text byte, then the letters PNG, hence the offset of 1.
    EXPECT_EQ(Read(data.path() + "/savedatas/capture/s1.png").substr(1, 3), "PNG");
    EXPECT_EQ(desc->ExistSlotCount(), 1);
    auto got = desc->GetSlotParamData("s1");
    ASSERT_TRUE(got && got->icon);
    EXPECT_EQ(got->info, "Chapter 2, the attic");
    EXPECT_EQ(got->icon->width, 64);
    // The descriptions are a JSON object stored as text inside another one, which is why the inner
    // quotes are escaped.
    EXPECT_EQ(Read(data.path() + "/savedatas/slotDescription.sav"),
              R"({"SlotDescription":"{\"s1\":\"Chapter 2, the attic\"}"})");
}

TEST_F(Slots, DescriptionsSurviveARestartAndDeleteRemovesThem) {
    SlotParamData param{nullptr, "first"};
    SaveSlotManager::SaveSlot("a", &param, nullptr, nullptr);
    LoginFlow::CreateLoginFlow(true)->StartLogin(nullptr, nullptr);  // the next start
    auto* desc = SaveSlotManager::GetSlotDescriptionData();
    EXPECT_EQ(desc->GetSlotParam("a"), "first");
    std::vector<std::string> order;
    SaveSlotManager::OnSlotDeleteSuccessHandle += [&](const std::string& s) { order.push_back("deleted:" + s); };
    SaveSlotManager::DeleteSlot("a", nullptr, nullptr);
    EXPECT_EQ(order, (std::vector<std::string>{"deleted:a"}));
    EXPECT_FALSE(desc->HasSlotParam("a"));
    EXPECT_FALSE(SaveSlotManager::HasSlot("a"));
}

TEST_F(Slots, LoadRaisesItsEventBeforeTheCallerAndFailuresReachBoth) {
    SaveSlotManager::SaveSlot("b", nullptr, nullptr, nullptr);
    std::vector<std::string> order;
    SaveSlotManager::OnSlotLoadSuccessHandle += [&](const std::string& s) { order.push_back("event:" + s); };
    SaveSlotManager::OnSlotSaveFailHandle +=
        [&](const std::string& s, const std::string&) { order.push_back("saveFail:" + s); };
    SaveSlotManager::LoadSlot(
        "b", [&](const std::string& s) { order.push_back("mine:" + s); }, nullptr);
    testing_support::LogCapture quiet;
    // The name would lead out of the save folder and is refused; the fail event comes before the
    // caller's callback, the same order as on success.
    SaveSlotManager::SaveSlot("../x", nullptr, nullptr,
                              [&](const std::string& s, const std::string&) { order.push_back("mineFail:" + s); });
    EXPECT_EQ(order, (std::vector<std::string>{"event:b", "mine:b", "saveFail:../x", "mineFail:../x"}));
}

TEST_F(Slots, AnEmptySlotNameIsRefusedAndTheMainSaveIsLeftAlone) {
    SaveDataManager::Default().SetString("sceneNum", "9");
    SaveDataManager::Save();
    std::vector<std::string> got;
    auto fail = [&](const std::string& s, const std::string& r) { got.push_back("fail:" + s + ":" + r); };
    auto ok = [&](const std::string& s) { got.push_back("ok:" + s); };
    // Only the delete event is subscribed, so four entries are expected: this one from DeleteSlot,
    // then one failure callback for each of the three calls.
    SaveSlotManager::OnSlotDeleteFailHandle += [&](const std::string&, const std::string&) { got.push_back("event"); };
    testing_support::LogCapture quiet;
    SaveSlotManager::DeleteSlot("", ok, fail);
    SaveSlotManager::SaveSlot("", nullptr, ok, fail);
    SaveSlotManager::LoadSlot("", ok, fail);
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got[0], "event");
    // The slot name is empty, so the two colons meet; rfind with position 0 tests for that prefix
    // and leaves the wording of the reason open.
    for (size_t i = 1; i < got.size(); ++i) EXPECT_EQ(got[i].rfind("fail::", 0), 0u) << got[i];
    EXPECT_EQ(Read(MainPath()), R"({"sceneNum":"9"})");
}

TEST_F(Slots, UnreadableDescriptionsAreLeftAsTheyAre) {
    // The outer JSON is valid and only the text inside it is broken. The login must take it as no
    // slots and must not write an empty list over it.
    data.Write("savedatas/slotDescription.sav", R"({"SlotDescription":"{not json"})");
    testing_support::LogCapture quiet;
    LoginFlow::CreateLoginFlow(true)->StartLogin(nullptr, nullptr);
    EXPECT_EQ(SaveSlotManager::GetSlotDescriptionData()->ExistSlotCount(), 0);
    EXPECT_EQ(Read(data.path() + "/savedatas/slotDescription.sav"), R"({"SlotDescription":"{not json"})");
}

}  // namespace
