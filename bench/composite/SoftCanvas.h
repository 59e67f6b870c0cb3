#pragma once

#include <pixman.h>

#include <array>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "Bands.h"
#include "Canvas.h"

/// Draws on the CPU with pixman into a window-sized image in shared memory, and shows the parts that changed with
/// XShmPutImage. It needs no OpenGL at all.
class SoftCanvas : public Canvas {
public:
    SoftCanvas(int width, int height);
    ~SoftCanvas() override;
    SoftCanvas(const SoftCanvas&) = delete;
    SoftCanvas& operator=(const SoftCanvas&) = delete;

    void CreateTexture(uint32_t id, int access, int width, int height) override;
    void UpdateTexture(uint32_t id, const DrawLog::Box& box, const uint32_t* pixels) override;
    void DestroyTexture(uint32_t id) override;
    void TextureBlend(uint32_t id, uint32_t mode) override;
    void TextureSmooth(uint32_t id, bool smooth) override;
    void DrawBlend(uint32_t mode) override { drawBlend = mode; }
    void DrawColor(const uint8_t color[4]) override;
    void Geometry(uint32_t texture, const std::vector<DrawLog::Vertex>& vertices,
                  const std::vector<int>& indices) override;
    void Copy(uint32_t texture, const DrawLog::Box* source, const DrawLog::Box* target) override;
    void Clip(const DrawLog::Box* box) override;
    void Viewport(const DrawLog::Box* box) override;
    void Target(uint32_t texture) override;
    void Clear() override;
    void ReadPixels(const DrawLog::Box* box, std::vector<uint32_t>& pixels) override;
    void Present() override;
    void ShowParts(const std::vector<DrawLog::Box>& parts) override;
    void Put(const DrawLog::Box& box, const uint32_t* pixels) override;
    void Flush() override;
    std::vector<uint32_t> Snapshot() override;
    std::vector<uint32_t> Shown() override;

private:
    struct Texture {
        pixman_image_t* image = nullptr;
        int width = 0;
        int height = 0;
        uint32_t blend = 0;
        bool smooth = true;
    };
    /// Where a target is drawn: its viewport and its clip rectangle, in the target's pixels.
    struct View {
        DrawLog::Box viewport;
        bool clipped = false;
        DrawLog::Box clip;
    };
    /// A rectangle of whole pixels, from `x0`, `y0` up to but not including `x1`, `y1`.
    struct Span {
        int x0 = 0;
        int y0 = 0;
        int x1 = 0;
        int y1 = 0;
        bool Empty() const { return x1 <= x0 || y1 <= y0; }
        Span Meet(const Span& other) const;
    };

    Texture* Find(uint32_t id);
    pixman_image_t* Destination() const;
    Span Bounds() const;
    /// The pixels that drawing may reach in the current target.
    Span Reach() const;
    pixman_op_t OperatorOf(uint32_t mode, bool& known) const;
    void Triangles(pixman_op_t op, pixman_image_t* source, int sourceX, int sourceY,
                   const std::vector<pixman_triangle_t>& triangles, const Span& reach);
    void ShowSpan(const Span& span);
    void DrawTurned(const Texture& texture, const std::vector<DrawLog::Vertex>& vertices, const std::vector<int>& order,
                    const pixman_f_transform& map, const uint8_t color[4], bool over, const Span& reach, float dx,
                    float dy);
    void Draw(uint32_t texture, const std::vector<DrawLog::Vertex>& vertices, const std::vector<int>& indices);
    pixman_image_t* Scratch(size_t which, int w, int h);

    int width;
    int height;
    void* display = nullptr;
    unsigned long window = 0;
    void* gc = nullptr;
    void* image = nullptr;
    void* shmInfo = nullptr;
    pixman_image_t* screen = nullptr;
    std::unordered_map<uint32_t, Texture> textures;
    uint32_t target = 0;
    View screenView;
    View targetView;
    uint32_t drawBlend = 0;
    uint8_t drawColor[4] = {0, 0, 0, 255};
    uint32_t over = 0;
    uint32_t add = 0;
    uint32_t mask = 0;
    std::array<std::vector<uint32_t>, 2> scratch;
    Bands bands;
    /// With SOFT_PROFILE set, what each kind of drawing cost, printed at the end.
    struct Cost {
        double milliseconds = 0;
        int count = 0;
        double pixels = 0;
    };
    bool profile = false;
    std::string lastKind;
    double lastPixels = 0;
    std::map<std::string, Cost> costs;
};
