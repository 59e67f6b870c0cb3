/*
 * Shows a video file as a surface that is painted on demand. `OpenMovieFile` decodes the first
 * frame before it hands the movie out, so `Paint` has a frame from the start; `Paint` then decodes
 * forward to the current time and scales that frame to the size asked for.
 */
#include "engine/desktop/MovieFile.h"

#include "engine/desktop/Bitmap.h"
#include "engine/desktop/MediaStream.h"

namespace Engine::Desktop {
namespace {

class MovieFile final : public MovieSurface, public PaintedSurface {
public:
    explicit MovieFile(MediaStream video) : video(std::move(video)) {}

    Vec2 Size() const override { return Vec2(video.Parameters().width, video.Parameters().height); }
    double Length() const override { return video.Length(); }
    double Rate() const override { return video.Rate(); }
    bool Failed() const override { return video.Failed(); }

    Bitmap Paint(Vec2 size) override {
        // Only moves forward. With 25 frames a second and a time of 0.1, the frames ending at 0.04
        // and 0.08 are passed and the one ending at 0.12 stays. At the end or after a fault, the
        // last frame remains.
        while (video.FrameEnd() <= time && video.Next()) {
        }
        Bitmap bitmap(size);
        const AVFrame& frame = video.Frame();
        const Libav& av = Libav::Latest();
        // libav returns the same context if it still fits, or frees it and makes another, so the
        // handle must give it up first.
        scaler.reset(av.sws_getCachedContext(scaler.release(), frame.width, frame.height,
                                             static_cast<AVPixelFormat>(frame.format), bitmap.width, bitmap.height,
                                             AV_PIX_FMT_RGB32, SWS_BILINEAR, nullptr, nullptr, nullptr));
        if (scaler) {
            // The scaler writes in whole blocks, which may reach past the last row.
            constexpr size_t Overrun = 64;
            bitmap.pixels.resize(bitmap.pixels.size() + Overrun);
            uint8_t* const planes[AV_NUM_DATA_POINTERS] = {reinterpret_cast<uint8_t*>(bitmap.pixels.data())};
            const int strides[AV_NUM_DATA_POINTERS] = {bitmap.width * static_cast<int>(sizeof(uint32_t))};
            av.sws_scale(scaler.get(), frame.data, frame.linesize, 0, frame.height, planes, strides);
        }
        return bitmap;
    }

private:
    MediaStream video;
    Handle<SwsContext, Av::FreeScaler> scaler;
};

}  // namespace

std::shared_ptr<MovieSurface> OpenMovieFile(const std::string& file) {
    auto video = MediaStream::Open(file, AVMEDIA_TYPE_VIDEO);
    if (!video || video->Parameters().width <= 0 || video->Parameters().height <= 0 || !video->Next()) {
        return {};
    }
    return std::make_shared<MovieFile>(std::move(*video));
}

}  // namespace Engine::Desktop
