// Collider outlines: free-hand polygons cut into convex pieces, degenerate
// outlines logged and inert, point and ray queries.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/shapes.h"
#include "physics_fixture.h"

using namespace eng;
using testing_support::LogCapture;
using testing_support::PhysicsTest;

namespace {

using Outline = std::vector<Vec2>;

// Takes the cross product of the two edges meeting at each corner, with indices wrapping round the
// end. A left turn is positive, so a counter-clockwise outline passes, while a clockwise one or a
// straight corner fails. For the unit square the edges (1, 0) and (0, 1) give 1; walked the other
// way round they give -1. An empty outline passes, so the caller checks the point count itself.
bool Convex(const Outline& p) {
    for (size_t i = 0, n = p.size(); i < n; ++i) {
        Vec2 a = p[i], b = p[(i + 1) % n], c = p[(i + 2) % n];
        if ((b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x) <= 0) return false;
    }
    return true;
}

// Points run counter-clockwise from (r, 0), and the first is not repeated at the end.
Outline Circle(int n, float r) {
    Outline p;
    for (int i = 0; i < n; ++i) p.push_back({r * std::cos(6.2831853f * i / n), r * std::sin(6.2831853f * i / n)});
    return p;
}

struct PieceCase {
    const char* name;
    Outline points;
    float area;  // 0: degenerate, no pieces
};

class Pieces : public ::testing::TestWithParam<PieceCase> {};

TEST_P(Pieces, CoverTheOutlineWithSmallConvexPieces) {
    // The 8 is the largest number of points a piece may have, which the size check below repeats.
    auto pieces = shapes::ConvexPieces(GetParam().points, 8, 0.005f);
    float area = 0;
    for (auto& p : pieces) {
        EXPECT_GE(p.size(), 3u);
        EXPECT_LE(p.size(), 8u);
        EXPECT_TRUE(Convex(p)) << "convex and counter-clockwise";
        // Summing the piece areas tests the cover as a whole: a gap makes the total too small and
        // an overlap makes it too large.
        area += shapes::TwiceArea(p) / 2;
    }
    EXPECT_NEAR(area, GetParam().area, 1e-3f);
    EXPECT_EQ(pieces.empty(), GetParam().area == 0);
}

// The expected areas follow from the outlines. The L is a 2 by 2 square less a 1 by 1 corner, so
// 3; the U is 3 by 3 less a notch of 1 by 2, so 7. The twenty-gon is twenty triangles from the
// centre, each half the sine of the step angle, about 3.09 together. It is convex already but has
// more than 8 points, so it still has to be split. The clockwise square must come out
// counter-clockwise.
INSTANTIATE_TEST_SUITE_P(
    Shapes, Pieces,
    ::testing::Values(PieceCase{"square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1},
                      PieceCase{"clockwise_square", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, 1},
                      PieceCase{"twenty_gon", Circle(20, 1), 20 * 0.5f * std::sin(6.2831853f / 20)},
                      PieceCase{"l_shape", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 3},
                      PieceCase{"u_shape", {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}}, 7},
                      PieceCase{"repeated_points", {{0, 0}, {1, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}, 1},
                      PieceCase{"two_points", {{0, 0}, {1, 0}}, 0},
                      PieceCase{"collinear", {{0, 0}, {1, 1}, {2, 2}, {3, 3}}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, ConcavePolygonColliderHasItsNotchFree) {
    auto* go = Make("cup", {0, 0, 0});
    auto* poly = go->AddComponent<PolygonCollider2D>();
    poly->points = {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};
    // The three points probe the left arm, the floor below y = 1 and the open notch between x = 1
    // and x = 2. A collider built from the convex hull would wrongly report a hit at the last one.
    EXPECT_EQ(Physics2D::OverlapPoint({0.5f, 2.5f}), poly);
    EXPECT_EQ(Physics2D::OverlapPoint({1.5f, 0.5f}), poly);
    EXPECT_EQ(Physics2D::OverlapPoint({1.5f, 2}), nullptr);
}

// The add function is a plain pointer, which works because the lambdas in the table capture
// nothing.
struct BadShape {
    const char* name;
    void (*add)(GameObject*);
    const char* error;  // "" for a sound shape
};

class Degenerate : public PhysicsTest, public ::testing::WithParamInterface<BadShape> {};

TEST_P(Degenerate, LogsOnceNamingTheObjectAndStaysInert) {
    // Capture has to start before the shape is added, so that an error logged at any point from
    // then on is counted.
    LogCapture logs;
    auto* parent = Make("room", {0, 0, 0});
    auto* go = Make("thing", {0, 0, 0}, parent);
    GetParam().add(go);
    auto* ball = Make("ball", {0, 2, 0});
    Body(ball);
    CircleCollider2D* c = ball->AddComponent<CircleCollider2D>();
    c->radius = 0.25f;
    // The ball starts at y = 2 and these steps give it time to drop below -1 when nothing stops
    // it. On the sound box, whose top is at 0.25, its centre rests near 0.5. Running many steps
    // also shows that a bad shape is reported once and not again on each step.
    Steps(50);
    int errors = 0;
    for (auto& e : logs.entries) errors += e.type == LogType::Error;
    bool sound = std::string(GetParam().error).empty();
    EXPECT_EQ(errors, sound ? 0 : 1);
    if (!sound) {
        // The message has to carry the path through the parent, not just the object's own name.
        EXPECT_TRUE(logs.Contains("'room/thing'"));
        EXPECT_TRUE(logs.Contains(GetParam().error));
    }
    // The ball rests on a sound shape and falls through an inert one.
    EXPECT_EQ(ball->transform().position().y > -1, sound);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, Degenerate,
    ::testing::Values(
        BadShape{"sound_box",
                 [](GameObject* g) {
                     g->AddComponent<BoxCollider2D>()->size = {4, 0.5f};
                 },
                 ""},
        BadShape{"zero_box",
                 [](GameObject* g) {
                     g->AddComponent<BoxCollider2D>()->size = {4, 0};
                 },
                 "size"},
        BadShape{"zero_radius", [](GameObject* g) { g->AddComponent<CircleCollider2D>()->radius = 0; }, "radius"},
        BadShape{"negative_radius", [](GameObject* g) { g->AddComponent<CircleCollider2D>()->radius = -1; }, "radius"},
        BadShape{"sound_edge",
                 [](GameObject* g) {
                     g->AddComponent<EdgeCollider2D>()->points = {{-2, 0}, {2, 0}};
                 },
                 ""},
        BadShape{"one_point_edge",
                 [](GameObject* g) {
                     g->AddComponent<EdgeCollider2D>()->points = {{0, 0}};
                 },
                 "edge"},
        BadShape{"two_point_polygon",
                 [](GameObject* g) {
                     g->AddComponent<PolygonCollider2D>()->points = {{-2, 0}, {2, 0}};
                 },
                 "polygon"},
        BadShape{"collinear_polygon",
                 [](GameObject* g) {
                     g->AddComponent<PolygonCollider2D>()->points = {{-2, 0}, {0, 0}, {2, 0}};
                 },
                 "polygon"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, OverlapPointFiltersByLayerAndTriggers) {
    auto* zone = Make("zone", {0, 0, 0});
    Box(zone, {2, 2}, true);
    auto* wall = Make("wall", {0, 0, 1});
    wall->layer = 4;
    Box(wall, {2, 2});
    // The order of the result matters here: the zone at z = 0 comes before the wall at z = 1.
    EXPECT_EQ(Physics2D::OverlapPointAll({0, 0}),
              (std::vector<Collider2D*>{zone->GetComponent<Collider2D>(), wall->GetComponent<Collider2D>()}));
    // Passing false leaves triggers out, so the wall is found although the zone lies in front of
    // it.
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, Physics2D::kAllLayers, false), wall->GetComponent<Collider2D>());
    // The mask admits layer 0 alone, which drops the wall on layer 4, and the flag drops the zone.
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, 1 << 0, false), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({5, 5}), nullptr);
}

TEST_F(PhysicsTest, RaycastFindsTheFirstColliderInReach) {
    auto* zone = Make("zone", {2, 0, 0});
    Box(zone, {1, 1}, true);
    auto* wall = Make("wall", {5, 0, 0});
    wall->layer = 4;
    Box(wall, {1, 4});
    // The direction has length 2, yet the distance is expected in world units: the zone's left
    // side is at 2 - 0.5 = 1.5. The normal points back towards the start of the ray.
    auto hit = Physics2D::Raycast({0, 0}, {2, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, zone->GetComponent<Collider2D>());
    EXPECT_NEAR(hit.point.x, 1.5f, 1e-4f);
    EXPECT_NEAR(hit.distance, 1.5f, 1e-4f);
    EXPECT_NEAR(hit.normal.x, -1, 1e-4f);

    // With triggers left out the ray passes through the zone and meets the wall at 5 - 0.5 = 4.5.
    // That is also why a reach of 4 finds nothing below.
    hit = Physics2D::Raycast({0, 0}, {1, 0}, 10, Physics2D::kAllLayers, false);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, wall->GetComponent<Collider2D>());
    EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 4, Physics2D::kAllLayers, false)) << "out of reach";
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 10, 1 << 0, false)) << "masked out";
    // A zero direction cannot be normalised, so it has to give no hit.
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 0}));
}

}  // namespace
