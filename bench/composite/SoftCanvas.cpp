#include "SoftCanvas.h"

#include "WindowPixels.h"

#include "TurnedQuad.h"

#include <SDL_blendmode.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <fmt/format.h>
#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstring>
#include <iostream>
#include <stdexcept>

namespace {

constexpr uint8_t Opaque = 255;

/// SOFT_THREADS, or 4.
int BandCount() {
    constexpr int Default = 4;
    const char* asked = std::getenv("SOFT_THREADS");
    return asked ? std::max(1, std::atoi(asked)) : Default;
}

pixman_fixed_t Fixed(float value) {
    return pixman_double_to_fixed(value);
}

/// Four vertices drawn as the two triangles 0 1 2 and 0 2 3.
bool IsQuad(const std::vector<DrawLog::Vertex>& v, const std::vector<int>& indices) {
    constexpr std::array<int, 6> Quad{0, 1, 2, 0, 2, 3};
    return v.size() == 4 && indices.size() == Quad.size() && std::equal(Quad.begin(), Quad.end(), indices.begin());
}

/// Whether the quad is an upright rectangle.
bool IsUprightQuad(const std::vector<DrawLog::Vertex>& v, const std::vector<int>& indices) {
    if (!IsQuad(v, indices)) {
        return false;
    }
    return (v[0].y == v[1].y && v[1].x == v[2].x && v[2].y == v[3].y && v[3].x == v[0].x) ||
           (v[0].x == v[1].x && v[1].y == v[2].y && v[2].x == v[3].x && v[3].y == v[0].y);
}

/// The pixels whose centres lie within [from, to), as OpenGL fills them.
std::pair<int, int> Covered(float from, float to) {
    return {static_cast<int>(std::ceil(std::min(from, to) - 0.5f)),
            static_cast<int>(std::ceil(std::max(from, to) - 0.5f))};
}

pixman_color_t ColorOf(const uint8_t color[4]) {
    constexpr uint16_t Widen = 257;
    return {static_cast<uint16_t>(color[0] * Widen), static_cast<uint16_t>(color[1] * Widen),
            static_cast<uint16_t>(color[2] * Widen), static_cast<uint16_t>(color[3] * Widen)};
}

/// The texture's place for each pixel of the target: the affine map that takes the first triangle's corners to its
/// texels. False when the triangle has no area.
bool MapOf(const DrawLog::Vertex& a, const DrawLog::Vertex& b, const DrawLog::Vertex& c, float dx, float dy, int tw,
           int th, pixman_f_transform& map) {
    const double px1 = b.x - a.x, py1 = b.y - a.y, px2 = c.x - a.x, py2 = c.y - a.y;
    const double det = px1 * py2 - px2 * py1;
    if (std::abs(det) < 1e-12) {
        return false;
    }
    const double tu1 = (b.u - a.u) * tw, tv1 = (b.v - a.v) * th, tu2 = (c.u - a.u) * tw, tv2 = (c.v - a.v) * th;
    // M = T · P⁻¹
    const double i00 = py2 / det, i01 = -px2 / det, i10 = -py1 / det, i11 = px1 / det;
    const double m00 = tu1 * i00 + tu2 * i10, m01 = tu1 * i01 + tu2 * i11;
    const double m10 = tv1 * i00 + tv2 * i10, m11 = tv1 * i01 + tv2 * i11;
    const double ax = a.x + dx, ay = a.y + dy;
    map = {{{m00, m01, a.u * tw - m00 * ax - m01 * ay}, {m10, m11, a.v * th - m10 * ax - m11 * ay}, {0, 0, 1}}};
    return true;
}

}  // namespace

SoftCanvas::Span SoftCanvas::Span::Meet(const Span& other) const {
    return {std::max(x0, other.x0), std::max(y0, other.y0), std::min(x1, other.x1), std::min(y1, other.y1)};
}

SoftCanvas::SoftCanvas(int width, int height)
    : width(width), height(height), bands(BandCount()), profile(std::getenv("SOFT_PROFILE") != nullptr) {
    const auto compose = [](SDL_BlendFactor source, SDL_BlendFactor target, SDL_BlendFactor sourceAlpha) {
        return static_cast<uint32_t>(SDL_ComposeCustomBlendMode(source, target, SDL_BLENDOPERATION_ADD, sourceAlpha,
                                                                target, SDL_BLENDOPERATION_ADD));
    };
    over = compose(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDFACTOR_ONE);
    add = compose(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ZERO);
    mask = compose(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDFACTOR_ZERO);

    Display* x11 = XOpenDisplay(nullptr);
    if (!x11 || !XShmQueryExtension(x11)) {
        throw std::runtime_error("no display with shared memory");
    }
    display = x11;
    const int screenNumber = DefaultScreen(x11);
    Visual* visual = DefaultVisual(x11, screenNumber);
    const int depth = DefaultDepth(x11, screenNumber);
    const int left = (DisplayWidth(x11, screenNumber) - width) / 2;
    const int top = (DisplayHeight(x11, screenNumber) - height) / 2;
    window = XCreateSimpleWindow(x11, RootWindow(x11, screenNumber), left, top, width, height, 0, 0, 0);
    XSelectInput(x11, window, StructureNotifyMask);
    XMapWindow(x11, window);
    for (XEvent event; XNextEvent(x11, &event) == 0 && event.type != MapNotify;) {
    }
    gc = XCreateGC(x11, window, 0, nullptr);

    auto* info = new XShmSegmentInfo{};
    shmInfo = info;
    XImage* made = XShmCreateImage(x11, visual, depth, ZPixmap, nullptr, info, width, height);
    info->shmid = shmget(IPC_PRIVATE, static_cast<size_t>(made->bytes_per_line) * height, IPC_CREAT | 0600);
    info->shmaddr = made->data = static_cast<char*>(shmat(info->shmid, nullptr, 0));
    info->readOnly = False;
    XShmAttach(x11, info);
    XSync(x11, False);
    // Gone once both sides let go of it.
    shmctl(info->shmid, IPC_RMID, nullptr);
    image = made;
    screen = pixman_image_create_bits(PIXMAN_x8r8g8b8, width, height, reinterpret_cast<uint32_t*>(made->data),
                                      made->bytes_per_line);
    screenView.viewport = {0, 0, width, height};
}

SoftCanvas::~SoftCanvas() {
    if (profile) {
        std::vector<std::pair<std::string, Cost>> sorted(costs.begin(), costs.end());
        std::ranges::sort(sorted,
                          [](const auto& a, const auto& b) { return a.second.milliseconds > b.second.milliseconds; });
        for (const auto& [kind, cost] : sorted) {
            std::cerr << fmt::format("{:10.1f} ms {:8} draws {:8.1f} Mpx {:6.2f} ns/px  {}\n", cost.milliseconds,
                                     cost.count, cost.pixels / 1e6,
                                     cost.milliseconds * 1e6 / std::max(1.0, cost.pixels), kind);
        }
    }
    for (auto& [id, texture] : textures) {
        pixman_image_unref(texture.image);
    }
    pixman_image_unref(screen);
    auto* x11 = static_cast<Display*>(display);
    auto* info = static_cast<XShmSegmentInfo*>(shmInfo);
    XShmDetach(x11, info);
    auto* made = static_cast<XImage*>(image);
    made->data = nullptr;
    XDestroyImage(made);
    shmdt(info->shmaddr);
    delete info;
    XFreeGC(x11, static_cast<GC>(gc));
    XDestroyWindow(x11, window);
    XCloseDisplay(x11);
}

/// An image of that size over memory kept from one use to the next, with whatever pixels it had.
pixman_image_t* SoftCanvas::Scratch(size_t which, int w, int h) {
    std::vector<uint32_t>& pixels = scratch[which];
    pixels.resize(std::max(pixels.size(), static_cast<size_t>(w) * h));
    return pixman_image_create_bits(PIXMAN_a8r8g8b8, w, h, pixels.data(), w * static_cast<int>(sizeof(uint32_t)));
}

SoftCanvas::Texture* SoftCanvas::Find(uint32_t id) {
    const auto found = textures.find(id);
    return found == textures.end() ? nullptr : &found->second;
}

void SoftCanvas::CreateTexture(uint32_t id, int /*access*/, int textureWidth, int textureHeight) {
    DestroyTexture(id);
    Texture& texture = textures[id];
    texture.image = pixman_image_create_bits(PIXMAN_a8r8g8b8, textureWidth, textureHeight, nullptr, 0);
    texture.width = textureWidth;
    texture.height = textureHeight;
    // As SDL does for a texture with alpha.
    texture.blend = SDL_BLENDMODE_BLEND;
    pixman_image_set_repeat(texture.image, PIXMAN_REPEAT_PAD);
}

void SoftCanvas::UpdateTexture(uint32_t id, const DrawLog::Box& box, const uint32_t* pixels) {
    Texture* texture = Find(id);
    if (!texture) {
        return;
    }
    uint32_t* bits = pixman_image_get_data(texture->image);
    const int stride = pixman_image_get_stride(texture->image) / static_cast<int>(sizeof(uint32_t));
    for (int row = 0; row < box.h; ++row) {
        std::memcpy(bits + static_cast<ptrdiff_t>(box.y + row) * stride + box.x,
                    pixels + static_cast<ptrdiff_t>(row) * box.w, static_cast<size_t>(box.w) * sizeof(uint32_t));
    }
}

void SoftCanvas::DestroyTexture(uint32_t id) {
    if (Texture* texture = Find(id)) {
        pixman_image_unref(texture->image);
        textures.erase(id);
    }
}

void SoftCanvas::TextureBlend(uint32_t id, uint32_t mode) {
    if (Texture* texture = Find(id)) {
        texture->blend = mode;
    }
}

void SoftCanvas::TextureSmooth(uint32_t id, bool smooth) {
    if (Texture* texture = Find(id)) {
        texture->smooth = smooth;
    }
}

void SoftCanvas::DrawColor(const uint8_t color[4]) {
    std::copy(color, color + 4, drawColor);
}

pixman_image_t* SoftCanvas::Destination() const {
    if (target == 0) {
        return screen;
    }
    const auto found = textures.find(target);
    return found == textures.end() ? nullptr : found->second.image;
}

SoftCanvas::Span SoftCanvas::Bounds() const {
    pixman_image_t* destination = Destination();
    return {0, 0, pixman_image_get_width(destination), pixman_image_get_height(destination)};
}

SoftCanvas::Span SoftCanvas::Reach() const {
    const View& view = target == 0 ? screenView : targetView;
    const DrawLog::Box& port = view.viewport;
    Span reach = Bounds().Meet({port.x, port.y, port.x + port.w, port.y + port.h});
    if (view.clipped) {
        const DrawLog::Box& clip = view.clip;
        reach = reach.Meet({port.x + clip.x, port.y + clip.y, port.x + clip.x + clip.w, port.y + clip.y + clip.h});
    }
    return reach;
}

pixman_op_t SoftCanvas::OperatorOf(uint32_t mode, bool& known) const {
    known = true;
    if (mode == over || mode == SDL_BLENDMODE_BLEND) {
        return PIXMAN_OP_OVER;
    }
    if (mode == add) {
        return PIXMAN_OP_ADD;
    }
    if (mode == mask) {
        return PIXMAN_OP_IN_REVERSE;
    }
    known = mode == SDL_BLENDMODE_NONE;
    return PIXMAN_OP_SRC;
}

void SoftCanvas::Geometry(uint32_t textureId, const std::vector<DrawLog::Vertex>& vertices,
                          const std::vector<int>& indices) {
    if (!profile) {
        Draw(textureId, vertices, indices);
        return;
    }
    const auto begun = std::chrono::steady_clock::now();
    lastKind.clear();
    Draw(textureId, vertices, indices);
    Cost& cost = costs[lastKind];
    cost.milliseconds += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begun).count();
    ++cost.count;
    cost.pixels += lastPixels;
}

void SoftCanvas::Draw(uint32_t textureId, const std::vector<DrawLog::Vertex>& vertices,
                      const std::vector<int>& indices) {
    if (vertices.size() < 3 || !Destination()) {
        return;
    }
    Texture* texture = textureId ? Find(textureId) : nullptr;
    if (textureId && !texture) {
        return;
    }
    bool known = false;
    const pixman_op_t op = OperatorOf(texture ? texture->blend : drawBlend, known);
    const View& view = target == 0 ? screenView : targetView;
    const auto dx = static_cast<float>(view.viewport.x);
    const auto dy = static_cast<float>(view.viewport.y);
    const uint8_t* color = vertices.front().color;
    const pixman_color_t tint = ColorOf(color);
    const bool white = color[0] == Opaque && color[1] == Opaque && color[2] == Opaque && color[3] == Opaque;
    const bool grey = color[0] == color[3] && color[1] == color[3] && color[2] == color[3];

    std::vector<int> order = indices;
    if (order.empty()) {
        order.resize(vertices.size() - vertices.size() % 3);
        for (size_t i = 0; i < order.size(); ++i) {
            order[i] = static_cast<int>(i);
        }
    }
    Span box{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
    for (const DrawLog::Vertex& vertex : vertices) {
        box.x0 = std::min(box.x0, static_cast<int>(std::floor(vertex.x + dx)));
        box.y0 = std::min(box.y0, static_cast<int>(std::floor(vertex.y + dy)));
        box.x1 = std::max(box.x1, static_cast<int>(std::ceil(vertex.x + dx)));
        box.y1 = std::max(box.y1, static_cast<int>(std::ceil(vertex.y + dy)));
    }
    const bool upright = IsUprightQuad(vertices, order);
    if (upright) {
        const auto [x0, x1] = Covered(vertices[0].x + dx, vertices[2].x + dx);
        const auto [y0, y1] = Covered(vertices[0].y + dy, vertices[2].y + dy);
        box = {x0, y0, x1, y1};
    }
    const Span reach = box.Meet(Reach());
    if (reach.Empty()) {
        return;
    }
    const int w = reach.x1 - reach.x0;
    const int h = reach.y1 - reach.y0;
    if (profile) {
        lastPixels = static_cast<double>(w) * h;
        const char* tinted = white ? "white" : grey ? "grey" : "colour";
        lastKind = fmt::format("op {} {} {} {}", static_cast<int>(op),
                               texture ? (texture->smooth ? "smooth" : "nearest") : "fill",
                               upright ? "upright" : "turned", tinted);
    }

    pixman_f_transform map{};
    if (texture && texture->smooth && !upright && (op == PIXMAN_OP_OVER || op == PIXMAN_OP_ADD) &&
        MapOf(vertices[order[0]], vertices[order[1]], vertices[order[2]], dx, dy, texture->width, texture->height,
              map)) {
        DrawTurned(*texture, vertices, order, map, color, op == PIXMAN_OP_OVER, reach, dx, dy);
        return;
    }

    // The source, sampled at the target's pixels, and the mask that the tint makes of it.
    pixman_image_t* source = nullptr;
    pixman_image_t* tintMask = nullptr;
    int sourceX = reach.x0;
    int sourceY = reach.y0;
    if (!texture) {
        source = pixman_image_create_solid_fill(&tint);
    } else {
        if (!MapOf(vertices[order[0]], vertices[order[1]], vertices[order[2]], dx, dy, texture->width, texture->height,
                   map)) {
            return;
        }
        source = pixman_image_ref(texture->image);
        constexpr double Tolerance = 1e-6;
        const bool shifted = std::abs(map.m[0][0] - 1) < Tolerance && std::abs(map.m[1][1] - 1) < Tolerance &&
                             std::abs(map.m[0][1]) < Tolerance && std::abs(map.m[1][0]) < Tolerance &&
                             std::abs(map.m[0][2] - std::round(map.m[0][2])) < 1e-3 &&
                             std::abs(map.m[1][2] - std::round(map.m[1][2])) < 1e-3;
        if (profile) {
            lastKind += shifted                                                          ? " shifted"
                        : (std::abs(map.m[0][1]) < 1e-6 && std::abs(map.m[1][0]) < 1e-6) ? " scaled"
                                                                                         : " affine";
        }
        if (shifted) {
            pixman_image_set_transform(source, nullptr);
            sourceX += static_cast<int>(std::round(map.m[0][2]));
            sourceY += static_cast<int>(std::round(map.m[1][2]));
        } else {
            pixman_transform fixed;
            pixman_transform_from_pixman_f_transform(&fixed, &map);
            pixman_image_set_transform(source, &fixed);
        }
        pixman_image_set_filter(source, texture->smooth ? PIXMAN_FILTER_BILINEAR : PIXMAN_FILTER_NEAREST, nullptr, 0);
        if (!white) {
            tintMask = pixman_image_create_solid_fill(&tint);
            pixman_image_set_component_alpha(tintMask, !grey);
        }
    }
    // A colour that is not a grey scales each channel on its own, and blending over takes only its alpha: the tinted
    // source is made apart first. Replacing and adding take the colour channel by channel, as pixman does.
    const bool byChannel = upright && (op == PIXMAN_OP_SRC || op == PIXMAN_OP_ADD);
    if (tintMask && !grey && !byChannel) {
        pixman_image_t* tinted = Scratch(0, w, h);
        pixman_image_composite32(PIXMAN_OP_SRC, source, tintMask, tinted, sourceX, sourceY, 0, 0, 0, 0, w, h);
        pixman_image_unref(source);
        pixman_image_unref(tintMask);
        tintMask = nullptr;
        source = tinted;
        sourceX = sourceY = 0;
    }
    pixman_image_t* destination = Destination();
    if (upright) {
        pixman_image_composite32(op, source, tintMask, destination, sourceX, sourceY, 0, 0, reach.x0, reach.y0, w, h);
    } else {
        if (tintMask) {
            pixman_image_t* tinted = Scratch(0, w, h);
            pixman_image_composite32(PIXMAN_OP_SRC, source, tintMask, tinted, sourceX, sourceY, 0, 0, 0, 0, w, h);
            pixman_image_unref(source);
            source = tinted;
            sourceX = sourceY = 0;
        }
        // Triangles are given in the target's pixels; the source's pixel (0, 0) falls on (sourceX - reach.x0, ...).
        std::vector<pixman_triangle_t> triangles;
        for (size_t i = 0; i + 2 < order.size(); i += 3) {
            const auto point = [&](int index) {
                const DrawLog::Vertex& v = vertices[static_cast<size_t>(index)];
                return pixman_point_fixed_t{Fixed(v.x + dx), Fixed(v.y + dy)};
            };
            triangles.push_back({point(order[i]), point(order[i + 1]), point(order[i + 2])});
        }
        Triangles(op, source, sourceX - reach.x0, sourceY - reach.y0, triangles, reach);
    }
    pixman_image_unref(source);
    if (tintMask) {
        pixman_image_unref(tintMask);
    }
}

void SoftCanvas::DrawTurned(const Texture& texture, const std::vector<DrawLog::Vertex>& vertices,
                            const std::vector<int>& order, const pixman_f_transform& map, const uint8_t color[4],
                            bool over, const Span& reach, float dx, float dy) {
    pixman_image_t* destination = Destination();
    const TurnedQuad::Image target{pixman_image_get_data(destination),
                                   pixman_image_get_stride(destination) / static_cast<int>(sizeof(uint32_t)),
                                   pixman_image_get_width(destination), pixman_image_get_height(destination)};
    const TurnedQuad::Image source{pixman_image_get_data(texture.image),
                                   pixman_image_get_stride(texture.image) / static_cast<int>(sizeof(uint32_t)),
                                   texture.width, texture.height};
    const TurnedQuad::Map toTexels{map.m[0][0], map.m[0][1], map.m[0][2], map.m[1][0], map.m[1][1], map.m[1][2]};
    const int clip[4] = {reach.x0, reach.y0, reach.x1, reach.y1};
    const auto corner = [&](int index) {
        const DrawLog::Vertex& vertex = vertices[static_cast<size_t>(index)];
        return TurnedQuad::Point{vertex.x + dx, vertex.y + dy};
    };
    const TurnedQuad::Blend blend = over ? TurnedQuad::Blend::Over : TurnedQuad::Blend::Add;
    std::vector<std::vector<TurnedQuad::Point>> polygons;
    if (IsQuad(vertices, order)) {
        polygons.push_back({corner(0), corner(1), corner(2), corner(3)});
    } else {
        for (size_t i = 0; i + 2 < order.size(); i += 3) {
            polygons.push_back({corner(order[i]), corner(order[i + 1]), corner(order[i + 2])});
        }
    }
    const auto draw = [&](int band) {
        for (const auto& polygon : polygons) {
            TurnedQuad::Draw(target, source, polygon, toTexels, color, blend, clip, band, bands.Count());
        }
    };
    // Sharing a small picture out costs more than it gains.
    constexpr double SharedFrom = 16 * 1024;
    if (static_cast<double>(reach.x1 - reach.x0) * (reach.y1 - reach.y0) >= SharedFrom) {
        bands.Run(draw);
    } else {
        TurnedQuad::Draw(target, source, polygons.front(), toTexels, color, blend, clip);
        for (size_t i = 1; i < polygons.size(); ++i) {
            TurnedQuad::Draw(target, source, polygons[i], toTexels, color, blend, clip);
        }
    }
}

/// Pixman sets every pixel of the destination in the triangles' bounds for an operator by which a clear source clears
/// the destination, where OpenGL leaves those outside the triangles alone: the result is made apart, and laid in the
/// triangles only.
void SoftCanvas::Triangles(pixman_op_t op, pixman_image_t* source, int sourceX, int sourceY,
                           const std::vector<pixman_triangle_t>& triangles, const Span& reach) {
    pixman_image_t* destination = Destination();
    pixman_region32_t clip;
    pixman_region32_init_rect(&clip, reach.x0, reach.y0, reach.x1 - reach.x0, reach.y1 - reach.y0);
    pixman_image_set_clip_region32(destination, &clip);
    const auto count = static_cast<int>(triangles.size());
    if (op == PIXMAN_OP_OVER || op == PIXMAN_OP_ADD) {
        pixman_composite_triangles(op, source, destination, PIXMAN_a1, sourceX, sourceY, 0, 0, count, triangles.data());
    } else {
        const int w = reach.x1 - reach.x0;
        const int h = reach.y1 - reach.y0;
        pixman_image_t* result = Scratch(1, w, h);
        pixman_image_composite32(PIXMAN_OP_SRC, destination, nullptr, result, reach.x0, reach.y0, 0, 0, 0, 0, w, h);
        pixman_image_composite32(op, source, nullptr, result, sourceX + reach.x0, sourceY + reach.y0, 0, 0, 0, 0, w, h);
        constexpr pixman_color_t White{0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF};
        pixman_image_t* white = pixman_image_create_solid_fill(&White);
        pixman_composite_triangles(PIXMAN_OP_OUT_REVERSE, white, destination, PIXMAN_a1, 0, 0, 0, 0, count,
                                   triangles.data());
        pixman_composite_triangles(PIXMAN_OP_ADD, result, destination, PIXMAN_a1, -reach.x0, -reach.y0, 0, 0, count,
                                   triangles.data());
        pixman_image_unref(white);
        pixman_image_unref(result);
    }
    pixman_image_set_clip_region32(destination, nullptr);
    pixman_region32_fini(&clip);
}

void SoftCanvas::Copy(uint32_t textureId, const DrawLog::Box* source, const DrawLog::Box* target) {
    Texture* texture = Find(textureId);
    if (!texture) {
        return;
    }
    const View& view = this->target == 0 ? screenView : targetView;
    const DrawLog::Box from = source ? *source : DrawLog::Box{0, 0, texture->width, texture->height};
    const DrawLog::Box to = target ? *target : DrawLog::Box{0, 0, view.viewport.w, view.viewport.h};
    const auto vertex = [&](int corner) {
        const float fx = corner == 1 || corner == 2 ? 1.f : 0.f;
        const float fy = corner >= 2 ? 1.f : 0.f;
        return DrawLog::Vertex{static_cast<float>(to.x) + fx * static_cast<float>(to.w),
                               static_cast<float>(to.y) + fy * static_cast<float>(to.h),
                               {Opaque, Opaque, Opaque, Opaque},
                               (static_cast<float>(from.x) + fx * static_cast<float>(from.w)) / texture->width,
                               (static_cast<float>(from.y) + fy * static_cast<float>(from.h)) / texture->height};
    };
    Geometry(textureId, {vertex(0), vertex(1), vertex(2), vertex(3)}, {0, 1, 2, 0, 2, 3});
}

void SoftCanvas::Clip(const DrawLog::Box* box) {
    View& view = target == 0 ? screenView : targetView;
    view.clipped = box != nullptr;
    view.clip = box ? *box : DrawLog::Box{};
}

void SoftCanvas::Viewport(const DrawLog::Box* box) {
    View& view = target == 0 ? screenView : targetView;
    const Span bounds = Bounds();
    view.viewport = box ? *box : DrawLog::Box{0, 0, bounds.x1, bounds.y1};
}

void SoftCanvas::Target(uint32_t texture) {
    target = Find(texture) ? texture : 0;
    if (target != 0) {
        const Span bounds = Bounds();
        targetView = {{0, 0, bounds.x1, bounds.y1}, false, {}};
    }
}

/// The whole target, whatever the viewport and the clip rectangle.
void SoftCanvas::Clear() {
    const pixman_color_t color = ColorOf(drawColor);
    const Span bounds = Bounds();
    const pixman_box32_t box{0, 0, bounds.x1, bounds.y1};
    pixman_image_fill_boxes(PIXMAN_OP_SRC, Destination(), &color, 1, &box);
}

void SoftCanvas::ReadPixels(const DrawLog::Box* box, std::vector<uint32_t>& pixels) {
    pixman_image_t* destination = Destination();
    const DrawLog::Box area = box ? *box : DrawLog::Box{0, 0, width, height};
    pixels.resize(static_cast<size_t>(area.w) * area.h);
    const uint32_t* bits = pixman_image_get_data(destination);
    const int stride = pixman_image_get_stride(destination) / static_cast<int>(sizeof(uint32_t));
    for (int row = 0; row < area.h; ++row) {
        std::memcpy(pixels.data() + static_cast<ptrdiff_t>(row) * area.w,
                    bits + static_cast<ptrdiff_t>(area.y + row) * stride + area.x,
                    static_cast<size_t>(area.w) * sizeof(uint32_t));
    }
}

void SoftCanvas::ShowSpan(const Span& span) {
    const Span part = span.Meet({0, 0, width, height});
    if (!part.Empty()) {
        XShmPutImage(static_cast<Display*>(display), window, static_cast<GC>(gc), static_cast<XImage*>(image), part.x0,
                     part.y0, part.x0, part.y0, part.x1 - part.x0, part.y1 - part.y0, False);
    }
}

/// The image is drawn in again at once: the display must have taken its pixels first.
void SoftCanvas::Present() {
    ShowSpan({0, 0, width, height});
    XSync(static_cast<Display*>(display), False);
}

void SoftCanvas::ShowParts(const std::vector<DrawLog::Box>& parts) {
    for (const DrawLog::Box& part : parts) {
        ShowSpan({part.x, part.y, part.x + part.w, part.y + part.h});
    }
    XSync(static_cast<Display*>(display), False);
}

void SoftCanvas::Put(const DrawLog::Box& box, const uint32_t* pixels) {
    PutWindowPixels(display, window, gc, box.x, box.y, box.w, box.h, pixels);
}

void SoftCanvas::Flush() {
    XFlush(static_cast<Display*>(display));
}

std::vector<uint32_t> SoftCanvas::Snapshot() {
    std::vector<uint32_t> pixels;
    const uint32_t current = target;
    target = 0;
    ReadPixels(nullptr, pixels);
    target = current;
    for (uint32_t& pixel : pixels) {
        pixel |= 0xFF000000U;
    }
    return pixels;
}

std::vector<uint32_t> SoftCanvas::Shown() {
    return WindowPixels(display, window, width, height);
}
