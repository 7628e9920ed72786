// Contact events: triggers by name and tag, solid contacts, contacts ended
// by switching things off, handlers that change the scene mid-delivery.
#include <gtest/gtest.h>

#include "physics_fixture.h"

using namespace eng;
using testing_support::EventLog;
using testing_support::PhysicsTest;

namespace {

using Strings = std::vector<std::string>;

// Runs the same walk for both body types, which must give identical events.
class WalkerCase : public PhysicsTest, public ::testing::WithParamInterface<RigidbodyType2D> {};

// A walker crosses a trigger zone and comes back: one enter and one exit
// per crossing, on both sides, naming the other object and its tag.
TEST_P(WalkerCase, TriggerBeginsAndEndsOncePerCrossing) {
    auto* zone = Make("zone", {0, 0, 0});
    Box(zone, {2, 2}, true);
    auto* zoneLog = zone->AddComponent<EventLog>();
    auto* cat = Make("cat2", {-4, 0, 0});
    cat->tag = "Player";
    auto* rb = Body(cat, GetParam(), 0);
    Circle(cat, 0.25f);
    auto* catLog = cat->AddComponent<EventLog>();

    // At 4 units a second, 100 steps cover the 8 units from -4 to 4, so a step is 0.02 seconds.
    // The distances in the other tests follow from that.
    rb->SetVelocity({4, 0});
    Steps(100);  // to x = 4
    rb->SetVelocity({-4, 0});
    Steps(100);  // back to x = -4
    // The whole list is compared, so a repeated enter during the overlap would fail as surely as a
    // missing exit.
    EXPECT_EQ(zoneLog->log, (Strings{"trigger enter cat2/Player", "trigger exit cat2/Player",
                                     "trigger enter cat2/Player", "trigger exit cat2/Player"}));
    // The zone was given no tag and reads "Untagged".
    EXPECT_EQ(catLog->log, (Strings{"trigger enter zone/Untagged", "trigger exit zone/Untagged",
                                    "trigger enter zone/Untagged", "trigger exit zone/Untagged"}));
}

INSTANTIATE_TEST_SUITE_P(Contacts, WalkerCase, ::testing::Values(RigidbodyType2D::Dynamic, RigidbodyType2D::Kinematic),
                         [](const auto& info) {
                             // The result becomes part of the test's name, where only letters,
                             // digits and underscores are allowed.
                             return info.param == RigidbodyType2D::Dynamic ? "dynamic" : "kinematic";
                         });

TEST_F(PhysicsTest, TriggerEventsReachTheBodyObjectAboveTheCollider) {
    auto* zone = Make("zone", {0, 0, 0});
    Box(zone, {2, 2}, true);
    auto* player = Make("player", {0, 3, 0});
    auto* rb = Body(player, RigidbodyType2D::Dynamic, 0);
    auto* playerLog = player->AddComponent<EventLog>();
    // The cat has the collider but no body; the body is on its parent. Both objects have a log
    // because both must hear of the contact.
    auto* cat = Make("cat2", {0, 3, 0}, player);
    Circle(cat, 0.25f);
    auto* catLog = cat->AddComponent<EventLog>();
    rb->SetVelocity({0, -7.5f});  // to the zone's centre
    // 20 steps of 0.02 seconds at 7.5 units a second cover 3 units, from y = 3 to 0. The cat stops
    // inside the zone, so no exit is expected.
    Steps(20);
    EXPECT_EQ(catLog->log, (Strings{"trigger enter zone/Untagged"}));
    EXPECT_EQ(playerLog->log, (Strings{"trigger enter zone/Untagged"}));
}

// Lets a body pass from below and holds it from above.
struct OneWayPlatform : Component {
    // A handle, so the platform sees null if the rider is destroyed and leaves its collider as it
    // is.
    Handle<GameObject> rider;
    // Compares the rider's lowest point, its centre less the radius 0.25, with the platform's top,
    // half its height of 0.2 above its centre. With the platform at y = 0 the collider is on while
    // the rider's centre is above 0.35. Both numbers must match the shapes the test builds.
    void FixedUpdate() override {
        if (auto* r = rider.get())
            GetComponent<BoxCollider2D>()->SetEnabled(r->transform().position().y - 0.25f >
                                                      transform().position().y + 0.1f);
    }
};

TEST_F(PhysicsTest, OneWayPlatformLetsABodyPassFromBelowAndCarriesItFromAbove) {
    auto* platform = Make("platform", {0, 0, 0});
    auto* lift = Body(platform, RigidbodyType2D::Kinematic);
    Box(platform, {4, 0.2f});
    auto* ball = Make("ball", {0, -2, 0});
    auto* rb = Body(ball);
    rb->freezeRotation = true;
    Circle(ball, 0.25f);
    auto* ballLog = ball->AddComponent<EventLog>();
    platform->AddComponent<OneWayPlatform>()->rider = ball;

    rb->SetVelocity({0, 8});
    float peak = -2;
    // Single steps, so the highest point can be caught on the way; one call for all 150 would show
    // just the final position.
    for (int i = 0; i < 150; ++i) {
        Steps(1);
        peak = std::max(peak, ball->transform().position().y);
    }
    EXPECT_GT(peak, 1) << "passed up through the platform";
    // Resting height is the platform's top at 0.1 plus the ball's radius of 0.25.
    EXPECT_NEAR(ball->transform().position().y, 0.35f, 0.03f) << "landed on it";
    // The landing is the one contact; the way up must not count, as the collider is off then.
    EXPECT_EQ(ballLog->Count("collision enter platform"), 1);

    lift->SetVelocity({0, 1});
    // 50 steps at 1 unit a second lift the platform by 1, and the ball from 0.35 to 1.35.
    Steps(50);
    EXPECT_NEAR(ball->transform().position().y, 1.35f, 0.05f) << "carried up with it";
}

struct EndCase {
    const char* name;
    bool trigger;
    // A plain function pointer, so the lambdas given below cannot capture anything.
    void (*end)(GameObject* other);
};

class EndedContact : public PhysicsTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(EndedContact, EndsWithAnExitEvent) {
    const auto& c = GetParam();
    auto* zone = Make("zone", {0, 0, 0});
    Box(zone, {2, 2}, c.trigger);
    // The crate's bottom is at 1.4 - 0.5 = 0.9 and the zone's top at 1, so they overlap by 0.1
    // from the start, whether the zone is a trigger or solid.
    auto* crate = Make("crate", {0, 1.4f, 0});
    Body(crate, RigidbodyType2D::Dynamic, c.trigger ? 0 : 1);
    Box(crate, {1, 1});
    auto* log = crate->AddComponent<EventLog>();
    Steps(10);
    std::string kind = c.trigger ? "trigger " : "collision ";
    // Stops the test here if the contact never began, since an exit could not be expected then.
    ASSERT_EQ(log->log, (Strings{kind + "enter zone/Untagged"}));

    // Acts on the zone while the log sits on the crate, so the receiver stays active and able to
    // hear the exit.
    c.end(zone);
    App::RunFrames(1);  // deferred destroys happen at the end of the frame
    Steps(5);
    // The exit must still give the zone's name and tag, even in the cases where the zone has been
    // destroyed.
    EXPECT_EQ(log->log, (Strings{kind + "enter zone/Untagged", kind + "exit zone/Untagged"}));
}

INSTANTIATE_TEST_SUITE_P(
    Contacts, EndedContact,
    ::testing::Values(EndCase{"trigger_collider_disabled", true,
                              [](GameObject* o) { o->GetComponent<BoxCollider2D>()->SetEnabled(false); }},
                      EndCase{"solid_collider_disabled", false,
                              [](GameObject* o) { o->GetComponent<BoxCollider2D>()->SetEnabled(false); }},
                      EndCase{"trigger_object_deactivated", true, [](GameObject* o) { o->SetActive(false); }},
                      EndCase{"trigger_object_destroyed", true, [](GameObject* o) { Destroy(o); }},
                      EndCase{"solid_object_destroyed", false, [](GameObject* o) { Destroy(o); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Deactivates whatever enters, before the zone's log sees it.
struct Swallow : Component {
    void OnTriggerEnter2D(Collider2D& other) override { other.gameObject()->SetActive(false); }
};

TEST_F(PhysicsTest, HandlerThatDeactivatesObjectsDoesNotBreakTheRestOfTheDelivery) {
    auto* zone = Make("zone", {0, 0, 0});
    Box(zone, {4, 4}, true);
    // Added ahead of the log, so its handler is the first of the two to run on the zone.
    zone->AddComponent<Swallow>();
    auto* zoneLog = zone->AddComponent<EventLog>();
    std::vector<EventLog*> logs;
    for (const char* name : {"a", "b"}) {
        // Both start inside the zone and so enter in the same step: a is switched off while the
        // event for b is still to be delivered.
        auto* go = Make(name, {0, 0, 0});
        Body(go, RigidbodyType2D::Dynamic, 0);
        Circle(go, 0.25f);
        logs.push_back(go->AddComponent<EventLog>());
    }
    Steps(3);
    // The zone stays active and hears everything. The exits caused by the deactivation come after
    // both enters instead of cutting in between them.
    EXPECT_EQ(zoneLog->log, (Strings{"trigger enter a/Untagged", "trigger enter b/Untagged", "trigger exit a/Untagged",
                                     "trigger exit b/Untagged"}));
    // The zone's handler switched a and b off before their own side of the contact was delivered.
    for (auto* l : logs) EXPECT_TRUE(l->log.empty()) << "inactive objects receive nothing";
}

TEST_F(PhysicsTest, InactiveOrDisabledReceiversGetNoContactEvents) {
    auto* zone = Make("zone", {0, 0, 0});
    Box(zone, {2, 2}, true);
    auto* zoneLog = zone->AddComponent<EventLog>();
    // Disabled before the first step, so the contact begins while the log cannot receive it.
    zoneLog->SetEnabled(false);
    auto* ball = Make("ball", {0, 0, 0});
    Body(ball, RigidbodyType2D::Dynamic, 0);
    Circle(ball, 0.25f);
    Steps(2);
    EXPECT_TRUE(zoneLog->log.empty());
    // The ball has not left the zone, so enabling the log brings no late enter event; it would
    // take a new contact to raise one.
    zoneLog->SetEnabled(true);
    Steps(2);
    EXPECT_TRUE(zoneLog->log.empty()) << "an ongoing contact does not begin again";
}

}  // namespace
