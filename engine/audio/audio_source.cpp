/*
 * Plays clips through the AudioDevice while each source keeps its own clock. A source is on the
 * Live list exactly while playing_ is set: Play adds it and Release takes it off again. AdvanceAll
 * walks that list and lets Advance move time_, wrap a loop or stop a finished sound. Volume, mute
 * and group changes reach a running voice through PushToDevice.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_device.h"
#include "engine/objects/registry.h"
#include "engine/objects/scene.h"
#include "engine/platform/log.h"

namespace eng {

namespace {
// Sources with a sound under way (playing or paused).
std::vector<AudioSource*>& Live() {
    // Never freed: sources may outlive static destruction at exit.
    static auto* live = new std::vector<AudioSource*>;
    return *live;
}
float groupVolumes[2] = {1, 1};  // sound, music
}  // namespace

void AudioSource::SetGroupVolume(bool musicGroup, float v) {
    // NaN would pass through std::clamp unchanged, because its comparisons are false, so it is
    // turned into 0 first.
    groupVolumes[musicGroup ? 1 : 0] = std::clamp(std::isnan(v) ? 0.0f : v, 0.0f, 1.0f);
    for (AudioSource* s : Live())
        if (s->music == musicGroup) s->PushToDevice();
}

float AudioSource::GroupVolume(bool musicGroup) { return groupVolumes[musicGroup ? 1 : 0]; }

float AudioSource::heardVolume() const { return mute_ ? 0.0f : volume_ * GroupVolume(music); }

void AudioSource::SetVolume(float v) {
    volume_ = std::clamp(std::isnan(v) ? 0.0f : v, 0.0f, 1.0f);
    PushToDevice();
}

void AudioSource::SetMute(bool m) {
    mute_ = m;
    PushToDevice();
}

void AudioSource::PushToDevice() {
    if (voice_ > 0) AudioDevice::Get().SetVolume(voice_, heardVolume());
}

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        Log::Warning("Can not play a disabled audio source on '" + (gameObject() ? gameObject()->Path() : "?") + "'");
        return;
    }
    // Released first so that a restart neither leaves the old voice sounding nor lists the source
    // twice. With no clip, the earlier sound still stops.
    Release();
    if (!clip) return;
    playing_ = true;
    paused_ = false;
    time_ = 0;
    // The device may return 0. The source then counts as playing without a voice, and its clock
    // alone ends it.
    voice_ = AudioDevice::Get().Play(*clip, heardVolume(), loop);
    Live().push_back(this);
}

void AudioSource::Stop() {
    Release();
    time_ = 0;
}

void AudioSource::Pause() {
    if (!playing_ || paused_) return;
    paused_ = true;
    if (voice_ > 0) AudioDevice::Get().Pause(voice_, true);
}

void AudioSource::UnPause() {
    if (!playing_ || !paused_) return;
    paused_ = false;
    if (voice_ > 0) AudioDevice::Get().Pause(voice_, false);
}

void AudioSource::SetTime(float seconds) {
    double length = clip ? clip->length : 0;
    time_ = std::clamp(static_cast<double>(seconds), 0.0, length);
}

void AudioSource::Release() {
    if (voice_ > 0) AudioDevice::Get().Stop(voice_);
    voice_ = -1;
    // Live holds raw pointers, so a source must leave it before it dies. The playing_ test makes
    // repeated calls harmless.
    if (playing_) std::erase(Live(), this);
    playing_ = paused_ = false;
}

void AudioSource::AdvanceAll(double dt) {
    auto& live = Live();
    // Stopping takes only that source off the list, so the next one moves
    // into its place.
    for (size_t i = 0; i < live.size();) {
        AudioSource* s = live[i];
        if (!s->paused_) s->Advance(dt);
        // With A and B listed, A ending at index 0 moves B there; live[0] is no longer A, so i
        // stays and B gets its turn.
        if (i < live.size() && live[i] == s) ++i;
    }
}

void AudioSource::Advance(double dt) {
    double length = clip ? clip->length : 0;
    time_ += dt;
    // Frame times add up to a hair under the exact sum.
    bool pastEnd = time_ >= length - 1e-6;
    if (loop) {
        // With a length of 2, a time of 2.5 wraps to 0.5. The small addition carries 1.9999995
        // over the end too, instead of leaving it there.
        if (pastEnd && length > 0) time_ = std::fmod(time_ + 1e-6, length);
    } else if (pastEnd || (voice_ > 0 && AudioDevice::Get().Ended(voice_))) {
        Stop();
    }
}

AudioSource* AudioSource::PlayClipAtPoint(const std::shared_ptr<AudioClip>& clip, Vec3 position, float volume) {
    if (!clip) return nullptr;
    GameObject* go = GameObject::Create("One shot audio");
    go->transform().SetPosition(position);
    auto* src = go->AddComponent<AudioSource>();
    src->clip = clip;
    src->SetVolume(volume);
    src->Play();
    // If Play refused to start, the source is neither playing nor paused, and this component
    // removes the object on its first Update.
    go->AddComponent<AudioOneShot>();
    return src;
}

// Describe binds volume_ directly, so an authored value has not gone through the clamp in
// SetVolume.
void AudioSource::Awake() { volume_ = std::clamp(volume_, 0.0f, 1.0f); }

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Release(); }

AudioSource::~AudioSource() { Release(); }

void AudioOneShot::Update() {
    auto* src = GetComponent<AudioSource>();
    if (!src || (!src->isPlaying() && !src->isPaused())) Destroy(gameObject());
}

ENG_COMPONENT(AudioSource)
ENG_COMPONENT(AudioOneShot)

}  // namespace eng
