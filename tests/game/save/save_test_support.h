/*
 * Gives the save tests a common base: SaveTest builds file containers in the test's temporary
 * folder and clears the static managers afterwards, and Recorder turns a container's events into
 * strings that can be compared in order.
 */
#pragma once
// A headless engine with a clean save system per test, and a recorder of
// container events.
#include <string>
#include <vector>

#include "engine/platform/files.h"
#include "game/save/file_save_data.h"
#include "game/save/save_data_manager.h"
#include "game/save/save_slots.h"
#include "support/engine_fixture.h"

namespace save_test {

class SaveTest : public testing_support::EngineTest {
protected:
    // The managers are static and would carry containers and handlers into the next test. They are
    // reset while the engine is still up, so the base class comes last.
    void TearDown() override {
        SaveSlotManager::Internal_Reset();
        SaveDataManager::Internal_Reset();
        EngineTest::TearDown();
    }

    // Without backup the setting stays null; with it, a file setting that has autoBackup on is
    // handed over to the container.
    std::shared_ptr<SaveDataForFile> NewFile(const std::string& name = "savedata", bool backup = false,
                                             const std::string& userId = "") {
        std::unique_ptr<BaseSaveSetting> setting;
        if (backup) {
            auto s = std::make_unique<SaveSettingForFile>();
            s->autoBackup = true;
            setting = std::move(s);
        }
        return BaseSaveData::New<SaveDataForFile>(userId, data.path(), name, std::move(setting));
    }
    std::string MainPath() const { return data.path() + "/savedatas/savedata.sav"; }
    // An unreadable file gives "<missing>", so a test can tell it from an empty one.
    static std::string Read(const std::string& path) { return eng::Files::ReadAll(path).value_or("<missing>"); }
};

// Appends "<event>:<slot>[:<reason>]" for every event of a container.
struct Recorder {
    std::vector<std::string> events;
    // The handler keeps the recorder's address and the bare pointer, so the recorder must outlive
    // the container's events and the text should be a literal.
    auto Ok(const char* what) {
        return [this, what](const std::string& slot) { events.push_back(std::string(what) + ":" + slot); };
    }
    auto Err(const char* what) {
        return [this, what](const std::string& slot, const std::string& reason) {
            events.push_back(std::string(what) + ":" + slot + ":" + reason);
        };
    }
    // Adds with += so that handlers already on the container stay in place.
    void Attach(BaseSaveData& d) {
        d.OnSavingHandle += Ok("saving");
        d.OnSaveEndHandle += Ok("saveEnd");
        d.OnSaveSuccessHandle += Ok("saveOk");
        d.OnSaveErrorHandle += Err("saveError");
        d.OnLoadSuccessHandle += Ok("loadOk");
        d.OnLoadErrorHandle += Err("loadError");
        d.OnDeleteSuccessHandle += Ok("deleteOk");
        d.OnDeleteErrorHandle += Err("deleteError");
    }
};

}  // namespace save_test
