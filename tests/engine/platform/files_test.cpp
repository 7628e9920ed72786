/*
 * Exercises Files against real folders on disk: atomic writes and reads, their failures, copying
 * and deleting, and the sweep of leftover temporaries. Each test works in its own TempFolder, so
 * no state passes between them. The write tests compare Listing before and after a call, or
 * against the one expected name, which shows a stray temporary file as an extra entry. The tests
 * of failed reads and writes look for the path and the system's own error text in the message
 * rather than a full wording.
 */
#include "engine/platform/files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iostream>

#include "tests/engine/platform/platform_test_support.h"

namespace fs = std::filesystem;
using eng::Files;
using eng::testing_support::TempFolder;

namespace {

// Sorted because directory order is unspecified and the results are compared whole. A folder that
// cannot be opened gives an empty list instead of throwing, which the cases with an absent folder
// or a plain file as parent count on.
std::vector<std::string> Listing(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder, ec)) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

TEST(Files, WriteReadRoundTripReplacesAndLeavesNoTemporaryFiles) {
    TempFolder tmp;
    const fs::path file = tmp / "save.bin";
    // The explicit length keeps the zero byte and what follows it; built from the literal alone,
    // the string would end after the a.
    const std::string binary("a\0b\xff\n", 5);
    // Each pass writes over the content of the one before, so going from five bytes to none also
    // shows that nothing old is left behind.
    for (const std::string& bytes : {std::string("first"), binary, std::string()}) {
        std::string error;
        ASSERT_TRUE(Files::WriteAllAtomic(file, bytes, &error)) << error;
        auto back = Files::ReadAll(file, &error);
        ASSERT_TRUE(back) << error;
        EXPECT_EQ(*back, bytes);
        EXPECT_EQ(Listing(tmp.path()), std::vector<std::string>{"save.bin"});
        // Saves and preferences are the player's alone.
        EXPECT_EQ(fs::status(file).permissions() & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);
    }
}

TEST(Files, ReadAllOfMissingFileNamesThePath) {
    TempFolder tmp;
    std::string error;
    EXPECT_FALSE(Files::ReadAll(tmp / "nope.json", &error));
    EXPECT_NE(error.find((tmp / "nope.json").string()), std::string::npos) << error;
    EXPECT_NE(error.find(std::strerror(ENOENT)), std::string::npos) << error;
}

TEST(Files, WriteAllAtomicFailureKeepsTargetAndExplains) {
    struct Case {
        const char* name;
        // Prepares the folder and returns the path to write to.
        std::function<fs::path(const fs::path&)> setup;
        int expectedErrno;
    };
    const Case cases[] = {
        {"missing folder", [](const fs::path& t) { return t / "absent" / "f.json"; }, ENOENT},
        {"folder is a file",
         [](const fs::path& t) {
             EXPECT_TRUE(Files::WriteAllAtomic(t / "plain", "x"));
             return t / "plain" / "f.json";
         },
         ENOTDIR},
        {"target is a folder",
         [](const fs::path& t) {
             fs::create_directory(t / "f.json");
             return t / "f.json";
         },
         EISDIR},
        {"read-only folder",
         [](const fs::path& t) {
             EXPECT_TRUE(Files::WriteAllAtomic(t / "f.json", "old"));
             // Read and enter stay allowed, so the folder can still be listed and its file read
             // back; only changing the entries in it is refused.
             fs::permissions(t, fs::perms::owner_read | fs::perms::owner_exec);
             return t / "f.json";
         },
         EACCES},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder tmp;
        const fs::path target = c.setup(tmp.path());
        if (c.expectedErrno == EACCES && ::access(tmp.str().c_str(), W_OK) == 0) {
            // Running as root: permissions do not stop us, nothing to test.
            std::cout << "[ note     ] skipping '" << c.name << "' (folder stays writable)\n";
            continue;
        }
        const auto before = Listing(target.parent_path());

        std::string error;
        EXPECT_FALSE(Files::WriteAllAtomic(target, "new", &error));
        EXPECT_NE(error.find(target.string()), std::string::npos) << error;
        EXPECT_NE(error.find(std::strerror(c.expectedErrno)), std::string::npos) << error;
        EXPECT_EQ(Listing(target.parent_path()), before) << "temporary file left behind";
        // Of the four cases only the read-only folder has a regular file as its target; it must
        // still hold the old content.
        if (fs::is_regular_file(target)) {
            EXPECT_EQ(Files::ReadAll(target).value_or(""), "old");
        }
    }
}

TEST(Files, CopyCreateFolderExistsDelete) {
    TempFolder tmp;
    const fs::path nested = tmp / "a/b/c";
    EXPECT_TRUE(Files::CreateFolder(nested));
    EXPECT_TRUE(Files::CreateFolder(nested)) << "existing folder is fine";
    EXPECT_TRUE(fs::is_directory(nested));

    const fs::path from = nested / "slot1.sav", to = nested / "slot1.bak";
    ASSERT_TRUE(Files::WriteAllAtomic(from, "progress"));
    // An existing target, so the copy has to replace content and not just create a file.
    ASSERT_TRUE(Files::WriteAllAtomic(to, "stale backup"));
    std::string error;
    ASSERT_TRUE(Files::Copy(from, to, &error)) << error;
    EXPECT_EQ(Files::ReadAll(to).value_or(""), "progress");

    EXPECT_FALSE(Files::Copy(nested / "missing.sav", to, &error));
    EXPECT_NE(error.find("missing.sav"), std::string::npos) << error;
    EXPECT_EQ(Files::ReadAll(to).value_or(""), "progress") << "failed copy must not touch target";

    EXPECT_TRUE(Files::Exists(from));
    EXPECT_TRUE(Files::Delete(from));
    EXPECT_FALSE(Files::Exists(from));
    EXPECT_TRUE(Files::Delete(from)) << "already gone counts as deleted";
    EXPECT_FALSE(Files::Delete(tmp / "a")) << "non-empty folders are not removed";
    EXPECT_TRUE(Files::Exists(to));
}

namespace {

// What writes killed midway leave, and what must stay: the temporary files
// of a writer that is gone are removed, two levels down at most; those of
// a running process, and files that only look alike, stay.
TEST(Files, StaleTemporariesOfDeadWritersAreRemoved) {
    TempFolder dir;
    const std::string gone = "4999999";  // above any process id the system hands out
    // The parent process is still running and is not the test itself, so its id stands for another
    // live writer.
    const std::string alive = std::to_string(::getppid());
    struct Case {
        std::string path;
        bool removed;
    };
    // A temporary is named by its target, .tmp., a process id, a dot and a number. The rows that
    // stay fail on one point or another: three folders down instead of two, a live id, no such
    // ending, 12x as id, or no target name before .tmp.
    const std::vector<Case> cases = {
        {"prefs.json.tmp." + gone + ".0", true},
        {"savedatas/savedata.sav.tmp." + gone + ".12", true},
        {"savedatas/capture/3.png.tmp." + gone + ".1", true},
        {"savedatas/capture/deeper/x.sav.tmp." + gone + ".1", false},
        {"savedatas/savedata.sav.tmp." + alive + ".0", false},
        {"savedatas/savedata.sav", false},
        {"notes.tmp.txt", false},
        {"savedatas/a.tmp.12x.0", false},
        {".tmp." + gone + ".0", false},
    };
    for (auto& c : cases) {
        fs::create_directories((dir.path() / c.path).parent_path());
        ASSERT_TRUE(Files::WriteAllAtomic(dir.path() / c.path, "x"));
    }
    EXPECT_EQ(Files::RemoveStaleTemporaries(dir.path()), 3);
    for (auto& c : cases) EXPECT_EQ(fs::exists(dir.path() / c.path), !c.removed) << c.path;
}

}  // namespace
