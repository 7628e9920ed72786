// The background pieces as the build made them: long enough that a room
// does not hear them repeat every few seconds, stereo at 44.1 kHz, loud
// enough without clipping, and seamless where a loop goes round.
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

struct Piece {
    int rate = 0, channels = 0;
    std::vector<int16_t> samples;  // interleaved
    size_t frames() const { return channels ? samples.size() / static_cast<size_t>(channels) : 0; }
};

bool Decode(const std::string& path, Piece& out) {
    OggVorbis_File f;
    if (ov_fopen(path.c_str(), &f) != 0) return false;
    const vorbis_info* info = ov_info(&f, -1);
    out.rate = static_cast<int>(info->rate);
    out.channels = info->channels;
    out.samples.resize(static_cast<size_t>(ov_pcm_total(&f, -1)) * static_cast<size_t>(info->channels));
    size_t at = 0;
    int section = 0;
    while (at < out.samples.size()) {
        long n = ov_read(&f, reinterpret_cast<char*>(out.samples.data() + at),
                         static_cast<int>((out.samples.size() - at) * 2), 0, 2, 1, &section);
        if (n <= 0) break;
        at += static_cast<size_t>(n) / 2;
    }
    ov_clear(&f);
    return at == out.samples.size();
}

class MusicPieces : public ::testing::TestWithParam<int> {};

TEST_P(MusicPieces, AreLongStereoUnclippedAndLoopWithoutAClick) {
    const std::string path =
        std::string(PAWPRINTS_BUILT_ASSETS) + "/audio/bgm/bgm" + std::to_string(GetParam()) + ".ogg";
    Piece p;
    ASSERT_TRUE(Decode(path, p)) << path;
    EXPECT_EQ(p.rate, 44100);
    EXPECT_EQ(p.channels, 2);
    const double seconds = static_cast<double>(p.frames()) / p.rate;
    EXPECT_GE(seconds, 90);
    EXPECT_LE(seconds, 150);

    int peak = 0;
    for (int16_t s : p.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    EXPECT_LT(peak, 32767 * 99 / 100) << "clips";
    EXPECT_GT(peak, 32767 / 4) << "too quiet against the sounds";

    // At the seam the last frame runs on into the first: the step between
    // them is no bigger than the music's own steps on either side of it.
    const size_t n = p.frames(), around = 441;  // 10 ms
    for (int c = 0; c < p.channels; ++c) {
        auto at = [&](size_t frame) { return static_cast<int>(p.samples[frame * 2 + static_cast<size_t>(c)]); };
        int local = 0;
        for (size_t i = 1; i < around; ++i) {
            local = std::max(local, std::abs(at(i) - at(i - 1)));
            local = std::max(local, std::abs(at(n - i) - at(n - i - 1)));
        }
        const int seam = std::abs(at(0) - at(n - 1));
        EXPECT_LE(seam, local * 3 / 2 + 330) << "channel " << c << ": a click where the loop goes round";
    }
}

INSTANTIATE_TEST_SUITE_P(Bgm, MusicPieces, ::testing::Range(1, 9));

}  // namespace
