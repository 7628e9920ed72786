/*
 * Checks that achievement cards and their counter follow the manager's trophy flags, and that game
 * entries set those flags. A test writes an entry, waits for the manager's next pass to turn it
 * into a trophy, then reads the flag or the objects a card shows. The waits are needed because
 * writing an entry unlocks nothing by itself.
 */
#include <string>

#include "engine/ui/graphic.h"
#include "game/components/components_fixture.h"
#include "game/ui/achievements_page.h"

namespace {

class AchievementsPage : public components_test::ComponentTest {
protected:
    void SetUp() override {
        ComponentTest::SetUp();
        Manager();
        // Each card gets both of its state objects inactive, so whichever is shown later was
        // switched on by the card.
        std::string room =
            "objects:\n  - name: count\n    components:\n      - Text: {}\n      - menu_achievementCount: {}\n";
        for (int i : {0, 11, 12}) {
            const std::string n = std::to_string(i);
            room += "  - name: card" + n + "\n    components:\n      - menu_achievement: { _index: " + n +
                    ", _unlocked: card" + n + "/unlocked, _locked: card" + n + "/locked }\n    children:\n" +
                    "      - { name: unlocked, active: false }\n      - { name: locked, active: false }\n";
        }
        Open(room);
        Frames(1);
    }
    std::string Count() { return Comp<eng::Text>("count")->text; }
};

TEST_F(AchievementsPage, CardsShowTheManagersFlagsAndFollowAnUnlock) {
    for (int i : {0, 11, 12}) {
        EXPECT_FALSE(Shown("card" + std::to_string(i) + "/unlocked"));
        EXPECT_TRUE(Shown("card" + std::to_string(i) + "/locked"));
    }
    // The total is 13 although the room has three cards, so it is not a count of the cards
    // present.
    EXPECT_EQ(Count(), "0 / 13");
    // The ending's rule: entry 240 at 1 gives trophy 11 on the manager's next pass.
    Entry(240) = 1;
    Wait(2.5f);
    EXPECT_TRUE(Shown("card11/unlocked"));
    EXPECT_FALSE(Shown("card11/locked"));
    EXPECT_FALSE(Shown("card12/unlocked"));
    EXPECT_EQ(Count(), "1 / 13");
}

TEST_F(AchievementsPage, ATrophyUnlockedBeforeThePageOpensShowsAtOnce) {
    gm()->UnlockTrophy(12);
    // Hiding and showing the card stands in for opening the page; no time passes, so the card must
    // refresh on being shown.
    SetShown("card12", false);
    SetShown("card12", true);
    EXPECT_TRUE(Shown("card12/unlocked"));
    EXPECT_FALSE(Shown("card12/locked"));
}

// Chapter five's counters and flags, each at the value its deed leaves.
TEST_F(AchievementsPage, ChapterFiveDeedsUnlockTheirTrophies) {
    struct Row {
        int entry, value, trophy;
    };
    // Each row is tried one short and then at its value: entry 235 at 9 gives nothing, at 10
    // trophy 9.
    const Row rows[] = {{235, 10, 9}, {239, 10, 12}, {240, 1, 11}};
    for (const Row& r : rows) {
        Entry(r.entry) = r.value - 1 == 0 ? 0 : r.value - 1;
        Wait(1.2f);
        EXPECT_FALSE(gm()->_achievement[r.trophy]) << "entry " << r.entry << " one short";
        Entry(r.entry) = r.value;
        Wait(1.2f);
        EXPECT_TRUE(gm()->_achievement[r.trophy]) << "entry " << r.entry;
    }
    // Trophy 10 needs both entries, 237 and 238.
    Entry(237) = 1;
    Wait(1.2f);
    EXPECT_FALSE(gm()->_achievement[10]) << "one half of the photograph";
    Entry(238) = 1;
    Wait(1.2f);
    EXPECT_TRUE(gm()->_achievement[10]);
}

}  // namespace
