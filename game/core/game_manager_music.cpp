/*
 * Polls the active scene about once a second and looks it up in a table of scene groups. The
 * matching group's player is switched on, while the others go to a fade routine that deactivates
 * them at the end. The same loop drives the achievement check, so it keeps running while the music
 * is off.
 */
#include "game/core/game_manager.h"

// The background music: one player per group of scenes, faded out when
// the scene leaves its group.
#include <algorithm>
#include <array>
#include <string_view>

#include "engine/audio/audio_source.h"
#include "engine/objects/game_object.h"
#include "engine/platform/log.h"
#include "engine/routines/time.h"

namespace {

struct MusicPlayer {
    std::vector<std::string_view> scenes;
    float volume;
};
const std::array<MusicPlayer, 8>& MusicPlayers() {
    // The position here picks the child of bgm: entry 0 drives child "1", entry 7 child "8".
    static const std::array<MusicPlayer, 8> players{{
        {{"8", "41"}, 1.0f},
        {{"0", "1", "69"}, 1.0f},
        {{"3", "4", "13", "19"}, 1.0f},
        {{"67"}, 0.15f},
        {{"9", "14", "28", "29", "53", "61", "62"}, 0.15f},
        {{"22", "27"}, 0.15f},
        {{"32", "32_2", "33", "57", "58", "59", "60"}, 0.15f},
        {{"20", "21", "35_2", "43", "44", "45"}, 0.15f},
    }};
    return players;
}

}  // namespace

eng::Routine gameManager::_IE() {
    std::array<eng::Handle<eng::GameObject>, 8> players;
    eng::Handle<eng::GameObject> bgm = gameObject()->FindChild("bgm");
    for (int n = 0; n < 8; ++n) {
        if (bgm) players[n] = bgm->FindChild(std::to_string(n + 1));
        if (!players[n]) eng::Log::Error("缺少背景音乐 bgm/" + std::to_string(n + 1));
    }
    co_await eng::WaitForSeconds{1};
    for (;;) {
        if (!_bgmOn) {
            if (bgm)
                for (auto& child : bgm->children())
                    if (child->activeInHierarchy()) StartRoutine("_IEAudioDown", _IEAudioDown(child.get()));
        } else {
            std::string name = ActiveSceneName();
            for (int n = 0; n < 8; ++n) {
                const MusicPlayer& p = MusicPlayers()[n];
                if (std::find(p.scenes.begin(), p.scenes.end(), name) != p.scenes.end()) {
                    co_await eng::WaitForSeconds{0.1f};
                    if (!players[n]) continue;
                    players[n]->SetActive(true);
                    // A fade leaves the volume run down, so it is set again on each pass.
                    if (auto* source = players[n]->GetComponent<eng::AudioSource>()) source->SetVolume(p.volume);
                } else if (name != "load" && players[n]) {
                    // The scene "load" fades nothing, so going from "3" to "4" through it keeps
                    // their shared player sounding.
                    StartRoutine("_IEAudioDown", _IEAudioDown(players[n]));
                }
            }
        }
        CheckAchievements();
        co_await eng::WaitForSeconds{1};
    }
}

// Takes 0.1 off the volume every 0.05 seconds, about half a second from 1.0; a player already
// silent is deactivated at once. The handles are tested again after the waits, as the object may
// be gone by then.
eng::Routine gameManager::_IEAudioDown(eng::Handle<eng::GameObject> ob) {
    if (!ob) co_return;
    eng::Handle<eng::AudioSource> src = ob->GetComponent<eng::AudioSource>();
    while (src && src->volume() > 0) {
        src->SetVolume(src->volume() - 0.1f);
        co_await eng::WaitForSeconds{0.05f};
    }
    if (ob) ob->SetActive(false);
    co_await eng::WaitForSeconds{1};
}
