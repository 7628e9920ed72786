// Memory of loaded objects: laid out in file order, given back in whole
// blocks, and kept only by what outlives its scene.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "engine/objects/object_memory.h"
#include "engine/objects/registry.h"
#include "support/engine_fixture.h"

using namespace eng;
using testing_support::EngineTest;

namespace {

// Starts a routine as it wakes, so the scene holds routines and queued
// starts as well as objects.
struct MemoryProbe : Component {
    int _n = 0;
    void OnEnable() override { StartRoutine("_IE", _IE()); }
    Routine _IE() {
        for (;;) co_await NextFrame{};
    }
    template <class B> static void Describe(B& b) { b.field("_n", &MemoryProbe::_n); }
};
ENG_COMPONENT(MemoryProbe)

// `groups` roots of ten children each, every object with a probe: with
// 60 groups, far more than one block.
std::string SceneText(int groups, const std::string& prefix = "g") {
    std::string s = "objects:\n";
    for (int g = 0; g < groups; ++g) {
        s += "  - name: " + prefix + std::to_string(g) +
             "\n    components: [ { MemoryProbe: { _n: " + std::to_string(g) + " } } ]\n    children:\n";
        for (int c = 0; c < 10; ++c)
            s += "      - name: c" + std::to_string(c) + "\n        components: [ MemoryProbe ]\n";
    }
    return s;
}

class ObjectMemory_ : public EngineTest {};

TEST_F(ObjectMemory_, ALoadLaysItsObjectsOutInFileOrder) {
    AddScene("big", SceneText(60));
    ASSERT_TRUE(Scenes::LoadNow("big"));
    // Within a block each object follows the one before it in the file.
    int forward = 0, total = 0;
    const GameObject* previous = nullptr;
    for (auto& root : Scenes::ActiveScene()->roots()) {
        for (const GameObject* o : {root.get(), root->GetChild(0), root->GetChild(9)}) {
            if (previous) {
                ++total;
                if (o > previous) ++forward;
            }
            previous = o;
        }
    }
    // Only a step into a fresh block may go elsewhere.
    EXPECT_GE(forward, total - static_cast<int>(ObjectMemory::BlocksInUse()));
}

TEST_F(ObjectMemory_, ReplacingLoadsWithoutFramesStayInTheirBlocks) {
    AddScene("big", SceneText(60));
    ASSERT_TRUE(Scenes::LoadNow("big"));
    ASSERT_TRUE(Scenes::LoadNow("big"));
    const size_t steady = ObjectMemory::BlocksInUse() + ObjectMemory::SpareBlocks();
    EXPECT_GT(ObjectMemory::BlocksInUse(), 2u);
    // The starts queued by earlier copies never ran: their handles must
    // not keep those copies' memory.
    for (int i = 0; i < 6; ++i) ASSERT_TRUE(Scenes::LoadNow("big"));
    EXPECT_LE(ObjectMemory::BlocksInUse() + ObjectMemory::SpareBlocks(), steady + 1);
    Frames(2);
    EXPECT_EQ(GameObject::Find("g59/c9")->GetComponent<MemoryProbe>()->_n, 0);
    EXPECT_EQ(GameObject::Find("g59")->GetComponent<MemoryProbe>()->_n, 59);
}

TEST_F(ObjectMemory_, AnObjectThatOutlivesItsSceneKeepsOnlyItsBlock) {
    AddScene("big", SceneText(60));
    AddScene("small", "objects:\n  - name: lone\n");
    const size_t before = ObjectMemory::BlocksInUse();  // what earlier tests' leftovers still hold
    ASSERT_TRUE(Scenes::LoadNow("big"));
    Handle<GameObject> kept = GameObject::Find("g30/c4");
    Handle<GameObject> stale = GameObject::Find("g50/c4");
    DontDestroyOnLoad(kept.get());
    ASSERT_TRUE(Scenes::LoadNow("small"));
    Frames(1);
    ASSERT_TRUE(kept);
    EXPECT_FALSE(stale);
    EXPECT_EQ(kept->name, "c4");
    EXPECT_EQ(kept->parent()->name, "g30");
    EXPECT_EQ(kept->parent()->GetChild(9)->name, "c9");
    EXPECT_EQ(kept->parent()->GetComponent<MemoryProbe>()->_n, 30);
    // The survivor, the stale handle's token, the small scene and the open block.
    EXPECT_LE(ObjectMemory::BlocksInUse(), before + 4);
    DestroyNow(kept->parent());
    stale.reset();
    Frames(1);
    EXPECT_LE(ObjectMemory::BlocksInUse(), before + 2);
}

TEST_F(ObjectMemory_, AllocationsOfEveryShapeAreUsable) {
    struct Case {
        size_t size, align;
        bool inBatch;
    };
    const Case cases[] = {{1, 16, true},  {24, 8, true}, {200, 16, true}, {40000, 16, true},
                          {96, 64, true}, {0, 16, true}, {24, 16, false}, {96, 128, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.size) + " / " + std::to_string(c.align) + (c.inBatch ? " in a batch" : ""));
        std::optional<ObjectMemory::Batch> batch;
        if (c.inBatch) batch.emplace();
        auto* p = static_cast<unsigned char*>(ObjectMemory::Allocate(c.size, c.align));
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % c.align, 0u);
        for (size_t i = 0; i < c.size; ++i) p[i] = static_cast<unsigned char>(i);
        for (size_t i = 0; i < c.size; ++i) ASSERT_EQ(p[i], static_cast<unsigned char>(i));
        ObjectMemory::Free(p);
    }
    ObjectMemory::Free(nullptr);
}

}  // namespace
