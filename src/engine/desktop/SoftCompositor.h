#pragma once

#include <pixman.h>

#include <array>
#include <vector>

#include "engine/desktop/Bands.h"
#include "engine/desktop/Compositor.h"
#include "engine/desktop/SoftPresenter.h"

namespace Engine::Desktop {

/// Composites on the CPU, with pixman, into the pixels that a `SoftPresenter` shows: as OpenGL draws, to within a
/// rounding, and without any of its cost where there is no GPU and OpenGL itself runs on the CPU.
class SoftCompositor : public Compositor {
public:
    /// Threads that share a large turned picture.
    static constexpr int DefaultThreads = 4;

    explicit SoftCompositor(SoftPresenter& presenter, int threads = DefaultThreads);

    std::unique_ptr<Surface> Make(int width, int height, bool target) override;
    void Fill(Surface& surface, const Bitmap& bitmap) override;
    void Draw(const Surface* surface, std::span<const SDL_Vertex> vertices, std::span<const int> indices, Blend blend,
              bool smooth) override;
    void Target(Surface* surface, const SDL_Rect* viewport = nullptr) override;
    void Clip(const SDL_Rect* clip) override;
    void Clear() override;
    bool Read(const SDL_Rect& part, uint32_t* pixels) override;
    Vec2 Pixels() const override { return presenter.WindowPixels(); }
    bool KeepsFrames() const override { return true; }

private:
    /// A rectangle of whole pixels, from `x0`, `y0` up to but not including `x1`, `y1`.
    struct Span {
        int x0 = 0;
        int y0 = 0;
        int x1 = 0;
        int y1 = 0;
        bool Empty() const { return x1 <= x0 || y1 <= y0; }
        Span Meet(const Span& other) const;
        int Width() const { return x1 - x0; }
        int Height() const { return y1 - y0; }
    };
    /// One draw, settled: where it may reach, from what, how.
    struct Stroke {
        pixman_image_t* texture = nullptr;
        std::span<const SDL_Vertex> vertices;
        Blend blend = Blend::Over;
        bool smooth = false;
        SDL_Color color{};
        /// The target's pixel at the vertices' origin.
        float dx = 0;
        float dy = 0;
        Span reach;
    };

    pixman_image_t* Destination();
    /// The pixels that drawing may reach in the target.
    Span Reach(pixman_image_t* destination) const;
    /// Draws an upright rectangle, given as the pixels whose centres it takes in, through one map of its texels.
    void DrawRectangle(const Stroke& stroke, const Span& pixels, const pixman_f_transform* map);
    /// Draws a turned picture, blended over or added, with its texels filtered linearly, by TurnedQuad.
    void DrawTurned(const Stroke& stroke, const std::vector<std::vector<int>>& polygons,
                    const std::vector<pixman_f_transform>& maps);
    /// Draws triangles of any other kind: their result over the whole reach is made apart and laid in their pixels.
    void DrawTriangles(const Stroke& stroke, const std::vector<std::array<int, 3>>& triangles,
                       const std::vector<pixman_f_transform>& maps);
    /// Draws triangles whose corners differ in colour, a pixel at a time.
    void DrawShaded(const Stroke& stroke, const std::vector<std::array<int, 3>>& triangles);
    /// Blends the source over a rectangle of `destination`, whose pixel `at` is the target's pixel `span.x0, span.y0`.
    void Composite(const Stroke& stroke, const pixman_f_transform* map, pixman_image_t* destination, const Span& span,
                   int atX, int atY);
    /// An image over memory kept from one use to the next, with whatever pixels it had.
    pixman_image_t* Scratch(size_t which, int width, int height);

    SoftPresenter& presenter;
    Bands bands;
    pixman_image_t* target = nullptr;
    /// Where the vertices' origin falls and what bounds the drawing, unless the viewport is the whole target.
    bool wholeViewport = true;
    Span viewport;
    Span clip;
    bool clipped = false;
    std::array<std::vector<uint32_t>, 2> scratch;
};

}  // namespace Engine::Desktop
