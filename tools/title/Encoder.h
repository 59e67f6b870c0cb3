#pragma once

#include <cairo.h>

#include <filesystem>

#include "title/Owned.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

namespace Title {

/// Writes frames as an H.264 movie, or one frame as a picture if the file's name ends in ".jpg".
/// Every method throws on failure.
class Encoder {
public:
    static constexpr int FramesPerSecond = 30;

    Encoder(const std::filesystem::path& file, int width, int height);

    void Add(cairo_surface_t* picture);
    /// The file is not whole until this is called.
    void Finish();

private:
    void OpenCodec(bool still, int width, int height);
    /// Hands a frame, or none at the end, to the codec and writes what comes out.
    void Encode(const AVFrame* input);

    Owned<AVIOContext, avio_close> output;
    Owned<AVFormatContext, avformat_free_context> format;
    Owned<AVCodecContext, avcodec_free_context> codec;
    Owned<SwsContext, sws_freeContext> converter;
    int64_t frameCount = 0;
};

}  // namespace Title
