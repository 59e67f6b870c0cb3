#include "engine/desktop/Samples.h"

#include <SDL_audio.h>

#include <cstring>

#include "engine/desktop/MediaStream.h"

namespace Engine::Desktop {
namespace {

using Converter = Handle<SDL_AudioStream, SDL_FreeAudioStream>;

/// None for a kind of sample that SDL does not know.
Converter ConverterFor(const AVFrame& frame) {
    const AVSampleFormat packed = av_get_packed_sample_fmt(static_cast<AVSampleFormat>(frame.format));
    if (packed != AV_SAMPLE_FMT_S16 && packed != AV_SAMPLE_FMT_FLT) {
        return {};
    }
    return Converter(SDL_NewAudioStream(packed == AV_SAMPLE_FMT_S16 ? AUDIO_S16SYS : AUDIO_F32SYS,
                                        frame.ch_layout.nb_channels, frame.sample_rate, AUDIO_S16SYS, SampleChannels,
                                        SampleRate));
}

std::vector<uint8_t> Interleaved(const AVFrame& frame) {
    const auto format = static_cast<AVSampleFormat>(frame.format);
    const size_t width = av_get_bytes_per_sample(format);
    const size_t channels = frame.ch_layout.nb_channels;
    const size_t count = channels * frame.nb_samples;
    std::vector<uint8_t> bytes(count * width);
    if (!av_sample_fmt_is_planar(format)) {
        std::memcpy(bytes.data(), frame.data[0], bytes.size());
        return bytes;
    }
    for (size_t i = 0; i < count; ++i) {
        std::memcpy(&bytes[i * width], frame.extended_data[i % channels] + i / channels * width, width);
    }
    return bytes;
}

}  // namespace

Samples DecodeSamples(const std::string& file) {
    auto stream = MediaStream::Open(file, AVMEDIA_TYPE_AUDIO);
    const Converter converter = stream && stream->Next() ? ConverterFor(stream->Frame()) : nullptr;
    if (!converter) {
        return {};
    }
    do {
        const std::vector<uint8_t> bytes = Interleaved(stream->Frame());
        SDL_AudioStreamPut(converter.get(), bytes.data(), static_cast<int>(bytes.size()));
    } while (stream->Next());
    SDL_AudioStreamFlush(converter.get());
    const int available = SDL_AudioStreamAvailable(converter.get());
    Samples samples(available / sizeof(int16_t));
    SDL_AudioStreamGet(converter.get(), samples.data(), available);
    return samples;
}

}  // namespace Engine::Desktop
