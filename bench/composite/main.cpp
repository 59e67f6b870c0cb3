// Plays a recorded draw log again, drawn either as the game draws (SDL's OpenGL renderer on Mesa) or on the CPU with
// pixman into shared memory, and times each frame from its first call to its showing. See bench/README.md.

#include <SDL.h>
#include <cairo.h>
#include <sys/resource.h>

#include <fmt/format.h>
#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <fstream>
#include <iostream>
#include <memory>
#include <thread>

#include "SdlCanvas.h"
#include "SoftCanvas.h"

namespace {

using Clock = std::chrono::steady_clock;
using DrawLog::Tag;

// One logged call with its arguments. The tag decides which fields LogReader::Read fills and Play
// uses; the others keep their defaults. CreateTexture has no position, so it uses just the width
// and height of `box`.
struct Event {
    Tag tag{};
    uint32_t id = 0;
    uint32_t value = 0;
    uint64_t value64 = 0;
    int32_t access = 0;
    DrawLog::Box box;
    // False means that the call was logged without a rectangle, and Play then passes a null
    // pointer instead of `box`.
    bool hasBox = false;
    DrawLog::Box other;
    bool hasOther = false;
    uint8_t color[4]{};
    std::vector<DrawLog::Vertex> vertices;
    std::vector<int> indices;
    std::vector<uint32_t> pixels;
};

// How a frame was shown: by Present, by a run of CopyPart, or by neither. The order matters, as
// main uses the value as an index into `byKind` and prints the three groups by number.
enum class Kind { Whole, Partial, Kept };

struct Frame {
    std::vector<Event> events;
    // Nanoseconds on the log's clock. It is 0 when the log ends before the frame's calls are
    // followed by one that shows them; main neither paces by such a frame nor takes it as the
    // first one shown.
    uint64_t shownAt = 0;
    Kind kind = Kind::Kept;
    double shownPixels = 0;
};

// Cuts the log into frames. Present and Flush end a frame by themselves, but a run of CopyPart is
// known to be over once a different tag has been read. That tag is kept in `pending` for the next
// call, so Next must be called in sequence on one reader.
class LogReader {
public:
    // `file` is declared before `reader`, so it is already open when the reader receives it.
    // Throwing here skips the destructor, so fclose is not called with a null file.
    explicit LogReader(const std::string& path) : file(std::fopen(path.c_str(), "rb")), reader(file) {
        if (!file) {
            throw std::runtime_error("cannot read " + path);
        }
    }
    ~LogReader() { std::fclose(file); }
    LogReader(const LogReader&) = delete;
    LogReader& operator=(const LogReader&) = delete;

    /// The calls up to and including those that show a frame. False at the end of the log.
    bool Next(Frame& frame) {
        // The caller passes the same Frame again and again, so the events and totals of the last
        // one are dropped first.
        frame = {};
        Tag tag{};
        while (NextTag(tag)) {
            Event& event = frame.events.emplace_back(Read(tag));
            if (tag == Tag::Present || tag == Tag::Flush) {
                frame.shownAt = event.value64;
                // Flush leaves the kind as it was. A run of CopyPart returns below before a Flush
                // can be reached, so a frame that ends in Flush is Kept.
                frame.kind = tag == Tag::Present ? Kind::Whole : frame.kind;
                frame.shownPixels += tag == Tag::Present ? Whole : 0;
                return true;
            }
            // The parts of one showing follow each other in the log and belong to one frame. For
            // CopyPart, CopyPart, Clear, the first two end this frame and Clear becomes the first
            // event of the next. The frame's time is that of its last part.
            if (tag == Tag::CopyPart) {
                frame.kind = Kind::Partial;
                frame.shownAt = event.value64;
                frame.shownPixels += static_cast<double>(event.box.w) * event.box.h;
                if (!NextTag(tag) || tag != Tag::CopyPart) {
                    pending = tag;
                    // At the end of the log there is no tag to hand on, and the next call then
                    // finds nothing and returns false.
                    hasPending = !std::feof(file);
                    return true;
                }
                // Just the tag has been taken from the file. Putting it back lets the loop fetch
                // it again and read its arguments in the usual way.
                pending = tag;
                hasPending = true;
            }
        }
        // Calls left after the last showing still make a frame, with `shownAt` 0, so that they are
        // played too.
        return !frame.events.empty();
    }

    // What a Present adds to the count of shown pixels, 921,600. A partial frame adds the areas of
    // its boxes instead.
    static constexpr double Whole = 1280.0 * 720.0;

private:
    // Gives the tag held back by Next before reading on. False means that no further tag could be
    // read.
    bool NextTag(Tag& tag) {
        if (hasPending) {
            hasPending = false;
            tag = pending;
            return true;
        }
        return reader.Get(tag);
    }

    // Reads the arguments that follow a tag. The log has no lengths to skip by, so the order and
    // the types of the reads here are the format itself: one field too many or too few, and the
    // bytes after it are taken for the wrong thing.
    Event Read(Tag tag) {
        Event event;
        event.tag = tag;
        // The log holds the rectangle's bytes even when the flag says that none was given, so they
        // are read in both cases.
        const auto box = [this](bool& given, DrawLog::Box& into) {
            given = reader.Take<uint32_t>() != 0;
            into = reader.Take<DrawLog::Box>();
        };
        // The number of pixels comes from the event's box, so the box has to be read before this
        // is called.
        const auto pixels = [this, &event]() {
            event.pixels.resize(static_cast<size_t>(event.box.w) * event.box.h);
            reader.Bytes(event.pixels.data(), event.pixels.size() * sizeof(uint32_t));
        };
        switch (tag) {
            case Tag::CreateTexture:
                event.id = reader.Take<uint32_t>();
                event.value = reader.Take<uint32_t>();
                event.access = reader.Take<int32_t>();
                event.box.w = reader.Take<int32_t>();
                event.box.h = reader.Take<int32_t>();
                break;
            case Tag::UpdateTexture:
                event.id = reader.Take<uint32_t>();
                event.box = reader.Take<DrawLog::Box>();
                pixels();
                break;
            case Tag::DestroyTexture:
                event.id = reader.Take<uint32_t>();
                break;
            case Tag::TextureBlend:
            case Tag::TextureScale:
                event.id = reader.Take<uint32_t>();
                event.value = reader.Take<uint32_t>();
                break;
            case Tag::DrawBlend:
                event.value = reader.Take<uint32_t>();
                break;
            case Tag::DrawColor:
                reader.Bytes(event.color, sizeof(event.color));
                break;
            case Tag::Geometry: {
                event.id = reader.Take<uint32_t>();
                // Each array is preceded by its count, which sets the size before the bytes are
                // read straight into the vector.
                event.vertices.resize(static_cast<size_t>(reader.Take<int32_t>()));
                reader.Bytes(event.vertices.data(), event.vertices.size() * sizeof(DrawLog::Vertex));
                event.indices.resize(static_cast<size_t>(reader.Take<int32_t>()));
                reader.Bytes(event.indices.data(), event.indices.size() * sizeof(int));
                break;
            }
            case Tag::Copy:
                event.id = reader.Take<uint32_t>();
                box(event.hasBox, event.box);
                box(event.hasOther, event.other);
                break;
            case Tag::Clip:
            case Tag::Viewport:
            case Tag::ReadPixels:
                box(event.hasBox, event.box);
                break;
            case Tag::Target:
                event.id = reader.Take<uint32_t>();
                break;
            case Tag::Clear:
                break;
            case Tag::Present:
            case Tag::Flush:
                event.value64 = reader.Take<uint64_t>();
                break;
            case Tag::CopyPart:
                event.value64 = reader.Take<uint64_t>();
                event.box = reader.Take<DrawLog::Box>();
                break;
            case Tag::PutImage:
                event.box = reader.Take<DrawLog::Box>();
                pixels();
                break;
        }
        return event;
    }

    std::FILE* file;
    DrawLog::Reader reader;
    // Holds a tag whose arguments are still unread in the file; it counts only while `hasPending`
    // is true.
    Tag pending{};
    bool hasPending = false;
};

/// Carries out one frame's calls.
/// Gives the milliseconds spent in showing what was drawn: for OpenGL that includes finishing the drawing.
double Play(Canvas& canvas, const Frame& frame, int height, std::vector<uint32_t>& readBack) {
    // Successive CopyPart events are gathered here and shown by a single ShowParts call, so that a
    // frame's parts are timed as one showing.
    std::vector<DrawLog::Box> parts;
    double showing = 0;
    // Runs one showing call and adds its time to the total, as a frame may contain several, such
    // as PutImage followed by Flush.
    const auto timed = [&showing](auto&& show) {
        const Clock::time_point begun = Clock::now();
        show();
        showing += std::chrono::duration<double, std::milli>(Clock::now() - begun).count();
    };
    for (const Event& event : frame.events) {
        // Keeps the log's order: parts gathered so far are shown before another kind of call can
        // change the picture.
        if (event.tag != Tag::CopyPart && !parts.empty()) {
            timed([&] { canvas.ShowParts(parts); });
            parts.clear();
        }
        switch (event.tag) {
            case Tag::CreateTexture:
                canvas.CreateTexture(event.id, event.access, event.box.w, event.box.h);
                break;
            case Tag::UpdateTexture:
                canvas.UpdateTexture(event.id, event.box, event.pixels.data());
                break;
            case Tag::DestroyTexture:
                canvas.DestroyTexture(event.id);
                break;
            case Tag::TextureBlend:
                canvas.TextureBlend(event.id, event.value);
                break;
            case Tag::TextureScale:
                // Every scale mode other than nearest is played as smooth.
                canvas.TextureSmooth(event.id, event.value != SDL_ScaleModeNearest);
                break;
            case Tag::DrawBlend:
                canvas.DrawBlend(event.value);
                break;
            case Tag::DrawColor:
                canvas.DrawColor(event.color);
                break;
            case Tag::Geometry:
                canvas.Geometry(event.id, event.vertices, event.indices);
                break;
            case Tag::Copy:
                canvas.Copy(event.id, event.hasBox ? &event.box : nullptr, event.hasOther ? &event.other : nullptr);
                break;
            case Tag::Clip:
                canvas.Clip(event.hasBox ? &event.box : nullptr);
                break;
            case Tag::Viewport:
                canvas.Viewport(event.hasBox ? &event.box : nullptr);
                break;
            case Tag::Target:
                canvas.Target(event.id);
                break;
            case Tag::Clear:
                canvas.Clear();
                break;
            // Nobody looks at the pixels; the read is made again for its cost, which counts in the
            // frame's time but not in the time of showing.
            case Tag::ReadPixels:
                canvas.ReadPixels(event.hasBox ? &event.box : nullptr, readBack);
                break;
            case Tag::Present:
                timed([&] { canvas.Present(); });
                break;
            // With a height of 720, a box at y 100 that is 50 high gets its top at 720 - 100 - 50
            // = 570.
            case Tag::CopyPart:
                // Counted from the lower left, as OpenGL counts.
                parts.push_back({event.box.x, height - event.box.y - event.box.h, event.box.w, event.box.h});
                break;
            case Tag::PutImage:
                timed([&] { canvas.Put(event.box, event.pixels.data()); });
                break;
            case Tag::Flush:
                timed([&] { canvas.Flush(); });
                break;
        }
    }
    // A frame from LogReader has its CopyPart events at the end, so its parts are still waiting
    // here when the loop is done.
    if (!parts.empty()) {
        timed([&] { canvas.ShowParts(parts); });
    }
    return showing;
}

// Picks the value of the nearest rank without interpolating. For ten values, 0.5 gives index 9 ×
// 0.5 + 0.5 = 5, the sixth smallest, and 0.99 gives 9.41, cut to 9, the largest. The vector is
// taken by value because it is sorted here.
double Percentile(std::vector<double> values, double fraction) {
    // Without this, size() - 1 would wrap around to a huge number and there would be no element to
    // return.
    if (values.empty()) {
        return 0;
    }
    std::ranges::sort(values);
    const auto at = static_cast<size_t>(std::min<double>(values.size() - 1, fraction * (values.size() - 1) + 0.5));
    return values[at];
}

// The kernel keeps the highest resident size as VmHWM, in units of 1024 bytes. The file is
// searched word by word, and 0 is returned if the entry is not found.
double PeakMiB() {
    std::ifstream status("/proc/self/status");
    std::string key;
    double kib = 0;
    while (status >> key) {
        if (key == "VmHWM:" && status >> kib) {
            return kib / 1024;
        }
    }
    return 0;
}

// User and system time of all the process's threads so far. Work done in other processes, such as
// the X server, is not in it. Callers take the difference of two readings.
double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return time.tv_sec + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Cairo uses the vector's memory directly, so nothing is copied and the const_cast is for its
// signature. RGB24 ignores the top byte, so alpha has no effect on the picture.
void SavePng(const std::vector<uint32_t>& pixels, int width, int height, const std::string& path) {
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(pixels.data())), CAIRO_FORMAT_RGB24, width, height,
        width * static_cast<int>(sizeof(uint32_t)));
    cairo_surface_write_to_png(surface, path.c_str());
    cairo_surface_destroy(surface);
}

std::vector<uint32_t> LoadPng(const std::string& path, int& width, int& height) {
    cairo_surface_t* surface = cairo_image_surface_create_from_png(path.c_str());
    width = cairo_image_surface_get_width(surface);
    height = cairo_image_surface_get_height(surface);
    // Cairo gives the stride in bytes, but the rows below are stepped through in whole pixels.
    // Rows may be longer than the width, so they are copied one at a time into a packed vector.
    const int stride = cairo_image_surface_get_stride(surface) / static_cast<int>(sizeof(uint32_t));
    const auto* data = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface));
    std::vector<uint32_t> pixels;
    for (int row = 0; row < height; ++row) {
        pixels.insert(pixels.end(), data + static_cast<ptrdiff_t>(row) * stride,
                      data + static_cast<ptrdiff_t>(row) * stride + width);
    }
    cairo_surface_destroy(surface);
    return pixels;
}

/// The difference of two pictures of one size, channel by channel, and a picture of where they differ.
int Compare(const std::string& one, const std::string& other, const std::string& differences,
            const std::vector<int>& region) {
    int width = 0;
    int height = 0;
    int otherWidth = 0;
    int otherHeight = 0;
    const std::vector<uint32_t> a = LoadPng(one, width, height);
    const std::vector<uint32_t> b = LoadPng(other, otherWidth, otherHeight);
    // Pixels are matched by index, which needs equal sizes. A picture without pixels is refused as
    // well.
    if (width != otherWidth || height != otherHeight || a.empty()) {
        std::cerr << "the pictures differ in size\n";
        return EXIT_FAILURE;
    }
    std::array<int, 3> largest{};
    std::array<double, 3> sum{};
    size_t differing = 0;
    size_t beyondFour = 0;
    std::vector<uint32_t> map(a.size());
    size_t compared = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        const auto x = static_cast<int>(i % static_cast<size_t>(width));
        const auto y = static_cast<int>(i / static_cast<size_t>(width));
        // Without --region the vector is empty and all pixels are compared. The right and lower
        // edges are excluded: 10, 20, 100, 50 covers x 10 to 109 and y 20 to 69. Pixels outside
        // keep 0 in the map and come out black, like equal ones.
        if (region.size() == 4 &&
            (x < region[0] || y < region[1] || x >= region[0] + region[2] || y >= region[1] + region[3])) {
            continue;
        }
        ++compared;
        // The largest difference among the three channels, so that a pixel counts once however
        // many of its channels differ.
        int most = 0;
        for (int channel = 0; channel < 3; ++channel) {
            // Shifts of 16, 8 and 0 pick red, green and blue, in the order in which the totals are
            // printed.
            const int shift = 16 - 8 * channel;
            const int difference =
                std::abs(static_cast<int>((a[i] >> shift) & 0xFF) - static_cast<int>((b[i] >> shift) & 0xFF));
            largest[channel] = std::max(largest[channel], difference);
            sum[channel] += difference;
            most = std::max(most, difference);
        }
        differing += most > 0;
        beyondFour += most > 4;
        // Small differences are brightened to be visible: 1 becomes 8, 4 becomes 32, and from 32
        // on the shade stays at 255.
        const auto shade = static_cast<uint32_t>(std::min(255, most * 8));
        map[i] = 0xFF000000U | (shade << 16) | (shade << 8) | shade;
    }
    // A region that lies outside the picture compares nothing; dividing by at least 1 then gives
    // zeros.
    const double count = static_cast<double>(std::max<size_t>(compared, 1));
    std::cout << fmt::format(
                     "max R {} G {} B {}; mean R {:.3f} G {:.3f} B {:.3f}; pixels differing {:.2f} %, by more "
                     "than 4 {:.3f} %",
                     largest[0], largest[1], largest[2], sum[0] / count, sum[1] / count, sum[2] / count,
                     100.0 * differing / count, 100.0 * beyondFour / count)
              << std::endl;
    if (!differences.empty()) {
        SavePng(map, width, height, differences);
    }
    return EXIT_SUCCESS;
}

}  // namespace

// Either compares two pictures and stops, or plays a log on one canvas. Playing has an untimed
// stretch, if one is asked for, and then a timed one whose frame times, processor time and wall
// time are summed up at the end.
int main(int argc, char** argv) {
    std::string log;
    std::string way = "gl";
    std::string shots;
    std::vector<int> shotFrames;
    std::vector<std::string> compare;
    std::string differences;
    bool paced = true;
    int frames = INT32_MAX;
    double skipSeconds = 0;
    int width = 1280;
    int height = 720;
    CLI::App app("Plays a recorded draw log again, drawn by OpenGL or on the CPU, and times its frames.");
    app.add_option("--log", log, "The draw log");
    app.add_option("--way", way, "gl or cpu")->check(CLI::IsMember({"gl", "cpu"}));
    app.add_option("--shots", shots, "A folder for pictures of the frames given by --shot");
    app.add_option("--shot", shotFrames, "Frames to take pictures of");
    app.add_option("--compare", compare, "Two pictures to compare")->expected(2);
    app.add_option("--differences", differences, "Where --compare draws where the pictures differ");
    std::vector<int> region;
    app.add_option("--region", region, "Compares only this rectangle: x, y, width, height")->expected(4);
    // The exclamation mark makes the flag store false, so giving --flat-out turns pacing off.
    app.add_flag("!--flat-out", paced, "Does not wait for each frame's turn as it came in the log");
    app.add_option("--frames", frames, "Plays only so many frames");
    app.add_option("--skip-seconds", skipSeconds, "Plays the log's first seconds without timing them");
    double lastSeconds = 0;
    app.add_option("--last-seconds", lastSeconds, "Times only the log's last seconds");
    app.add_option("--width", width);
    app.add_option("--height", height);
    CLI11_PARSE(app, argc, argv);
    if (!compare.empty()) {
        return Compare(compare[0], compare[1], differences, region);
    }

    // The log's length is known only after reading it, so it is first read through without
    // playing. With 60 seconds of log and --last-seconds 10, the first 50 are skipped. This
    // replaces any --skip-seconds, and asking for more than the log holds skips nothing.
    if (lastSeconds > 0) {
        LogReader scan(log);
        Frame scanned;
        uint64_t first = 0;
        uint64_t last = 0;
        while (scan.Next(scanned)) {
            // Zero stands for no time, so frames without one change neither end of the span.
            first = first ? first : scanned.shownAt;
            last = scanned.shownAt ? scanned.shownAt : last;
        }
        skipSeconds = std::max(0.0, static_cast<double>(last - first) / 1e9 - lastSeconds);
    }
    // Taken after the scan, so that reading the log through does not count as time to open the
    // window.
    const Clock::time_point launched = Clock::now();
    LogReader reader(log);
    std::unique_ptr<Canvas> canvas;
    if (way == "gl") {
        canvas = std::make_unique<SdlCanvas>(width, height);
    } else {
        canvas = std::make_unique<SoftCanvas>(width, height);
    }
    const double openMilliseconds = std::chrono::duration<double, std::milli>(Clock::now() - launched).count();
    double firstFrameMilliseconds = -1;
    std::vector<double> all;
    std::vector<double> shows;
    std::array<std::vector<double>, 3> byKind;
    std::vector<uint32_t> readBack;
    Frame frame;
    uint64_t firstShown = 0;
    // One refresh at 60 Hz, about 16.67 milliseconds.
    constexpr double FrameNanoseconds = 1e9 / 60;
    // Pacing ties this moment to `firstShown` on the log's clock, so the two have to be moved
    // together.
    Clock::time_point start = Clock::now();
    double cpuAtStart = CpuSeconds();
    bool timing = skipSeconds <= 0;
    double shownPixels = 0;
    Clock::time_point wallAtStart = start;
    for (int index = 0; index < frames && reader.Next(frame); ++index) {
        if (frame.shownAt != 0 && firstShown == 0) {
            firstShown = frame.shownAt;
        }
        // Frames being skipped are played as fast as possible. Others wait for their refresh,
        // rounded down: a frame shown 40 ms after the first falls in tick 2 and begins at 33.3 ms.
        // If that moment has passed, the sleep returns at once and the frame is played late, not
        // dropped.
        if (paced && timing && frame.shownAt != 0) {
            const auto tick = std::floor(static_cast<double>(frame.shownAt - firstShown) / FrameNanoseconds);
            std::this_thread::sleep_until(start +
                                          std::chrono::nanoseconds(static_cast<int64_t>(tick * FrameNanoseconds)));
        }
        // Begun after the wait, so a frame's time holds its own calls and no sleeping.
        const Clock::time_point begun = Clock::now();
        const double showing = Play(*canvas, frame, height, readBack);
        const double milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - begun).count();
        if (firstFrameMilliseconds < 0) {
            firstFrameMilliseconds = std::chrono::duration<double, std::milli>(Clock::now() - launched).count();
        }
        // The pictures are taken once the frame's time is known, so saving them does not lengthen
        // it, though it does count in the wall and processor time. The index starts at 0 and
        // includes skipped frames.
        if (!shots.empty() && std::ranges::find(shotFrames, index) != shotFrames.end()) {
            SavePng(canvas->Snapshot(), width, height, fmt::format("{}/{}-{}.png", shots, way, index));
            SavePng(canvas->Shown(), width, height, fmt::format("{}/{}-shown-{}.png", shots, way, index));
        }
        if (!timing) {
            // The frame that reaches the limit is not timed itself; it sets the new starting
            // point. Without moving `firstShown` along with `start`, skipping 50 seconds would
            // make the next paced frame sleep for about 50 seconds.
            if (frame.shownAt != 0 && static_cast<double>(frame.shownAt - firstShown) / 1e9 >= skipSeconds) {
                timing = true;
                cpuAtStart = CpuSeconds();
                wallAtStart = start = Clock::now();
                firstShown = frame.shownAt;
            }
            continue;
        }
        all.push_back(milliseconds);
        shows.push_back(showing);
        byKind[static_cast<size_t>(frame.kind)].push_back(milliseconds);
        shownPixels += frame.shownPixels;
    }
    // Includes the waits between paced frames, so the figure below is the average load at the
    // log's own speed: 2.5 seconds of processor time over 10 seconds gives 0.25 cores.
    const double wall = std::chrono::duration<double>(Clock::now() - wallAtStart).count();
    const double cores = (CpuSeconds() - cpuAtStart) / wall;
    // An empty group is normal, as a log need not contain every kind of frame. It prints zeros,
    // and the check keeps the end iterator from being dereferenced.
    const auto summary = [](const std::vector<double>& times) {
        return fmt::format("{} frames, median {:.2f}, p99 {:.2f}, longest {:.2f} ms", times.size(),
                           Percentile(times, 0.5), Percentile(times, 0.99),
                           times.empty() ? 0 : *std::ranges::max_element(times));
    };
    std::cout << way << ": all " << summary(all) << std::endl;
    std::cout << way << ": of which showing " << summary(shows) << std::endl;
    std::cout << way << ": whole " << summary(byKind[0]) << std::endl;
    std::cout << way << ": partial " << summary(byKind[1]) << std::endl;
    std::cout << way << ": kept parts only " << summary(byKind[2]) << std::endl;
    std::cout << fmt::format("{}: {:.3f} cores over {:.1f} s; peak memory {:.1f} MiB; {:.2f} M pixels shown", way,
                             cores, wall, PeakMiB(), shownPixels / 1e6)
              << std::endl;
    std::cout << fmt::format("{}: window ready to draw in {:.1f} ms, first frame shown at {:.1f} ms", way,
                             openMilliseconds, firstFrameMilliseconds)
              << std::endl;
    return EXIT_SUCCESS;
}
