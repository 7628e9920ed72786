// The sound devices and the audio service. Headless runs keep the null
// device, which opens nothing; other runs open SDL2_mixer and fall back to
// the null device (with a warning) when no sound output is available.
#include "engine/audio/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <map>

#include "engine/app/app.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound_stream.h"
#include "engine/objects/world.h"
#include "engine/platform/files.h"
#include "engine/platform/log.h"
#include "engine/routines/time.h"

namespace eng {

namespace {

class NullDevice : public AudioDevice {
public:
    int Play(const AudioClip& clip, float volume, bool loop) override {
        Voice v{next_++, &clip, volume, loop, false, clip.streamed()};
        voices_.push_back(v);
        return v.id;
    }
    void Stop(int voice) override {
        std::erase_if(voices_, [voice](const Voice& v) { return v.id == voice; });
    }
    void Pause(int voice, bool paused) override {
        if (Voice* v = Find(voice)) v->paused = paused;
    }
    void SetVolume(int voice, float volume) override {
        if (Voice* v = Find(voice)) v->volume = volume;
    }
    // The source's own clock decides when a null voice ends.
    bool Ended(int) override { return false; }
    std::shared_ptr<void> Prepare(const std::string&) override { return nullptr; }
    // Book-keeping only: a streamed voice counts as an open stream.
    int OpenStreams() const override {
        return static_cast<int>(
            std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.streamed; }));
    }
    std::vector<Voice> Voices() const override { return voices_; }
    bool isNull() const override { return true; }

private:
    Voice* Find(int id) {
        for (auto& v : voices_)
            if (v.id == id) return &v;
        return nullptr;
    }
    std::vector<Voice> voices_;
    int next_ = 1;
};

// Voice ids carry a serial, so a stale id never touches a channel that has
// since been given to another sound.
//
// A streamed clip plays on a channel like any other sound, so volume, pause
// and stop work the same: the channel loops a short silent carrier, and an
// effect on it writes the stream's samples over the carrier's as the mixer
// asks for them. The mixer frees the stream when the channel stops.
class MixerDevice : public AudioDevice {
public:
    MixerDevice() {
        carrierBytes_.assign(4096, 0);
        carrier_.allocated = 0;
        carrier_.abuf = carrierBytes_.data();
        carrier_.alen = static_cast<Uint32>(carrierBytes_.size());
        carrier_.volume = MIX_MAX_VOLUME;
    }
    int Play(const AudioClip& clip, float volume, bool loop) override {
        std::unique_ptr<SoundStream> stream;
        Mix_Chunk* chunk = static_cast<Mix_Chunk*>(clip.deviceData.get());
        if (clip.streamed()) {
            stream = OpenStream(clip, loop);
            if (!stream) return 0;
            chunk = &carrier_;
        }
        if (!chunk) return 0;
        const int loops = loop || stream ? -1 : 0;
        int channel = Mix_PlayChannel(-1, chunk, loops);
        if (channel < 0) {
            // All channels busy: allocate more as needed.
            Mix_AllocateChannels(std::max(16, 2 * Mix_AllocateChannels(-1)));
            channel = Mix_PlayChannel(-1, chunk, loops);
            if (channel < 0) return 0;
        }
        Mix_Volume(channel, ToMix(volume));
        if (stream) {
            if (!Mix_RegisterEffect(channel, StreamEffect, StreamDone, stream.get())) {
                Mix_HaltChannel(channel);
                return 0;
            }
            stream.release();  // the mixer's now, freed by StreamDone
        }
        int id = next_++;
        voices_[id] = {channel, Voice{id, &clip, volume, loop, false, clip.streamed()}};
        return id;
    }
    int OpenStreams() const override { return SoundStream::OpenCount(); }
    void Stop(int voice) override {
        if (int ch = Channel(voice); ch >= 0) Mix_HaltChannel(ch);
        voices_.erase(voice);
    }
    void Pause(int voice, bool paused) override {
        int ch = Channel(voice);
        if (ch < 0) return;
        if (paused) Mix_Pause(ch);
        else Mix_Resume(ch);
        voices_[voice].second.paused = paused;
    }
    void SetVolume(int voice, float volume) override {
        if (int ch = Channel(voice); ch >= 0) {
            Mix_Volume(ch, ToMix(volume));
            voices_[voice].second.volume = volume;
        }
    }
    bool Ended(int voice) override {
        int ch = Channel(voice);
        return ch < 0 || !Mix_Playing(ch);
    }
    std::shared_ptr<void> Prepare(const std::string& bytes) override {
        SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        Mix_Chunk* chunk = Mix_LoadWAV_RW(rw, 1);
        if (!chunk) return nullptr;
        return std::shared_ptr<void>(chunk, [](void* c) { Mix_FreeChunk(static_cast<Mix_Chunk*>(c)); });
    }
    std::vector<Voice> Voices() const override {
        std::vector<Voice> out;
        for (auto& [id, v] : voices_) out.push_back(v.second);
        return out;
    }
    bool isNull() const override { return false; }

private:
    static std::unique_ptr<SoundStream> OpenStream(const AudioClip& clip, bool loop) {
        StreamLayout layout;
        std::string error;
        int rate = 0, channels = 0;
        Uint16 format = 0;
        std::unique_ptr<SoundStream> s;
        if (ReadStreamLayout(clip.streamFile, layout, error) && Mix_QuerySpec(&rate, &format, &channels))
            s = SoundStream::Open(clip.streamFile, layout, loop, rate, format, channels, error);
        if (!s) Log::Error("audio: " + clip.streamFile + " cannot be played: " + error);
        return s;
    }
    static void StreamEffect(int, void* out, int len, void* stream) {
        static_cast<SoundStream*>(stream)->Fill(static_cast<uint8_t*>(out), len);
    }
    static void StreamDone(int, void* stream) { delete static_cast<SoundStream*>(stream); }
    static int ToMix(float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }
    // The channel, while this voice still owns it.
    int Channel(int voice) const {
        auto it = voices_.find(voice);
        if (it == voices_.end()) return -1;
        int ch = it->second.first;
        // A later voice on the same channel means this one has ended.
        for (auto& [id, v] : voices_)
            if (v.first == ch && id > voice) return -1;
        return ch;
    }
    std::map<int, std::pair<int, Voice>> voices_;
    int next_ = 1;
    std::vector<Uint8> carrierBytes_;
    Mix_Chunk carrier_{};
};

struct Service {
    NullDevice null;
    std::unique_ptr<MixerDevice> mixer;
    int hook = 0;
};
Service& Svc() {
    // Never freed: sources may outlive static destruction at exit.
    static auto* s = new Service;
    return *s;
}

// Registered at start-up, so clips load (silently) even before the service opens.
const bool kClipLoader = [] {
    Resources::RegisterLoader(typeid(AudioClip), {".wav", ".ogg"},
                              [](const std::string& full, std::string& error) -> std::shared_ptr<Asset> {
                                  return AudioClip::FromFile(full, error);
                              });
    return true;
}();

void Open(bool headless) {
    Service& s = Svc();
    s.hook = World::Get().AddHook(FramePhase::BeginFrame, [] { AudioSource::AdvanceAll(Time::unscaledDeltaTime); });
    if (headless) return;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("audio: no sound output, playing silently: ") + SDL_GetError());
        return;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Warning(std::string("audio: no sound output, playing silently: ") + Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(16);
    s.mixer = std::make_unique<MixerDevice>();
}

void Close() {
    Service& s = Svc();
    if (s.hook) World::Get().RemoveHook(s.hook);
    s.hook = 0;
    if (!s.mixer) return;
    Mix_HaltChannel(-1);
    // Clips hold mixer chunks: drop them before the mixer goes.
    Resources::ClearCache();
    s.mixer.reset();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace

AudioDevice& AudioDevice::Get() {
    Service& s = Svc();
    if (s.mixer) return *s.mixer;
    return s.null;
}

ENG_SERVICE({"audio", 30, Open, Close});

}  // namespace eng
