#pragma once

#include <memory>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

namespace Engine::Desktop {

// Every call of libav that the game makes.
#define TESSK_LIBAV_CALLS(CALL)         \
    CALL(av_log_set_level)              \
    CALL(av_frame_alloc)                \
    CALL(av_frame_free)                 \
    CALL(av_get_packed_sample_fmt)      \
    CALL(av_get_bytes_per_sample)       \
    CALL(av_sample_fmt_is_planar)       \
    CALL(av_packet_alloc)               \
    CALL(av_packet_free)                \
    CALL(avcodec_find_decoder)          \
    CALL(avcodec_alloc_context3)        \
    CALL(avcodec_free_context)          \
    CALL(avcodec_parameters_to_context) \
    CALL(avcodec_open2)                 \
    CALL(avcodec_send_packet)           \
    CALL(avcodec_receive_frame)         \
    CALL(avformat_open_input)           \
    CALL(avformat_close_input)          \
    CALL(avformat_find_stream_info)     \
    CALL(av_find_best_stream)           \
    CALL(av_read_frame)                 \
    CALL(sws_getCachedContext)          \
    CALL(sws_scale)                     \
    CALL(sws_freeContext)

/// libav, loaded when a movie or a sound needs it rather than at start, and let go of when none does: its libraries and
/// theirs are many, and most runs of the game play a movie only once, if at all.
struct Libav {
#define TESSK_LIBAV_POINTER(name) decltype(&::name) name = nullptr;
    TESSK_LIBAV_CALLS(TESSK_LIBAV_POINTER)
#undef TESSK_LIBAV_POINTER

    /// Keeps the libraries loaded while the pointer lives. Null if they cannot be loaded, in which case nothing can be
    /// decoded with them. Safe on any thread.
    static std::shared_ptr<const Libav> Hold();
    /// The calls last loaded, whatever `Hold` now answers: what libav made is freed by them, while it is held.
    static const Libav& Latest();
};

/// What frees the objects of libav, for `Handle`.
namespace Av {
inline void FreeFrame(AVFrame** frame) {
    Libav::Latest().av_frame_free(frame);
}
inline void FreePacket(AVPacket** packet) {
    Libav::Latest().av_packet_free(packet);
}
inline void FreeDecoder(AVCodecContext** decoder) {
    Libav::Latest().avcodec_free_context(decoder);
}
inline void CloseInput(AVFormatContext** format) {
    Libav::Latest().avformat_close_input(format);
}
inline void FreeScaler(SwsContext* scaler) {
    Libav::Latest().sws_freeContext(scaler);
}
}  // namespace Av

}  // namespace Engine::Desktop
