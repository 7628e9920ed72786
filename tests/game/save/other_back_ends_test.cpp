// Stored preferences, the unavailable cloud store and the console stub.
#include <gtest/gtest.h>

#include "engine/platform/prefs.h"
#include "game/save/cloud_save_data.h"
#include "game/save/prefs_save_data.h"
#include "save_test_support.h"

using namespace save_test;

namespace {

// Pins down how three back ends differ from the plain file one. With no login,
// SaveDataManager::Default() is the preferences container. The cloud store accepts calls but keeps
// nothing, and the console one has a working table but no storage.
class OtherBackEnds : public SaveTest {};

TEST_F(OtherBackEnds, PrefsKeepTypesRefuseToDeleteAllAndFlushOnSave) {
    auto& d = SaveDataManager::Default();
    d.SetInt("volume", 7);
    d.SetString("name", "Mi");
    EXPECT_EQ(d.GetInt("volume", 0), 7);
    // The 7 was stored as an integer, so asking for a string gives the caller's default and not
    // "7".
    EXPECT_EQ(d.GetString("volume", "typed"), "typed") << "values keep their type";
    testing_support::LogCapture log;
    d.DeleteAll();
    EXPECT_TRUE(d.HasKey("volume"));
    EXPECT_TRUE(log.Contains("不允许PlayerPres删除所有数据"));
    d.SaveDataNow();
    EXPECT_NE(Read(eng::Prefs::FilePath()).find("volume"), std::string::npos);
    EXPECT_FALSE(d.HasSlot("1"));
    d.DeleteSaveFile();
    EXPECT_FALSE(d.HasKey("volume"));
}

TEST_F(OtherBackEnds, CloudStoreIsUnavailable) {
    auto d = BaseSaveData::New<SaveDataForICloud>("");
    int loaded = 0, saved = 0;
    d->LoadData([&](const std::string&) { ++loaded; }, nullptr);
    d->SetInt("k", 3);
    // The write was dropped without an error, so the read below falls back to the caller's 9.
    EXPECT_FALSE(d->HasKey("k"));
    EXPECT_EQ(d->GetInt("k", 9), 9);
    d->OnSaveSuccessHandle += [&](const std::string&) { ++saved; };
    d->SaveDataNow();
    EXPECT_EQ(loaded, 1);
    // Success is reported although nothing was stored, so code that waits for the event still goes
    // on.
    EXPECT_EQ(saved, 1);
    testing_support::LogCapture log;
    d->DeleteAll();
    d->DeleteSaveFile();
    EXPECT_TRUE(log.Contains("iCloud暂不支持删除所有数据!"));
    EXPECT_TRUE(log.Contains("iCloud暂不支持删除存档文件!"));
}

TEST_F(OtherBackEnds, ConsoleBackEndReportsNotImplemented) {
    auto d = BaseSaveData::New<SaveDataForSwitch>("");
    // Fills the table from text without touching storage. Values are held as strings, and GetInt
    // turns "1" into 1.
    d->FakeLoadData("{\"a\":\"1\"}");
    EXPECT_EQ(d->GetInt("a", 0), 1) << "the table primitives work";
    std::string reason;
    testing_support::LogCapture log;
    d->OnSaveErrorHandle += [&](const std::string&, const std::string& r) { reason = r; };
    d->SaveDataNow();
    EXPECT_EQ(reason, SaveDataForSwitch::kNotImplemented);
    EXPECT_FALSE(d->HasSlot("1"));
    EXPECT_TRUE(log.Contains("not implemented"));
}

}  // namespace
