#include "engine/desktop/MediaStream.h"

#include <algorithm>
#include <mutex>

namespace Engine::Desktop {

std::optional<MediaStream> MediaStream::Open(const std::string& file, AVMediaType type) {
    static std::once_flag quietened;
    std::call_once(quietened, av_log_set_level, AV_LOG_QUIET);

    AVFormatContext* opened = nullptr;
    if (avformat_open_input(&opened, ("file:" + file).c_str(), nullptr, nullptr) < 0) {
        return {};
    }
    MediaStream media;
    media.format.reset(opened);
    const int index = av_find_best_stream(opened, type, -1, -1, nullptr, 0);
    if (index < 0) {
        return {};
    }
    media.stream = opened->streams[index];
    if (media.stream->duration == AV_NOPTS_VALUE) {
        avformat_find_stream_info(opened, nullptr);
    }
    return media;
}

double MediaStream::Length() const {
    return static_cast<double>(std::max<int64_t>(0, stream->duration)) * av_q2d(stream->time_base);
}

bool MediaStream::Next() {
    failed = failed || (!decoder && !StartDecoder());
    while (!failed) {
        Handle<AVFrame, av_frame_free> next(av_frame_alloc());
        const int result = avcodec_receive_frame(decoder.get(), next.get());
        if (result == 0) {
            frame = std::move(next);
            return true;
        }
        if (result == AVERROR_EOF) {
            return false;
        }
        failed = result != AVERROR(EAGAIN) || !Feed();
    }
    return false;
}

double MediaStream::FrameEnd() const {
    return frame->data[0]
               ? static_cast<double>(frame->best_effort_timestamp + frame->pkt_duration) * av_q2d(stream->time_base)
               : 0;
}

bool MediaStream::StartDecoder() {
    const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
    decoder.reset(avcodec_alloc_context3(codec));
    return codec && avcodec_parameters_to_context(decoder.get(), stream->codecpar) >= 0 &&
           avcodec_open2(decoder.get(), codec, nullptr) >= 0;
}

bool MediaStream::Feed() {
    const Handle<AVPacket, av_packet_free> packet(av_packet_alloc());
    if (const int result = av_read_frame(format.get(), packet.get()); result < 0) {
        return result == AVERROR_EOF && avcodec_send_packet(decoder.get(), nullptr) >= 0;
    }
    return packet->stream_index != stream->index || avcodec_send_packet(decoder.get(), packet.get()) >= 0;
}

}  // namespace Engine::Desktop
