// Renders a text score to a sound file: synth SCORE OUT.wav|OUT.ogg
// (Ogg Vorbis for music, which is long; WAV for short sounds).
#include <cstdio>
#include <fstream>
#include <sstream>

#include "tools/synth/score.h"

namespace {
// About 80 kbit/s in stereo: eight two-minute pieces stay well under 16 MB.
constexpr float kMusicQuality = 0.1f;
}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: synth SCORE OUT.wav|OUT.ogg\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "synth: cannot read %s\n", argv[1]);
        return 1;
    }
    std::stringstream text;
    text << in.rdbuf();
    try {
        synth::Score score = synth::Parse(text.str());
        std::vector<float> samples = synth::Render(score);
        std::string target = argv[2];
        std::string wav = target.ends_with(".ogg")
                              ? synth::EncodeVorbis(samples, score.rate, score.channels, kMusicQuality)
                              : synth::EncodeWav(samples, score.rate, score.channels);
        // Write beside the target and rename, so a failed build leaves no half file.
        std::string tmp = std::string(argv[2]) + ".tmp";
        std::ofstream out(tmp, std::ios::binary);
        out << wav;
        out.close();
        if (!out || std::rename(tmp.c_str(), argv[2]) != 0) {
            std::fprintf(stderr, "synth: cannot write %s\n", argv[2]);
            return 1;
        }
    } catch (const synth::ScoreError& e) {
        std::fprintf(stderr, "%s:%d: %s\n", argv[1], e.line, e.reason.c_str());
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "synth: %s: %s\n", argv[1], e.what());
        return 1;
    }
    return 0;
}
