/*
 * Checks which folder wins when several sources name one, for saved data and for assets, and how a
 * resource is looked up in two asset folders. The settings in Paths are static and outlive a test,
 * so each test sets them, asks for the result and then clears them with empty strings. Environment
 * variables are changed through scoped helpers that restore them, and temporary folders keep the
 * real home folder out of it.
 */
#include "engine/platform/paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "engine/objects/resources.h"
#include "tests/engine/platform/platform_test_support.h"

namespace fs = std::filesystem;
using eng::Paths;
using eng::testing_support::ScopedEnv;
using eng::testing_support::TempFolder;

// The order is explicit option, own environment variable, XDG folder, then HOME. The game name is
// appended under the last two, whereas the first two are used exactly as given.
TEST(Paths, PersistentDataFolderPrecedenceAndCreation) {
    // Every source points into `tmp`, so the resolved folder says which won.
    struct Case {
        const char* name;
        bool option;
        std::optional<std::string> dataEnv, xdg;  // inside tmp; "<relative>" means a relative path
        std::string gameName;
        std::string expected;  // relative to tmp
    };
    const Case cases[] = {
        {"option beats all", true, "env", "xdg", "pawprints", "opt"},
        {"env beats XDG", false, "env", "xdg", "pawprints", "env"},
        {"XDG beats HOME", false, std::nullopt, "xdg", "pawprints", "xdg/pawprints"},
        {"HOME last", false, std::nullopt, std::nullopt, "pawprints", "home/.local/share/pawprints"},
        {"empty env and XDG are unset", false, "", "", "pawprints", "home/.local/share/pawprints"},
        {"relative XDG is ignored", false, std::nullopt, "<relative>", "pawprints", "home/.local/share/pawprints"},
        {"game name under XDG", false, std::nullopt, "xdg", "catnap", "xdg/catnap"},
        {"game name under HOME", false, std::nullopt, std::nullopt, "catnap", "home/.local/share/catnap"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder tmp;
        // Unset and empty values pass through unchanged, because an unset variable and an empty
        // one are separate cases here. Other values become paths inside the temporary folder,
        // except the marker that stands for a relative path.
        auto inTmp = [&](const std::optional<std::string>& v) -> std::optional<std::string> {
            if (!v || v->empty()) return v;
            if (*v == "<relative>") return std::string("relative/xdg");
            return (tmp / *v).string();
        };
        // This folder does not exist yet, so the HOME cases also need the whole chain of parent
        // folders to be created.
        ScopedEnv home("HOME", (tmp / "home").string());
        ScopedEnv dataEnv("PAWPRINTS_DATA_DIR", inTmp(c.dataEnv));
        ScopedEnv xdg("XDG_DATA_HOME", inTmp(c.xdg));
        Paths::SetGameName(c.gameName);
        // An empty string clears the override, which lets the other sources count.
        Paths::SetPersistentDataPath(c.option ? (tmp / "opt").string() : "");

        const std::string dir = Paths::PersistentDataPath();
        EXPECT_EQ(dir, (tmp / c.expected).string());
        EXPECT_TRUE(fs::is_directory(dir)) << "created on first use";

        // Cleared before the temporary folder goes away, so that later code does not use a path
        // that was removed.
        Paths::SetPersistentDataPath("");
        Paths::SetGameName("pawprints");
    }
    EXPECT_EQ(Paths::GameName(), "pawprints");
}

// Here a path set by code comes first, then the environment, then the built-in default. If those
// are all empty the plain relative name "assets" is left.
TEST(Paths, AssetsFolderPrecedence) {
    struct Case {
        const char* name;
        std::string set, fallback;
        std::optional<std::string> env;
        std::string expected;
    };
    const Case cases[] = {
        {"set beats env", "/set", "/built-in", "/env", "/set"},
        {"env beats built-in", "", "/built-in", "/env", "/env"},
        {"built-in default", "", "/built-in", std::nullopt, "/built-in"},
        {"nothing given", "", "", "", "assets"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A case without a value unsets the variable, so one set in the developer's shell cannot
        // change the result.
        ScopedEnv env("PAWPRINTS_ASSETS", c.env);
        Paths::SetDefaultAssetsPath(c.fallback);
        Paths::SetAssetsPath(c.set);
        EXPECT_EQ(Paths::AssetsPath(), c.expected);
    }
    Paths::SetAssetsPath("");
    Paths::SetDefaultAssetsPath("");
}

TEST(Paths, BuiltAssetsAreFoundAfterAuthoredOnes) {
    TempFolder authored, built;
    fs::create_directories(fs::path(authored.path()) / "audio");
    fs::create_directories(fs::path(built.path()) / "audio");
    // Each stream is a temporary that closes at the end of its statement, so the files are
    // complete before the lookups. The file present in both folders shows the order, and the one
    // present only in the built folder shows the fallback.
    std::ofstream(fs::path(authored.path()) / "audio/both.wav") << "authored";
    std::ofstream(fs::path(built.path()) / "audio/both.wav") << "built";
    std::ofstream(fs::path(built.path()) / "audio/made.wav") << "built";
    Paths::SetAssetsPath(authored.path());
    Paths::SetBuiltAssetsPath(built.path());
    EXPECT_EQ(eng::Resources::FullPath("audio/both.wav"), (fs::path(authored.path()) / "audio/both.wav").string());
    EXPECT_EQ(eng::Resources::FullPath("audio/made.wav"), (fs::path(built.path()) / "audio/made.wav").string());
    // Missing everywhere: the authored path, so errors name the assets folder.
    EXPECT_EQ(eng::Resources::FullPath("audio/none.wav"), (fs::path(authored.path()) / "audio/none.wav").string());
    Paths::SetAssetsPath("");
    Paths::SetBuiltAssetsPath("");
}
