// The file back end: layout on disk, format, backups, failures, autosave.
#include <gtest/gtest.h>

#include "engine/routines/time.h"
#include "save_test_support.h"

using namespace save_test;

namespace {

// Adds nothing to SaveTest; it only groups the file back end's tests under a suite name of their
// own.
class FileSave : public SaveTest {};

// Backups are switched on here, yet no backup folder may appear, since there was no earlier save
// to copy.
TEST_F(FileSave, FirstStartWritesAnEmptyObjectAndNoBackup) {
    auto d = NewFile("savedata", true);
    d->LoadData(nullptr, nullptr);
    EXPECT_EQ(Read(MainPath()), "{}");
    EXPECT_FALSE(eng::Files::Exists(d->BackupFolder()));
}

TEST_F(FileSave, SaveFileIsCompactJsonOfStringsInInsertionOrder) {
    // Numbers are stored as strings too: the int 2 becomes "2" and the float 100.0f becomes "100"
    // without decimals. UTF-8 text is written as it is, while quotes and line breaks are escaped.
    auto d = NewFile();
    d->LoadData(nullptr, nullptr);
    d->SetString("sceneNum", "35_2");
    d->SetInt("doorNum", 2);
    d->SetFloat("Achievement_3", 100.0f);
    d->SetString("say", "猫 \"hi\"\n");
    d->SaveDataNow();
    EXPECT_EQ(Read(MainPath()), R"({"sceneNum":"35_2","doorNum":"2","Achievement_3":"100","say":"猫 \"hi\"\n"})");
    // A second container reading the same file must end with an equal table, so the format loses
    // nothing on the way back.
    auto again = NewFile();
    again->LoadData(nullptr, nullptr);
    EXPECT_EQ(again->Table(), d->Table());
}

TEST_F(FileSave, PathsFollowTheLayout) {
    // The user "u7" follows the base name and the slot follows the user, each after an underscore.
    // Thumbnails carry the slot alone, and backups have a folder of their own. No load is needed,
    // as only paths are built.
    auto d = NewFile("savedata", false, "u7");
    EXPECT_EQ(d->SaveFilePath(""), data.path() + "/savedatas/savedata_u7.sav");
    EXPECT_EQ(d->SaveFilePath("3"), data.path() + "/savedatas/savedata_u7_3.sav");
    EXPECT_EQ(d->ThumbnailPath("3"), data.path() + "/savedatas/capture/3.png");
    EXPECT_EQ(d->BackupPath("20245914 5"), data.path() + "/savedatas_backup/savedata_u7_20245914 5.sav");
}

// A plain TEST, because BackupStamp works on the time it is given and needs no data folder.
TEST(BackupStamp, RunsTheNumbersTogetherWithoutLeadingZeros) {
    eng::LocalTime t;
    t.year = 2024, t.month = 5, t.day = 9, t.hour = 14, t.minute = 5, t.second = 7;
    // The literal is split to show the parts: year, month, day and hour, then minute, then second,
    // together "2024591457".
    EXPECT_EQ(SaveDataForFile::BackupStamp(t),
              "20245914"
              "5"
              "7");
    // Midnight's hour, minute and second each give a single "0", so the stamp is 20241231 followed
    // by three zeros.
    t.month = 12, t.day = 31, t.hour = 0, t.minute = 0, t.second = 0;
    EXPECT_EQ(SaveDataForFile::BackupStamp(t), "20241231000");
}

TEST_F(FileSave, EveryLoadOfAnExistingSaveCopiesItToTheSecondsBackup) {
    data.Write("savedatas/savedata.sav", R"({"k":"v"})");
    // The stamp depends on the clock, so the time is fixed at 14:05 on 9 May 2024 with zero
    // seconds, which makes the expected name "2024591450".
    eng::Clock::SetOverride(eng::Clock::FromLocal(2024, 5, 9, 14, 5));
    auto d = NewFile("savedata", true);
    d->LoadData(nullptr, nullptr);
    std::vector<std::string> names;
    for (auto& e : std::filesystem::directory_iterator(d->BackupFolder())) names.push_back(e.path().string());
    // ASSERT, because names[0] below would be read out of range if no backup had been written.
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(names[0], d->BackupPath("2024591450"));
    EXPECT_EQ(Read(names[0]), R"({"k":"v"})");
}

TEST_F(FileSave, LeadingBytesBeforeTheObjectAreDropped) {
    // A UTF-8 byte order mark, arbitrary bytes, and no prefix at all as the plain case. The load
    // itself rewrites the main file, so the prefix is gone from disk without a further save.
    for (std::string prefix : {std::string("\xEF\xBB\xBF"), std::string("junk\x01\x02"), std::string()}) {
        data.Write("savedatas/savedata.sav", prefix + R"({"a":"1"})");
        auto d = NewFile();
        bool ok = false;
        d->LoadData([&](const std::string&) { ok = true; }, nullptr);
        EXPECT_TRUE(ok);
        EXPECT_EQ(d->GetInt("a", 0), 1);
        EXPECT_EQ(Read(MainPath()), R"({"a":"1"})") << "rewritten without the prefix";
    }
}

TEST_F(FileSave, BrokenSlotFileFailsTheLoadAndStaysOnDisk) {
    const std::string slotPath = data.path() + "/savedatas/savedata_4.sav";
    // In turn: a value that isn't a string, a missing closing brace, no object at all, a nested
    // object, and an array around the object. In the last, dropping what stands before the brace
    // would still leave a bracket behind it.
    for (std::string broken : {R"({"a":1})", R"({"a":"1")", "not json", R"({"a":{"b":"c"}})", R"([{"a":"1"}])"}) {
        data.Write("savedatas/savedata_4.sav", broken);
        auto d = NewFile("savedata", true);
        // Set without a LoadData first, so there is content the failed load could damage while the
        // main save has not been prepared.
        d->SetString("kept", "yes");
        std::string reason;
        testing_support::LogCapture quiet;
        d->LoadSlot("4", nullptr, [&](const std::string&, const std::string& r) { reason = r; });
        // rfind with position 0 looks only at the start of the text, so this checks the prefix of
        // the reason.
        EXPECT_EQ(reason.rfind("save data broken: ", 0), 0u) << broken << " -> " << reason;
        EXPECT_EQ(Read(slotPath), broken);
        EXPECT_EQ(d->GetString("kept", ""), "yes") << "the table keeps its content";
        d->SaveDataNow();  // not prepared: the autosave must not run either
        // 400 frames are about 6.7 s, longer than the 5 s autosave interval.
        Frames(400);
        EXPECT_EQ(Read(slotPath), broken);
        EXPECT_FALSE(eng::Files::Exists(MainPath()));
    }
}

TEST_F(FileSave, ReadErrorFailsTheLoadWithTheMessage) {
    std::filesystem::create_directories(data.path() + "/savedatas/savedata.sav");  // a folder: unreadable
    auto d = NewFile();
    std::string reason;
    d->LoadData(nullptr, [&](const std::string&, const std::string& r) { reason = r; });
    // The reason names the file that could not be read and lacks the "save data broken" text,
    // which keeps a failed read apart from a file that was read but made no sense.
    EXPECT_NE(reason.find("savedata.sav"), std::string::npos) << reason;
    EXPECT_EQ(reason.find("save data broken"), std::string::npos);
}

TEST_F(FileSave, FailedWriteFailsTheSaveAndTheAutosaveTriesAgain) {
    auto d = NewFile();
    d->LoadData(nullptr, nullptr);
    // Makes the table differ from the "{}" the load wrote, so there is a change waiting to be
    // saved.
    d->SetInt("k", 1);
    // A folder where the file should be: the rename cannot replace it (even as root).
    std::filesystem::remove(MainPath());
    // The folder is given a child because a rename may replace an empty directory on some systems,
    // but not one with content.
    std::filesystem::create_directories(MainPath() + "/blocker");
    Recorder r;
    // Attached after LoadData, so the events of the save made by that load are not recorded.
    r.Attach(*d);
    testing_support::LogCapture log;
    d->SaveDataNow();
    // The end of the save is reported first and its error after it, so a listener can't take
    // "saveEnd" for success. The slot part of each event is empty because this is the main save.
    ASSERT_EQ(r.events.size(), 3u);
    EXPECT_EQ(r.events[0], "saving:");
    EXPECT_EQ(r.events[1], "saveEnd:");
    EXPECT_EQ(r.events[2].rfind("saveError::", 0), 0u) << r.events[2];
    EXPECT_TRUE(log.Contains("文件写入失败" + MainPath() + ":"));
    // The change stays marked as unsaved, which is what lets the autosave write it once the folder
    // is out of the way; 6 s of frames cover the 5 s interval.
    EXPECT_TRUE(d->IsDirty());
    std::filesystem::remove_all(MainPath());
    Frames(6 * 60);
    EXPECT_EQ(Read(MainPath()), R"({"k":"1"})");
}

TEST_F(FileSave, AutosaveWaitsForTheIntervalOfGameTime) {
    auto d = NewFile();
    d->LoadData(nullptr, nullptr);  // saves now: the next one waits 5 s
    d->SetInt("k", 1);
    Frames(60);
    EXPECT_EQ(Read(MainPath()), "{}");
    // Game time so far is 1 s. The next 300 frames add 2.5 s, making 3.5 s, still too early; 240
    // more add 2 s, and the file is written when the sum passes 5 s.
    eng::Time::timeScale = 0.5f;  // half speed: the wait takes twice as long
    Frames(5 * 60);
    EXPECT_EQ(Read(MainPath()), "{}");
    Frames(4 * 60);
    EXPECT_EQ(Read(MainPath()), R"({"k":"1"})");
    eng::Time::timeScale = 1;
    // The last save came about 0.5 s of game time ago. Four seconds bring that to 4.5 s, so
    // nothing is written yet; the final 62 frames carry it over 5 s.
    d->SetInt("k", 2);
    Frames(4 * 60);
    EXPECT_EQ(Read(MainPath()), R"({"k":"1"})");
    Frames(60 + 2);
    EXPECT_EQ(Read(MainPath()), R"({"k":"2"})");
}

TEST_F(FileSave, SlotSaveWritesFileAndThumbnailAndDeleteRemovesOnlyTheFile) {
    auto d = NewFile();
    d->LoadData(nullptr, nullptr);
    d->SetString("sceneNum", "12");
    auto icon = std::make_shared<Thumbnail>(2, 1);
    // The second pixel is half transparent, so the comparison after loading covers the alpha
    // channel as well as the colours.
    icon->SetPixel(0, 0, {1, 0, 0, 1});
    icon->SetPixel(1, 0, {0, 0, 1, 0.5f});
    SlotSaveParam param{icon};
    Recorder r;
    d->SaveSlot("3", &param, r.Ok("slotOk"), r.Err("slotFail"));
    EXPECT_EQ(r.events, (std::vector<std::string>{"slotOk:3"}));
    EXPECT_EQ(Read(d->SaveFilePath("3")), R"({"sceneNum":"12"})");
    // A PNG file begins with one byte that isn't a letter, followed by "PNG", hence the substring
    // from index 1.
    EXPECT_EQ(Read(d->ThumbnailPath("3")).substr(1, 3), "PNG");
    EXPECT_TRUE(d->HasSlot("3"));

    std::shared_ptr<SlotSaveParam> loaded;
    d->Internal_LoadSlotSaveParam("3", [&](std::shared_ptr<SlotSaveParam> p) { loaded = p; });
    ASSERT_TRUE(loaded && loaded->icon);
    EXPECT_EQ(loaded->icon->pixels, icon->pixels);

    d->SaveDataNow();  // a main save: slot callbacks stay attached but do not fire
    EXPECT_EQ(r.events.size(), 1u);

    // Only the .sav file goes. HasSlot turns false although the thumbnail is still there, so a
    // leftover picture doesn't count as a slot.
    d->DeleteSlot("3", r.Ok("deleted"), r.Err("deleteFail"));
    EXPECT_EQ(r.events.back(), "deleted:3");
    EXPECT_FALSE(d->HasSlot("3"));
    EXPECT_TRUE(eng::Files::Exists(d->ThumbnailPath("3")));
}

TEST_F(FileSave, LoadingASlotMakesItTheMainSave) {
    auto d = NewFile();
    d->LoadData(nullptr, nullptr);
    // The slot file is written straight to disk, so what arrives in the main save can only have
    // come from reading it.
    data.Write("savedatas/savedata_2.sav", R"({"sceneNum":"41"})");
    std::string loaded;
    d->LoadSlot(
        "2", [&](const std::string& s) { loaded = s; }, nullptr);
    EXPECT_EQ(loaded, "2");
    // Checked without running a frame: loading the slot writes the main file at once and doesn't
    // wait for the autosave.
    EXPECT_EQ(Read(MainPath()), R"({"sceneNum":"41"})");
}

TEST_F(FileSave, LoadingAMissingSlotFailsAndKeepsTheProgress) {
    auto d = NewFile();
    d->LoadData(nullptr, nullptr);
    d->SetString("sceneNum", "30");
    d->SaveDataNow();
    Recorder r;
    d->LoadSlot("7", r.Ok("ok"), r.Err("fail"));
    // Exactly one event, the failure with the slot's name. The table, the main file and the busy
    // flag are then checked, because a failed load must leave the container ready for further use.
    ASSERT_EQ(r.events.size(), 1u);
    EXPECT_EQ(r.events[0].rfind("fail:7:", 0), 0u) << r.events[0];
    EXPECT_EQ(d->GetString("sceneNum"), "30");
    EXPECT_EQ(Read(MainPath()), R"({"sceneNum":"30"})");
    EXPECT_FALSE(d->IsBusy());
}

TEST_F(FileSave, ASlotSaveLeavesTheMainSavePending) {
    auto d = NewFile();
    d->LoadData(nullptr, nullptr);
    d->SetInt("k", 1);
    // The slot file gets the current table at once, but the container has to keep the change
    // marked as unsaved for the main file, or the autosave would skip it.
    d->SaveSlot("1", nullptr, nullptr, nullptr);
    EXPECT_EQ(Read(d->SaveFilePath("1")), R"({"k":"1"})");
    Frames(6 * 60);
    EXPECT_EQ(Read(MainPath()), R"({"k":"1"})") << "the slot file is not the main save";
}

TEST_F(FileSave, LoadingASlotBacksUpTheMainSaveItReplaces) {
    data.Write("savedatas/savedata.sav", R"({"sceneNum":"50"})");
    data.Write("savedatas/savedata_2.sav", R"({"sceneNum":"41"})");
    auto d = NewFile("savedata", true);
    d->LoadData(nullptr, nullptr);
    d->SetString("sceneNum", "51");
    d->SaveDataNow();
    // The first load has already backed up the save with "50". Clearing the folder leaves only
    // what LoadSlot adds, which must be "51", the main save as it was just before being replaced.
    std::filesystem::remove_all(d->BackupFolder());
    d->LoadSlot("2", nullptr, nullptr);
    std::vector<std::string> backups;
    for (auto& e : std::filesystem::directory_iterator(d->BackupFolder())) backups.push_back(Read(e.path()));
    EXPECT_EQ(backups, (std::vector<std::string>{R"({"sceneNum":"51"})"}));
    EXPECT_EQ(Read(MainPath()), R"({"sceneNum":"41"})");
}

TEST_F(FileSave, UndecodableThumbnailIsLoggedAndGivesNoImage) {
    data.Write("savedatas/capture/5.png", "garbage");
    auto d = NewFile();
    testing_support::LogCapture log;
    std::shared_ptr<SlotSaveParam> loaded;
    d->Internal_LoadSlotSaveParam("5", [&](std::shared_ptr<SlotSaveParam> p) { loaded = p; });
    // The callback is still called and gets an object, but its icon is null, so a caller has to
    // check the icon separately.
    ASSERT_TRUE(loaded);
    EXPECT_FALSE(loaded->icon);
    EXPECT_TRUE(log.Contains("截图读取失败：5===="));
}

TEST_F(FileSave, SlotNamesThatLeaveTheFolderAreRefusedWithoutTouchingFiles) {
    auto d = NewFile();
    d->LoadData(nullptr, nullptr);
    testing_support::LogCapture quiet;
    // A slot name becomes part of a file path, so separators of both kinds, parent folders,
    // absolute paths, control characters and colons are tried. Each of the three operations must
    // report its own failure for each name.
    for (const char* bad : {"../escape", "a/b", "/abs", "..", "x\\y", "new\nline", "c:"}) {
        Recorder r;
        d->SaveSlot(bad, nullptr, r.Ok("ok"), r.Err("fail"));
        d->LoadSlot(bad, r.Ok("ok"), r.Err("fail"));
        d->DeleteSlot(bad, r.Ok("ok"), r.Err("fail"));
        ASSERT_EQ(r.events.size(), 3u) << bad;
        for (auto& e : r.events) EXPECT_NE(e.find("invalid slot name"), std::string::npos) << e;
        EXPECT_FALSE(d->HasSlot(bad));
        EXPECT_FALSE(d->IsBusy());
    }
    // A bad name is neither followed nor rewritten: the second path is where "../escape" would
    // land if its slash were replaced by an underscore.
    EXPECT_FALSE(eng::Files::Exists(data.path() + "/escape.sav"));
    EXPECT_FALSE(eng::Files::Exists(data.path() + "/savedatas/savedata_.._escape.sav"));
}

TEST_F(FileSave, EachContainerKeepsItsOwnTable) {
    auto a = NewFile("a"), b = NewFile("b");
    a->LoadData(nullptr, nullptr);
    b->LoadData(nullptr, nullptr);
    a->SetString("k", "from a");
    EXPECT_FALSE(b->HasKey("k"));
}

TEST_F(FileSave, SetJsonDataTakesNullAsEmptyAndLeavesTheTableOnBadText) {
    auto d = NewFile();
    d->SetString("k", "v");
    testing_support::LogCapture log;
    // This is valid JSON but not an object, so it counts as broken and the key survives; "null" is
    // accepted and empties the table.
    d->SetJsonData("[1]");
    EXPECT_TRUE(d->HasKey("k"));
    EXPECT_TRUE(log.Contains("save data broken:"));
    d->SetJsonData("null");
    EXPECT_FALSE(d->HasKey("k"));
}

}  // namespace

namespace {
// A save is the player's own: a load says how much it read, never what.
TEST_F(FileSave, LoadsLogTheSizeAndKeyCountNotTheContent) {
    // The marked name is one of two values, so finding it in a log entry would show that content
    // had leaked.
    const std::string json = R"({"name":"Mimi-secret","sceneNum":"1"})";
    data.Write("savedatas/savedata.sav", json);
    data.Write("savedatas/savedata_2.sav", json);
    testing_support::LogCapture log;
    auto d = NewFile("savedata", true);
    d->LoadData(nullptr, nullptr);
    d->LoadSlot(
        "2", [](const std::string&) {}, [](const std::string&, const std::string&) {});
    d->SetSaveData(json);
    // The older text form puts #_# between key and value and #;# after each pair. This one has 4 +
    // 3 + 11 + 3 = 21 bytes and one key, the numbers expected in the log below.
    EXPECT_EQ(BaseSaveData::ByteToDictionary("name#_#Mimi-secret#;#").size(), 1u);
    EXPECT_TRUE(log.Contains("save data read " + std::to_string(json.size()) + " bytes, 2 keys"));
    EXPECT_TRUE(log.Contains("save data read 21 bytes, 1 keys"));
    EXPECT_TRUE(log.Contains("SetSaveData = " + std::to_string(json.size()) + " bytes"));
    // Goes through the whole captured log, so the main load, the slot load, SetSaveData and
    // ByteToDictionary are covered together.
    for (auto& e : log.entries) EXPECT_EQ(e.message.find("Mimi-secret"), std::string::npos) << e.message;
}
}  // namespace
