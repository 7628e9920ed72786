// The container core: keys, events, busy rules, sub-records, the facade.
#include <gtest/gtest.h>

#include "game/save/prefs_save_data.h"
#include "save_test_support.h"

using namespace save_test;

namespace {

// Each test drives one container through its public calls and checks three things: the string
// table it holds, the text it logs and the order in which events and callbacks arrive. Loads and
// saves finish inside the call, so results are checked on the very next line.
class SaveCore : public SaveTest {
protected:
    // A prepared, empty file container.
    std::shared_ptr<SaveDataForFile> Loaded(const std::string& userId = "") {
        auto d = NewFile("savedata", false, userId);
        // With no file on disk the load succeeds on an empty table and saves it at once, so tests
        // start from a container that is prepared and not dirty.
        d->LoadData(nullptr, nullptr);
        EXPECT_TRUE(d->HasDataPrepared());
        return d;
    }
};

// The value 3 differs from the position 1, so a test can tell that the enum's number is what gets
// stored and read.
enum class Mood { Calm = 0, Angry = 3 };

TEST_F(SaveCore, UserIdPrefixesEveryTypedKey) {
    auto d = Loaded("p1");
    d->SetString("s", "x");
    d->SetInt("i", 4);
    d->SetFloat("f", 0.5f);
    d->SetBool("b", true);
    d->SetEnum("e", Mood::Angry);
    for (const char* k : {"p1_s", "p1_i", "p1_f", "p1_b", "p1_e"}) EXPECT_TRUE(d->Table().Contains(k)) << k;
    EXPECT_EQ(d->GetInt("i", 0), 4);
    EXPECT_TRUE(d->HasKey("s"));
    // Callers must pass bare keys: this call looks for p1_p1_s, which was never set.
    EXPECT_FALSE(d->HasKey("p1_s")) << "an already prefixed key is prefixed again";
    EXPECT_EQ(d->GetEnum("e", Mood::Calm), 3);
    d->DeleteKey("s");
    EXPECT_FALSE(d->Table().Contains("p1_s"));
}

TEST_F(SaveCore, BoolsAreOneOrZeroAndAbsentKeysGiveTheDefault) {
    auto d = Loaded();
    d->SetBool("b", true);
    EXPECT_EQ(d->GetInt("b", 0), 1);
    EXPECT_TRUE(d->GetBool("b", false));
    EXPECT_TRUE(d->GetBool("absent", true));
    EXPECT_EQ(d->GetString("absent", "def"), "def");
    d->SetString("n", "not a number");
    // The default 7 stands in only for a missing key. Here the key exists, so the failed parse
    // gives 0 for the int and the float alike.
    EXPECT_EQ(d->GetInt("n", 7), 0) << "a stored int that does not parse reads 0";
    EXPECT_FLOAT_EQ(d->GetFloat("n", 7), 0.0f);
}

TEST_F(SaveCore, DeleteKeyMarksDirtyOnlyWhenPresentAndLogsNothingOtherwise) {
    auto setting = std::make_unique<BaseSaveSetting>();
    setting->debugMode = true;
    auto d = BaseSaveData::New<SaveDataForFile>("u", data.path(), "savedata", std::move(setting));
    d->LoadData(nullptr, nullptr);
    ASSERT_FALSE(d->IsDirty());
    testing_support::LogCapture log;
    // Deleting a missing key changes nothing, so it must not leave the container dirty and cause a
    // needless save. The capture starts after the load, so an empty log speaks for this call
    // alone.
    d->DeleteKey("absent");
    EXPECT_FALSE(d->IsDirty());
    EXPECT_TRUE(log.entries.empty());
    d->SetInt("k", 1);
    d->DeleteKey("k");
    EXPECT_TRUE(d->IsDirty());
    EXPECT_TRUE(log.Contains("[Debug Slot_u]:SetInt:key=u_k value=1"));
    EXPECT_TRUE(log.Contains("[Debug Slot_u]:DeleteKey:key=u_k"));
}

TEST_F(SaveCore, DebugLinesAreSilentUnlessDebugModeIsOn) {
    auto d = Loaded();
    testing_support::LogCapture log;
    d->SetInt("k", 1);
    d->DeleteKey("k");
    EXPECT_TRUE(log.entries.empty());
}

TEST_F(SaveCore, LoadSuccessRaisesTheEventBeforeTheOneShotCallback) {
    auto d = NewFile();
    Recorder r;
    r.Attach(*d);
    d->LoadData(r.Ok("once"), r.Err("onceFail"));
    // The load ends with the automatic save of what was loaded.
    EXPECT_EQ(r.events, (std::vector<std::string>{"saving:", "saveEnd:", "saveOk:", "loadOk:", "once:"}));
    r.events.clear();
    // This runs a second load on the same container. Had the callback from the first load
    // survived, "once:" would follow "loadOk:" and be the last event.
    d->FakeLoadData("{}");
    EXPECT_EQ(r.events.back(), "loadOk:") << "one-shot callbacks are cleared";
}

TEST_F(SaveCore, LoadFailureCallsTheOneShotCallbackBeforeTheEvent) {
    testing_support::TempDir dir;
    // The value is a JSON number, and a save may hold only strings, so this well-formed text still
    // counts as broken.
    dir.Write("savedatas/savedata_2.sav", "{\"a\":1}");
    auto d = BaseSaveData::New<SaveDataForFile>("", dir.path(), "savedata");
    Recorder r;
    r.Attach(*d);
    d->LoadSlot("2", r.Ok("once"), r.Err("onceFail"));
    ASSERT_EQ(r.events.size(), 2u);
    // A position of 0 from rfind means the event starts with this text; the detail after it is
    // left open.
    EXPECT_EQ(r.events[0].rfind("onceFail:2:save data broken:", 0), 0u) << r.events[0];
    EXPECT_EQ(r.events[1].rfind("loadError:2:save data broken:", 0), 0u);
    EXPECT_FALSE(d->HasDataPrepared());
    // The busy flag must clear on failure too, or the container would drop later calls.
    EXPECT_FALSE(d->IsBusy());
}

TEST_F(SaveCore, SaveWhileBusyIsDroppedAndListenersMaySaveAgainOnlyAfterTheFlagClears) {
    auto d = Loaded();
    Recorder r;
    int savingNested = 0, successNested = 0;
    // The outer save counts 1 here and its nested call is dropped. The save started from the
    // success handler counts 2, which gives the expected totals of two saves and two successes.
    d->OnSavingHandle += [&](const std::string&) {
        ++savingNested;
        d->SaveDataNow();  // busy: dropped without any callback
    };
    d->OnSaveSuccessHandle += [&](const std::string&) {
        // Only the first success saves again; without the counter each success would start another
        // save without end.
        if (successNested++ == 0) d->SaveDataNow();  // idle again: runs
    };
    r.Attach(*d);
    d->SaveDataNow();
    EXPECT_EQ(savingNested, 2);
    EXPECT_EQ(successNested, 2);
    EXPECT_EQ(std::count(r.events.begin(), r.events.end(), "saveOk:"), 2);
}

// A sub-record that logs its hooks and writes through its owner. The log is borrowed, so the
// vector must outlive every hook call.
struct Probe : SubSaveData {
    std::vector<std::string>* log;
    explicit Probe(std::vector<std::string>* l) : log(l) {}
    void OnInitHandle() override { log->push_back("init"); }
    void OnSaveBeforeHandle(const std::string& s) override {
        log->push_back("before:" + s);
        // The before hook runs ahead of the write, so a value set here lands in the file of that
        // same save.
        owner->SetString("probe", "written");
    }
    void OnSaveAfterHandle(const std::string& s) override { log->push_back("after:" + s); }
    void OnLoadAfterHandle(const std::string& s) override { log->push_back("loaded:" + s); }
};

TEST_F(SaveCore, SubRecordsJoinTheCycleAndALateRegistrationLoadsAtOnce) {
    auto d = Loaded();
    std::vector<std::string> log;
    auto p = std::make_shared<Probe>(&log);
    d->RegisterSubData(p);
    d->RegisterSubData(p);  // twice: no effect
    // The container was already loaded, so the load hook runs right after init and does not wait
    // for the next load.
    EXPECT_EQ(log, (std::vector<std::string>{"init", "loaded:"}));
    log.clear();
    d->SaveDataNow();
    EXPECT_EQ(log, (std::vector<std::string>{"before:", "after:"}));
    EXPECT_NE(Read(MainPath()).find("\"probe\":\"written\""), std::string::npos);
    // A container counts as dirty when one of its sub-records is. Its own table is clean after the
    // save above, so unregistering the record makes it clean again.
    p->SetDirty();
    EXPECT_TRUE(d->IsDirty());
    d->UnRegisterSubData(p);
    EXPECT_FALSE(d->IsDirty());
    d->Dispose();
    EXPECT_EQ(p->Owner(), d.get()) << "unregistered before the dispose";
}

TEST_F(SaveCore, SlotOperationsOnABackEndWithoutSlotsFailWithTheReason) {
    auto& prefs = SaveDataManager::Default();
    Recorder r;
    testing_support::LogCapture log;
    prefs.SaveSlot("1", nullptr, r.Ok("ok"), r.Err("fail"));
    prefs.LoadSlot("1", r.Ok("ok"), r.Err("fail"));
    // The slot name is empty, hence the two colons in a row in the last expected event.
    prefs.LoadSlot("", r.Ok("ok"), r.Err("fail"));  // the support test comes first, whatever the name
    EXPECT_EQ(r.events, (std::vector<std::string>{"fail:1:该存档模块不支持槽!", "fail:1:该存档模块不支持槽!",
                                                  "fail::该存档模块不支持槽!"}));
    EXPECT_TRUE(log.Contains("该存档模块不支持槽!"));
}

TEST_F(SaveCore, FacadeDefaultsToPreparedPrefsAndGlobalFallsBackToDefault) {
    BaseSaveData& interim = SaveDataManager::Default();
    EXPECT_NE(dynamic_cast<SaveDataForPlayerPres*>(&interim), nullptr);
    EXPECT_TRUE(interim.HasDataPrepared());
    EXPECT_EQ(&SaveDataManager::Global(), &interim);
    EXPECT_EQ(&SaveDataManager::iCloud(), &interim);

    auto file = NewFile();
    SaveDataManager::SetDefault(file);
    EXPECT_EQ(&SaveDataManager::Default(), file.get());
    // Global follows the new default, so the fallback is looked up on each call and not fixed at
    // the first one.
    EXPECT_EQ(&SaveDataManager::Global(), file.get());
    // A string literal converts to bool more readily than to std::string, so without its own
    // overload this call would store a flag.
    SaveDataManager::SetData("str", "text");  // not the bool overload
    SaveDataManager::SetData("flag", true);
    SaveDataManager::SetData("f", 2.5f);
    EXPECT_EQ(file->GetData("str", std::string()), "text");
    EXPECT_EQ(SaveDataManager::GetData("flag", false), true);
    EXPECT_FLOAT_EQ(SaveDataManager::GetData("f", 0.0f), 2.5f);
    EXPECT_EQ(SaveDataManager::GetData("absent", "d"), "d");
}

TEST_F(SaveCore, ReplacingDefaultDisposesTheOldOneAndMovesTheDispatcher) {
    auto first = NewFile("first");
    first->LoadData(nullptr, nullptr);
    SaveDataManager::SetDefault(first);
    int reloads = 0, saves = 0;
    // Listeners attach to the manager's dispatcher and not to a container, so they carry over when
    // the default is replaced.
    SaveDataManager::defaultEvent().OnReloadHandle += [&] { ++reloads; };
    SaveDataManager::defaultEvent().OnSaveSuccessHandle += [&] { ++saves; };

    auto second = NewFile("second");
    SaveDataManager::SetDefault(second);
    // This makes the old container dirty, so a running autosave would have put k into first.sav
    // within the frames below.
    first->SetInt("k", 1);
    Frames(400);  // far past the interval
    EXPECT_EQ(Read(data.path() + "/savedatas/first.sav"), "{}") << "the disposed container stopped saving";
    EXPECT_EQ(saves, 0);
    second->LoadData(nullptr, nullptr);
    EXPECT_EQ(reloads, 1);
    // Loading the second container ends with its automatic save, which accounts for the one save
    // event.
    EXPECT_EQ(saves, 1);
}

TEST_F(SaveCore, FlatTextHelpersAndTheirByteForms) {
    StringTable t;
    t.Set("a", "1");
    t.Set("b", "2");
    // Every pair is closed by #;#, the last one too, and #_# stands between key and value.
    EXPECT_EQ(BaseSaveData::DictionaryToString(t), "a#_#1#;#b#_#2#;#");
    EXPECT_EQ(BaseSaveData::DictionaryToString(StringTable()), "");
    testing_support::LogCapture log;
    std::string bytes = BaseSaveData::DictionaryToByte(t);
    EXPECT_TRUE(log.Contains("DictionaryToByte DicString= a#_#1#;#b#_#2#;#"));
    EXPECT_EQ(BaseSaveData::ByteToDictionary(bytes), t);
    // A repeated key spoils the whole text: the result is empty and keeps neither 1 nor 2.
    EXPECT_TRUE(BaseSaveData::ByteToDictionary("a#_#1#;#a#_#2#;#").empty());
    EXPECT_TRUE(log.Contains("存档已损坏：repeated key \"a\""));
    EXPECT_TRUE(log.Contains("DataBroken:repeated key \"a\""));
}

}  // namespace
