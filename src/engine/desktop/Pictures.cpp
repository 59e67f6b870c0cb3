#include "engine/desktop/Pictures.h"

#include <SDL_image.h>
#include <librsvg/rsvg.h>
#include <pango/pangocairo.h>

#include <fmt/format.h>

#include <atomic>
#include <limits>
#include <mutex>
#include <optional>
#include <sstream>

#include "engine/desktop/Handle.h"
#include "engine/desktop/Typeface.h"
#include "engine/services/Files.h"

namespace Engine::Desktop::Pictures {
namespace {

using CairoSurface = Handle<cairo_surface_t, cairo_surface_destroy>;
using SdlSurface = Handle<SDL_Surface, SDL_FreeSurface>;

void ThrowIfSet(GError* error) {
    if (const Handle<GError, g_error_free> owned{error}) {
        throw std::runtime_error(owned->message);
    }
}

std::string StyleThatHides(const std::string& ids) {
    std::string style;
    std::istringstream words(ids);
    for (std::string id; words >> id;) {
        style += "[id=\"" + id + "\"] { display: none !important; }";
    }
    return style;
}

/// Counts the calls to `ForgetFonts`.
std::atomic<uint32_t> fontsForgotten = 0;

/// The texts of SVG pictures are set with the thread's own font map, which keeps what it has made until it goes.
void RenewFontsIfForgotten() {
    // Starts at a count that `fontsForgotten` does not hold, so a thread's first picture sets its font map aside,
    // which costs nothing while it has none. A value other than 0 also puts the variable among the initialised
    // thread-local data, inside a mapped segment: the linker can place zero-filled thread-local data at the start of
    // the read-only-after-relocation range in a page that no segment maps, and the program then fails to load.
    thread_local uint32_t renewed = std::numeric_limits<uint32_t>::max();
    if (const uint32_t forgotten = fontsForgotten.load(std::memory_order_relaxed); renewed != forgotten) {
        renewed = forgotten;
        pango_cairo_font_map_set_default(nullptr);
    }
}

void PaintSvg(cairo_t* cairo, const std::string& file, Vec2 nativeSize, const std::string& hidden) {
    PreferSubsetTypeface();
    RenewFontsIfForgotten();
    GError* error = nullptr;
    const Handle<GFile, g_object_unref> source(g_file_new_for_path(file.c_str()));
    const Handle<RsvgHandle, g_object_unref> svg(
        rsvg_handle_new_from_gfile_sync(source.get(), RSVG_HANDLE_FLAGS_NONE, nullptr, &error));
    ThrowIfSet(error);
    if (const std::string style = StyleThatHides(hidden); !style.empty()) {
        rsvg_handle_set_stylesheet(svg.get(), reinterpret_cast<const guint8*>(style.data()), style.size(), &error);
        ThrowIfSet(error);
    }
    const RsvgRectangle viewport{0, 0, nativeSize.x, nativeSize.y};
    rsvg_handle_render_document(svg.get(), cairo, &viewport, &error);
    ThrowIfSet(error);
}

/// For reading only.
CairoSurface View(const Bitmap& bitmap, cairo_format_t format) {
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(bitmap.pixels.data()));
    return CairoSurface(cairo_image_surface_create_for_data(bytes, format, bitmap.width, bitmap.height,
                                                            bitmap.width * sizeof(uint32_t)));
}

SdlSurface DecodeToSurface(std::string_view bytes) {
    static std::mutex mutex;  // The decoders set themselves up on first use, without a lock.
    const std::lock_guard lock(mutex);
    const Handle<SDL_RWops, SDL_RWclose> stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
    if (!stream || !(IMG_isPNG(stream.get()) || IMG_isJPG(stream.get()))) {
        throw std::runtime_error("not a PNG or JPEG picture");
    }
    return SdlSurface(IMG_Load_RW(stream.get(), SDL_FALSE));
}

uint32_t BigEndian(std::string_view bytes, size_t at, size_t length) {
    uint32_t number = 0;
    for (size_t i = at; i < at + length; ++i) {
        number = number << 8 | static_cast<uint8_t>(bytes[i]);
    }
    return number;
}

/// From the header that PNG puts first.
std::optional<Vec2> PngSize(std::string_view bytes) {
    constexpr std::string_view Signature("\x89PNG\r\n\x1a\n", 8);
    if (bytes.size() < 24 || !bytes.starts_with(Signature) || bytes.substr(12, 4) != "IHDR") {
        return {};
    }
    return Vec2(static_cast<float>(BigEndian(bytes, 16, 4)), static_cast<float>(BigEndian(bytes, 20, 4)));
}

/// From the first frame header, found by walking the segments before it.
std::optional<Vec2> JpegSize(std::string_view bytes) {
    if (!bytes.starts_with("\xFF\xD8")) {
        return {};
    }
    for (size_t at = 2; at + 9 <= bytes.size();) {
        if (static_cast<uint8_t>(bytes[at]) != 0xFF) {
            return {};
        }
        const auto marker = static_cast<uint8_t>(bytes[at + 1]);
        const bool standalone = marker == 0xFF || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8);
        if (standalone) {
            at += marker == 0xFF ? 1 : 2;
            continue;
        }
        // Frame headers are C0 to CF, except those three, which are tables and an extension.
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
            return Vec2(static_cast<float>(BigEndian(bytes, at + 7, 2)),
                        static_cast<float>(BigEndian(bytes, at + 5, 2)));
        }
        at += 2 + BigEndian(bytes, at + 2, 2);
    }
    return {};
}

/// The size that a PNG's or JPEG's header gives.
std::optional<Vec2> HeaderSize(std::string_view bytes) {
    const std::optional<Vec2> png = PngSize(bytes);
    return png ? png : JpegSize(bytes);
}

/// Width times height, as the header says, without decoding; 0 if there is no header that tells.
uint64_t PixelsOf(std::string_view bytes) {
    const std::optional<Vec2> size = HeaderSize(bytes);
    return size ? static_cast<uint64_t>(size->x) * static_cast<uint64_t>(size->y) : 0;
}

}  // namespace

Bitmap Rasterise(const std::string& file, Vec2 nativeSize, const std::string& hidden, Vec2 size) {
    return Bitmap::Paint(size, [&](cairo_t* cairo) {
        if (file.ends_with(".svg")) {
            cairo_scale(cairo, static_cast<double>(size.x) / nativeSize.x, static_cast<double>(size.y) / nativeSize.y);
            PaintSvg(cairo, file, nativeSize, hidden);
        } else {
            Stretch(cairo, Decode(Files::ReadFile(file)), {{}, size});
        }
    });
}

Bitmap Decode(std::string_view bytes, uint64_t mostPixels) {
    constexpr Uint32 Format = SDL_PIXELFORMAT_ARGB8888;
    if (mostPixels > 0) {
        const uint64_t pixels = PixelsOf(bytes);
        if (pixels == 0 || pixels > mostPixels) {
            throw std::runtime_error(fmt::format("it has {} pixels, not 1 to {}", pixels, mostPixels));
        }
    }
    const SdlSurface decoded = DecodeToSurface(bytes);
    const SdlSurface straight(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), Format, 0) : nullptr);
    if (!straight) {
        throw std::runtime_error(SDL_GetError());
    }
    Bitmap bitmap(Vec2(straight->w, straight->h));
    SDL_PremultiplyAlpha(bitmap.width, bitmap.height, Format, straight->pixels, straight->pitch, Format,
                         bitmap.pixels.data(), bitmap.width * sizeof(uint32_t));
    return bitmap;
}

Vec2 SizeOf(std::string_view bytes) {
    const std::optional<Vec2> size = HeaderSize(bytes);
    if (size && size->x > 0 && size->y > 0) {
        return *size;
    }
    return Decode(bytes).Box().Size();
}

void Stretch(cairo_t* cairo, const Bitmap& bitmap, const Rect& area) {
    if (area.Empty()) {
        return;
    }
    cairo_save(cairo);
    cairo_translate(cairo, area.min.x, area.min.y);
    cairo_scale(cairo, static_cast<double>(area.Size().x) / bitmap.width,
                static_cast<double>(area.Size().y) / bitmap.height);
    cairo_set_source_surface(cairo, View(bitmap, CAIRO_FORMAT_ARGB32).get(), 0, 0);
    cairo_pattern_set_extend(cairo_get_source(cairo), CAIRO_EXTEND_PAD);
    cairo_rectangle(cairo, 0, 0, bitmap.width, bitmap.height);
    cairo_fill(cairo);
    cairo_restore(cairo);
}

void SavePng(const Bitmap& bitmap, const std::string& file) {
    if (cairo_surface_write_to_png(View(bitmap, CAIRO_FORMAT_RGB24).get(), file.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot write " + file);
    }
}

void ForgetFonts() {
    fontsForgotten.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace Engine::Desktop::Pictures
