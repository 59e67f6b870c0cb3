#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/desktop/Handle.h"
#include "engine/desktop/Libav.h"

namespace Engine::Desktop {

/// The pictures or the sound of a media file, decoded frame by frame.
class MediaStream {
public:
    /// None when the file cannot be read or has no such stream, or libav cannot be loaded.
    static std::optional<MediaStream> Open(const std::string& file, AVMediaType type);

    /// In seconds.
    double Length() const;
    /// Frames a second.
    double Rate() const { return Length() > 0 ? static_cast<double>(stream->nb_frames) / Length() : 0; }
    const AVCodecParameters& Parameters() const { return *stream->codecpar; }

    /// Moves on to the next frame; false at the end, and from the first fault on.
    bool Next();
    /// The last that was decoded; empty before the first.
    const AVFrame& Frame() const { return *frame; }
    /// When that frame gives way to the next, in seconds.
    double FrameEnd() const;
    bool Failed() const { return failed; }

private:
    bool StartDecoder();
    bool Feed();

    explicit MediaStream(std::shared_ptr<const Libav> held) : av(std::move(held)), frame(av->av_frame_alloc()) {}

    /// Goes last, once everything that libav made is freed.
    std::shared_ptr<const Libav> av;
    Handle<AVFormatContext, Av::CloseInput> format;
    Handle<AVCodecContext, Av::FreeDecoder> decoder;
    Handle<AVFrame, Av::FreeFrame> frame;
    AVStream* stream = nullptr;
    bool failed = false;
};

}  // namespace Engine::Desktop
