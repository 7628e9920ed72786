// The YAML reader behind scene, template and settings files.
#include <gtest/gtest.h>

#include "engine/objects/yaml.h"

#include "engine/objects/scene.h"
#include "support/engine_fixture.h"

using eng::Yaml;
using eng::YamlError;

TEST(Yaml, BlockAndFlowFormsReadAlike) {
    Yaml doc = Yaml::Parse(
        "a: 1\n"
        "list:\n"
        "  - x\n"
        "  - {k: v, n: [1, 2, 3]}\n"
        "anchored: &A {deep: yes}\n"
        "again: *A\n");
    ASSERT_TRUE(doc.IsMap());
    // The four top-level keys; an anchor or alias adds no entry of its own.
    EXPECT_EQ(doc.size(), 4u);
    EXPECT_EQ(doc["a"].Scalar(), "1");
    // Lines count from 1.
    EXPECT_EQ(doc["a"].line(), 1);
    EXPECT_EQ(doc["list"][0].Scalar(), "x");
    EXPECT_EQ(doc["list"][1]["n"].size(), 3u);
    EXPECT_EQ(doc["list"][1]["n"][2].Scalar(), "3");
    EXPECT_EQ(doc["list"][1].line(), 4);
    // An alias reads as the node it names, so lookups go straight through it.
    EXPECT_EQ(doc["again"]["deep"].Scalar(), "yes");

    std::vector<std::string> keys;
    for (auto e : doc) keys.push_back(e.first.Scalar());
    // Iteration keeps the order of the text instead of sorting the keys.
    EXPECT_EQ(keys, (std::vector<std::string>{"a", "list", "anchored", "again"}));
    int items = 0;
    // A list yields plain nodes, whereas the map above yields key and value pairs.
    for (Yaml item : doc["list"]) items += item.IsDefined();
    EXPECT_EQ(items, 2);

    // Missing keys and indices read as undefined, never throw.
    EXPECT_FALSE(doc["nope"]);
    EXPECT_FALSE(doc["list"][9]);
    // Looking up a key on a scalar is undefined too, so callers can chain lookups without checking
    // each step.
    EXPECT_FALSE(doc["a"]["b"]);
    EXPECT_EQ(doc["nope"].Scalar(), "");
}

TEST(Yaml, NullOnlyForPlainEmptyOrNullWords) {
    struct Case {
        const char* text;
        bool null;
        // Also true for block text after "|", which like quoted text is a string whatever it
        // spells.
        bool quoted;
    };
    const Case cases[] = {
        {"v:", true, false},
        {"v: ~", true, false},
        {"v: null", true, false},
        {"v: 'null'", false, true},
        {"v: \"\"", false, true},
        {"v: nullable", false, false},
        {"v: |\n  text\n", false, true},
    };
    for (const Case& c : cases) {
        Yaml v = Yaml::Parse(c.text)["v"];
        EXPECT_EQ(v.IsNull(), c.null) << c.text;
        EXPECT_EQ(v.IsQuoted(), c.quoted) << c.text;
        // A key with a null value is still defined, which tells "v:" apart from a key that is
        // absent.
        EXPECT_TRUE(v.IsDefined()) << c.text;
    }
    EXPECT_TRUE(Yaml::Parse("").IsNull());
    EXPECT_TRUE(Yaml::Parse("# only a comment\n").IsNull());
}

TEST(Yaml, ErrorsGiveTheLine) {
    struct Case {
        const char* text;
        int line;
        // Matched as a part of the message, so the wording around it is free to change.
        const char* says;
    };
    const Case cases[] = {
        {"a: 1\nb: [1, 2\n", 3, ""},
        {"a: 1\nb:\n  c: 1\n  c: 2\n", 4, "duplicate key 'c'"},
        {"a: *nowhere\n", 1, "nowhere"},
        {"a: 1\n  b: 2\n", 2, ""},
    };
    for (const Case& c : cases) {
        try {
            Yaml::Parse(c.text);
            // Without this, a text that parses would pass unnoticed, since the checks sit in the
            // handler.
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const YamlError& e) {
            EXPECT_EQ(e.line, c.line) << c.text << " -> " << e.what();
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
}

namespace {
std::string Repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}
// "Billion laughs": nine levels of ten aliases each, 10^9 nodes if expanded.
std::string AliasBomb() {
    std::string t = "a0: &a0 [lol]\n";
    // Level i names level i - 1 ten times and sits on line i + 1, so the text grows by one short
    // line while the expanded size grows tenfold.
    for (int i = 1; i <= 9; ++i) {
        t += "a" + std::to_string(i) + ": &a" + std::to_string(i) + " [";
        for (int k = 0; k < 10; ++k) t += (k ? ", *a" : "*a") + std::to_string(i - 1);
        t += "]\n";
    }
    return t;
}
}  // namespace

// Every walk over a document recurses over its nodes: what parses is
// bounded in depth and in what its aliases add, and a text past either fails
// with its line, fast and linearly.
TEST(Yaml, DeepNestingAndAliasBombsFailWithTheirLine) {
    struct Case {
        std::string name, text;
        int line;
        const char* says;
    };
    const Case cases[] = {
        {"100000 nested maps", "x: 1\nv: " + Repeat("{a: ", 100000) + "1" + Repeat("}", 100000) + "\n", 2,
         "nesting deeper than 256 levels"},
        {"40000 open lists", "x: 1\nv: " + std::string(40000, '[') + "\n", 2, "nesting deeper than 256 levels"},
        {"deep block lists", Repeat("- ", 300) + "x\n", 1, "nesting deeper than 256 levels"},
        {"deep through an alias",
         "a: &deep " + std::string(200, '[') + std::string(200, ']') + "\nb:\n  " + std::string(100, '[') + "*deep" +
             std::string(100, ']') + "\n",
         3, "through alias 'deep'"},
        {"alias bomb", AliasBomb(), 6, "aliases expand to more than 100000 nodes"},
        {"alias inside its own node", "a: &me [1, *me]\n", 1, "inside the node it names"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            Yaml::Parse(c.text);
            ADD_FAILURE() << "no error";
        } catch (const YamlError& e) {
            EXPECT_EQ(e.line, c.line) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
}

TEST(Yaml, WithinTheLimitsDeepNestingAndAliasesRead) {
    // The outer map and 255 lists make 256 levels, exactly at the limit.
    Yaml deep = Yaml::Parse("v: " + std::string(255, '[') + "x" + std::string(255, ']') + "\n");
    Yaml n = deep["v"];
    // Peels off one list per turn, so the scalar is reached only if no level was lost.
    for (int i = 0; i < 255; ++i) n = n[0];
    EXPECT_EQ(n.Scalar(), "x");
    // Many keys, many aliases of a small node.
    std::string text = "base: &b {k: v}\n";
    // 5000 aliases of a node this small stay well under the limit of 100000, so the number of
    // aliases alone is no reason to fail.
    for (int i = 0; i < 5000; ++i) text += "k" + std::to_string(i) + ": *b\n";
    Yaml wide = Yaml::Parse(text);
    // The 5000 aliased keys and base.
    EXPECT_EQ(wide.size(), 5001u);
    EXPECT_EQ(wide["k4999"]["k"].Scalar(), "v");
    // A repeated key among many is still found.
    EXPECT_THROW(Yaml::Parse(text + "k17: again\n"), YamlError);
}

// The title prefetches the next room's pictures by walking its scene file:
// a room file past the limits neither crashes nor hangs that walk, and its
// load fails naming the file and line.
class YamlScenes : public testing_support::EngineTest {};

TEST_F(YamlScenes, RoomsPastTheLimitsFailCleanlyWhenPrefetchedOrLoaded) {
    struct Case {
        std::string name, text, says;
    };
    // The expected text includes file and line: the nested maps start on the tag line, the third
    // of the scene.
    const Case cases[] = {
        {"100000 nested maps",
         "objects:\n  - name: a\n    tag: " + Repeat("{a: ", 100000) + "art/x.svg" + Repeat("}", 100000) + "\n",
         "room.yaml:3: nesting deeper than 256 levels"},
        {"alias bomb", AliasBomb(), "room.yaml:6: aliases expand to more than 100000 nodes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AddScene("room", c.text);
        // Nothing is returned to check; the test needs this call to come back. The log capture
        // starts after it, so the message found below must come from the load.
        eng::Scenes::Prefetch("room");
        testing_support::LogCapture log;
        EXPECT_FALSE(eng::Scenes::LoadNow("room"));
        EXPECT_TRUE(log.Contains(c.says)) << (log.entries.empty() ? "" : log.entries.back().message);
        // Both cases use the name "room", so the catalogue is emptied between them.
        catalogue.clear();
    }
}
