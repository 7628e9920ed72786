// Hostile save files: truncated, binary, mutated and deeply nested inputs
// end in a clean failure or a table, never a crash or a hang.
#include <gtest/gtest.h>

#include <random>

#include "save_test_support.h"

using namespace save_test;

namespace {

// Feeds damaged save data to the readers, first in memory and then as real main files. Inputs()
// derives its set from one valid save: truncations, random bytes, mutations and extreme nesting. A
// reader may accept or refuse any of them, but a refusal must give a reason. A container must load
// in either case and set a refused file aside.
std::string ValidSave() {
    StringTable t;
    t.Set("sceneNum", "35_2");
    // Quotes, a newline and multi-byte characters, so that cuts and mutations can also land inside
    // an escape or a character.
    t.Set("say", "猫が\"にゃ\"\n");
    for (int i = 0; i < 40; ++i) t.Set("_sceneManager[0][" + std::to_string(i) + "]", std::to_string(i * 3));
    return t.ToJson();
}

std::vector<std::string> Inputs() {
    // A fixed seed gives the same inputs on every run, so a failure can be repeated.
    std::mt19937 rng(7);
    auto byte = [&] { return static_cast<char>(rng() & 0xff); };
    const std::string valid = ValidSave();
    std::vector<std::string> out;
    // Starts at length 0, so the empty file is covered, then grows by 1 to 3 bytes a step.
    for (size_t n = 0; n <= valid.size(); n += 1 + rng() % 3) out.push_back(valid.substr(0, n));
    for (int i = 0; i < 1500; ++i) {
        std::string s(rng() % 200, '\0');
        for (auto& c : s) c = byte();
        // One in three gets an opening brace at a random place. The empty string is handled apart
        // because a remainder by zero is undefined.
        if (i % 3 == 0) s.insert(s.begin() + static_cast<long>(s.empty() ? 0 : rng() % s.size()), '{');
        out.push_back(s);
    }
    for (int i = 0; i < 1500; ++i) {
        std::string s = valid;
        // The limit is drawn again on each pass; it is at least 1 and at most 4, so one to four
        // bytes are overwritten.
        for (int k = 0; k < 1 + static_cast<int>(rng() % 4); ++k) s[rng() % s.size()] = byte();
        out.push_back(s);
    }
    // Deep enough that a reader recursing once per level without a limit could exhaust the stack.
    const int deep = 200000;
    out.push_back(std::string(deep, '{'));
    out.push_back(std::string(deep, '['));
    std::string nested;
    for (int i = 0; i < deep; ++i) nested += "{\"a\":";
    out.push_back(nested);
    // This one is balanced, so depth alone can make a reader refuse it.
    out.push_back("{\"a\":" + std::string(deep, '[') + std::string(deep, ']') + "}");
    std::string separators;
    for (int i = 0; i < 20000; ++i) separators += i % 2 ? "#_#" : "#;#";
    out.push_back(separators);
    return out;
}

TEST(SaveFuzz, ReaderAndFlatDecoderFailCleanly) {
    testing_support::LogCapture quiet;
    int parsed = 0;
    for (const std::string& in : Inputs()) {
        StringTable table;
        std::string error;
        if (BaseFileSaveData::ParseSaveBytes(in, &table, &error)) ++parsed;
        else ASSERT_FALSE(error.empty());
        // This decoder has no error result to check; getting through the call is the test.
        StringTable flat = BaseSaveData::ByteToDictionary(in);  // empty table on error
        (void)flat;
        // The capture would otherwise keep the messages of thousands of inputs.
        quiet.entries.clear();
    }
    // Guards against a reader that passes by refusing everything.
    EXPECT_GT(parsed, 0);
}

class SaveFuzzFiles : public SaveTest {};

TEST_F(SaveFuzzFiles, LoadingHostileMainFilesAlwaysLoadsAndKeepsEveryBrokenOneAside) {
    testing_support::LogCapture quiet;
    auto inputs = Inputs();
    for (size_t i = 0; i < inputs.size(); i += 13) {
        const std::string& in = inputs[i];
        // Also removes what the last round set aside, so the files counted below belong to this
        // input alone.
        std::filesystem::remove_all(data.path() + "/savedatas");
        data.Write("savedatas/savedata.sav", in);
        auto d = NewFile();
        int ok = 0, failed = 0;
        d->LoadData([&](const std::string&) { ++ok; }, [&](const std::string&, const std::string&) { ++failed; });
        ASSERT_EQ(ok, 1);
        ASSERT_EQ(failed, 0);
        StringTable table;
        std::string error;
        EXPECT_TRUE(BaseFileSaveData::ParseSaveBytes(Read(MainPath()), &table, &error)) << error;
        std::vector<std::string> kept;
        for (auto& e : std::filesystem::directory_iterator(data.path() + "/savedatas"))
            if (e.path() != MainPath()) kept.push_back(Read(e.path()));
        // The parser itself decides what counts as broken: a refused input must be kept as one
        // exact copy, an accepted one must leave no extra file.
        const bool broken = !BaseFileSaveData::ParseSaveBytes(in, &table, &error);
        EXPECT_EQ(kept, broken ? std::vector<std::string>{in} : std::vector<std::string>{});
        d->Dispose();
        quiet.entries.clear();
    }
}

}  // namespace
