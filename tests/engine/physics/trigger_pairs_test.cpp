// Trigger pairs that mini-games rely on: two trigger colliders meeting, a
// trigger on an object moved by code without a body, and a zone switched
// on while something already lies in it.
#include <gtest/gtest.h>

#include "physics_fixture.h"

using namespace eng;
using testing_support::EventLog;
using testing_support::PhysicsTest;

namespace {

// A falling trigger shot meets a bodiless trigger target that code keeps
// moving: both sides hear the contact once.
TEST_F(PhysicsTest, MovingTriggerBulletMeetsBodilessTriggerMovedByCode) {
    auto* plane = Make("plane", {0, 0, 0});
    plane->tag = "Player";
    Box(plane, {1, 1}, true);
    auto* planeLog = plane->AddComponent<EventLog>();
    auto* bullet = Make("bullet", {0.5f, 3, 0});
    Body(bullet, RigidbodyType2D::Dynamic, 0)->SetVelocity({0, -2});
    Circle(bullet, 0.1f, true);
    auto* bulletLog = bullet->AddComponent<EventLog>();

    for (int i = 0; i < 100; ++i) {
        // Steered each step the way a player's craft is, position set directly.
        plane->transform().SetPosition({0.01f * static_cast<float>(i), 0, 0});
        Steps(1);
    }
    EXPECT_EQ(planeLog->Count("trigger enter bullet"), 1);
    EXPECT_EQ(bulletLog->Count("trigger enter plane/Player"), 1);
}

// A strike zone shown for a moment over a falling note reports the note.
TEST_F(PhysicsTest, ZoneActivatedOverAFallingTriggerReportsIt) {
    auto* drum = Make("drumCollider", {0, 0, 0});
    Box(drum, {2, 0.5f}, true);
    drum->SetActive(false);
    auto* note = Make("note", {0, 0.1f, 0});
    Body(note, RigidbodyType2D::Dynamic, 0)->SetVelocity({0, -0.5f});
    Circle(note, 0.2f, true);
    auto* noteLog = note->AddComponent<EventLog>();

    Steps(2);
    EXPECT_EQ(noteLog->Count("trigger enter"), 0);
    drum->SetActive(true);
    Steps(2);
    EXPECT_EQ(noteLog->log, (std::vector<std::string>{"trigger enter drumCollider/Untagged"}));
    drum->SetActive(false);
    Steps(1);
    EXPECT_EQ(noteLog->Count("trigger exit drumCollider"), 1);
}

// A zone switched on under a body that has come to rest (asleep) reports
// it: the cat standing still hears the tip zone a room shows under it.
TEST_F(PhysicsTest, ZoneSwitchedOnUnderARestingBodyReportsIt) {
    auto* zone = Make("zone", {0, 0, 0});
    Box(zone, {2, 2}, true);
    zone->SetActive(false);
    auto* cat = Make("cat", {0, 0.1f, 0});
    Body(cat, RigidbodyType2D::Dynamic, 0);
    Circle(cat, 0.3f, true);
    auto* catLog = cat->AddComponent<EventLog>();
    Steps(120);  // still long enough to fall asleep
    zone->SetActive(true);
    Steps(2);
    EXPECT_EQ(catLog->log, (std::vector<std::string>{"trigger enter zone/Untagged"}));
}

}  // namespace
