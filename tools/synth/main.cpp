// Renders a text score to a WAV file: synth SCORE OUT.wav
#include <cstdio>
#include <fstream>
#include <sstream>

#include "tools/synth/score.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: synth SCORE OUT.wav\n");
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
        std::string wav = synth::EncodeWav(synth::Render(score), score.rate);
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
    }
    return 0;
}
