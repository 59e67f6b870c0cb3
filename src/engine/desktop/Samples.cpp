/*
 * Turns a sound file into interleaved 16-bit samples at one fixed rate and channel count, and
 * tells how long a sound lasts. The first bytes of the file choose the reader: SDL for WAV,
 * vorbisfile for Ogg, and a libav media stream for the rest. Each decoder feeds its raw audio to
 * an SDL audio stream, which converts format, channels and rate, and drains it once at the end. A
 * WAV or Ogg file that its own reader cannot open is tried with libav as well.
 */
#include "engine/desktop/Samples.h"

#include <SDL_audio.h>
#include <vorbis/vorbisfile.h>

#include <array>
#include <cstring>
#include <fstream>
#include <optional>

#include "engine/desktop/MediaStream.h"

namespace Engine::Desktop {
namespace {

using Converter = Handle<SDL_AudioStream, SDL_FreeAudioStream>;

// Empty when SDL cannot make a stream for this input, so callers test it before they put any audio
// in.
Converter ConverterFrom(SDL_AudioFormat format, int channels, int rate) {
    return Converter(SDL_NewAudioStream(format, channels, rate, AUDIO_S16SYS, SampleChannels, SampleRate));
}

Samples Drain(SDL_AudioStream* converter) {
    // The stream holds back some input for resampling until it is flushed; without this the end of
    // the sound would be missing.
    SDL_AudioStreamFlush(converter);
    const int available = SDL_AudioStreamAvailable(converter);
    // `available` counts bytes: 8 bytes make 4 samples, which are two stereo frames.
    Samples samples(available / sizeof(int16_t));
    SDL_AudioStreamGet(converter, samples.data(), available);
    return samples;
}

// WAV and Ogg Vorbis, which are nearly all of the game's sounds, are read without libav, so that it is loaded only
// for a movie's sound.

enum class Kind { Wav, Ogg, Other };

// Goes by content, not by the file's name. A missing or shorter file leaves zeros in the rest of
// `head`, which match neither WAVE nor a full signature.
Kind KindOf(const std::string& file) {
    std::array<char, 12> head{};
    std::ifstream(file, std::ios::binary).read(head.data(), head.size());
    const std::string_view start(head.data(), head.size());
    // Bytes 4 to 7 hold the RIFF chunk's size, which differs from file to file, so they are left
    // out of the comparison.
    if (start.starts_with("RIFF") && start.substr(8) == "WAVE") {
        return Kind::Wav;
    }
    return start.starts_with("OggS") ? Kind::Ogg : Kind::Other;
}

/// A WAV file as SDL reads it, whole.
struct Wav {
    explicit Wav(const std::string& file) : read(SDL_LoadWAV(file.c_str(), &spec, &bytes, &length) != nullptr) {}
    ~Wav() { SDL_FreeWAV(bytes); }
    Wav(const Wav&) = delete;
    Wav& operator=(const Wav&) = delete;

    double Seconds() const {
        // A frame is one sample for each channel: 16-bit stereo takes 4 bytes, so 176400 bytes at
        // 44100 Hz last 1 second. The checks below keep a zero from becoming a divisor.
        const int frameBytes = spec.channels * static_cast<int>(SDL_AUDIO_BITSIZE(spec.format)) / 8;
        return read && frameBytes > 0 && spec.freq > 0 ? static_cast<double>(length) / frameBytes / spec.freq : 0;
    }

    SDL_AudioSpec spec{};
    Uint8* bytes = nullptr;
    Uint32 length = 0;
    // Must stay the last member: its initialiser loads the file into the three above, whose own
    // initialisers would otherwise run afterwards and wipe the result.
    const bool read;
};

// An open Ogg Vorbis file. Only a successful open is cleared, and copying is forbidden because two
// owners would clear the same decoder state. `open` comes after `vorbis` for the same reason as in
// `Wav`.
struct Ogg {
    explicit Ogg(const std::string& file) : open(ov_fopen(file.c_str(), &vorbis) == 0) {}
    ~Ogg() {
        if (open) {
            ov_clear(&vorbis);
        }
    }
    Ogg(const Ogg&) = delete;
    Ogg& operator=(const Ogg&) = delete;

    OggVorbis_File vorbis{};
    const bool open;
};

// None means that this reader could not take the file, which is not the same as a sound without
// samples.
std::optional<Samples> DecodeWav(const std::string& file) {
    const Wav wav(file);
    const Converter converter = wav.read ? ConverterFrom(wav.spec.format, wav.spec.channels, wav.spec.freq) : nullptr;
    if (!converter) {
        return {};
    }
    SDL_AudioStreamPut(converter.get(), wav.bytes, static_cast<int>(wav.length));
    return Drain(converter.get());
}

std::optional<Samples> DecodeOgg(const std::string& file) {
    Ogg ogg(file);
    const vorbis_info* info = ogg.open ? ov_info(&ogg.vorbis, -1) : nullptr;
    const Converter converter =
        info ? ConverterFrom(AUDIO_S16SYS, info->channels, static_cast<int>(info->rate)) : nullptr;
    if (!converter) {
        return {};
    }
    constexpr int BigEndian = SDL_BYTEORDER == SDL_BIG_ENDIAN ? 1 : 0;
    constexpr int BytesPerSample = 2;
    constexpr int Signed = 1;
    std::array<char, 16384> buffer{};
    int section = 0;
    // A hole is a gap in the stream, which reading goes on after; anything else below zero ends the sound there.
    for (long read = 0; (read = ov_read(&ogg.vorbis, buffer.data(), buffer.size(), BigEndian, BytesPerSample, Signed,
                                        &section)) != 0;) {
        // One read gives only a part of the sound, often far less than the buffer holds, so just
        // the `read` bytes that were filled are passed on.
        if (read > 0) {
            SDL_AudioStreamPut(converter.get(), buffer.data(), static_cast<int>(read));
        } else if (read != OV_HOLE) {
            break;
        }
    }
    return Drain(converter.get());
}

/// None for a kind of sample that SDL does not know.
Converter ConverterFor(const Libav& av, const AVFrame& frame) {
    // Planar and interleaved samples of one type count as the same here, since `Interleaved` puts
    // the planar ones in order before they reach the converter.
    const AVSampleFormat packed = av.av_get_packed_sample_fmt(static_cast<AVSampleFormat>(frame.format));
    if (packed != AV_SAMPLE_FMT_S16 && packed != AV_SAMPLE_FMT_FLT) {
        return {};
    }
    return ConverterFrom(packed == AV_SAMPLE_FMT_S16 ? AUDIO_S16SYS : AUDIO_F32SYS, frame.ch_layout.nb_channels,
                         frame.sample_rate);
}

std::vector<uint8_t> Interleaved(const Libav& av, const AVFrame& frame) {
    const auto format = static_cast<AVSampleFormat>(frame.format);
    const size_t width = av.av_get_bytes_per_sample(format);
    const size_t channels = frame.ch_layout.nb_channels;
    const size_t count = channels * frame.nb_samples;
    std::vector<uint8_t> bytes(count * width);
    if (!av.av_sample_fmt_is_planar(format)) {
        std::memcpy(bytes.data(), frame.data[0], bytes.size());
        return bytes;
    }
    // Planar audio has one array for each channel. For 16-bit stereo, sample 5 is channel 5 % 2 =
    // 1, frame 5 / 2 = 2, and so lies 4 bytes into the second array.
    for (size_t i = 0; i < count; ++i) {
        std::memcpy(&bytes[i * width], frame.extended_data[i % channels] + i / channels * width, width);
    }
    return bytes;
}

Samples DecodeWithLibav(const std::string& file) {
    auto stream = MediaStream::Open(file, AVMEDIA_TYPE_AUDIO);
    // The format is known only from a decoded frame, so the first one is read before the converter
    // is made. The loop below then runs its body before it asks for the next, or that first frame
    // would be lost.
    const Converter converter = stream && stream->Next() ? ConverterFor(Libav::Latest(), stream->Frame()) : nullptr;
    if (!converter) {
        return {};
    }
    do {
        const std::vector<uint8_t> bytes = Interleaved(Libav::Latest(), stream->Frame());
        SDL_AudioStreamPut(converter.get(), bytes.data(), static_cast<int>(bytes.size()));
    } while (stream->Next());
    return Drain(converter.get());
}

}  // namespace

Samples DecodeSamples(const std::string& file) {
    const Kind kind = KindOf(file);
    std::optional<Samples> samples = kind == Kind::Wav   ? DecodeWav(file)
                                     : kind == Kind::Ogg ? DecodeOgg(file)
                                                         : std::nullopt;
    // An empty sound that was decoded is still a result and is returned; only none goes on to
    // libav.
    return samples ? std::move(*samples) : DecodeWithLibav(file);
}

double SoundSeconds(const std::string& file) {
    switch (KindOf(file)) {
        case Kind::Wav:
            if (const Wav wav(file); wav.read) {
                return wav.Seconds();
            }
            break;
        case Kind::Ogg:
            if (Ogg ogg(file); ogg.open) {
                // vorbisfile answers with a negative error code when it cannot tell the length,
                // which becomes 0 here.
                return std::max(0., ov_time_total(&ogg.vorbis, -1));
            }
            break;
        case Kind::Other:
            break;
    }
    const auto stream = MediaStream::Open(file, AVMEDIA_TYPE_AUDIO);
    return stream ? stream->Length() : 0;
}

}  // namespace Engine::Desktop
