// Ogg Vorbis encoding of rendered music, so long pieces stay small on disk
// and in the web download.
#include <vorbis/vorbisenc.h>

#include <cstring>
#include <random>

#include "tools/synth/score.h"

namespace synth {

namespace {

// The page only points into memory of the ogg stream, which later calls may reuse, so both parts
// are copied at once.
void Append(std::string& out, const ogg_page& page) {
    out.append(reinterpret_cast<const char*>(page.header), static_cast<size_t>(page.header_len));
    out.append(reinterpret_cast<const char*>(page.body), static_cast<size_t>(page.body_len));
}

}  // namespace

std::string EncodeVorbis(const std::vector<float>& samples, int rate, int channels, float quality) {
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, channels, rate, quality) != 0) {
        // Nothing but info is set up at this point, so it is all there is to release before
        // throwing.
        vorbis_info_clear(&info);
        throw std::runtime_error("the Vorbis encoder refuses " + std::to_string(channels) + " channels at " +
                                 std::to_string(rate) + " Hz");
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_comment_add_tag(&comment, "ENCODER", "pawprints synth");
    vorbis_dsp_state dsp;
    vorbis_block block;
    // dsp keeps using info, and block uses dsp, so they are set up in this order and cleared in
    // reverse at the end.
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 0x50617773);  // a fixed serial number: builds are reproducible

    std::string out;
    ogg_page page;
    ogg_packet header, commentPacket, codebook;
    // A Vorbis stream opens with these three packets in this order. Flushing them afterwards ends
    // the page, so that audio begins on a fresh one.
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentPacket, &codebook);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentPacket);
    ogg_stream_packetin(&stream, &codebook);
    while (ogg_stream_flush(&stream, &page) != 0) Append(out, page);

    const size_t frames = samples.size() / static_cast<size_t>(channels);
    const size_t kChunk = 4096;
    // Takes out whatever blocks the encoder can complete from the samples so far and moves them
    // through packets to finished pages; it must run after each write.
    auto drain = [&] {
        ogg_packet packet;
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0) Append(out, page);
            }
        }
    };
    // 10000 frames go in as 4096, 4096 and 1808. The encoder wants one array per channel, so the
    // interleaved samples are spread out into its buffer.
    for (size_t at = 0; at < frames; at += kChunk) {
        size_t n = std::min(kChunk, frames - at);
        float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
        for (size_t i = 0; i < n; ++i)
            for (int c = 0; c < channels; ++c) buffer[c][i] = samples[(at + i) * channels + c];
        vorbis_analysis_wrote(&dsp, static_cast<int>(n));
        drain();
    }
    vorbis_analysis_wrote(&dsp, 0);  // the end: the last page carries the exact frame count
    drain();
    while (ogg_stream_flush(&stream, &page) != 0) Append(out, page);

    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

}  // namespace synth
