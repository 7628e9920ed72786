// A save process killed at random moments never leaves a broken or mixed
// main save: after every kill it holds the previous or the new content.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "engine/platform/log.h"
#include "save_test_support.h"

using namespace save_test;

namespace {

class SaveCrash : public SaveTest {};

StringTable Content(char tag) {
    StringTable t;
    t.Set("sceneNum", std::string(1, tag));
    for (int i = 0; i < 270; ++i) t.Set("_sceneManager[0][" + std::to_string(i) + "]", tag + std::to_string(i * 7));
    return t;
}

[[noreturn]] void SaveForever(const std::string& folder) {
    eng::Log::SetConsoleEcho(false);
    auto d = BaseSaveData::New<SaveDataForFile>("", folder, "savedata");
    d->LoadData(nullptr, nullptr);
    for (long n = 0;; ++n) {
        const StringTable t = Content(n % 2 ? 'B' : 'A');
        for (auto& [k, v] : t.entries()) d->SetString(k, v);
        d->SaveDataNow();
    }
}

TEST_F(SaveCrash, KilledMidSaveLeavesThePreviousOrTheNewSave) {
    const StringTable a = Content('A'), b = Content('B');
    data.Write("savedatas/savedata.sav", a.ToJson());
    std::mt19937 rng(20240509);
    std::uniform_int_distribution<int> delayUs(500, 12000);
    int sawA = 0, sawB = 0;
    for (int kill = 0; kill < 50; ++kill) {
        fflush(nullptr);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) SaveForever(data.path());
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(rng)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended on its own";

        std::string bytes = Read(MainPath());
        StringTable got;
        std::string error;
        ASSERT_TRUE(BaseFileSaveData::ParseSaveBytes(bytes, &got, &error))
            << "after kill " << kill << ": " << error << "\n" << bytes.substr(0, 200);
        ASSERT_TRUE(got == a || got == b) << "after kill " << kill << ": mixed content";
        (got == a ? sawA : sawB)++;
    }
    // Both contents turn up: the kills land all through the save loop.
    EXPECT_GT(sawA, 0);
    EXPECT_GT(sawB, 0);
    int leftovers = 0;
    for (auto& e : std::filesystem::directory_iterator(data.path() + "/savedatas"))
        leftovers += e.path().string().find(".tmp.") != std::string::npos;
    RecordProperty("interrupted_writes", leftovers);
}

}  // namespace
