// The state fingerprint follows what a player could tell apart, and only that.
#include "engine/objects/state_hash.h"

#include "engine/objects/game_object.h"
#include "engine/objects/transform.h"
#include "support/engine_fixture.h"

using namespace eng;
using testing_support::EngineTest;

namespace {

// Takes a baseline fingerprint of a small scene, then changes one thing at a time and compares: a
// change must alter the value, and undoing it must restore the baseline exactly. AddSource mixes
// further data into the same value until RemoveSource is called with its id.
class StateHashTest : public EngineTest {};

TEST_F(StateHashTest, ChangesWithPlacementActivityAndAddedSourcesAndComesBack) {
    AddScene("room", "objects:\n  - name: cat\n    children: [ { name: tail } ]\n  - name: door\n");
    ASSERT_TRUE(Scenes::LoadNow("room"));
    Frames(1);
    const uint64_t base = StateHash::Compute();
    EXPECT_EQ(StateHash::Compute(), base) << "reading it changes nothing";

    GameObject* tail = GameObject::Find("cat/tail");
    tail->transform().SetLocalPosition({0.5f, 0, 0});
    EXPECT_NE(StateHash::Compute(), base);
    tail->transform().SetLocalPosition({0, 0, 0});
    EXPECT_EQ(StateHash::Compute(), base);

    GameObject* door = GameObject::Find("door");
    door->SetActive(false);
    EXPECT_NE(StateHash::Compute(), base);
    door->SetActive(true);

    int table[3] = {0, 0, 0};
    // The source reads the array by reference each time Compute runs, so the later write is seen
    // without registering again. It must be removed while the array still exists.
    int id = StateHash::AddSource([&](StateHasher& h) { h.Add(table, sizeof table); });
    const uint64_t withTable = StateHash::Compute();
    table[1] = 7;
    EXPECT_NE(StateHash::Compute(), withTable);
    StateHash::RemoveSource(id);
    EXPECT_EQ(StateHash::Compute(), base);
}

}  // namespace
