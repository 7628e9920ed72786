#pragma once
// A chapter played from launch as a player would, headless: every step is a
// real tap (or key, or pad input) through the input feed, and each checks
// the game-state entries it writes. A screenshot of every room goes to a
// temporary folder, or to $PAWPRINTS_E2E_SHOTS when it is set.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/input/input_script.h"
#include "engine/objects/game_object.h"
#include "engine/platform/files.h"
#include "engine/platform/options.h"
#include "engine/platform/paths.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"
#include "engine/render/screen_capture.h"
#include "engine/render/texture.h"
#include "game/core/config.h"
#include "game/save/save_data_manager.h"
#include "game/ui/tips.h"
#include "support/game_fixture.h"

namespace e2e_test {

using eng::App;
using eng::GameObject;

// ---- the whole game ----
// The whole game is played leg by leg, a chapter's taps run each, in the
// data folder $PAWPRINTS_WHOLE_GAME names (tests/e2e/whole_game.cmake): each
// leg goes on from the save the leg before left there. Without it every
// chapter runs alone from its prepared table.
inline const char* WholeGame() {
    const char* dir = std::getenv("PAWPRINTS_WHOLE_GAME");
    return dir && *dir ? dir : nullptr;
}

// The entries each chapter's story leaves at its end.
inline std::vector<std::pair<int, int>> ChapterEnd(int n) {
    switch (n) {
        case 1:
            return {{1, 1},  {2, 2},  {3, 1},  {4, 3},  {6, 3},  {7, 2},  {10, 2},  {11, 3},
                    {12, 3}, {14, 2}, {15, 3}, {18, 3}, {19, 2}, {20, 2}, {105, 1}, {110, 2}};
        case 2:  // the tile board's resting places are the player's own
            return {{22, 1}, {44, 2}, {45, 2}, {46, 2}, {47, 2}, {48, 2}, {49, 2},  {50, 2},  {52, 2},   {53, 1},
                    {54, 1}, {55, 1}, {56, 1}, {57, 1}, {58, 2}, {59, 2}, {60, 2},  {61, 2},  {62, 1},   {63, 2},
                    {64, 2}, {65, 1}, {73, 2}, {88, 2}, {90, 2}, {98, 2}, {100, 2}, {107, 2}, {230, 10}, {231, 1}};
        case 3:
            return {{108, 2}, {109, 2}, {111, 1}, {114, 2}, {116, 2}, {117, 2}, {118, 1}, {120, 1}, {122, 2},
                    {124, 2}, {127, 2}, {128, 2}, {132, 3}, {143, 2}, {148, 2}, {232, 3}, {234, 1}};
        case 4:
            return {{152, 2}, {153, 1}, {154, 2}, {155, 2}, {156, 1}, {157, 2}, {158, 1}, {159, 2}, {160, 1},
                    {162, 1}, {164, 2}, {165, 1}, {166, 1}, {172, 2}, {173, 2}, {175, 2}, {176, 3}, {177, 3},
                    {181, 2}, {187, 2}, {188, 3}, {200, 2}, {201, 1}, {202, 2}, {233, 2}, {236, 1}};
        case 5:
            return {{203, 1}, {204, 1}, {205, 1}, {207, 1},  {208, 1}, {209, 2}, {210, 4},  {211, 2}, {212, 2},
                    {213, 1}, {214, 1}, {217, 2}, {235, 10}, {237, 1}, {238, 1}, {239, 10}, {240, 1}};
        default: return {};
    }
}

// The folder a leg keeps its data in: the whole game's, or its own `alone`.
inline std::string LegFolder(const std::string& alone) { return WholeGame() ? WholeGame() : alone; }

// The table holds what chapter `n` leaves (and, in the whole game, what
// every chapter before it left).
inline void CheckChapterEnd(int n) {
    const auto& table = gameManager::Ins()->table();
    for (int chapter = WholeGame() ? 1 : n; chapter <= n; ++chapter)
        for (auto [entry, value] : ChapterEnd(chapter))
            EXPECT_EQ(table[entry], value) << "entry " << entry << " at the end of chapter " << n;
}

// With the game closed: the save in `dataDir` names `next` at `door`, with
// the table as it was when the change into `next` was asked, so that the
// next leg enters afresh, as it does alone. The rest of the save (the
// trophies, the slots) stays as the game wrote it.
inline void SaveForTheNextLeg(const std::string& dataDir, const std::string& next, int door,
                              const std::vector<int>& table) {
    const std::string path = dataDir + "/savedatas/savedata.sav";
    auto text = eng::Files::ReadAll(path);
    ASSERT_TRUE(text.has_value()) << path;
    nlohmann::json save = nlohmann::json::parse(*text, nullptr, false);
    ASSERT_TRUE(save.is_object());
    save["sceneNum"] = next;
    save["doorNum"] = std::to_string(door);
    for (size_t i = 0; i < table.size(); ++i)
        save["_sceneManager[0][" + std::to_string(i) + "]"] = std::to_string(table[i]);
    ASSERT_TRUE(eng::Files::WriteAllAtomic(path, save.dump()));
}

// The step from one leg to the next: waits with the leg's `until` for the
// change into `next`, keeps the table as it is then, lets `arriveAndQuit`
// come into `next` (the autosave writes the rest) and close the game, and
// leaves the save for the next leg.
inline void HandOver(const std::string& dataDir, const std::string& next,
                     const std::function<bool(const std::function<bool()>&, double)>& until,
                     const std::function<void()>& arriveAndQuit) {
    gameManager* gm = gameManager::Ins();
    ASSERT_TRUE(until([&] { return gm->_nexteName == next || eng::Scenes::ActiveScene()->name() == next; }, 20))
        << "no change into " << next;
    const std::vector<int> table = gm->table();
    const int door = gm->_doorNum;
    arriveAndQuit();
    SaveForTheNextLeg(dataDir, next, door, table);
}

class ChapterRun : public ::testing::Test {
protected:
    // `edition`, when given, is the one the runs play ("demo" or "full");
    // else the build's.
    explicit ChapterRun(const char* edition = nullptr) : edition_(edition) {}
    void SetUp() override {
        savedOptions = eng::Options::Global();
        if (edition_) {
            const char* argv[] = {"pawprints", "--edition", edition_};
            eng::Options::Global() = eng::Options(3, argv);
        }
        eng::Paths::SetBuiltAssetsPath(PAWPRINTS_BUILT_ASSETS);
        const char* dir = std::getenv("PAWPRINTS_E2E_SHOTS");
        shotDir = dir && *dir ? dir : shots.path();
    }
    void TearDown() override {
        Quit();
        eng::Scenes::SetCatalogueParts({});
        eng::Options::Global() = savedOptions;
    }

    void Launch() {
        Quit();
        eng::Input::Reset();
        App::InitHeadless(PAWPRINTS_ASSETS, DataDir());
        // The edition's catalogue, as the game's start reads it.
        eng::Scenes::SetCatalogueParts(Config::CatalogueParts());
        eng::Scenes::LoadCatalogue();
        ASSERT_TRUE(eng::Scenes::LoadNow("LoadingDataScene"));
    }
    void Quit() {
        eng::InputScriptPlayer::Stop();
        App::Reset();
        eng::Input::Reset();
        game_test::ResetGameState();
    }

    // Input: a short script played from the next frame on.
    void Play(const std::string& text) {
        eng::InputScript script;
        std::string error;
        ASSERT_TRUE(script.Parse(text, "step", error)) << error;
        eng::InputScriptPlayer::Start(std::move(script));
    }
    void TapWorld(float x, float y) {
        Play("0.02s pointer down world " + std::to_string(x) + " " + std::to_string(y) + "\n0.12s pointer up world " +
             std::to_string(x) + " " + std::to_string(y) + "\n");
    }
    // Presses at `from`, drags through the way to `to` and lets go there.
    void DragWorld(eng::Vec2 from, eng::Vec2 to) {
        auto at = [](eng::Vec2 p) { return std::to_string(p.x) + " " + std::to_string(p.y); };
        std::string text = "0.02s pointer down world " + at(from) + "\n";
        for (int i = 1; i <= 6; ++i)
            text += std::to_string(0.02 + 0.05 * i) + "s pointer move world " +
                    at({from.x + (to.x - from.x) * i / 6, from.y + (to.y - from.y) * i / 6}) + "\n";
        text += "0.4s pointer up world " + at(to) + "\n";
        Play(text);
        For(0.5);
    }
    void TapScreen(int x, int y) {
        Play("0.02s pointer down " + std::to_string(x) + " " + std::to_string(y) + "\n0.12s pointer up " +
             std::to_string(x) + " " + std::to_string(y) + "\n");
    }
    // Plays on until `done` holds, at most `seconds` of game time. Frames are
    // counted too: the pause menu all but stops game time, and must not hold
    // the run for minutes.
    bool Until(const std::function<bool()>& done, double seconds) {
        double end = eng::Time::time + seconds;
        App::RunUntil([&] { return done() || eng::Time::time >= end || App::quitRequested(); },
                      static_cast<int>(seconds * 60) + 60);
        return done();
    }
    void For(double seconds) {
        Until([] { return false; }, seconds);
    }

    static std::string Scene() { return eng::Scenes::ActiveScene()->name(); }
    static GameObject* Player() { return GameObject::Find("cat2"); }
    static int Entry(int i) { return gameManager::Ins()->table()[i]; }
    static bool Active(const std::string& path) {
        GameObject* o = GameObject::Find(path);
        return o && o->activeInHierarchy();
    }
    // Any of the cat's speech bubbles on screen.
    static bool Talking() {
        GameObject* p = GameObject::Find("player");
        if (!p) return false;
        for (const auto& c : p->children())
            if ((c->name.rfind("say_", 0) == 0 || c->name == "bubble") && c->activeSelf()) return true;
        return false;
    }
    // Whether the item bar shows the item's icon.
    static bool Carried(const std::string& id) {
        GameObject* list = GameObject::Find("itemsList");
        GameObject* icon = list ? list->FindChild(id) : nullptr;
        return icon && icon->activeSelf();
    }
    // Where the cat stands (nowhere while a room loads).
    eng::Vec3 Feet() const {
        GameObject* cat = Player();
        return cat ? cat->parent()->transform().position() : eng::Vec3(-99, -99, 0);
    }

    // Waits for the room, lets its table-driven objects settle, takes its picture.
    void Arrive(const std::string& scene, const std::string& shot = "") {
        ASSERT_TRUE(Until([&] { return Scene() == scene && Player() != nullptr; }, 15)) << "still in " << Scene();
        For(0.6);
        if (!shot.empty()) Screenshot(shot);
    }
    // Taps through every sentence the cat says.
    void Listen() {
        ASSERT_TRUE(Until([] { return Talking(); }, 2)) << "the cat says nothing in " << Scene();
        for (int i = 0; i < 20 && Talking(); ++i) {
            For(1.2);  // the sentence types out
            eng::Vec3 at = Feet();
            TapWorld(at.x, at.y + 0.05f);
            For(0.3);
        }
        ASSERT_TRUE(Until([] { return !Talking(); }, 2));
    }
    // Taps a thing and checks what the table holds afterwards.
    void Use(float x, float y, int entry, int value, bool speaks = true) {
        TapWorld(x, y);
        EXPECT_TRUE(Until([&] { return Entry(entry) == value; }, 3))
            << Scene() << ": entry " << entry << " is " << Entry(entry) << ", not " << value;
        if (speaks) Listen();
        For(1.3);  // the action object hides itself again
    }
    void Look(float x, float y) {
        TapWorld(x, y);
        Listen();
        For(1.3);
    }
    // Taps the floor and walks on until the next room has loaded.
    void WalkOut(float x, float y, const std::string& next) {
        TapWorld(x, y);
        ASSERT_TRUE(Until([&] { return Scene() == next; }, 15)) << "stuck in " << Scene();
    }
    void TapOut(float x, float y, const std::string& next) {
        TapWorld(x, y);
        ASSERT_TRUE(Until([&] { return Scene() == next; }, 5)) << "stuck in " << Scene();
    }

    // ---- the pad ----
    void Pad(const std::string& events) {
        Play(events);
        For(0.1);
    }
    // Walks with the left stick until the cat's feet pass `x` (and then `y`).
    void StickTo(float x, std::optional<float> y = {}) {
        float from = Feet().x;
        Pad(std::string("0.02s pad 1 axis leftx ") + (x > from ? "1" : "-1") + "\n");
        EXPECT_TRUE(Until([&] { return x > from ? Feet().x >= x : Feet().x <= x; }, 12))
            << Scene() << " x " << Feet().x;
        Pad("0.02s pad 1 axis leftx 0\n");
        if (!y) return;
        float fromY = Feet().y;
        Pad(std::string("0.02s pad 1 axis lefty ") + (*y > fromY ? "1" : "-1") + "\n");
        EXPECT_TRUE(Until([&] { return *y > fromY ? Feet().y >= *y : Feet().y <= *y; }, 8))
            << Scene() << " y " << Feet().y;
        Pad("0.02s pad 1 axis lefty 0\n");
    }
    void StickOut(float direction, const std::string& next) {
        Pad(std::string("0.02s pad 1 axis leftx ") + (direction > 0 ? "1" : "-1") + "\n");
        EXPECT_TRUE(Until([&] { return Scene() == next; }, 15)) << "stuck in " << Scene();
        Pad("0.02s pad 1 axis leftx 0\n");
    }
    void Press(const char* button) {
        Pad(std::string("0.02s pad 1 button ") + button + " down\n0.12s pad 1 button " + button + " up\n");
        For(0.2);
    }
    // Presses the face button shown on the tip `name`, as the player reads it.
    void UseTip(const std::string& name) { UseTipAt("tips/" + name); }
    void UseTipAt(const std::string& path) {
        ASSERT_TRUE(Until([&] { return Active(path); }, 2)) << "no tip " << path << " in " << Scene();
        auto* tip = GameObject::Find(path)->GetComponent<tipsShowObject>();
        ASSERT_NE(tip, nullptr);
        ASSERT_TRUE(Until([&] { return tip->btnName != ButtonName::None; }, 1));
        EXPECT_TRUE(Active(path + "/ABXY/" + std::string(1, "?ABXY"[static_cast<int>(tip->btnName)])))
            << "the button is shown on the tip";
        const char* buttons[] = {"", "south", "east", "west", "north"};
        Press(buttons[static_cast<int>(tip->btnName)]);
    }
    // The A button through every sentence.
    void ListenPad() {
        ASSERT_TRUE(Until([] { return Talking(); }, 2)) << "the cat says nothing in " << Scene();
        // Only while a bubble is up: once it is gone, A uses the tip that is back.
        for (int i = 0; i < 20 && Talking(); ++i) {
            For(1.2);
            if (Talking()) Press("south");
        }
        ASSERT_TRUE(Until([] { return !Talking(); }, 2));
        For(1.3);
    }

    // Keys pressed one after another, ten frames apart: counted in frames,
    // as the pause menu nearly stops game time.
    void Keys(std::initializer_list<const char*> keys) {
        std::string text;
        int frame = 2;
        for (const char* key : keys) {
            text +=
                std::to_string(frame) + " key down " + key + "\n" + std::to_string(frame + 2) + " key up " + key + "\n";
            frame += 10;
        }
        Play(text);
        App::RunFrames(frame + 10);
    }

    // ---- the keyboard ----
    void KeyEvents(const std::string& events) {
        Play(events);
        For(0.1);
    }
    // Walks with the arrow keys until the cat's feet pass `x` (and then `y`).
    void ArrowsTo(float x, std::optional<float> y = {}) {
        float from = Feet().x;
        const std::string arrow = x > from ? "right" : "left";
        KeyEvents("0.02s key down " + arrow + "\n");
        EXPECT_TRUE(Until([&] { return x > from ? Feet().x >= x : Feet().x <= x; }, 12))
            << Scene() << " x " << Feet().x;
        KeyEvents("0.02s key up " + arrow + "\n");
        For(0.4);  // the keys' axis falls back to rest
        if (!y) return;
        float fromY = Feet().y;
        const std::string upDown = *y > fromY ? "up" : "down";
        KeyEvents("0.02s key down " + upDown + "\n");
        EXPECT_TRUE(Until([&] { return *y > fromY ? Feet().y >= *y : Feet().y <= *y; }, 8))
            << Scene() << " y " << Feet().y;
        KeyEvents("0.02s key up " + upDown + "\n");
        For(0.4);
    }
    void ArrowsOut(float direction, const std::string& next) {
        const std::string arrow = direction > 0 ? "right" : "left";
        KeyEvents("0.02s key down " + arrow + "\n");
        EXPECT_TRUE(Until([&] { return Scene() == next; }, 15)) << "stuck in " << Scene();
        KeyEvents("0.02s key up " + arrow + "\n");
    }
    void Type(const std::string& key) {
        KeyEvents("0.02s key down " + key + "\n0.12s key up " + key + "\n");
        For(0.2);
    }
    // Presses the key whose keycap the tip `name` shows (or `key` instead,
    // Enter or Space for the tip holding A), with a picture first when `shot` is named.
    void UseTipByKey(const std::string& name, const std::string& key = "", const std::string& shot = "") {
        ASSERT_TRUE(Until([&] { return Active("tips/" + name); }, 2)) << "no tip " << name << " in " << Scene();
        auto* tip = GameObject::Find("tips/" + name)->GetComponent<tipsShowObject>();
        ASSERT_NE(tip, nullptr);
        ASSERT_TRUE(Until([&] { return tip->btnName != ButtonName::None; }, 1));
        int button = static_cast<int>(tip->btnName);
        const std::string icon = "tips/" + name + "/ABXY/" + std::string(1, "?ABXY"[button]);
        ASSERT_TRUE(Until([&] { return Active(icon); }, 1)) << "the key is shown on the tip";
        auto* picture = GameObject::Find(icon)->GetComponent<eng::SpriteRenderer>();
        ASSERT_NE(picture, nullptr);
        ASSERT_TRUE(picture->sprite.value());
        EXPECT_EQ(picture->sprite.value()->path, "art/ui/key_" + std::to_string(button) + ".svg")
            << "a keycap, not the pad's letter";
        if (!shot.empty()) Screenshot(shot);
        Type(key.empty() ? std::to_string(button) : key);
    }
    // Enter, or Space, through every sentence.
    void ListenKeys(const std::string& key = "return") {
        ASSERT_TRUE(Until([] { return Talking(); }, 2)) << "the cat says nothing in " << Scene();
        for (int i = 0; i < 20 && Talking(); ++i) {
            For(1.2);
            if (Talking()) Type(key);  // Enter on no bubble would use the tip again
        }
        ASSERT_TRUE(Until([] { return !Talking(); }, 2));
        For(1.3);
    }

    void Screenshot(const std::string& name) {
        eng::Image shot = eng::ScreenCapture::CaptureScreenshotAsImage();
        ASSERT_EQ(shot.width, 1280);
        std::set<uint32_t> colours;
        for (size_t i = 0; i + 3 < shot.pixels.size(); i += 4 * 97)
            colours.insert(shot.pixels[i] | shot.pixels[i + 1] << 8 | shot.pixels[i + 2] << 16);
        EXPECT_GT(colours.size(), 20u) << name << " looks blank";
        EXPECT_TRUE(eng::Files::WriteAllAtomic(shotDir + "/" + name + ".png", shot.EncodePNG()));
    }
    // Escape and "Yes": from a room back to the title.
    void QuitToTheTitle() {
        Play("0.02s key down escape\n0.07s key up escape\n");
        For(0.5);
        TapScreen(510, 260);  // "Yes"
        ASSERT_TRUE(Until([] { return Scene() == "0"; }, 5));
    }
    // A save in `scene` at `door` whose table holds `entries`, for the
    // title's "Continue".
    void SaveIn(const std::string& scene, int door, const std::map<int, int>& entries) {
        nlohmann::json save = {{"sceneNum", scene}, {"doorNum", std::to_string(door)}};
        for (auto [entry, value] : entries)
            save["_sceneManager[0][" + std::to_string(entry) + "]"] = std::to_string(value);
        ASSERT_TRUE(eng::Files::CreateFolder(data.path() + "/savedatas"));
        ASSERT_TRUE(eng::Files::WriteAllAtomic(data.path() + "/savedatas/savedata.sav", save.dump()));
    }
    // From the title straight into `scene` at `door`, the table holding
    // `entries` as the rooms before leave it (after a fresh launch).
    void EnterFromTheTitle(const std::string& scene, int door, const std::map<int, int>& entries) {
        ASSERT_TRUE(Until([] { return Scene() == "0"; }, 15));
        For(0.5);
        gameManager* gm = gameManager::Ins();
        gm->_GM();
        for (auto [entry, value] : entries) gm->table()[entry] = value;
        gm->_doorNum = door;
        gm->ChangScene(scene);
    }
    // In `scene` until the autosave has written it, then back to the title.
    void QuitOnceSavedIn(const std::string& scene) {
        Arrive(scene);
        For(6);  // an autosave pass and the container's write
        EXPECT_EQ(SaveFile().value("sceneNum", ""), scene);
        QuitToTheTitle();
    }
    // Quits in `room` once it is saved and out of the game, launches again
    // and continues: back in `room`.
    void QuitAndContinue(const std::string& room) {
        QuitOnceSavedIn(room);
        For(0.5);
        Play("0.02s key down escape\n0.07s key up escape\n");
        For(0.5);
        TapScreen(510, 260);  // "Yes": the game ends
        ASSERT_TRUE(Until([] { return App::quitRequested(); }, 3));
        Launch();
        ASSERT_TRUE(Until([] { return Scene() == "0"; }, 15));
        For(0.8);
        TapScreen(640, 210);  // "Continue"
        Arrive(room);
    }
    nlohmann::json SaveFile() const {
        auto text = eng::Files::ReadAll(DataDir() + "/savedatas/savedata.sav");
        return text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    }

    // ---- the whole game (see WholeGame below) ----
    std::string DataDir() const { return LegFolder(data.path()); }

    // In the whole game, the title's "Continue" into `room`, where the leg
    // before left the cat; false (and nothing done) when the chapter runs alone.
    bool ContinueChapter(const std::string& room) {
        if (!WholeGame()) return false;
        Launch();
        EXPECT_TRUE(Until([] { return Scene() == "0"; }, 15));
        For(0.8);
        TapScreen(640, 210);  // "Continue"
        Arrive(room);
        return true;
    }
    // From the title into `room` at door 1 with the table the earlier
    // chapters leave (`earlier`), or in the whole game where the leg before left it.
    void StartChapter(const std::string& room, const std::vector<std::pair<int, int>>& earlier) {
        if (ContinueChapter(room)) return;
        Launch();
        ASSERT_TRUE(Until([] { return Scene() == "0"; }, 15));
        gameManager* gm = gameManager::Ins();
        gm->_GM();
        for (auto [entry, value] : earlier) gm->table()[entry] = value;
        gm->_doorNum = 1;
        gm->ChangScene(room);
    }
    // The chapter's end: the table holds what chapter `n` leaves (and, in the
    // whole game, what every chapter before it left). In the whole game the
    // leg then waits for the change into `next` and leaves the save there.
    void EndChapter(int n, const std::string& next = "") {
        CheckChapterEnd(n);
        if (!WholeGame() || next.empty()) return;
        HandOver(
            DataDir(), next, [&](const std::function<bool()>& done, double seconds) { return Until(done, seconds); },
            [&] {
                Arrive(next);
                For(6);  // an autosave pass and the container's write: the trophies and the rest
                Quit();
            });
    }

    testing_support::TempDir data, shots;
    std::string shotDir;
    eng::Options savedOptions;

private:
    const char* edition_;
};

}  // namespace e2e_test
