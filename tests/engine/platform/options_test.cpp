/*
 * Checks how command-line arguments become named options and positional arguments, and how they
 * are read back and validated. Two helpers build the object under test: one parses freely with an
 * optional list of flags, the other goes through the program's declared options. The free form
 * keeps unknown names, while the declared form is asked for a one-line problem text and for its
 * help. Both helpers put a program name in front, because parsing expects the usual argv layout.
 * The global instance is shared by the whole process, so the test that changes it puts the old
 * value back.
 */
#include "engine/platform/options.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "tests/engine/platform/platform_test_support.h"

using eng::LogType;
using eng::Options;
using eng::testing_support::LogRecorder;

namespace {

// The vector is taken by value, so putting the program name in front leaves the caller's list
// alone.
Options Parse(std::vector<const char*> args, std::initializer_list<std::string_view> flags = {}) {
    args.insert(args.begin(), "pawprints");
    return Options(static_cast<int>(args.size()), args.data(), flags);
}

}  // namespace

TEST(Options, ParsesNamedFlagsAndPositional) {
    using Map = std::map<std::string, std::string, std::less<>>;
    using List = std::vector<std::string>;
    struct Case {
        std::vector<const char*> args;
        Map named;
        List positional;
    };
    // A name takes the next argument as its value unless that starts with two dashes, so "-3" is a
    // value but "--b" is not. With "=" the split is at the first one, which makes "--pair=a=b" the
    // value "a=b". A repeated name keeps its last value. A bare "--" ends the options, and a
    // second one after it is an ordinary argument.
    const Case cases[] = {
        {{"--data-dir", "/saves", "--headless"}, {{"data-dir", "/saves"}, {"headless", ""}}, {}},
        {{"--level=3", "--pair=a=b", "--empty="}, {{"level", "3"}, {"pair", "a=b"}, {"empty", ""}}, {}},
        {{"--offset", "-3", "scene.yaml"}, {{"offset", "-3"}}, {"scene.yaml"}},
        {{"--w", "1", "--w", "2"}, {{"w", "2"}}, {}},
        {{"--a", "--b"}, {{"a", ""}, {"b", ""}}, {}},
        {{"-v", "x", "--", "--not-an-option", "--"}, {}, {"-v", "x", "--not-an-option", "--"}},
        {{"--mystery", "42"}, {{"mystery", "42"}}, {}},  // unknown, kept for the app
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        Options o = Parse(c.args);
        EXPECT_EQ(o.All(), c.named);
        EXPECT_EQ(o.Positional(), c.positional);
        EXPECT_EQ(o.Program(), "pawprints");
    }

    // A declared flag never swallows the next argument.
    Options o = Parse({"--headless", "level1.yaml", "--seed", "7"}, {"headless"});
    // Without the flag list "level1.yaml" would have become the value of "headless".
    EXPECT_EQ(o.All(), (Map{{"headless", ""}, {"seed", "7"}}));
    EXPECT_EQ(o.Positional(), List{"level1.yaml"});
}

TEST(Options, TypedGettersFallBackToDefaults) {
    Options o = Parse({"--seed", "42", "--neg=-7", "--bad", "12x", "--word", "abc", "--flag"});
    EXPECT_TRUE(o.Has("flag"));
    EXPECT_FALSE(o.Has("missing"));
    EXPECT_EQ(o.Get("word", "def"), "abc");
    // An option given without a value is present and empty, so the default is not used.
    EXPECT_EQ(o.Get("flag", "def"), "");
    EXPECT_EQ(o.Get("missing", "def"), "def");

    LogRecorder log;
    struct Case {
        const char* name;
        int expected;
        bool warns;
    };
    // A warning is due when a value is there but is not a whole number, as with "12x", where the
    // leading digits are not enough. A missing option gives the default silently.
    const Case cases[] = {{"seed", 42, false}, {"neg", -7, false}, {"bad", 5, true},
                          {"word", 5, true},   {"flag", 5, true},  {"missing", 5, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing here makes the count below cover this one lookup.
        log.Clear();
        EXPECT_EQ(o.GetInt(c.name, 5), c.expected);
        EXPECT_EQ(log.Count(LogType::Warning, std::string("--") + c.name), c.warns ? 1 : 0);
    }
}

TEST(Options, GlobalHoldsWhatTheAppSet) {
    Options saved = Options::Global();
    Options::Global() = Parse({"--data-dir", "/x"});
    EXPECT_EQ(Options::Global().Get("data-dir"), "/x");
    Options::Global() = saved;
}

namespace {
Options Declared(std::vector<const char*> args) {
    args.insert(args.begin(), "pawprints");
    return Options::WithDeclared(static_cast<int>(args.size()), args.data());
}
}  // namespace

TEST(Options, ProblemNamesTheFirstBadArgumentInOneLine) {
    eng::testing_support::TempFolder tmp;
    // The table stores raw pointers, so this string has to outlive it.
    const std::string shot = (tmp.path() / "shot.png").string();
    const std::pair<std::vector<const char*>, const char*> cases[] = {
        {{"--headless", "--frames", "3"}, ""},
        {{"--screenshot", shot.c_str(), "--seed", "0"}, ""},
        {{"--bogus"}, "unknown option --bogus"},
        {{"--frames", "abc"}, "option --frames expects a whole number from 0 up, got 'abc'"},
        {{"--frames", "-5"}, "option --frames expects a whole number from 0 up, got '-5'"},
        {{"--frames", "99999999999"}, "option --frames expects a whole number from 0 up"},
        {{"--frames"}, "option --frames needs a value (N)"},
        {{"--frames", "--headless"}, "option --frames needs a value (N)"},
        {{"--headless=yes"}, "option --headless takes no value, got 'yes'"},
        {{"stray"}, "unexpected argument 'stray'"},
        {{"--redraw", "sometimes"}, "option --redraw expects on-change or always, got 'sometimes'"},
        {{"--renderer", "vulkan"}, "option --renderer expects auto, gpu or software, got 'vulkan'"},
        {{"--renderer", "gpu", "--redraw", "always"}, ""},
        {{"--state-hash", "/nonexistent-folder/h.txt"},
         "--state-hash /nonexistent-folder/h.txt: the folder /nonexistent-folder does not exist"},
    };
    for (const auto& [args, says] : cases) {
        SCOPED_TRACE(::testing::PrintToString(args));
        std::string problem = Declared(args).Problem();
        // Searching backwards from position 0 can match only at the start. A case may therefore
        // give just the opening words of the message, as the one with 99999999999 does.
        EXPECT_EQ(problem.rfind(says, 0), 0u) << problem;
        EXPECT_EQ(problem.find('\n'), std::string::npos);
    }
}

TEST(Options, HelpListsEveryDeclaredOption) {
    std::string help = Declared({}).Help();
    EXPECT_EQ(help.rfind("usage: pawprints [options]\n", 0), 0u);
    // Walking the declared table itself means a newly declared option is checked here without
    // touching the test.
    for (const auto& info : Options::Declared()) {
        SCOPED_TRACE(info.name);
        EXPECT_NE(help.find(std::string("--") + info.name), std::string::npos);
        EXPECT_NE(help.find(info.help), std::string::npos);
    }
}
