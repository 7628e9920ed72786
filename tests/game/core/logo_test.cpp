// The logo scene: two timed fades over the cover, the notice texts that
// follow the health notice, the publication notice, and the way on to the
// title.
#include "game/core/logo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/objects/game_object.h"
#include "engine/objects/world.h"
#include "engine/ui/graphic.h"
#include "support/game_fixture.h"

namespace {

using eng::GameObject;

// The values are chosen to tell results apart. The two texts have colours of their own, so copying
// more than the alpha would show, and the three publication records share no title, number or
// publisher, so the text reveals which one was used. Both logos start switched off.
constexpr const char* kLogoScene = R"(
objects:
  - name: Canvas
    children:
      - name: bg
        components: [ { Image: { color: [0, 0, 0, 1] } } ]
      - name: healthyNotice
        components: [ { Image: { color: [1, 1, 1, 1] } } ]
      - name: noticeText
        components: [ { Text: { text: "play in moderation", color: [0.2, 0.4, 0.6, 1] } } ]
      - name: plateNumber
        components: [ { Text: { color: [0.9, 0.8, 0.7, 1] } } ]
      - name: linnet
        active: false
        components: [ { Image: { color: [1, 1, 1, 1] } } ]
      - name: quince
        active: false
        components: [ { Image: { color: [1, 1, 1, 1] } } ]
  - name: notice
    components:
      - ISBNController:
          computerGame: { titanic: "PC ", isbn: "ISBN 1", publisher: "PC house" }
          androidGameText: { titanic: "Phone approval ", isbn: "ISBN 978-0-00", publisher: "Phone house", copyrightOwner: "Us" }
          consoleGameText: { titanic: "Console ", isbn: "ISBN 3", publisher: "Console house" }
          child: Canvas/plateNumber
  - name: logo
    components:
      - Logo:
          animDur: 2
          healthyNotice: Canvas/healthyNotice
          bg: Canvas/bg
          linnet: Canvas/linnet
          quince: Canvas/quince
          noticeText: Canvas/noticeText
          plateNumber: Canvas/plateNumber
)";

// What one frame showed, seen after the frame's late updates.
struct Shot {
    double t;  // seconds since the logo scene started
    std::string scene;
    // These and the flags below keep their defaults in shots taken outside the logo scene, so a
    // zero there says nothing about the pictures.
    float bg = 0, linnet = 0, quince = 0;
    bool linnetOn = false, quinceOn = false;
};

class LogoTest : public game_test::GameTest {
protected:
    // The base class writes its scenes first; the logo scene is then added to them, or replaces
    // one of the same name.
    void WriteScenes() override {
        GameTest::WriteScenes();
        assets.Write("scenes/Logo.yaml", kLogoScene);
    }
    void TearDown() override {
        // The hook holds a pointer to this fixture, so it is removed before the rest is torn down.
        // A negative number means that the test never filmed.
        if (hook_ >= 0) eng::World::Get().RemoveHook(hook_);
        GameTest::TearDown();
    }

    // Looks the picture up afresh on each call, so no pointer outlives a scene change. It needs
    // the logo canvas to be loaded, and it also reaches children that are switched off.
    static eng::UiImage* Image(const char* path) { return Canvas()->FindChild(path)->GetComponent<eng::UiImage>(); }
    static eng::Text* Text(const char* path) { return Canvas()->FindChild(path)->GetComponent<eng::Text>(); }
    static GameObject* Canvas() { return GameObject::Find("Canvas"); }

    // Boots into the logos and films every frame for `seconds`.
    void Film(float seconds) {
        Boot("Logo");
        double t0 = eng::Time::time;
        hook_ = eng::World::Get().AddHook(eng::FramePhase::Render, [this, t0] {
            Shot s{eng::Time::time - t0, eng::Scenes::ActiveScene()->name()};
            // The canvas goes away with its scene, so the pictures are read only while "Logo" is
            // active. Shots of later scenes are still kept, because the sequence test looks for
            // the times of "load" and "0".
            if (s.scene == "Logo") {
                s.bg = Image("bg")->color->a;
                s.linnet = Image("linnet")->color->a;
                s.quince = Image("quince")->color->a;
                s.linnetOn = Image("linnet")->gameObject()->activeSelf();
                s.quinceOn = Image("quince")->gameObject()->activeSelf();
            }
            film.push_back(s);
        });
        Seconds(seconds);
    }
    // The first filmed time at which `pred` holds; -1 when never.
    double When(const std::function<bool(const Shot&)>& pred) const {
        for (const Shot& s : film)
            if (pred(s)) return s.t;
        // No shot has a negative time, so -1 cannot be taken for a real one.
        return -1;
    }

    std::vector<Shot> film;

private:
    int hook_ = -1;
};

constexpr double kFrame = 1.0 / 60;

TEST_F(LogoTest, EachLogoFadesInForTwoSecondsAndOutForTwo) {
    Film(10);
    // Pointers to members of Shot let one set of checks read either logo.
    struct Logo {
        const char* name;
        bool Shot::*on;
        float Shot::*alpha;
    };
    for (Logo l : {Logo{"linnet", &Shot::linnetOn, &Shot::linnet}, Logo{"quince", &Shot::quinceOn, &Shot::quince}}) {
        SCOPED_TRACE(l.name);
        double shown = When([&](const Shot& s) { return s.*l.on; });
        // Compares exactly, so the fade has to land on 1 and not merely come close.
        double full = When([&](const Shot& s) { return s.*l.on && s.*l.alpha == 1; });
        // The logo is also off before it first appears; only shots after that moment count as
        // hidden. The first logo is shown at about 1 s, full at 3 s and hidden at 5 s, the second
        // at about 5, 7 and 9 s.
        double hidden = When([&](const Shot& s) { return s.t > shown && !(s.*l.on); });
        ASSERT_GE(shown, 0);
        EXPECT_NEAR(full - shown, 2, 2 * kFrame);
        EXPECT_NEAR(hidden - shown, 4, 3 * kFrame);
        // Half way in and half way out.
        for (const Shot& s : film) {
            // Half a frame either way picks the shot nearest to each midpoint, at about 2 s and 4
            // s for the first logo. One frame moves the alpha by 1/120, about 0.008, well inside
            // the 0.02 allowed.
            bool halfWay = std::abs(s.t - (shown + 1)) < kFrame / 2 || std::abs(s.t - (shown + 3)) < kFrame / 2;
            if (halfWay) {
                EXPECT_NEAR(s.*l.alpha, 0.5f, 0.02f) << "at " << s.t;
            }
        }
    }
    EXPECT_NEAR(When([](const Shot& s) { return s.linnetOn; }), 1, 3 * kFrame);  // after a one-second pause
}

TEST_F(LogoTest, CoverFollowsTheFirstLogoAndStaysClearDuringTheSecond) {
    Film(10);
    int first = 0, second = 0;
    for (const Shot& s : film) {
        if (s.linnetOn) {
            ++first;
            EXPECT_FLOAT_EQ(s.bg, s.linnet) << "at " << s.t;
        }
        if (s.quinceOn) {
            ++second;
            EXPECT_FLOAT_EQ(s.bg, 0) << "at " << s.t;
            EXPECT_FALSE(s.linnetOn);
        }
    }
    // Four seconds at 60 frames a second give about 240 shots for each logo. The lower bounds keep
    // the loop from passing on a film that hardly shows them.
    EXPECT_GT(first, 200);
    EXPECT_GT(second, 200);
}

TEST_F(LogoTest, SequenceEndsOnTheTitleThroughLoading) {
    Film(10.5f);
    double loading = When([](const Shot& s) { return s.scene == "load"; });
    double title = When([](const Shot& s) { return s.scene == "0"; });
    EXPECT_NEAR(loading, 9, 0.2);  // two four-second logos after a one-second pause
    EXPECT_NEAR(title - loading, 0.5, 0.05);
    EXPECT_EQ(gameManager::Ins()->_nexteName, "0");
}

TEST_F(LogoTest, NoticeTextsTakeTheHealthNoticesAlphaOnly) {
    Boot("Logo");
    Image("healthyNotice")->color.Set(&eng::Color::a, 0.3f);
    Frames(1);
    for (const char* path : {"noticeText", "plateNumber"}) {
        SCOPED_TRACE(path);
        EXPECT_FLOAT_EQ(Text(path)->color->a, 0.3f);
    }
    // Still the blue from the scene file, and the red below likewise: only the alpha was copied.
    EXPECT_FLOAT_EQ(Text("noticeText")->color->b, 0.6f);
    EXPECT_FLOAT_EQ(Text("plateNumber")->color->r, 0.9f);

    // Once the notice text is hidden, neither follows any more.
    Canvas()->FindChild("noticeText")->SetActive(false);
    Image("healthyNotice")->color.Set(&eng::Color::a, 0.8f);
    Frames(1);
    // Keeps the last alpha it was given, although it is itself still switched on: the notice text
    // decides for both.
    EXPECT_FLOAT_EQ(Text("plateNumber")->color->a, 0.3f);
}

TEST_F(LogoTest, PublicationNoticeShowsThePhoneEditionsRecord) {
    Boot("Logo");
    // Title and number are joined without a separator; the space between them is the one that ends
    // the title in the record.
    EXPECT_EQ(Text("plateNumber")->text, "Phone approval ISBN 978-0-00\nPhone house\nUs");
}

TEST(IsbnRecord, TextJoinsTitleAndNumberThenPublisherThenOwner) {
    // Only three fields are given, so the owner keeps its default, which the expected text takes
    // from an empty record.
    ISBN r{"T", "N", "P"};
    EXPECT_EQ(r.GetText(), "TN\nP\n" + ISBN{}.copyrightOwner);
    EXPECT_FALSE(ISBN{}.copyrightOwner.empty());  // every edition names the rights holder
}

TEST_F(LogoTest, MisspeltKeyInAPublicationRecordFailsTheSceneWithItsName) {
    std::string scene = kLogoScene;
    // Searching with the value as well finds the phone record and not the one before it; only the
    // nine letters of "publisher" are replaced.
    scene.replace(scene.find("publisher: \"Phone house\""), 9, "publsher");
    assets.Write("scenes/Logo.yaml", scene);
    testing_support::LogCapture log;
    EXPECT_FALSE(eng::Scenes::LoadNow("Logo"));
    EXPECT_TRUE(log.Contains("publsher"));
}

TEST_F(LogoTest, PublicationNoticeWithoutATextObjectDoesNothing) {
    std::string scene = kLogoScene;
    // The 25 characters are the whole of "child: Canvas/plateNumber". The logo component's own
    // path to the same text is left alone, so only the publication notice loses its target.
    scene.replace(scene.find("child: Canvas/plateNumber"), 25, "child: Canvas/bg");  // an image, no text
    assets.Write("scenes/Logo.yaml", scene);
    testing_support::LogCapture log;
    Boot("Logo");
    EXPECT_EQ(Text("plateNumber")->text, "");
    // The capture starts before the boot, so this also covers what is logged while the scene loads
    // and its components start.
    for (auto& e : log.entries) EXPECT_NE(e.type, eng::LogType::Exception) << e.message;
}

}  // namespace
