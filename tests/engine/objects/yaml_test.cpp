// The YAML reader behind scene, template and settings files.
#include <gtest/gtest.h>

#include "engine/objects/yaml.h"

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
    EXPECT_EQ(doc.size(), 4u);
    EXPECT_EQ(doc["a"].Scalar(), "1");
    EXPECT_EQ(doc["a"].line(), 1);
    EXPECT_EQ(doc["list"][0].Scalar(), "x");
    EXPECT_EQ(doc["list"][1]["n"].size(), 3u);
    EXPECT_EQ(doc["list"][1]["n"][2].Scalar(), "3");
    EXPECT_EQ(doc["list"][1].line(), 4);
    EXPECT_EQ(doc["again"]["deep"].Scalar(), "yes");

    std::vector<std::string> keys;
    for (auto e : doc) keys.push_back(e.first.Scalar());
    EXPECT_EQ(keys, (std::vector<std::string>{"a", "list", "anchored", "again"}));
    int items = 0;
    for (Yaml item : doc["list"]) items += item.IsDefined();
    EXPECT_EQ(items, 2);

    // Missing keys and indices read as undefined, never throw.
    EXPECT_FALSE(doc["nope"]);
    EXPECT_FALSE(doc["list"][9]);
    EXPECT_FALSE(doc["a"]["b"]);
    EXPECT_EQ(doc["nope"].Scalar(), "");
}

TEST(Yaml, NullOnlyForPlainEmptyOrNullWords) {
    struct Case {
        const char* text;
        bool null;
        bool quoted;
    };
    const Case cases[] = {
        {"v:", true, false},         {"v: ~", true, false},        {"v: null", true, false},
        {"v: 'null'", false, true},  {"v: \"\"", false, true},     {"v: nullable", false, false},
        {"v: |\n  text\n", false, true},
    };
    for (const Case& c : cases) {
        Yaml v = Yaml::Parse(c.text)["v"];
        EXPECT_EQ(v.IsNull(), c.null) << c.text;
        EXPECT_EQ(v.IsQuoted(), c.quoted) << c.text;
        EXPECT_TRUE(v.IsDefined()) << c.text;
    }
    EXPECT_TRUE(Yaml::Parse("").IsNull());
    EXPECT_TRUE(Yaml::Parse("# only a comment\n").IsNull());
}

TEST(Yaml, ErrorsGiveTheLine) {
    struct Case {
        const char* text;
        int line;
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
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const YamlError& e) {
            EXPECT_EQ(e.line, c.line) << c.text << " -> " << e.what();
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
}
