// A broken main save at load: kept aside, replaced by the newest good
// backup or by an empty table, and the load goes on.
#include <gtest/gtest.h>

#include <chrono>
#include <map>

#include "save_test_support.h"

using namespace save_test;

namespace {

// Writes main saves, slot files and backups by hand, loads them through a file save container, and
// compares the result on disk, in the table and in the log. The clock is pinned, so the stamp in
// the name of a backup or a kept copy is known in advance, and a second load in one test gets the
// same stamp again. Tests that count errors open their LogCapture after the container is made, so
// only lines from the load onwards count.
class SaveRecovery : public SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        // The stamp joins year, month, day, hour, minute and second without padding: 2024, 5, 9,
        // 14, 5 and 0 give 2024591450, the name the tests below expect.
        eng::Clock::SetOverride(eng::Clock::FromLocal(2024, 5, 9, 14, 5));
    }
    void TearDown() override {
        eng::Clock::SetOverride(std::nullopt);
        SaveTest::TearDown();
    }

    // The broken saves kept beside the main save, by name.
    std::map<std::string, std::string> Kept() const {
        std::map<std::string, std::string> kept;
        // Slot files lie in the same folder and are returned too, so a test that writes one must
        // drop it from the map before comparing. A missing folder makes the iterator throw.
        for (auto& e : std::filesystem::directory_iterator(data.path() + "/savedatas"))
            if (e.path() != MainPath()) kept[e.path().filename().string()] = Read(e.path());
        return kept;
    }
    // A backup written `minutesAgo` minutes before now.
    std::string WriteBackup(const std::string& stamp, const std::string& bytes, int minutesAgo) {
        std::string path = data.Write("savedatas_backup/savedata_" + stamp + ".sav", bytes);
        // The write time is set from the real file clock, not the pinned one, so backups written
        // right after each other can still have different ages.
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

// Of the three backups, 11 is good but the oldest, 12 is good, and the latest is cut off. The load
// has to step over the cut one and stop at 12, not go back further.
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
    EXPECT_EQ(Kept(), (std::map<std::string, std::string>{{"savedata.broken-2024591450.sav", kBroken}}));
    EXPECT_EQ(Read(newest), "{\"sceneNum\":") << "backups are only read";
    EXPECT_FALSE(eng::Files::Exists(d->BackupPath("2024591450"))) << "a broken file is not backed up";
    ASSERT_EQ(Errors(log), 1);
    EXPECT_TRUE(log.Contains("savedata.broken-2024591450.sav, restored " + good));
}

TEST_F(SaveRecovery, StartsEmptyWithoutAGoodBackupAndKeepsTheBrokenFile) {
    // Five ways to be unusable: a value that is not a string, no JSON, an array at the top, a
    // nested object after a byte order mark, and a lone line end. The mark itself is not the
    // fault, since GoodMainSavesMoveNothing loads a save that has one.
    for (std::string broken : {R"({"a":1})", "not json", R"([{"a":"1"}])", "\xEF\xBB\xBF{\"a\":{}}", "\n"}) {
        // Without this the copy kept by the previous case would still hold the name, and the next
        // one would get the suffix -2.
        std::filesystem::remove_all(data.path() + "/savedatas");
        data.Write("savedatas/savedata.sav", broken);
        auto d = NewFile("savedata", true);
        // Set before the load to show that starting empty clears the table in memory and does not
        // just add nothing to it.
        d->SetString("stale", "yes");
        bool ok = false;
        testing_support::LogCapture log;
        d->LoadData([&](const std::string&) { ok = true; }, nullptr);
        EXPECT_TRUE(ok) << broken;
        EXPECT_EQ(d->Table().size(), 0u);
        EXPECT_EQ(Read(MainPath()), "{}");
        EXPECT_EQ(Kept(), (std::map<std::string, std::string>{{"savedata.broken-2024591450.sav", broken}}));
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
    EXPECT_EQ(Kept(), (std::map<std::string, std::string>{{"savedata.broken-2024591450.sav", "{first"},
                                                          {"savedata.broken-2024591450-2.sav", "{second"}}));
}

TEST_F(SaveRecovery, ABrokenFileNeverReplacesTheBackupOfTheSameMinute) {
    data.Write("savedatas/savedata.sav", R"({"sceneNum":"20"})");
    auto first = NewFile("savedata", true);
    // This load backs the good save up under 2024591450, the same name the second load would use.
    first->LoadData(nullptr, nullptr);
    first->Dispose();
    data.Write("savedatas/savedata.sav", kBroken);  // damaged later in the same minute
    auto d = NewFile("savedata", true);
    testing_support::LogCapture quiet;
    d->LoadData(nullptr, nullptr);
    EXPECT_EQ(Read(d->BackupPath("2024591450")), R"({"sceneNum":"20"})");
    EXPECT_EQ(d->GetString("sceneNum"), "20");
}

TEST_F(SaveRecovery, ASlotLoadKeepsABrokenMainSaveAsideInsteadOfBackingItUp) {
    auto d = NewFile("savedata", true);
    d->LoadData(nullptr, nullptr);
    // A good backup already holds the current stamp; backing up the broken main save under that
    // name would destroy the only copy of 20.
    WriteBackup("2024591450", R"({"sceneNum":"20"})", 0);
    data.Write("savedatas/savedata.sav", kBroken);
    data.Write("savedatas/savedata_2.sav", R"({"sceneNum":"41"})");
    testing_support::LogCapture quiet;
    bool ok = false;
    d->LoadSlot(
        "2", [&](const std::string&) { ok = true; }, nullptr);
    EXPECT_TRUE(ok);
    EXPECT_EQ(Read(d->BackupPath("2024591450")), R"({"sceneNum":"20"})");
    EXPECT_EQ(Read(MainPath()), R"({"sceneNum":"41"})");
    auto kept = Kept();
    kept.erase("savedata_2.sav");
    EXPECT_EQ(kept, (std::map<std::string, std::string>{{"savedata.broken-2024591450.sav", kBroken}}));
}

TEST_F(SaveRecovery, GoodMainSavesMoveNothing) {
    // A byte order mark or plain junk before the first brace is tolerated, so these load as good
    // saves and are not moved aside.
    for (std::string good : {R"({"a":"1"})", "\xEF\xBB\xBF{\"a\":\"1\"}", "junk{\"a\":\"1\"}"}) {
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

namespace {

const std::string kGood = R"({"sceneNum":"12","doorNum":"2"})";

// Every kind of main save that holds no progress: kept aside, the good
// backup of the same second restored and left as it was, one error line.
TEST_F(SaveRecovery, EmptyOrBlankMainSavesAreBrokenLikeAnyOther) {
    // The two zero bytes are built with an explicit length, because from the literal alone
    // std::string would stop at the first zero and repeat the empty case.
    for (std::string broken : {std::string(), std::string(" "), std::string("\r\n\t \n"), std::string("\xEF\xBB\xBF"),
                               std::string("\xEF\xBB\xBF \n"), std::string("\0\0", 2)}) {
        std::filesystem::remove_all(data.path() + "/savedatas");
        std::filesystem::remove_all(data.path() + "/savedatas_backup");
        // Its stamp is that of the load itself, so a backup of the broken bytes would have to
        // overwrite it or add a second file, and both are checked below.
        const std::string good = WriteBackup("2024591450", kGood, 0);
        data.Write("savedatas/savedata.sav", broken);
        auto d = NewFile("savedata", true);
        testing_support::LogCapture log;
        bool ok = false;
        d->LoadData([&](const std::string&) { ok = true; }, nullptr);
        EXPECT_TRUE(ok);
        EXPECT_EQ(d->GetString("sceneNum"), "12") << "case " << testing::PrintToString(broken);
        EXPECT_EQ(Read(MainPath()), kGood);
        EXPECT_EQ(Read(good), kGood) << "the good backup stays";
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(d->BackupFolder()), {}), 1)
            << "nothing broken was backed up";
        EXPECT_EQ(Kept(), (std::map<std::string, std::string>{{"savedata.broken-2024591450.sav", broken}}));
        EXPECT_EQ(Errors(log), 1);
        d->Dispose();
    }
}

// An empty main save is recovered from, but an empty slot file makes the load fail: the failure
// callback gets the reason, and both the table and the main save keep sceneNum 12.
TEST_F(SaveRecovery, AnEmptySlotFileFailsItsLoadInsteadOfWipingTheProgress) {
    data.Write("savedatas/savedata.sav", kGood);
    data.Write("savedatas/savedata_3.sav", "");
    auto d = NewFile("savedata", true);
    d->LoadData(nullptr, nullptr);
    std::string reason;
    d->LoadSlot("3", nullptr, [&](const std::string&, const std::string& r) { reason = r; });
    EXPECT_EQ(reason, "save data broken: the save file is empty");
    EXPECT_EQ(d->GetString("sceneNum"), "12");
    EXPECT_EQ(Read(MainPath()), kGood);
}

// The backups of one second: each different save gets its own name, the
// same save again adds nothing, and the newest 20 stay.
TEST_F(SaveRecovery, ABackupNeverReplacesAnotherAndTheNewest20Stay) {
    auto loadMain = [&](const std::string& json) {
        data.Write("savedatas/savedata.sav", json);
        auto d = NewFile("savedata", true);
        d->LoadData(nullptr, nullptr);
        d->Dispose();
    };
    auto backups = [&] {
        std::map<std::string, std::string> all;
        for (auto& e : std::filesystem::directory_iterator(data.path() + "/savedatas_backup"))
            all[e.path().filename().string()] = Read(e.path());
        return all;
    };
    loadMain(R"({"n":"1"})");
    loadMain(R"({"n":"2"})");
    loadMain(R"({"n":"2"})");
    EXPECT_EQ(backups(), (std::map<std::string, std::string>{{"savedata_2024591450.sav", R"({"n":"1"})"},
                                                             {"savedata_2024591450-2.sav", R"({"n":"2"})"}}));
    // Saves 3 to 25 take the suffixes -3 to -25. With a limit of 20, the five oldest, 1 to 5, are
    // dropped and 6 to 25 remain.
    for (int n = 3; n <= 25; ++n) loadMain(R"({"n":")" + std::to_string(n) + "\"}");
    auto kept = backups();
    // Checked before the loop, as operator[] below adds an empty entry for a missing name and
    // would change the size.
    ASSERT_EQ(kept.size(), 20u);
    for (int n = 6; n <= 25; ++n)
        EXPECT_EQ(kept["savedata_2024591450-" + std::to_string(n) + ".sav"], R"({"n":")" + std::to_string(n) + "\"}");
}

// Old backups of large saves do not pile up: the newest that fit within
// twenty main saves, or 100 MB when that is more, stay. (The old ones are
// sparse files: only their size counts.)
TEST_F(SaveRecovery, BackupsStayWithinTwentyMainSavesOr100MB) {
    struct Case {
        size_t mainBytes;
        size_t oldKept;
    } cases[] = {
        {1000, 3},      // 100 MB: the new one and three of the four 30 MB ones
        {8u << 20, 4},  // 160 MB: all of them
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mainBytes);
        std::filesystem::remove_all(data.path() + "/savedatas_backup");
        std::vector<std::string> old;
        for (int i = 0; i < 4; ++i) {
            old.push_back(WriteBackup("20245914" + std::to_string(i), "{}", 10 - i));
            std::filesystem::resize_file(old.back(), 30u << 20);
        }
        // One long string value brings the save to about mainBytes. For 8 MB, the new backup and
        // four old ones make 8 + 120 = 128 MB, within 160; for 1000 bytes, a fourth old one would
        // pass 100 MB.
        data.Write("savedatas/savedata.sav", R"({"k":")" + std::string(c.mainBytes - 9, 'x') + "\"}");
        auto d = NewFile("savedata", true);
        d->LoadData(nullptr, nullptr);
        d->Dispose();
        EXPECT_TRUE(eng::Files::Exists(d->BackupPath("2024591450"))) << "the new backup";
        for (size_t i = 0; i < old.size(); ++i)
            EXPECT_EQ(eng::Files::Exists(old[i]), i >= old.size() - c.oldKept) << "old backup " << i;
    }
}

TEST_F(SaveRecovery, AByteOrderMarkIsReadAndNeverWritten) {
    const std::string bom = "\xEF\xBB\xBF";
    data.Write("savedatas/savedata.sav", bom + kGood);
    auto d = NewFile("savedata", true);
    d->LoadData(nullptr, nullptr);
    EXPECT_EQ(d->GetString("sceneNum"), "12");
    // Loading alone rewrites the main save without the mark, and the backup is made without it as
    // well.
    EXPECT_EQ(Read(MainPath()), kGood);
    EXPECT_EQ(Read(d->BackupPath("2024591450")), kGood);
    d->Dispose();
    // A backup someone saved with one restores without it.
    std::filesystem::remove_all(d->BackupFolder());
    WriteBackup("2024591449", bom + kGood, 1);
    data.Write("savedatas/savedata.sav", kBroken);
    testing_support::LogCapture quiet;
    auto again = NewFile("savedata", true);
    again->LoadData(nullptr, nullptr);
    EXPECT_EQ(again->GetString("sceneNum"), "12");
    EXPECT_EQ(Read(MainPath()), kGood);
}

// A full or read-only disk: the broken file cannot be kept aside, so it is
// left alone while the game goes on from the backup in memory; the first
// save once the disk takes writes again keeps it aside before replacing it.
TEST_F(SaveRecovery, ABrokenSaveThatCannotBeKeptAsideGoesOnInMemory) {
    WriteBackup("2024591449", kGood, 1);
    data.Write("savedatas/savedata.sav", kBroken);
    eng::Files::SetWriteFailure("No space left on device");
    auto d = NewFile("savedata", true);
    testing_support::LogCapture log;
    bool ok = false;
    d->LoadData([&](const std::string&) { ok = true; }, nullptr);
    EXPECT_TRUE(ok);
    EXPECT_EQ(d->GetString("sceneNum"), "12");
    EXPECT_EQ(Read(MainPath()), kBroken);
    ASSERT_EQ(Errors(log), 1);
    EXPECT_TRUE(log.Contains("No space left on device"));
    EXPECT_TRUE(log.Contains("in memory"));
    // Changed while nothing can be written; it must reach the disk later, together with doorNum
    // from the backup.
    d->SetString("sceneNum", "13");
    Frames(6 * 60);  // autosaves keep failing, quietly
    EXPECT_EQ(Read(MainPath()), kBroken);
    EXPECT_EQ(Errors(log), 1);

    eng::Files::SetWriteFailure(std::nullopt);
    // No save is asked for here: an autosave within these 360 frames has to find that writing
    // works again.
    Frames(6 * 60);
    EXPECT_EQ(Read(MainPath()), R"({"sceneNum":"13","doorNum":"2"})");
    EXPECT_EQ(Kept(), (std::map<std::string, std::string>{{"savedata.broken-2024591450.sav", kBroken}}));
}

}  // namespace
