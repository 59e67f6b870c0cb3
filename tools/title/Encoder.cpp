/*
 * Turns cairo pictures into an encoded file with FFmpeg. The constructor sets up container, codec,
 * converter, stream and file and writes the header; each `Add` then converts one picture to the
 * codec's pixel format and passes it to `Encode`, which moves finished packets into the container.
 * `Finish` must come once, after the last picture, to fetch the packets that the codec still holds
 * and write the trailer.
 */
#include "title/Encoder.h"

#include <array>
#include <stdexcept>

extern "C" {
#include <libavutil/opt.h>
}

namespace Title {
namespace {

// Used as both the lowest and the highest quantiser, which fixes the quality; smaller is finer.
constexpr int JpegQuantiser = 2;

// FFmpeg reports failure by negative numbers. Others pass, such as the row count from `sws_scale`.
void Check(int result) {
    if (result < 0) {
        std::array<char, AV_ERROR_MAX_STRING_SIZE> text;
        throw std::runtime_error(av_make_error_string(text.data(), text.size(), result));
    }
}

}  // namespace

Encoder::Encoder(const std::filesystem::path& file, int width, int height) {
    av_log_set_level(AV_LOG_ERROR);
    const bool still = file.extension() == ".jpg";
    AVFormatContext* container = nullptr;
    Check(avformat_alloc_output_context2(&container, nullptr, still ? "mjpeg" : "mp4", file.c_str()));
    format.reset(container);
    // The codec is opened before the next steps because the converter needs its pixel format and
    // the stream copies its finished parameters.
    OpenCodec(still, width, height);
    converter.reset(sws_getContext(width, height, AV_PIX_FMT_RGB32, width, height, codec->pix_fmt, SWS_BILINEAR,
                                   nullptr, nullptr, nullptr));

    AVStream* stream = avformat_new_stream(container, nullptr);
    stream->time_base = codec->time_base;
    Check(avcodec_parameters_from_context(stream->codecpar, codec.get()));
    Check(avio_open(&container->pb, file.c_str(), AVIO_FLAG_WRITE));
    // Freeing the container does not close its file, so `output` owns that separately. It is
    // declared before `format` and so closes after the container is gone.
    output.reset(container->pb);
    Check(avformat_write_header(container, nullptr));
}

void Encoder::Add(cairo_surface_t* picture) {
    const Owned<AVFrame, av_frame_free> frame(av_frame_alloc());
    frame->format = codec->pix_fmt;
    frame->width = codec->width;
    frame->height = codec->height;
    // Time is counted in frames: number 45 is shown at 1.5 seconds.
    frame->pts = frameCount++;
    Check(av_frame_get_buffer(frame.get(), 0));
    // Cairo packs its colours into one plane, so the other pointers stay null. The picture must be
    // an image surface of the encoder's size, already flushed, as its memory is read directly.
    const std::array<const uint8_t*, AV_NUM_DATA_POINTERS> planes = {cairo_image_surface_get_data(picture)};
    const std::array<int, AV_NUM_DATA_POINTERS> strides = {cairo_image_surface_get_stride(picture)};
    Check(sws_scale(converter.get(), planes.data(), strides.data(), 0, frame->height, frame->data, frame->linesize));
    Encode(frame.get());
}

void Encoder::Finish() {
    Encode(nullptr);
    Check(av_write_trailer(format.get()));
}

void Encoder::OpenCodec(bool still, int width, int height) {
    const AVCodec* kind = avcodec_find_encoder(still ? AV_CODEC_ID_MJPEG : AV_CODEC_ID_H264);
    // Turns a missing encoder into an FFmpeg error code, so that it throws like other failures.
    Check(kind ? 0 : AVERROR_ENCODER_NOT_FOUND);
    codec.reset(avcodec_alloc_context3(kind));
    codec->width = width;
    codec->height = height;
    codec->time_base = {1, FramesPerSecond};
    if (still) {
        codec->pix_fmt = AV_PIX_FMT_YUVJ444P;
        codec->qmin = codec->qmax = JpegQuantiser;
    } else {
        codec->pix_fmt = AV_PIX_FMT_YUV420P;
        // The converter uses the BT.601 matrix by default. The tag tells players so; without it
        // they may assume another matrix for large pictures and shift the colours.
        codec->colorspace = AVCOL_SPC_SMPTE170M;
        // MP4 keeps the codec's parameter sets in its own header rather than in the stream.
        codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        av_opt_set(codec->priv_data, "preset", "superfast", 0);
        av_opt_set(codec->priv_data, "crf", "18", 0);
    }
    Check(avcodec_open2(codec.get(), kind, nullptr));
}

void Encoder::Encode(const AVFrame* input) {
    Check(avcodec_send_frame(codec.get(), input));
    const Owned<AVPacket, av_packet_free> packet(av_packet_alloc());
    // One frame may yield no packet, one or several. `EAGAIN` means that the codec wants more
    // input, and `AVERROR_EOF` that it is drained.
    while (true) {
        const int result = avcodec_receive_packet(codec.get(), packet.get());
        if (result == AVERROR(EAGAIN) || result == AVERROR_EOF) {
            return;
        }
        Check(result);
        // One frame long, set before rescaling so that it is converted along with the timestamps.
        // The muxer may replace the stream's time base when it writes the header: with 1/15360,
        // timestamp 3 becomes 1536.
        packet->duration = 1;
        av_packet_rescale_ts(packet.get(), codec->time_base, format->streams[0]->time_base);
        Check(av_interleaved_write_frame(format.get(), packet.get()));
    }
}

}  // namespace Title
