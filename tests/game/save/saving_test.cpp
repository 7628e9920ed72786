// The save indicator: shown while a save runs, where the interface is up.
#include "game/save/saving.h"

#include <gtest/gtest.h>

#include "engine/render/renderer.h"
#include "engine/routines/time.h"
#include "game/save/base_save_data.h"
#include "support/engine_fixture.h"

namespace {

// Tests when the save indicator appears and disappears. Sparking shows it if its parent, the
// interface, is active; Stop hides it about two seconds later, or at once if it is not visible.
// The tests call these directly, then through event handles as a container would raise them, and
// move time on with Seconds. They read activeSelf, the object's own flag, so a hidden parent
// cannot mask a wrong state.
class SavingIndicator : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ui = eng::GameObject::Create("ui");
        indicator = eng::GameObject::Create("saving", ui);
        sprite = indicator->AddComponent<eng::SpriteRenderer>();
        saving = indicator->AddComponent<Saving>();
        saving->target = sprite;
        // Starts hidden, so a later true can only come from Sparking.
        indicator->SetActive(false);
    }
    // 60 frames of 1/60 s per second of game time.
    void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }

    eng::GameObject* ui = nullptr;
    eng::GameObject* indicator = nullptr;
    eng::SpriteRenderer* sprite = nullptr;
    Saving* saving = nullptr;
};

TEST_F(SavingIndicator, ShowsDrawnOnTopAndLingersAfterTheSave) {
    saving->Sparking("");
    EXPECT_TRUE(indicator->activeSelf());
    EXPECT_EQ(sprite->sortingLayerName, "Default");
    EXPECT_EQ(sprite->sortingOrder, 100);

    saving->Stop("");
    // 114 frames here and 12 below bracket the two-second linger: still shown at 1.9 s, gone by
    // 2.1 s.
    Seconds(1.9f);
    EXPECT_TRUE(indicator->activeSelf());
    Seconds(0.2f);
    EXPECT_FALSE(indicator->activeSelf());
}

// The pause menu slows game time to a crawl; a save written behind it
// still ends its indicator after two real seconds.
TEST_F(SavingIndicator, AWrittenSaveEndsItsIndicatorWhileGameTimeCrawls) {
    eng::Time::timeScale = 0.001f;
    saving->Sparking("");
    saving->Stop("");
    Seconds(2.1f);
    eng::Time::timeScale = 1;
    EXPECT_FALSE(indicator->activeSelf());
}

TEST_F(SavingIndicator, StaysHiddenWhileTheInterfaceIsHidden) {
    ui->SetActive(false);
    saving->Sparking("");
    EXPECT_FALSE(indicator->activeSelf());

    // Shown, then the interface goes: the end of the save hides it at once.
    ui->SetActive(true);
    saving->Sparking("");
    ui->SetActive(false);
    // No frames run before the check, so the hide cannot come from the delayed one.
    saving->Stop("", "disk full");
    EXPECT_FALSE(indicator->activeSelf());
}

TEST_F(SavingIndicator, ANewSaveCancelsThePendingHide) {
    saving->Sparking("");
    saving->Stop("");
    Seconds(1.5f);
    saving->Sparking("slot 3");
    // 2.5 s have now passed since the first Stop, beyond its two-second delay, yet only 1 s since
    // the new save began.
    Seconds(1.0f);
    EXPECT_TRUE(indicator->activeSelf()) << "the first save's hide must not end the second";
    saving->Stop("slot 3");
    Seconds(2.1f);
    EXPECT_FALSE(indicator->activeSelf());
}

TEST_F(SavingIndicator, StopWhenNotShownHidesAtOnce) {
    saving->Stop("");
    EXPECT_FALSE(indicator->activeSelf());
    // Longer than the linger, so a stray timer would have had time to act.
    Seconds(2.5f);
    EXPECT_FALSE(indicator->activeSelf());
}

// The game manager hooks the indicator to a save container's events.
TEST_F(SavingIndicator, FollowsTheContainersSaveEvents) {
    // Bare handles of the container's own types, so the wiring is tested without a container or a
    // file.
    BaseSaveData::SuccessHandle onSaving, onSuccess;
    BaseSaveData::ErrorHandle onError;
    using StopDone = void (Saving::*)(const std::string&);
    using StopFailed = void (Saving::*)(const std::string&, const std::string&);
    onSaving += Bind(saving, &Saving::Sparking);
    // Stop is overloaded, so its address is ambiguous until a cast picks the version with one
    // argument or, below, with two.
    onSuccess += Bind(saving, static_cast<StopDone>(&Saving::Stop));
    onError += Bind(saving, static_cast<StopFailed>(&Saving::Stop));

    onSaving.Invoke("");
    EXPECT_TRUE(indicator->activeSelf());
    onSuccess.Invoke("");
    Seconds(2.1f);
    EXPECT_FALSE(indicator->activeSelf());

    // The second round ends in an error, which must hide the indicator just as a success does.
    onSaving.Invoke("2");
    onError.Invoke("2", "write failed");
    Seconds(2.1f);
    EXPECT_FALSE(indicator->activeSelf());
}

}  // namespace
