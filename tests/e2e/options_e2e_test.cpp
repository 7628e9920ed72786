// The options page played from launch: by the keyboard alone, by a pad
// alone and by taps it opens from the pause menu, every control changes,
// the page closes, and a restart on the same data folder finds the
// settings kept. The taps' run ends by erasing all progress: "Continue"
// is gone, at once and after a restart, and the settings stay. A picture
// of the page in three languages goes to $PAWPRINTS_E2E_SHOTS when set.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input_feed.h"
#include "engine/objects/game_object.h"
#include "engine/render/screen_capture.h"
#include "engine/ui/graphic.h"
#include "engine/ui/navigation.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "game/text/ng_text_mesh_mgr.h"
#include "game/ui/game_settings.h"
#include "game/ui/options_page.h"
#include "game/ui/pop_up_window.h"
#include "support/e2e_fixture.h"

namespace {

using eng::App;
using eng::GameObject;
using eng::InputFeed;
using eng::PadButton;

const std::string kPage = "gameManager/Canvas_UI/options/page/";

class OptionsRun : public e2e_test::GameLaunch {
protected:
    static bool Active(const std::string& path) {
        GameObject* o = GameObject::Find(path);
        return o && o->activeInHierarchy();
    }
    static bool PageOpen() { return Active(kPage + "panel"); }
    static std::string SelectedName() {
        eng::Selectable* s = eng::UiNavigation::Selected();
        return s ? s->gameObject()->name : std::string();
    }
    static float SliderValue(const char* name) {
        GameObject* go = GameObject::Find(kPage + name);
        return go ? go->GetComponent<eng::Slider>()->value() : -1;
    }
    static int ChoiceValue(const char* name) {
        GameObject* go = GameObject::Find(kPage + name);
        return go ? go->GetComponent<OptionsChoice>()->_value : -1;
    }
    // Ten frames a step: counted in frames, as the pause menu nearly stops game time.
    static void Key(int code) {
        InputFeed::Key(code, true);
        App::RunFrames(2);
        InputFeed::Key(code, false);
        App::RunFrames(8);
    }
    static void Button(PadButton b) {
        InputFeed::PadButtonEvent(1, b, true);
        App::RunFrames(2);
        InputFeed::PadButtonEvent(1, b, false);
        App::RunFrames(8);
    }
    static void Tap(eng::Vec2 at) {
        InputFeed::TouchDown(0, at);
        App::RunFrames(1);
        InputFeed::TouchUp(0, at);
        App::RunFrames(2);
    }
    static eng::Rect RectOf(const std::string& path) {
        GameObject* go = GameObject::Find(path);
        EXPECT_NE(go, nullptr) << path;
        return go ? eng::ui::ScreenRectOf(go) : eng::Rect{};
    }
    static eng::Vec2 Middle(const std::string& path) { return RectOf(path).center(); }
    // Presses `step` until the frame stands on `name` (at most six times).
    static void StepTo(const std::function<void()>& step, const std::string& name) {
        for (int i = 0; i < 6 && SelectedName() != name; ++i) step();
        ASSERT_EQ(SelectedName(), name);
    }
    void Until(const std::function<bool()>& done, int frames = 1200) { App::RunUntil(done, frames); }
    // Launches on the same data folder and waits for the title.
    void StartToTitle() {
        Launch("");
        Until([] { return Scene() == "0"; });
        PlayUntil(eng::Time::time + 1);
    }
    void NewGameToKitchen(const std::function<void()>& press) {
        StartToTitle();
        press();
        Until([] { return Scene() == "1" && GameObject::Find("cat2"); });
        PlayUntil(eng::Time::time + 1.5);
    }
    // What every run changes to, checked on the page and after a restart.
    static void ExpectChanged(const GameSettings& s) {
        EXPECT_EQ(s.musicVolume, 70);
        EXPECT_EQ(s.soundVolume, 50);
        EXPECT_EQ(s.textSpeed, TextSpeed::Fast);
        EXPECT_TRUE(s.fullScreen);
    }
    void ExpectKeptAfterRestart(int language) {
        StartToTitle();
        const GameSettings& s = GameSettings::Current();
        ExpectChanged(s);
        EXPECT_FLOAT_EQ(eng::AudioSource::GroupVolume(true), 0.7f);
        EXPECT_FLOAT_EQ(eng::AudioSource::GroupVolume(false), 0.5f);
        EXPECT_FLOAT_EQ(NgTextMeshMgr::charTimeScale, 0.5f);
        EXPECT_TRUE(eng::Screen::fullScreen());
        EXPECT_EQ(NgTextMeshMgr::LanguageType, language);
        // The title's music started at the kept volume, never louder.
        PlayUntil(eng::Time::time + 1.5);
        GameObject* player = GameObject::Find("gameManager/bgm/2");
        ASSERT_NE(player, nullptr);
        auto* music = player->GetComponent<eng::AudioSource>();
        ASSERT_TRUE(music->isPlaying());
        EXPECT_FLOAT_EQ(music->heardVolume(), 0.7f * music->volume());
        bool heard = false;
        for (const eng::Voice& v : eng::AudioDevice::Get().Voices())
            if (v.clip == music->clip.get()) {
                heard = true;
                EXPECT_FLOAT_EQ(v.volume, music->heardVolume());
            }
        EXPECT_TRUE(heard);
    }
    void Shot(const std::string& name) {
        const char* dir = std::getenv("PAWPRINTS_E2E_SHOTS");
        if (!dir || !*dir) return;
        eng::Image shot = eng::ScreenCapture::CaptureScreenshotAsImage();
        EXPECT_TRUE(eng::Files::WriteAllAtomic(std::string(dir) + "/" + name + ".png", shot.EncodePNG()));
    }
};

TEST_F(OptionsRun, ByTheKeyboardAloneFromThePauseMenuAndKeptAfterARestart) {
    NewGameToKitchen([] { Key(13); });
    Key(9);  // Tab: the pause menu
    ASSERT_TRUE(gameManager::Ins()->_pauseOn);
    StepTo([] { Key(274); }, "options");  // the down arrow
    Key(13);
    ASSERT_TRUE(PageOpen());
    Key(276);  // the left arrow: the first key shows the frame on the music slider
    StepTo([] { Key(276); }, "music");
    while (SliderValue("music") > 70) Key(276);
    EXPECT_FLOAT_EQ(SliderValue("music"), 70);
    EXPECT_FLOAT_EQ(eng::AudioSource::GroupVolume(true), 0.7f) << "heard at once";
    StepTo([] { Key(274); }, "sound");
    for (int i = 0; i < 5; ++i) Key(276);
    EXPECT_FLOAT_EQ(SliderValue("sound"), 50);
    StepTo([] { Key(274); }, "textSpeed");
    Key(275);  // right: normal to fast
    EXPECT_EQ(ChoiceValue("textSpeed"), 2);
    StepTo([] { Key(274); }, "toggle");
    Key(13);  // Enter toggles fullscreen
    EXPECT_TRUE(eng::Screen::fullScreen());
    StepTo([] { Key(274); }, "language");
    Key(275);
    Key(275);  // English to French
    EXPECT_EQ(NgTextMeshMgr::LanguageType, 3);
    StepTo([] { Key(274); }, "close");  // the nearest button below
    StepTo([] { Key(276); }, "controlsButton");
    Key(32);  // Space presses too
    EXPECT_TRUE(Active(kPage + "controls/keys"));
    Key(27);  // Escape closes the controls page first
    EXPECT_FALSE(Active(kPage + "controls"));
    EXPECT_TRUE(PageOpen());
    Key(27);  // then the page
    EXPECT_FALSE(PageOpen());
    EXPECT_TRUE(gameManager::Ins()->_pauseOn) << "the pause menu stays";
    ExpectChanged(GameSettings::Current());
    Key(27);
    EXPECT_FALSE(gameManager::Ins()->_pauseOn);

    ExpectKeptAfterRestart(3);
}

TEST_F(OptionsRun, ByAPadAloneFromThePauseMenuAndKeptAfterARestart) {
    NewGameToKitchen([] {
        InputFeed::PadConnect(1, "PS4 Controller");
        App::RunFrames(2);
        Button(PadButton::South);
    });
    Button(PadButton::Start);
    ASSERT_TRUE(gameManager::Ins()->_pauseOn);
    StepTo([] { Button(PadButton::DpadDown); }, "options");
    Button(PadButton::South);
    ASSERT_TRUE(PageOpen());
    // The stick steps as the direction pad does.
    StepTo(
        [] {
            InputFeed::PadAxisEvent(1, eng::PadAxis::LeftX, -1);
            App::RunFrames(2);
            InputFeed::PadAxisEvent(1, eng::PadAxis::LeftX, 0);
            App::RunFrames(8);
        },
        "music");
    while (SliderValue("music") > 70) Button(PadButton::DpadLeft);
    EXPECT_FLOAT_EQ(SliderValue("music"), 70);
    StepTo([] { Button(PadButton::DpadDown); }, "sound");
    for (int i = 0; i < 5; ++i) Button(PadButton::DpadLeft);
    StepTo([] { Button(PadButton::DpadDown); }, "textSpeed");
    Button(PadButton::South);  // A steps on: normal to fast
    StepTo([] { Button(PadButton::DpadDown); }, "toggle");
    Button(PadButton::South);
    StepTo([] { Button(PadButton::DpadDown); }, "language");
    Button(PadButton::DpadLeft);  // English to Chinese
    EXPECT_EQ(NgTextMeshMgr::LanguageType, 0);
    StepTo([] { Button(PadButton::DpadDown); }, "close");
    StepTo([] { Button(PadButton::DpadLeft); }, "controlsButton");
    Button(PadButton::South);
    GameObject* pad = GameObject::Find(kPage + "controls/pad");
    ASSERT_NE(pad, nullptr);
    EXPECT_NE(std::string(pad->GetComponent<eng::Text>()->text).find("✕"), std::string::npos)
        << "a PlayStation pad's symbols";
    Button(PadButton::East);
    EXPECT_TRUE(PageOpen());
    Button(PadButton::East);
    EXPECT_FALSE(PageOpen());
    EXPECT_TRUE(gameManager::Ins()->_pauseOn);
    ExpectChanged(GameSettings::Current());

    ExpectKeptAfterRestart(0);
}

TEST_F(OptionsRun, ByTapsThenEraseAllProgressAndContinueIsGone) {
    NewGameToKitchen([] { Tap(Middle("Canvas_Start/newGame")); });
    PlayUntil(eng::Time::time + 6);  // autosaved in the kitchen
    const std::string ui = "gameManager/Canvas_UI/";
    Tap(Middle(ui + "menu/pauseButton"));
    Tap(Middle(ui + "pauseWindow/options"));
    ASSERT_TRUE(PageOpen());
    // A drag along the slider, from its right end to 70 %.
    eng::Rect music = RectOf(kPage + "music");
    eng::Vec2 y{0, music.y + music.height / 2};
    InputFeed::TouchDown(0, {music.x + music.width - 1, y.y});
    App::RunFrames(2);
    for (float t : {0.9f, 0.8f, 0.7f}) {
        InputFeed::TouchMove(0, {music.x + music.width * t, y.y});
        App::RunFrames(2);
    }
    InputFeed::TouchUp(0, {music.x + music.width * 0.7f, y.y});
    App::RunFrames(2);
    EXPECT_FLOAT_EQ(SliderValue("music"), 70);
    eng::Rect sound = RectOf(kPage + "sound");
    Tap({sound.x + sound.width * 0.5f, sound.y + sound.height / 2});
    EXPECT_FLOAT_EQ(SliderValue("sound"), 50);
    eng::Rect speed = RectOf(kPage + "textSpeed");
    Tap({speed.x + speed.width * 0.9f, speed.y + speed.height / 2});  // the right part steps on
    EXPECT_EQ(ChoiceValue("textSpeed"), 2);
    Tap(Middle(kPage + "fullScreenRow/toggle"));
    eng::Rect language = RectOf(kPage + "language");
    Tap({language.x + language.width * 0.9f, language.y + language.height / 2});
    EXPECT_EQ(NgTextMeshMgr::LanguageType, 2) << "English to Japanese";
    Tap(Middle(kPage + "controlsButton"));
    EXPECT_TRUE(Active(kPage + "controls/keys"));
    Tap(Middle(kPage + "controls/close"));
    EXPECT_TRUE(PageOpen());
    ExpectChanged(GameSettings::Current());

    Tap(Middle(kPage + "erase"));
    ASSERT_TRUE(popUpWindow::IsShown()) << "asked first";
    Tap(eng::ui::ScreenRectOf(popUpWindow::ins->confirm.get()).center());
    Until([] { return Scene() == "0"; });
    PlayUntil(eng::Time::time + 1);
    EXPECT_FALSE(Active("Canvas_Start/continue"));
    EXPECT_FALSE(PageOpen());
    PlayUntil(eng::Time::time + 6);  // an autosave round at the title writes no room back

    ExpectKeptAfterRestart(2);
    EXPECT_FALSE(Active("Canvas_Start/continue")) << "no Continue after a restart either";
}

// A phone is always fullscreen: the page leaves the row out, and a stored
// choice never touches the window.
TEST_F(OptionsRun, APhoneHasNoFullscreenRow) {
    StartToTitle();
    GameSettings::platformOverride = "Android";  // after the launch, which forgets it
    Tap(Middle("Canvas_Start/options"));
    ASSERT_TRUE(PageOpen());
    EXPECT_FALSE(Active(kPage + "fullScreenRow"));
    EXPECT_TRUE(Active(kPage + "language"));
    GameSettings s;
    s.fullScreen = true;
    s.ApplyWindow();
    EXPECT_FALSE(eng::Screen::fullScreen());
}

// The page as the player sees it, in three languages (for the README).
TEST_F(OptionsRun, ThePageInThreeLanguages) {
    StartToTitle();
    // By keys, so that the page's hint line names them.
    StepTo([] { Key(273); }, "options");
    Key(13);
    ASSERT_TRUE(PageOpen());
    while (SliderValue("music") > 80) Key(276);  // the frame on the music, lowered to 80 %
    EXPECT_FLOAT_EQ(SliderValue("music"), 80);
    for (auto [language, name] : {std::pair{1, "options_en"}, {0, "options_cn"}, {5, "options_de"}}) {
        gameManager::Ins()->Changelanguage(language);
        App::RunFrames(3);
        Shot(name);
    }
    Tap(Middle(kPage + "controlsButton"));
    App::RunFrames(3);
    Shot("options_controls_de");
    // A tablet's 4:3 is the narrowest screen: both pages stay on it.
    eng::Screen::SetResolution(1024, 768, false);
    App::RunFrames(3);
    for (const char* panel : {"panel", "controls/panel"}) {
        eng::Rect r = RectOf(kPage + panel);
        EXPECT_GE(r.x, 0) << panel;
        EXPECT_LE(r.x + r.width, 1024) << panel;
    }
    Shot("options_controls_4x3");
}

}  // namespace
