/*
 * Checks the preference store: typed values in memory, the JSON file they are saved to, and what
 * happens when that file is damaged or a save is cut off. The store is static, so the fixture
 * points it at a temporary folder and calls Reload before and after each test. Reload drops what
 * is in memory, and the file is read at the next access; several tests use that to act as a
 * restart. Changes reach the disk only through Save, which skips the write if nothing differs. The
 * last test forks children and kills them while they save.
 */
#include "engine/platform/prefs.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <functional>
#include <nlohmann/json.hpp>
#include <random>

#include "engine/platform/files.h"
#include "engine/platform/paths.h"
#include "tests/engine/platform/platform_test_support.h"

namespace fs = std::filesystem;
using eng::Files;
using eng::LogType;
using eng::Prefs;
using eng::testing_support::LogRecorder;
using eng::testing_support::TempFolder;
using json = nlohmann::json;

namespace {

class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder has to be set first, so that the load following the Reload looks there.
        eng::Paths::SetPersistentDataPath(tmp_.str());
        Prefs::Reload();
    }
    void TearDown() override {
        // Drops unsaved values while the temporary folder is still the current one, so they cannot
        // leak into the next test.
        Prefs::Reload();
        eng::Paths::SetPersistentDataPath("");
    }
    fs::path File() const { return tmp_ / "prefs.json"; }
    std::string FileText() const { return Files::ReadAll(File()).value_or("<missing>"); }

    TempFolder tmp_;
};

}  // namespace

TEST_F(PrefsTest, ValuesAreTypedAndCanBeDeleted) {
    enum class Type { Int, Float, String };
    struct Case {
        const char* key;
        Type type;
    };
    const Case cases[] = {{"lives", Type::Int}, {"volume", Type::Float}, {"name", Type::String}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_FALSE(Prefs::HasKey(c.key));
        switch (c.type) {
            case Type::Int: Prefs::SetInt(c.key, 7); break;
            case Type::Float: Prefs::SetFloat(c.key, 0.25f); break;
            case Type::String: Prefs::SetString(c.key, "Mittens"); break;
        }
        EXPECT_TRUE(Prefs::HasKey(c.key));
        // Only the getter of the stored type sees the value.
        EXPECT_EQ(Prefs::GetInt(c.key, -1), c.type == Type::Int ? 7 : -1);
        // The defaults differ from the stored values, so a getter that wrongly converts another
        // type would show up.
        EXPECT_EQ(Prefs::GetFloat(c.key, -1.5f), c.type == Type::Float ? 0.25f : -1.5f);
        EXPECT_EQ(Prefs::GetString(c.key, "def"), c.type == Type::String ? "Mittens" : "def");
    }
    // With no default given, the getters fall back to zero or to empty text.
    EXPECT_EQ(Prefs::GetInt("never set"), 0);
    EXPECT_EQ(Prefs::GetFloat("never set"), 0.0f);
    EXPECT_EQ(Prefs::GetString("never set"), "");

    Prefs::SetString("lives", "nine");  // setting another type replaces the value
    EXPECT_EQ(Prefs::GetInt("lives", -1), -1);
    EXPECT_EQ(Prefs::GetString("lives"), "nine");

    Prefs::DeleteKey("lives");
    EXPECT_FALSE(Prefs::HasKey("lives"));
    EXPECT_EQ(Prefs::GetString("lives", "def"), "def");
    EXPECT_TRUE(Prefs::HasKey("volume"));

    Prefs::DeleteAll();
    EXPECT_FALSE(Prefs::HasKey("volume"));
    EXPECT_FALSE(Prefs::HasKey("name"));
}

// Save followed by Reload stands in for closing and reopening the program. The values are ones a
// careless text format would damage: the limits of int, floats that need exact digits, and strings
// with quotes, line breaks and non-ASCII text.
TEST_F(PrefsTest, ValuesSurviveARestart) {
    const float awkward = 0.1f;  // not exact in binary: must come back bit for bit
    Prefs::SetInt("min", INT_MIN);
    Prefs::SetInt("max", INT_MAX);
    Prefs::SetFloat("awkward", awkward);
    Prefs::SetFloat("tiny", 1e-40f);  // subnormal
    // JSON numbers cannot express infinity or NaN, so the store has to write these two in some
    // other form and still return them as floats.
    Prefs::SetFloat("inf", -INFINITY);
    Prefs::SetFloat("nan", NAN);
    Prefs::SetString("text", "quote \" slash \\ newline \n 猫");
    Prefs::SetString("", "empty key");
    Prefs::SetString("blank", "");
    Prefs::SetInt("deleted", 1);
    Prefs::DeleteKey("deleted");
    ASSERT_TRUE(Prefs::Save());

    Prefs::Reload();
    EXPECT_EQ(Prefs::GetInt("min"), INT_MIN);
    EXPECT_EQ(Prefs::GetInt("max"), INT_MAX);
    EXPECT_EQ(Prefs::GetFloat("awkward"), awkward);
    EXPECT_EQ(Prefs::GetFloat("tiny"), 1e-40f);
    EXPECT_EQ(Prefs::GetFloat("inf"), -INFINITY);
    // NaN is not equal to itself, so an equality check would fail even on a correct value.
    EXPECT_TRUE(std::isnan(Prefs::GetFloat("nan")));
    EXPECT_EQ(Prefs::GetString("text"), "quote \" slash \\ newline \n 猫");
    EXPECT_EQ(Prefs::GetString(""), "empty key");
    EXPECT_TRUE(Prefs::HasKey("blank"));
    EXPECT_FALSE(Prefs::HasKey("deleted"));
    EXPECT_EQ(Prefs::GetInt("text", -1), -1) << "types survive too";

    // The file is readable by people and tools: each entry names its type.
    json doc = json::parse(FileText());
    // The exact layout is compared for the int and the string. For the float only the type is,
    // which leaves the way its value is written open.
    EXPECT_EQ(doc["max"], json({{"t", "int"}, {"v", INT_MAX}}));
    EXPECT_EQ(doc["blank"], json({{"t", "string"}, {"v", ""}}));
    EXPECT_EQ(doc["awkward"]["t"], "float");
}

TEST_F(PrefsTest, SaveWritesOnlyWhenSomethingChanged) {
    // Deleting the file between saves shows whether a Save wrote anything.
    struct Step {
        const char* what;
        std::function<void()> change;
        bool writes;
    };
    // The steps share one store and build on each other, so their order matters. Setting "a" to 1
    // twice writes once, because the second call changes nothing. Likewise "delete all" writes
    // only because the step before it added "b".
    const Step steps[] = {
        {"nothing loaded", [] {}, false},
        {"first value", [] { Prefs::SetInt("a", 1); }, true},
        {"nothing changed", [] {}, false},
        {"same value again", [] { Prefs::SetInt("a", 1); }, false},
        {"reads only",
         [] {
             Prefs::GetInt("a");
             Prefs::HasKey("b");
         },
         false},
        {"deleting a missing key", [] { Prefs::DeleteKey("b"); }, false},
        {"new value", [] { Prefs::SetInt("a", 2); }, true},
        {"delete key", [] { Prefs::DeleteKey("a"); }, true},
        {"delete all of nothing", [] { Prefs::DeleteAll(); }, false},
        {"another value", [] { Prefs::SetString("b", "x"); }, true},
        {"delete all", [] { Prefs::DeleteAll(); }, true},
        {"after a reload",
         [] {
             // The file was removed just before this, so the store loads as empty, and reading
             // from it must not count as a change.
             Prefs::Reload();
             Prefs::GetInt("a");
         },
         false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        // Removing a file that is not there is no error, which is the case after each step that
        // wrote nothing.
        fs::remove(File());
        s.change();
        // Having nothing to write still counts as success.
        EXPECT_TRUE(Prefs::Save());
        EXPECT_EQ(fs::exists(File()), s.writes);
    }
}

TEST_F(PrefsTest, CorruptFileIsReportedAndKeptUntilSave) {
    // The binary case gives its length, 7, because a string built from the bare literal would stop
    // at the first zero byte. The deeply nested case has to end in an ordinary parse error; a
    // reader that recurses per bracket could run out of stack on it.
    const std::string cases[] = {
        "{\"volume\": {\"t\": \"float\", \"v\": 0.5",  // cut short mid-write
        "[1, 2, 3]",                                   // valid JSON, wrong shape
        "",                                            // empty
        std::string("\x7f"
                    "ELF\0\0\x01",
                    7),                                                             // not text at all
        "{\"deep\": " + std::string(100000, '[') + std::string(100000, ']') + "}",  // nested past reason
    };
    for (const std::string& broken : cases) {
        // Shortened because one of the cases is about 200,000 characters long.
        SCOPED_TRACE(broken.substr(0, 60));
        // Forgets the previous case's values. The file is read only at the next access, so writing
        // the broken text after this still works.
        Prefs::Reload();
        ASSERT_TRUE(Files::WriteAllAtomic(File(), broken));
        // Created before the first read, since that read is what logs the error.
        LogRecorder log;

        // This access triggers the load. The default of 1 comes back although the first case
        // mentions 0.5, so nothing is salvaged from a half-readable file.
        EXPECT_EQ(Prefs::GetFloat("volume", 1.0f), 1.0f) << "starts empty";
        EXPECT_EQ(log.Count(LogType::Error, File().string()), 1);

        Prefs::SetInt("lives", 9);
        EXPECT_EQ(FileText(), broken) << "nothing overwritten before Save";

        ASSERT_TRUE(Prefs::Save());
        EXPECT_EQ(log.Count(LogType::Warning, File().string()), 1) << "replacement is logged";
        // The new file holds just the value set after the failed load, with nothing left from the
        // broken text.
        EXPECT_EQ(json::parse(FileText()), json({{"lives", {{"t", "int"}, {"v", 9}}}}));
        EXPECT_EQ(log.Count(LogType::Error, ""), 1) << "no further errors";
    }
}

TEST_F(PrefsTest, BadEntriesAreSkippedAndTheRestKept) {
    // Each bad entry fails in its own way: a number beyond the range of int, an unknown type, text
    // where a float belongs, and a bare value without the type wrapper. One bad entry costs a
    // warning and that key, not the whole file.
    ASSERT_TRUE(Files::WriteAllAtomic(File(), R"({
        "good":   {"t": "int", "v": 3},
        "big":    {"t": "int", "v": 99999999999},
        "kind":   {"t": "colour", "v": "red"},
        "float":  {"t": "float", "v": "loud"},
        "bare":   5,
        "whole":  {"t": "float", "v": 2}
    })"));
    LogRecorder log;
    EXPECT_EQ(Prefs::GetInt("good"), 3);
    EXPECT_EQ(Prefs::GetFloat("whole"), 2.0f) << "an integer is a fine float";
    for (const char* key : {"big", "kind", "float", "bare"}) {
        EXPECT_FALSE(Prefs::HasKey(key)) << key;
        EXPECT_EQ(log.Count(LogType::Warning, std::string("'") + key + "'"), 1) << key;
    }
    EXPECT_EQ(log.Count(LogType::Error, ""), 0);
}

// A Save killed at any moment must leave the previous or the new file, whole.
// A child process saves generation after generation of a batch of keys; the
// parent kills it at varied moments and checks what is on disk each time.
TEST_F(PrefsTest, KilledSaveLeavesOneCompleteGeneration) {
    constexpr int kKeys = 32;
    constexpr int kKills = 20;
    auto key = [](int i) { return "key" + std::to_string(i); };

    // Generation 0 has to be on disk before the first fork, because a child that finds no number
    // gives up.
    for (int i = 0; i < kKeys; ++i) Prefs::SetInt(key(i), 0);
    ASSERT_TRUE(Prefs::Save());

    std::mt19937 rng(1234);  // fixed: the same kill moments every run
    // Waits of 0 to 30 milliseconds spread the kills over different stages of a save.
    std::uniform_int_distribution<int> delayUs(0, 30000);
    int lastGeneration = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        // The child reports its first finished save through this pipe.
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child leaves by _exit, which skips exit handlers and does not flush output buffers
        // copied from the parent. Its exit codes tell the failures apart: 3 for no starting
        // generation, 2 for a failed save, 4 for a failed report.
        if (child == 0) {
            ::close(ready[0]);
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);  // never outlive a crashed test run
            Prefs::Reload();                     // start from whatever the last kill left
            // The default of -1 tells a missing key from the valid generation 0.
            int generation = Prefs::GetInt(key(0), -1);
            if (generation < 0) ::_exit(3);
            for (bool first = true;; first = false) {
                ++generation;
                // All keys get the same number, so a file mixing two saves would show two
                // different numbers.
                for (int i = 0; i < kKeys; ++i) Prefs::SetInt(key(i), generation);
                if (!Prefs::Save()) ::_exit(2);
                // Tell the parent one generation is down, so every round
                // makes progress however early the kill comes.
                if (first && (::write(ready[1], "!", 1) != 1 || ::close(ready[1]) != 0)) ::_exit(4);
            }
        }
        ::close(ready[1]);
        char byte = 0;
        // The parent has closed its own copy of the write end, so if the child dies early this
        // read returns 0 instead of waiting for ever.
        const bool childSaved = ::read(ready[0], &byte, 1) == 1;
        ::close(ready[0]);
        ::usleep(delayUs(rng));
        ::kill(child, SIGKILL);
        int status = 0;
        // Waiting for the child to be gone guarantees that it no longer touches the file while it
        // is checked.
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(childSaved) << "child exited early with status " << status;
        // A child that ended in another way was not interrupted, and the round would prove
        // nothing.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child stopped by itself, status " << status;

        // Without exceptions a parse failure gives a value that is not an object, so the next
        // check fails and prints the file's text.
        json doc = json::parse(FileText(), nullptr, /*allow_exceptions=*/false);
        ASSERT_TRUE(doc.is_object()) << FileText();
        ASSERT_EQ(doc.size(), static_cast<size_t>(kKeys));
        const int generation = doc[key(0)]["v"].get<int>();
        for (int i = 0; i < kKeys; ++i) ASSERT_EQ(doc[key(i)], json({{"t", "int"}, {"v", generation}})) << key(i);
        // Had the last round left 5, this child loaded 5 and finished saving 6 before it reported.
        // Then 6 or more is right, and finding 5 again would mean a completed save was lost.
        EXPECT_GT(generation, lastGeneration) << "the child's saves reached the disk";
        lastGeneration = generation;
    }

    // The parent's own store still works on top of what the children left.
    Prefs::Reload();
    // The parent's memory still held generation 0 until the Reload, so this number can come only
    // from the file.
    EXPECT_EQ(Prefs::GetInt(key(kKeys - 1)), lastGeneration);
}
