// A broken main save at load: kept aside, replaced by the newest good
// backup or by an empty table, and the load goes on.
#include <gtest/gtest.h>

#include <chrono>
#include <map>

#include "save_test_support.h"

using namespace save_test;

namespace {

class SaveRecovery : public SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        eng::Clock::SetOverride(eng::Clock::FromLocal(2024, 5, 9, 14, 5));
    }
    void TearDown() override {
        eng::Clock::SetOverride(std::nullopt);
        SaveTest::TearDown();
    }

    // The broken saves kept beside the main save, by name.
    std::map<std::string, std::string> Kept() const {
        std::map<std::string, std::string> kept;
        for (auto& e : std::filesystem::directory_iterator(data.path() + "/savedatas"))
            if (e.path() != MainPath()) kept[e.path().filename().string()] = Read(e.path());
        return kept;
    }
    // A backup written `minutesAgo` minutes before now.
    std::string WriteBackup(const std::string& stamp, const std::string& bytes, int minutesAgo) {
        std::string path = data.Write("savedatas_backup/savedata_" + stamp + ".sav", bytes);
        std::filesystem::last_write_time(
            path, std::filesystem::file_time_type::clock::now() - std::chrono::minutes(minutesAgo));
        return path;
    }
    static int Errors(const testing_support::LogCapture& log) {
        int n = 0;
        for (auto& e : log.entries) n += e.type == eng::LogType::Error;
        return n;
    }
};

const std::string kBroken = R"({"sceneNum":"35_2","doorNum":)";

TEST_F(SaveRecovery, RestoresTheNewestBackupThatParses) {
    data.Write("savedatas/savedata.sav", kBroken);
    WriteBackup("202459142", R"({"sceneNum":"11"})", 3);
    const std::string good = WriteBackup("202459143", R"({"sceneNum":"12"})", 2);
    const std::string newest = WriteBackup("202459144", "{\"sceneNum\":", 1);
    auto d = NewFile("savedata", true);
    Recorder r;
    testing_support::LogCapture log;
    d->LoadData(r.Ok("ok"), r.Err("fail"));
    EXPECT_EQ(r.events, (std::vector<std::string>{"ok:"}));
    EXPECT_EQ(d->GetString("sceneNum"), "12");
    EXPECT_EQ(Read(MainPath()), R"({"sceneNum":"12"})");
    EXPECT_EQ(Kept(), (std::map<std::string, std::string>{{"savedata.broken-202459145.sav", kBroken}}));
    EXPECT_EQ(Read(newest), "{\"sceneNum\":") << "backups are only read";
    EXPECT_FALSE(eng::Files::Exists(d->BackupPath("202459145"))) << "a broken file is not backed up";
    ASSERT_EQ(Errors(log), 1);
    EXPECT_TRUE(log.Contains("savedata.broken-202459145.sav, restored " + good));
}

TEST_F(SaveRecovery, StartsEmptyWithoutAGoodBackupAndKeepsTheBrokenFile) {
    for (std::string broken : {R"({"a":1})", "not json", R"([{"a":"1"}])", "\xEF\xBB\xBF{\"a\":{}}", "\n"}) {
        std::filesystem::remove_all(data.path() + "/savedatas");
        data.Write("savedatas/savedata.sav", broken);
        auto d = NewFile("savedata", true);
        d->SetString("stale", "yes");
        bool ok = false;
        testing_support::LogCapture log;
        d->LoadData([&](const std::string&) { ok = true; }, nullptr);
        EXPECT_TRUE(ok) << broken;
        EXPECT_EQ(d->Table().size(), 0u);
        EXPECT_EQ(Read(MainPath()), "{}");
        EXPECT_EQ(Kept(), (std::map<std::string, std::string>{{"savedata.broken-202459145.sav", broken}}));
        EXPECT_TRUE(log.Contains("starting empty"));
        d->Dispose();
    }
}

TEST_F(SaveRecovery, EachBrokenLoadKeepsItsOwnCopy) {
    testing_support::LogCapture quiet;
    for (const char* broken : {"{first", "{second"}) {
        data.Write("savedatas/savedata.sav", broken);
        NewFile("savedata", true)->LoadData(nullptr, nullptr);
    }
    EXPECT_EQ(Kept(), (std::map<std::string, std::string>{{"savedata.broken-202459145.sav", "{first"},
                                                          {"savedata.broken-202459145-2.sav", "{second"}}));
}

TEST_F(SaveRecovery, ABrokenFileNeverReplacesTheBackupOfTheSameMinute) {
    data.Write("savedatas/savedata.sav", R"({"sceneNum":"20"})");
    auto first = NewFile("savedata", true);
    first->LoadData(nullptr, nullptr);
    first->Dispose();
    data.Write("savedatas/savedata.sav", kBroken);  // damaged later in the same minute
    auto d = NewFile("savedata", true);
    testing_support::LogCapture quiet;
    d->LoadData(nullptr, nullptr);
    EXPECT_EQ(Read(d->BackupPath("202459145")), R"({"sceneNum":"20"})");
    EXPECT_EQ(d->GetString("sceneNum"), "20");
}

TEST_F(SaveRecovery, ASlotLoadKeepsABrokenMainSaveAsideInsteadOfBackingItUp) {
    auto d = NewFile("savedata", true);
    d->LoadData(nullptr, nullptr);
    WriteBackup("202459145", R"({"sceneNum":"20"})", 0);
    data.Write("savedatas/savedata.sav", kBroken);
    data.Write("savedatas/savedata_2.sav", R"({"sceneNum":"41"})");
    testing_support::LogCapture quiet;
    bool ok = false;
    d->LoadSlot("2", [&](const std::string&) { ok = true; }, nullptr);
    EXPECT_TRUE(ok);
    EXPECT_EQ(Read(d->BackupPath("202459145")), R"({"sceneNum":"20"})");
    EXPECT_EQ(Read(MainPath()), R"({"sceneNum":"41"})");
    auto kept = Kept();
    kept.erase("savedata_2.sav");
    EXPECT_EQ(kept, (std::map<std::string, std::string>{{"savedata.broken-202459145.sav", kBroken}}));
}

TEST_F(SaveRecovery, GoodOrEmptyMainSavesMoveNothing) {
    for (std::string good : {R"({"a":"1"})", "\xEF\xBB\xBF{\"a\":\"1\"}", "junk{\"a\":\"1\"}", ""}) {
        data.Write("savedatas/savedata.sav", good);
        auto d = NewFile("savedata", true);
        testing_support::LogCapture log;
        d->LoadData(nullptr, nullptr);
        EXPECT_TRUE(Kept().empty()) << good;
        EXPECT_EQ(Errors(log), 0) << good;
        d->Dispose();
    }
}

}  // namespace
