/*
 * Decodes one stream of a media file, frame by frame. Open picks the stream, and the first Next
 * starts the decoder. Next then asks for a frame and feeds packets until one comes out, the stream
 * ends or an error stops it for good.
 */
#include "engine/desktop/MediaStream.h"

#include <algorithm>

namespace Engine::Desktop {

std::optional<MediaStream> MediaStream::Open(const std::string& file, AVMediaType type) {
    std::shared_ptr<const Libav> av = Libav::Hold();
    AVFormatContext* opened = nullptr;
    // The prefix keeps a colon in the file name from being taken for a protocol.
    if (!av || av->avformat_open_input(&opened, ("file:" + file).c_str(), nullptr, nullptr) < 0) {
        return {};
    }
    MediaStream media(av);
    media.format.reset(opened);
    const int index = av->av_find_best_stream(opened, type, -1, -1, nullptr, 0);
    if (index < 0) {
        return {};
    }
    media.stream = opened->streams[index];
    // Finding the length this way reads into the file, so it is done only when opening gave none.
    if (media.stream->duration == AV_NOPTS_VALUE) {
        av->avformat_find_stream_info(opened, nullptr);
    }
    return media;
}

double MediaStream::Length() const {
    // An unknown duration is negative and becomes 0. With a time base of 1/48000, 96000 ticks give
    // 2 seconds.
    return static_cast<double>(std::max<int64_t>(0, stream->duration)) * av_q2d(stream->time_base);
}

bool MediaStream::Next() {
    failed = failed || (!decoder && !StartDecoder());
    while (!failed) {
        Handle<AVFrame, Av::FreeFrame> next(av->av_frame_alloc());
        const int result = av->avcodec_receive_frame(decoder.get(), next.get());
        if (result == 0) {
            frame = std::move(next);
            return true;
        }
        if (result == AVERROR_EOF) {
            return false;
        }
        // EAGAIN means that the decoder needs another packet.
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
    const AVCodec* codec = av->avcodec_find_decoder(stream->codecpar->codec_id);
    decoder.reset(av->avcodec_alloc_context3(codec));
    return codec && av->avcodec_parameters_to_context(decoder.get(), stream->codecpar) >= 0 &&
           av->avcodec_open2(decoder.get(), codec, nullptr) >= 0;
}

bool MediaStream::Feed() {
    const Handle<AVPacket, Av::FreePacket> packet(av->av_packet_alloc());
    if (const int result = av->av_read_frame(format.get(), packet.get()); result < 0) {
        // The null packet at the end of the file makes the decoder hand out the frames it still
        // holds.
        return result == AVERROR_EOF && av->avcodec_send_packet(decoder.get(), nullptr) >= 0;
    }
    // A packet of another stream is dropped and counts as success, so Next simply asks again.
    return packet->stream_index != stream->index || av->avcodec_send_packet(decoder.get(), packet.get()) >= 0;
}

}  // namespace Engine::Desktop
