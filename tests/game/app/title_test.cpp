// The title's edition switches and the delayed fade-in of a picture.
#include <gtest/gtest.h>

#include <string>

#include "engine/objects/game_object.h"
#include "engine/render/renderer.h"
#include "support/game_fixture.h"

namespace {

using eng::GameObject;

// Everything starts switched off so that a test can set the manager's
// edition flags before the components wake.
constexpr const char* kTitleExtras = R"(
  - name: title
    children:
      - name: license
        active: false
      - name: banner
      - name: showLicense
        active: false
        components: [ { ifBanShuShowHide: { _object: title/license, _show: true } } ]
      - name: hideBanner
        active: false
        components: [ { ifBanShuShowHide: { _object: title/banner, _hide: true } } ]
      - name: customer
        active: false
        components: [ { CustomerBtn: {} } ]
      - name: fadeIn
        active: false
        components: [ { startWaitingAlphaShow: { _waitTime: 2 } } ]
        children:
          - name: picture
            components: [ { SpriteRenderer: { color: [1, 0, 0, 1] } } ]
)";

// A menu of nine entries, each with a picture and a hidden text label.
std::string MenuYaml() {
    // Indented like the title entry, because this text is appended straight after kTitleExtras and
    // has to continue the same list of root objects.
    std::string s = "  - name: menu\n    active: false\n    components: [ { s1_ifGoogle: {} } ]\n    children:\n";
    for (int i = 0; i < 9; ++i)
        s += "      - name: item" + std::to_string(i) +
             "\n        children: [ { name: pic }, { name: text, active: false } ]\n";
    return s;
}

// Finds the component by its type name, as the tests use it through the base type. The object
// keeps ownership, and the result is null if it carries no such component.
eng::Component* Fade(GameObject* go) {
    for (auto& c : go->components())
        if (c->TypeName() == "startWaitingAlphaShow") return c.get();
    return nullptr;
}

// Boots scene "0" with extra objects that start inactive. A test boots, sets the manager's flags,
// then activates what it needs; Restart lets a loop boot afresh for its next case.
class TitleTest : public game_test::GameTest {
protected:
    void WriteScenes() override {
        GameTest::WriteScenes();
        // Written after the base class has written its scenes, so that this text is what the scene
        // file holds.
        assets.Write("scenes/0.yaml", game_test::PlainScene("0") + kTitleExtras + MenuYaml());
    }
    static GameObject* Title(const char* path) { return GameObject::Find("title")->FindChild(path); }
    // Walks the scene's roots because the menu starts inactive, and GameObject::Find looks among
    // active objects.
    static GameObject* Menu() {
        for (auto& root : eng::Scenes::ActiveScene()->roots())
            if (root->name == "menu") return root.get();
        return nullptr;
    }
    static eng::Color Picture() { return Title("fadeIn/picture")->GetComponent<eng::SpriteRenderer>()->color; }
    // Checks the colour as well as alpha: the picture is red in the scene, so green and blue at 1
    // show that the component has replaced it with white.
    static void ExpectColour(eng::Color c, float alpha) {
        EXPECT_FLOAT_EQ(c.r, 1);
        EXPECT_FLOAT_EQ(c.g, 1);
        EXPECT_FLOAT_EQ(c.b, 1);
        EXPECT_FLOAT_EQ(c.a, alpha);
    }
};

TEST_F(TitleTest, EditionSwitchesActOnlyInTheLicensedEdition) {
    for (bool banshu : {false, true}) {
        SCOPED_TRACE(banshu ? "licensed edition" : "this edition");
        Boot("0");
        EXPECT_FALSE(gameManager::Ins()->_banshu) << "forced off when the manager wakes";
        // Has to come after Boot, as waking the manager clears the flag, and before the objects
        // are activated, as they read it then.
        gameManager::Ins()->_banshu = banshu;
        for (const char* p : {"showLicense", "hideBanner", "customer"}) Title(p)->SetActive(true);
        Frames(1);
        EXPECT_EQ(Title("license")->activeSelf(), banshu);
        // The banner is hidden in the licensed edition alone; the other two objects show the
        // opposite pattern.
        EXPECT_EQ(Title("banner")->activeSelf(), !banshu);
        EXPECT_EQ(Title("customer")->activeSelf(), banshu);
        Restart();
    }
}

TEST_F(TitleTest, StoreEditionSwapsPicturesForTextsOnEntriesOneToSeven) {
    for (bool google : {false, true}) {
        SCOPED_TRACE(google ? "store edition" : "this edition");
        Boot("0");
        gameManager::Ins()->_isGoogle = google;
        Menu()->SetActive(true);
        Frames(1);
        for (int i = 0; i < 9; ++i) {
            SCOPED_TRACE(i);
            GameObject* item = Menu()->GetChild(i);
            // Entries 0 and 8 lie just outside the range, so they keep their pictures in both
            // editions and catch a bound that is off by one.
            bool swapped = google && i >= 1 && i <= 7;
            EXPECT_EQ(item->FindChild("pic")->activeSelf(), !swapped);
            EXPECT_EQ(item->FindChild("text")->activeSelf(), swapped);
        }
        Restart();
    }
}

TEST_F(TitleTest, PictureFadesToOpaqueWhiteAboutASecondAfterItsWait) {
    Boot("0");
    Title("fadeIn")->SetActive(true);
    ExpectColour(Picture(), 0);  // white and clear at once
    Seconds(1.9f);
    ExpectColour(Picture(), 0);
    // 2.5 s in all, less the wait of 2 s, leaves alpha near 0.5; the wide limits allow for frame
    // steps.
    Seconds(0.6f);  // half a second into the fade
    EXPECT_GT(Picture().a, 0.3f);
    EXPECT_LT(Picture().a, 0.7f);
    // Now 3.2 s in all, past the end of a one-second fade that began at 2 s.
    Seconds(0.7f);
    ExpectColour(Picture(), 1);
    // Shown again later, it starts over from clear.
    Title("fadeIn")->SetActive(false);
    Title("fadeIn")->SetActive(true);
    ExpectColour(Picture(), 0);
}

// Hiding the object and switching the component off both end its waits.
TEST_F(TitleTest, PictureHiddenBeforeItsWaitEndsStaysClearAndStill) {
    struct Way {
        const char* name;
        void (*set)(GameObject* fadeIn, bool on);
    };
    // Both ways go through the same steps, since a wait could survive one of them and not the
    // other.
    const Way ways[] = {
        {"object hidden", [](GameObject* go, bool on) { go->SetActive(on); }},
        {"component off", [](GameObject* go, bool on) { Fade(go)->SetEnabled(on); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        Boot("0");
        GameObject* fadeIn = Title("fadeIn");
        fadeIn->SetActive(true);
        // Stops halfway through the two-second wait, before any fading has begun.
        Seconds(1);
        way.set(fadeIn, false);
        // A wait that was still running would have ended long ago, at 5 s in all, and left the
        // picture opaque.
        Seconds(4);
        ExpectColour(Picture(), 0);
        // Shown again, it waits its full time once more.
        way.set(fadeIn, true);
        // Had the first second been kept, the fade would be about nine tenths done by now; clear
        // means the wait began again from zero.
        Seconds(1.9f);
        ExpectColour(Picture(), 0);
        // 3.4 s since it was shown again covers the full wait and the fade.
        Seconds(1.5f);
        ExpectColour(Picture(), 1);
        Restart();
    }
}

}  // namespace
