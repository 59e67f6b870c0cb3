/*
 * Plays a movie and generated tones through the desktop backend and checks what comes out: pixels
 * for the movie, output samples for the sounds. The movie tests advance the game by whole frames,
 * while the sound tests run in real time, calling the mixer's update in a loop as SDL hands over
 * its buffers. The sound fixture writes its own files, so the expected level and length are known
 * exactly. Environment variables choose the audio driver and have to be set before a mixer is
 * built. Several tests make libav impossible to load for a while, to check what still works
 * without it.
 */
#include <cmath>
#include <fstream>
#include <iterator>
#include <span>
#include <thread>

#include "engine/desktop/DesktopTest.h"
#include "engine/desktop/LateLibrary.h"
#include "engine/desktop/Libav.h"
#include "engine/desktop/Mixer.h"
#include "engine/services/Folders.h"
#include "engine/widgets/Movie.h"
#include "support/TemporaryFolder.h"

using namespace Engine;

class MovieTest : public DesktopTest {
protected:
    std::filesystem::path file = Folders::Data() / "baked" / "brelkin.mp4";
};

/// While it lives, libav cannot be loaded, as on a machine without it.
struct WithoutLibav {
    WithoutLibav() { Desktop::LateFiles::Refuse(true); }
    ~WithoutLibav() { Desktop::LateFiles::Refuse(false); }
    // Not copyable, since the destructor of a copy would lift the refusal while the first object
    // still lives.
    WithoutLibav(const WithoutLibav&) = delete;
    WithoutLibav& operator=(const WithoutLibav&) = delete;
};

TEST_F(MovieTest, PlaysOverTheSceneToItsEnd) {
    // The green picture fills the screen at a high order, so a count of no green pixels shows that
    // the movie covers even that.
    Make(R"(<Image solid="true" inset="0" color="#00FF00" order="1000"/>)");
    const int length = static_cast<int>(Time::FramesFor(Backend::Current().OpenMovie(file)->Length()));
    const auto playback = Movie::Play(file);
    Frames(length / 4);
    Shoot();
    const auto early = shot.pixels;
    EXPECT_EQ(Count(Green), 0);
    Frames(length / 4);
    Shoot();
    EXPECT_FALSE(shot.pixels == early);
    EXPECT_FALSE(playback->done);
    // The divisions round down, and the 4 extra frames make up for it: a length of 103 gives 25 +
    // 25 + 51 = 101 frames, which the extra ones bring to 105.
    Frames(length / 2 + 4);
    EXPECT_TRUE(playback->succeeded);
    Shoot();
    EXPECT_EQ(At(0, 0), Green);
}

TEST_F(MovieTest, ATapSkipsItAndABadFileFails) {
    const auto skipped = Movie::Play(file);
    Tap({});
    EXPECT_TRUE(skipped->succeeded);

    const TemporaryFolder folder;
    // The first 200 bytes make a file that exists but holds no whole movie, unlike the second
    // name, which was never written.
    Files::WriteFile(folder.path / "cut.mp4", Files::ReadFile(file).substr(0, 200));
    for (const char* name : {"cut.mp4", "missing.mp4"}) {
        const auto playback = Movie::Play(folder.path / name);
        // No frame is run in between: a movie that cannot be opened has to be over by the time
        // Play returns, so that nothing waits for it.
        EXPECT_TRUE(playback->done && !playback->succeeded) << name;
    }
}

TEST_F(MovieTest, IsSkippedWhenLibavCannotBeLoaded) {
    {
        const WithoutLibav missing;
        EXPECT_EQ(Backend::Current().OpenMovie(file), nullptr);
        const auto playback = Movie::Play(file);
        EXPECT_TRUE(playback->done && !playback->succeeded);
    }
    // The refusal ended with the block above, and the same process must now be able to load libav:
    // an earlier failure may not be remembered.
    const auto playback = Movie::Play(file);
    Frames(2);
    EXPECT_FALSE(playback->done);
}

// libav and the libraries that it brings are many megabytes of memory, which a movie played once at the start would
// otherwise hold for the rest of the game.
TEST_F(MovieTest, LibavIsLetGoOfOnceTheMovieIsOverAndLoadedAgainForTheNext) {
#ifdef __SANITIZE_ADDRESS__
    // Under the address sanitizer, which opens libraries on the program's behalf, a closed libav stays mapped: there
    // only the loading is checked.
    constexpr bool ClosingUnmaps = false;
#else
    constexpr bool ClosingUnmaps = true;
#endif
    // Linux lists the files mapped into the process here, with their paths, so a loaded library
    // shows up by its name whatever version follows it.
    const auto loaded = [] {
        std::ifstream maps("/proc/self/maps");
        return std::string(std::istreambuf_iterator<char>(maps), {}).find("/libavcodec.so") != std::string::npos;
    };
    const auto first = Movie::Play(file);
    Frames(2);
    // This also shows that the search can find the library; without it, the check for its absence
    // below would pass on a wrong name.
    EXPECT_TRUE(loaded());
    Tap({});
    Frames(2);
    ASSERT_TRUE(first->succeeded);
    // An ordinary condition on a constant, so that the check is compiled in both kinds of build.
    if (ClosingUnmaps) {
        EXPECT_FALSE(loaded());
    }

    const auto second = Movie::Play(file);
    Frames(2);
    EXPECT_FALSE(second->done);
    EXPECT_TRUE(loaded());
}

/// Listens to what the mixer hands to a sound device that plays nothing.
class MixerTest : public testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, and the variable is overwritten, so a driver
    // that one test chooses does not carry over to the next.
    MixerTest() { setenv("SDL_AUDIODRIVER", "dummy", true); }

    /// A WAV file of one second of one unchanging sample, in mono at half the mixer's rate.
    std::string WriteTone(int16_t level) {
        constexpr uint32_t Rate = Desktop::SampleRate / 2;
        // Joins the raw bytes of its arguments, so the type of each one decides how wide its field
        // is: a plain 16 takes four bytes, an int16_t two.
        const auto bytes = [](auto... numbers) {
            return (std::string(reinterpret_cast<char*>(&numbers), sizeof numbers) + ...);
        };
        // The RIFF size counts what follows it: 4 bytes for WAVE, 24 for the format chunk and 8
        // for the data chunk's header make 36, plus two bytes for each sample.
        std::string wav = "RIFF" + bytes(36 + 2 * Rate) + "WAVEfmt " +
                          bytes(16, int16_t{1}, int16_t{1}, Rate, 2 * Rate, int16_t{2}, int16_t{16}) + "data" +
                          bytes(2 * Rate);
        for (uint32_t i = 0; i < Rate; ++i) {
            wav += bytes(level);
        }
        // Named by its level alone, so asking for the same level again rewrites the same file.
        std::string file = folder.path / (std::to_string(level) + ".wav");
        Files::WriteFile(file, wav);
        return file;
    }

    /// Whether the output comes to that level, as a 16-bit sample, within five seconds.
    static bool Hears(Desktop::Mixer& mixer, int level) {
        // Static, because SDL takes a plain function pointer and the lambda can therefore capture
        // nothing; atomic, because SDL calls it from its audio thread.
        static std::atomic<int> heard;
        Mix_SetPostMix(
            [](void*, Uint8* stream, int) {
                // Only the first sample of each buffer is looked at, which is enough for a tone
                // that does not change.
                heard = static_cast<int>(std::lround(*reinterpret_cast<float*>(stream) * FullScale));
            },
            nullptr);
        for (int tries = 0; tries < 1000; ++tries) {
            mixer.Update();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            // A fifth either way is allowed: 1000 accepts 800 to 1200. For level 0 the margin is 0
            // too, so only true silence counts.
            if (std::abs(heard - level) <= level / 5) {
                return true;
            }
        }
        return false;
    }

    /// The loudest sample of the output over that time, as a share of full scale.
    static float Loudest(Desktop::Mixer& mixer, double seconds) {
        static std::atomic<float> loudest;
        loudest = 0;
        Mix_SetPostMix(
            [](void*, Uint8* stream, int bytes) {
                const std::span samples(reinterpret_cast<const float*>(stream), bytes / sizeof(float));
                for (const float sample : samples) {
                    loudest = std::max<float>(loudest, std::abs(sample));
                }
            },
            nullptr);
        for (const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
             std::chrono::steady_clock::now() < end;) {
            mixer.Update();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return loudest;
    }

    static constexpr float FullScale = 32768;
    // Outlives the mixers, which are local to the test bodies, so a file is not removed while it
    // is still being played.
    TemporaryFolder folder;
};

TEST_F(MixerTest, MixesStreamedAndDecodedSoundsAtTheirVolumes) {
    constexpr float Long = 100;
    Desktop::Mixer mixer;
    const int music = mixer.Play(WriteTone(1000), Long, 1, true);
    EXPECT_TRUE(Hears(mixer, 1000));
    const int secondMusic = mixer.Play(WriteTone(4000), Long, 0.25f, true);
    // 1000 + 0.25 × 4000 = 2000, so both tones must be sounding; at full volume the sum becomes
    // 5000.
    EXPECT_TRUE(Hears(mixer, 2000));
    mixer.SetVolume(secondMusic, 1);
    EXPECT_TRUE(Hears(mixer, 5000));
    mixer.Stop(music);
    mixer.Stop(secondMusic);
    EXPECT_TRUE(Hears(mixer, 0));
    mixer.Play(WriteTone(8000), 1, 1, false);
    EXPECT_TRUE(Hears(mixer, 8000));
    EXPECT_TRUE(Hears(mixer, 0));
}

TEST_F(MixerTest, LoudSoundsTogetherStayUnderFullScale) {
    Desktop::Mixer mixer;
    // Together 75000, more than twice full scale. The first check wants the output near the
    // ceiling, so silence would fail it; the second wants no sample above it for a second.
    mixer.Play(WriteTone(30000), 100, 1, true);
    mixer.Play(WriteTone(20000), 1, 1, true);
    mixer.Play(WriteTone(25000), 1, 1, true);
    EXPECT_TRUE(Hears(mixer, static_cast<int>(Desktop::Limiter::Ceiling * FullScale)));
    EXPECT_LE(Loudest(mixer, 1), Desktop::Limiter::Ceiling);
}

TEST(LimiterTest, HoldsLoudSamplesUnderItsCeilingAndLetsQuietOnesBe) {
    Desktop::Limiter limiter;
    std::vector<float> loud(2 * Desktop::SampleRate);
    for (size_t i = 0; i < loud.size(); ++i) {
        // Halving the index gives both channels of a stereo frame the same value; the wave peaks
        // at 2.5 times full scale.
        loud[i] = 2.5f * std::sin(static_cast<float>(i / 2) * 0.05f);
    }
    limiter.Apply(loud.data(), loud.size());
    const auto [lowest, highest] = std::ranges::minmax(loud);
    EXPECT_GE(lowest, -Desktop::Limiter::Ceiling);
    EXPECT_LE(highest, Desktop::Limiter::Ceiling);
    EXPECT_GT(highest, 0.8f * Desktop::Limiter::Ceiling);

    // Within two seconds it has let go.
    std::vector<float> quiet(4 * Desktop::SampleRate, 0.25f);
    limiter.Apply(quiet.data(), quiet.size());
    EXPECT_NEAR(quiet.back(), 0.25f, 0.001f);
    // The same limiter went from the loud samples straight to these, so it must still be turning
    // them down at the start and recover gradually.
    EXPECT_LT(quiet.front(), 0.25f);
}

TEST_F(MixerTest, WithoutADeviceItIsSilentAndLengthsAreStillKnown) {
    setenv("SDL_AUDIODRIVER", "none", true);
    Desktop::Mixer mixer;
    mixer.Stop(mixer.Play(WriteTone(1), 1, 1, false));
    EXPECT_NEAR(Desktop::HeadlessBackend().SoundLength(WriteTone(1)), 1, 0.01);
}

/// ALSA writes its own lines to standard error when it finds no device; the log says it once, in the game's words.
TEST_F(MixerTest, WithoutAnAlsaDeviceTheLogHasNoLinesOfAlsasOwn) {
    setenv("SDL_AUDIODRIVER", "alsa", true);
    setenv("AUDIODEV", "no-such-device", true);
    // Capturing starts before the mixer is built and ends after it is destroyed, so whatever
    // either step prints is included.
    testing::internal::CaptureStderr();
    {
        Desktop::Mixer mixer;
        mixer.Stop(mixer.Play(WriteTone(1), 1, 1, false));
    }
    const std::string said = testing::internal::GetCapturedStderr();
    // The fixture sets only the driver again, so this variable has to be cleared here or later
    // tests would inherit it.
    unsetenv("AUDIODEV");
    EXPECT_THAT(said, testing::Not(testing::HasSubstr("ALSA lib")));
    EXPECT_THAT(said, testing::HasSubstr("Playing without sound"));
}

/// Sounds in WAV and Ogg are read without libav; another kind, here Sun's, needs it.
TEST_F(MixerTest, DecodesWavAndOggWithoutLibavAndOtherKindsWithIt) {
    const std::string wav = WriteTone(1000);
    std::string au = ".snd";
    // Big-endian words: with the four letters before them they make a header of 24 bytes, then
    // come 2000 bytes of sound. That is 1000 samples of two bytes, one second at 1000 a second.
    for (const uint32_t word : {24u, 2000u, 3u, 1000u, 1u}) {
        au += {static_cast<char>(word >> 24), static_cast<char>(word >> 16), static_cast<char>(word >> 8),
               static_cast<char>(word)};
    }
    for (int i = 0; i < 1000; ++i) {
        // 0x03E8 is 1000, the same level as the WAV file's, high byte first.
        au += std::string{'\x03', '\xe8'};
    }
    const std::string sun = folder.path / "tone.au";
    Files::WriteFile(sun, au);
    const std::string ogg = Folders::Data() / "baked" / "Music" / "Bgm" / "login.ogg";

    // Resampling loses a few milliseconds at the end.
    const auto decoded = [](const std::string& file) {
        const Desktop::Samples samples = Desktop::DecodeSamples(file);
        const double seconds = static_cast<double>(samples.size()) / Desktop::SampleChannels / Desktop::SampleRate;
        // The middle sample is clear of the resampler's effects at the ends; a file that could not
        // be decoded gives zero for both values.
        return std::pair(seconds, samples.empty() ? 0 : samples[samples.size() / 2]);
    };
    {
        const WithoutLibav missing;
        EXPECT_NEAR(Desktop::SoundSeconds(wav), 1, 0.01);
        EXPECT_NEAR(decoded(wav).first, 1, 0.03);
        EXPECT_NEAR(decoded(wav).second, 1000, 10);
        EXPECT_GT(Desktop::SoundSeconds(ogg), 10);
        EXPECT_NEAR(decoded(ogg).first, Desktop::SoundSeconds(ogg), 0.05);
        EXPECT_EQ(Desktop::SoundSeconds(sun), 0);
        EXPECT_EQ(decoded(sun).first, 0);
    }
    EXPECT_NEAR(Desktop::SoundSeconds(sun), 1, 0.01);
    EXPECT_NEAR(decoded(sun).first, 1, 0.03);
    EXPECT_NEAR(decoded(sun).second, 1000, 10);
}
