// A save process killed at random moments never leaves a broken or mixed
// main save: after every kill it holds the previous or the new content.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/prctl.h>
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

// Saves A, B, A, ... for ever, telling the parent after each whole save.
[[noreturn]] void SaveForever(const std::string& folder, int done) {
    eng::Log::SetConsoleEcho(false);
    auto d = BaseSaveData::New<SaveDataForFile>("", folder, "savedata");
    d->LoadData(nullptr, nullptr);
    for (long n = 0;; ++n) {
        const StringTable t = Content(n % 2 ? 'B' : 'A');
        for (auto& [k, v] : t.entries()) d->SetString(k, v);
        d->SaveDataNow();
        char tick = 1;
        if (write(done, &tick, 1) != 1) _exit(1);
    }
}

TEST_F(SaveCrash, KilledMidSaveLeavesThePreviousOrTheNewSave) {
    const StringTable a = Content('A'), b = Content('B');
    data.Write("savedatas/savedata.sav", a.ToJson());
    std::mt19937 rng(20240509);
    // The kill lands after a chosen number of whole saves (so both contents
    // turn up however fast the machine is), then somewhere inside the next.
    std::uniform_int_distribution<int> savesFirst(1, 4), delayUs(0, 1500);
    int sawA = 0, sawB = 0;
    for (int kill = 0; kill < 50; ++kill) {
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        fflush(nullptr);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);  // never outlive a crashed test run
            close(pipeFds[0]);
            SaveForever(data.path(), pipeFds[1]);
        }
        close(pipeFds[1]);
        for (int n = savesFirst(rng); n > 0; --n) {
            char tick;
            ASSERT_EQ(read(pipeFds[0], &tick, 1), 1) << "the child stopped saving";
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(rng)));
        ::kill(child, SIGKILL);
        close(pipeFds[0]);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended on its own";

        std::string bytes = Read(MainPath());
        StringTable got;
        std::string error;
        ASSERT_TRUE(BaseFileSaveData::ParseSaveBytes(bytes, &got, &error))
            << "after kill " << kill << ": " << error << "\n"
            << bytes.substr(0, 200);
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
    // The next start clears what the killed writes left.
    eng::App::InitHeadless(assets.path(), data.path());
    for (auto& e : std::filesystem::recursive_directory_iterator(data.path()))
        EXPECT_EQ(e.path().string().find(".tmp."), std::string::npos) << e.path();
    EXPECT_EQ(Read(MainPath()).empty(), false);
}

}  // namespace
