// The scene checker on a small catalogue with one of each mistake, and on
// the game's own catalogue, which must pass with no finding.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/app/app.h"
#include "engine/platform/paths.h"
#include "support/temp_dir.h"
#include "tools/scene_check/scene_check.h"

namespace {

// Both tests go through this helper, which starts a headless engine on the given assets, runs the
// checker over them and hands the findings back by value. The tests then search that list with
// Has, or check its size.
std::vector<scene_check::Finding> Check(const std::string& assets) {
    testing_support::TempDir data;
    eng::Paths::SetBuiltAssetsPath(PAWPRINTS_BUILT_ASSETS);
    eng::App::InitHeadless(assets, data.path());
    auto findings = scene_check::CheckCatalogue(assets);
    // The engine is reset while `data` still exists, since the folder is deleted when this
    // function returns.
    eng::App::Reset();
    return findings;
}

// The scene must match exactly, but `part` may sit anywhere in the message, so "dialogue 1" would
// also match a finding about dialogue 10.
bool Has(const std::vector<scene_check::Finding>& all, const std::string& scene, const std::string& part) {
    return std::any_of(all.begin(), all.end(),
                       [&](auto& f) { return f.scene == scene && f.what.find(part) != std::string::npos; });
}

TEST(SceneCheck, ReportsEachKindOfMistake) {
    auto findings = Check(std::string(PAWPRINTS_TEST_DATA) + "/scene_check");
    // Joined into one text so that a failed expectation prints the whole list.
    std::string all;
    for (auto& f : findings) all += f.scene + ": " + f.what + "\n";
    EXPECT_TRUE(Has(findings, "broken", "_gameObjct")) << all;  // unknown field
    EXPECT_TRUE(Has(findings, "hall", "\"attic\", which is not in the catalogue")) << all;
    EXPECT_TRUE(Has(findings, "hall", "\"yard\" door 2, but \"yard\" has no marker")) << all;
    EXPECT_TRUE(Has(findings, "hall", "entry 7 is written by \"hall\", \"yard\"")) << all;
    EXPECT_TRUE(Has(findings, "yard", "writes entry 5, which belongs to other rooms")) << all;
    EXPECT_TRUE(Has(findings, "hall", "dialogue 2 has no text in language 0")) << all;
    EXPECT_FALSE(Has(findings, "hall", "dialogue 2 has no text in language 1")) << all;
    EXPECT_FALSE(Has(findings, "yard", "dialogue 1")) << all;
    EXPECT_FALSE(Has(findings, "yard", "\"hall\" door 1")) << all;  // that marker exists
    EXPECT_TRUE(Has(findings, "yard", "sorting layer \"forground\" is not declared")) << all;
    EXPECT_FALSE(Has(findings, "yard", "\"Scene\"")) << all;  // letter case aside, as when drawn
    // Both ends of the range are covered: 251 and -1 are reported, 250 is not.
    EXPECT_TRUE(Has(findings, "yard", "reads entry 251, outside the table")) << all;
    EXPECT_TRUE(Has(findings, "yard", "reads entry -1, outside the table")) << all;
    EXPECT_FALSE(Has(findings, "yard", "reads entry 250")) << all;
    EXPECT_TRUE(Has(findings, "annex", "\"yard\" door 3, but \"yard\" has no marker")) << all;
    EXPECT_FALSE(Has(findings, "annex", "unbuilt")) << all;  // listed, not written yet
    // Nine single findings expected above plus six for dialogue 2 make 15, so an extra finding
    // fails here even if no line above looks for it.
    EXPECT_EQ(findings.size(), 15u) << all;                  // dialogue 2 misses in six languages
}

TEST(SceneCheck, TheGamesCatalogueHasNoFinding) {
    // This runs on the shipped assets, so a content change alone can fail it.
    auto findings = Check(PAWPRINTS_ASSETS);
    std::string all;
    for (auto& f : findings) all += f.scene + ": " + f.what + "\n";
    EXPECT_TRUE(findings.empty()) << all;
}

}  // namespace
